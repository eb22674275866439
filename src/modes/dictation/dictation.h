#pragma once

#include "modes/dictation/dictationport.h"
#include "state/ports.h"

#include <QObject>
#include <QString>

#include <functional>

struct Form1State;
class Controls;
class ManualClock;
class VbTimer;

// The dictation tab: which of its three pages shows (WriteMode), the button rows of
// practice and test mode, and the word-by-word page: the spelling box moving over the blank
// words, the typing check, the fills, delete and redo, the sentence's score against the
// pass mark, the passed sentences and the completed lesson. No widget: it works on the
// window's controls by name; what needs the widgets themselves comes as Page.
class Dictation final : public QObject, public DictationPort
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Dictation)

public:
    // What the page's widgets do for the logic.
    struct Page
    {
        // WriteWordLabel(1..n) and WriteWordLine(1..n) exist for the current sentence.
        std::function<void(int n)> buildWords;
        // The spelling box selects `length` characters from `start` (0-based).
        std::function<void(int start, int length)> selectInBox;
        // The caret of a text box to the end of its text (or to position 0).
        std::function<void(QStringView box, bool end)> placeCaret;
        // A picture of the program folder ("\\Bitmap\\check_1.jpg") into an image control; a
        // missing picture leaves the old one.
        std::function<void(QStringView image, const QString &programPath)> setPicture;
    };

    Dictation(Form1State &state, const Ports &ports, std::function<Controls &()> controls,
              ManualClock *clock = nullptr, QObject *parent = nullptr);
    ~Dictation() override;

    void setPage(Page page) { m_page = std::move(page); }

    // --- DictationPort ---------------------------------------------------------------
    void SetWriteMode() override;
    void SetWritePicture() override;
    void SetWriteSenSize() override {}
    void SetModeCommand() override;
    void SetUseNum() override;
    void SetProgressPicture() override;
    void BackCaption() override {}
    void WriteCueMode() override;
    void WritWordNext() override;
    void WritWordBack() override;
    void WriteNextText() override {}
    void WriteBackText() override {}
    void WriteToRest() override;
    void BackToRest() override {}
    void SetBackLabel() override {}
    void FindNextWrite() override;
    void FindNextBack() override {}
    void ReturnWrite() override;
    void imk() override {}
    void ClearToResults() override {}
    void resetSentenceCheck() override {}
    bool isWordToWrite(int k) const override;
    void caretToEnd() override;
    void newSentence() override;
    void WordFill() override;
    void SetShowEnglish() override;

    // --- The word-by-word page --------------------------------------------------------
    // The spelling box's text changed (by the learner or by code; runs nested).
    void WriteWordText_Change();
    // A key reached the box before its character; returns false when the key is swallowed.
    bool WriteWordText_KeyPress(QChar key);
    void WriteWordText_MouseUp(Qt::MouseButton button);
    void LetterFill();
    // The button row WriteCommand(0..9).
    void WriteCommand_MouseDown(int index, Qt::MouseButton button);
    void WriteCommand_MouseMove(int index);
    void WriteCommand_MouseUp(int index, Qt::MouseButton button);
    // The words, the page and its Chinese line.
    void WriteWordLabel_MouseMove(int k);
    void WriteWordLabel_MouseUp(int k, Qt::MouseButton button);
    void WriteWordModePicture_Click();
    void WriteWordModePicture_MouseDown(Qt::MouseButton button);
    void WriteWordModePicture_MouseMove();
    void WriteWordChineseLabel_Click();

    // --- The sentence dictation page's show flags ---------------------------------------
    void ChineseCheckImage_Click();
    void EnglishCheckImage_Click();
    // The check images and lines as the two flags stand (start-up, each sentence).
    void showSentencePageFlags();

    // A menu holder item was chosen (the dictation options' sub-mode and test items).
    void menuChosen(const QString &item, int index);

    // The delete button's repeat (Timer16, then Timer17 every 50 ms).
    VbTimer &Timer16() const { return *m_timer16; }
    VbTimer &Timer17() const { return *m_timer17; }

signals:
    // The page's controls changed in a way the page draws itself (the labels' colours).
    void wordsChanged();

private:
    Controls &c() const { return m_controls(); }
    int blanks() const;
    int wordIndex() const;
    QString wordText(int k) const;
    QString currentForm() const;
    bool boxMatches() const;
    bool sentenceComplete() const;
    bool hasNextSentence() const;
    bool practice() const;
    bool autoNextLesson() const;
    void goOn();
    void play(const QString &sound);
    void showWord(int k);
    void blankWord(int k);
    void placeBoxOver(int k);
    void closeHintCard();
    void acceptTyped();
    void WordCheck();
    void sentenceEnd();
    void recordPass();
    void charge(const char16_t *counter, int points);
    void sizePanel(const char16_t *panel, const char16_t *text, const char16_t *frame);
    void lookUpWord(int k);
    void placeWordCard();
    void placeRewriteIcon(int k);
    void placeWordTip();
    void wordTipText(const QString &text);
    void testModeRefusal();
    void picture(QStringView image, bool shown);
    void Timer16_Timer();
    void Timer17_Timer();
    void advanceAfterStart();

    Form1State &m_s;
    const Ports &m_ports;
    std::function<Controls &()> m_controls;
    Page m_page;
    VbTimer *m_timer16 = nullptr;
    VbTimer *m_timer17 = nullptr;
    VbTimer *m_advance = nullptr; // a passed word-less sentence moves on after the opening
    int m_fillCount = 0;          // FillCount: words completed by a fill this run
    int m_wrongTipCount = 0;      // WrongTipCount
    bool m_keyUsed = false;       // WriteKeyUsed
    int m_onCount = 0;            // WriteOnNum
    bool m_starting = false;      // inside the opening of a sentence
    bool m_sentenceCounted = false;
    bool m_resultShown = false;   // the panel holds the test score's message
    int m_advanceFrom = 0;        // the sentence m_advance moves on from
    int m_lastHover = 0;          // LastHoverIndex
};
