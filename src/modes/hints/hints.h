#pragma once

#include "modes/hints/hintsport.h"

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

class Controls;
class ManualClock;
class VbTimer;
struct Form1State;
struct Ports;

// The current word of the sentence, the fill-in page and the five-slot hint card, over
// the window's controls by name. State names: ChosenWordIndex is UserWordIndex,
// SentenceLabelBase SenLabelBase, LessonWordIndex FillWordLabel, FilledLetterCount
// FillLetterCount, SenBlankNum WriteBlankCount, FillRepeatFired HoldRepeated.
class Hints final : public HintsPort
{
public:
    // What the core cannot do through Controls: fonts of the hint card's slot labels.
    struct Look
    {
        std::function<void(QStringView control, const QString &family, double points, bool bold)> setFont;
        // The fill-in page's word labels and lines for the current sentence, placed as the
        // sentence page's (before a word is shown on them).
        std::function<void()> syncSentenceWords;
        // Selects part of the fill-in box's text (start from 0); length 0 puts the caret there.
        std::function<void(int start, int length)> selectInBox;
        // Pops up the hint menu "填空提示" under the control (its items call TextWordMenu).
        std::function<void(QStringView under)> popupHintMenu;
    };

    Hints(Form1State &state, const Ports &ports, std::function<Controls &()> controls, ManualClock *clock = nullptr);
    ~Hints() override;

    Look look;

    // --- HintsPort --------------------------------------------------------------------------
    void GetWord() override;
    void SetWordCommand() override;
    void IntoWordMode() override;
    void SetCue() override;
    void TextCueOrder() override;
    void TextWordMenu() override;
    void SetCurrentNext() override;
    void hmk() override;
    void hmc() override;
    void Command1_Click() override;
    void Command5_Click() override;
    void Command6_Click() override;
    void Command8_Click() override;
    void WordFrist() override;

    void SetCueStart() override;
    void resetCard() override;
    void WriteCueOrder() override;
    void SetOrderWidth() override;
    void SetCueTop() override;
    void keepCardInside() override;
    void SetCueWidth() override;
    void SetCueChineseLabel() override;
    void SetCueFristLabel() override;
    void SetWordReadLabel() override;
    void SetCuePronLabel() override;
    void SetCueWordTextLabel() override;
    void CueChineseLabelF1() override;
    void CueFristLabelF2() override;
    void WordReadLabelF3() override;
    void CuePronLabelF4() override;
    void CueWordTextLabelF5() override;

    void SetCueFraction() override;
    void SetCueNum() override;
    void tbm() override;
    void SetClickLabel() override;
    void CueChineseClick() override;
    void CueFristClick() override;
    void CueReadClick() override;
    void CuePronClick() override;
    void CueWordClick() override;
    void startAutoCue() override;

    // The sentence dictation page owns these; they do nothing until it exists.
    void CueEnglishCommand_Click() override {}
    void CueChineseCommand_Click() override {}

    // --- Events of the page and the card -----------------------------------------------------
    // The fill-in box's text changed (by the learner or by code).
    void CurrentWordWriteText_Change();
    // A key typed into the box; true when it is swallowed.
    bool CurrentWordWriteText_KeyPress(QChar ch);
    // A click on the box (1 left, 2 right).
    void CurrentWordWriteText_MouseUp(int button);
    // The release of "填写" (the hold-to-repeat belongs to the delay timers).
    void Command9_MouseUp();
    void Command9_MouseDown();
    // A word of the fill-in sentence released.
    void CurrentWordSenLabel_MouseUp(int k);
    // A press on "读句": the right button offers the speed menu (default engine only).
    void Command8_MouseDown(int button);
    // The pointer over "下一课"/"首词": the end-of-lesson tip for 1.5 s.
    void Command6_MouseMove();
    // A press on the fill-in page's background (1 left, 2 right).
    void CurrentWordModePicture_MouseDown(int button);
    // The pointer over the page's background, and over a word of its sentence.
    void CurrentWordModePicture_MouseMove();
    void CurrentWordSenLabel_MouseMove();
    // A hint line of the fill-in page clicked: the word card opens with the word.
    void hintLine_Click();
    // The button row Command7 (0 "读词", 1 "提示", 2 "删除", 3 and 4 look-alikes).
    void Command7_MouseUp(int index, int button);
    // A row of the hint card (1..5) released with a mouse button (1 left, 2 right).
    void WordCueImage_MouseUp(int row, int button);
    // The slot labels' own clicks (slots 2 to 5).
    void CueFristLabel_Click();
    void WordReadLabel_Click();
    void CuePronLabel_Click();
    void CueWordTextLabel_Click();
    // An item of the hint and fill-in option menus was chosen (after its own handler).
    void menuChosen(const QString &item, int index);
    // Timer20's action.
    void AutoCue();
    VbTimer &Timer20() { return *m_timer20; }
    // The letter-hint counter, the "next word" way: the word moves by one full-text label.
    void MoveToWord();
    void ShowFillWord();

private:
    Controls &c() const { return m_controls(); }
    double r() const;
    bool testMode() const;
    // Sets TokenWord/bmf from token k of the current sentence; false outside its tokens.
    bool parseToken(int k);
    // Token k made the current word and looked up (false outside the tokens).
    bool lookUp(int k);
    int tokenCount() const;
    bool isNewWord(int k) const;
    int labelBaseOf(int sentence) const;
    int newWordsUpTo(int lessonLabel) const;
    int newWordsInLesson() const;
    // Moves LessonWordIndex one new word forward or back; false when none lies there.
    bool stepToNewWord(int direction);
    void updateWordCounter(bool recountTotal, bool placeCounter);
    void chargeWhole();
    void setFillLine(int line, const QString &text);
    void layoutAnswerPanel();
    void goOn();
    // Slot k open (its caption is not its key text).
    bool slotOpen(int slot) const;
    void openSlot(int slot);
    void closeSlot(int slot);
    void slotLook(int slot, bool open);
    void directHint(int slot, bool fromAuto);
    void uncoverListeningWord(int k);
    void completeAnyOrderWord(bool callGetWord);

    Form1State &m_s;
    const Ports &m_ports;
    std::function<Controls &()> m_controls;
    std::unique_ptr<VbTimer> m_timer20;
    int m_fillTipCount = 0;
    int m_phraseTipCount = 0;
    int m_cueSeriesCount = 0;
};
