#pragma once

// New-word marks and lists, levels and exam lists, word browsing and the new-word selector.
class WordsPort
{
public:
    virtual ~WordsPort() = default;

    virtual void LoadWordList() = 0;
    virtual void ListMode() = 0;
    virtual void SetWordTop() = 0;
    virtual void SetAllKeyWord() = 0;
    virtual void SetSenKeyWord() = 0;
    virtual void SetWordLevel() = 0;
    // The grades of CurrentWordCut into the word card's three related rows; shows nothing: the
    // card's press handler then shows the pressed row's star IconImage(61 + r) and tag box
    // Picture7(r) (r = 0..2).
    virtual void nsk() = 0;
    // The new-word list's level panel from the grades SetWordLevel left.
    virtual void SetListLevel() = 0;
    virtual void SetWordCommand() = 0;
    virtual void SetCnTop() = 0;
    // The word-browse page (mode 6).
    virtual void IntoWordMode() = 0;
    virtual void IntoRecord() = 0;
    virtual void WordView() = 0;
    virtual void WordNextSen() = 0;
    virtual void WordFrist() = 0;
    virtual void WordInLesson() = 0;
    // Automatic word browsing with "不朗读": the next word.
    virtual void nextWordUnread() = 0;
    // Automatic word browsing: the held-back meaning, article and Chinese line come out once
    // the word has been read its set number of times.
    virtual void showHeldBack() = 0;
    virtual void clearWordPageBox() = 0;
    // The first word of a newly opened lesson that is drawn as a new word.
    virtual void firstNewWordOfLesson() = 0;
    // The word page's read icon while a word is read, and idle.
    virtual void showWordReading(bool reading) = 0;
    // The read icon IconImage(33) shows its pressed picture from the press to the release.
    virtual void pressReadIcon(bool pressed) = 0;
    // Explanations of levels and exam lists, and of the current word.
    virtual void skl() = 0;
    virtual void msl() = 0;
    virtual void WordHelp() = 0;
    // The new-word selector.
    virtual void showForm18() = 0;
};
