#pragma once

#include "words/wordbrowse.h"
#include "words/wordbrowsenav.h"
#include "words/wordlevels.h"
#include "words/wordsport.h"

#include <functional>

class Controls;
struct Form1State;
struct Ports;

// The words subsystem as the others reach it: levels and exam lists with their explanations.
// The new-word lists, the word page and the new-word selector come with their own pages.
class Words final : public WordsPort
{
public:
    // controls: the main window's controls (there once the mode pages exist); lists: Form4's.
    Words(Form1State &state, const Ports &ports, std::function<Controls &()> controls,
          std::function<const WordLists &()> lists, WordLevels::PictureSetter picture);

    void LoadWordList() override {}   // the new-word list: with its page
    void ListMode() override {}       // the new-word list: with its page
    void SetWordTop() override {}     // the new-word list: with its page
    void SetAllKeyWord() override {}  // new-word marks: with their pages
    void SetSenKeyWord() override {}  // new-word marks: with their pages
    void SetWordLevel() override;
    void nsk() override;
    void SetListLevel() override;
    void SetWordCommand() override;
    void SetCnTop() override;
    void IntoWordMode() override {}   // the word page: with its page
    void IntoRecord() override;
    void WordView() override;
    void WordNextSen() override;
    void WordFrist() override {}      // the word page: with its page
    void WordInLesson() override {}   // the new-word list: with its page
    void nextWordUnread() override;
    void showHeldBack() override;
    void clearWordPageBox() override;
    void firstNewWordOfLesson() override;
    void showWordReading(bool) override {}     // the word page: with its page
    void pressReadIcon(bool) override {}       // the word page: with its page
    void skl() override;
    void msl() override;
    void WordHelp() override;
    void showForm18() override {}     // the new-word selector: with its window

    // The word-browsing page's logic (made on first use).
    WordBrowse &browse();
    // The current word and the way through the new words (shared with the fill-in page).
    WordNavigation &navigation();

private:
    WordLevels &levels();

    Form1State &m_s;
    const Ports &m_ports;
    std::function<Controls &()> m_controls;
    std::function<const WordLists &()> m_lists;
    WordLevels::PictureSetter m_picture;
    std::unique_ptr<WordLevels> m_levels;
    std::unique_ptr<WordBrowse> m_browse;
    std::unique_ptr<WordNavigation> m_navigation;
};
