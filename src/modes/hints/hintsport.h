#pragma once

// The current word of the sentence, the five-slot hint card and the fill-in page.
class HintsPort
{
public:
    virtual ~HintsPort() = default;

    // --- The current word ---------------------------------------------------------------
    // Chooses the current word of the sentence (the clicked one, the first new word, the
    // widest letter word), shows it on the fill-in and word pages, counts "k / n".
    virtual void GetWord() = 0;
    // The word buttons' states that depend only on whether the lesson has new words.
    virtual void SetWordCommand() = 0;

    // --- The fill-in page (mode 9) --------------------------------------------------------
    virtual void IntoWordMode() = 0;
    virtual void SetCue() = 0;
    virtual void TextCueOrder() = 0;
    // The hint of the kind pmk (0 meaning .. 4 word) from the hint menu "填空提示".
    virtual void TextWordMenu() = 0;
    virtual void SetCurrentNext() = 0;
    // The whole-word fill, or the go-on step when the word is right.
    virtual void hmk() = 0;
    // The one-letter fill, or the go-on step when the word is right.
    virtual void hmc() = 0;
    // The fill-in page's buttons: "下一词" (Command1), "上一词" (Command5), "下一课"/"首词"
    // (Command6), "读句" (Command8); back to the lesson's first new word.
    virtual void Command1_Click() = 0;
    virtual void Command5_Click() = 0;
    virtual void Command6_Click() = 0;
    virtual void Command8_Click() = 0;
    virtual void WordFrist() = 0;

    // --- The hint card -------------------------------------------------------------------
    // Closes all five slots.
    virtual void SetCueStart() = 0;
    // Narrows the card to its start width and closes the slots (the pages' card reset).
    virtual void resetCard() = 0;
    // Applies CueOrderMode: the order of the rows and ah1..ah5.
    virtual void WriteCueOrder() = 0;
    virtual void SetOrderWidth() = 0;
    // Places the card under word CueWordIndex and shows it.
    virtual void SetCueTop() = 0;
    // Keeps the card inside the window (no move to the right).
    virtual void keepCardInside() = 0;
    virtual void SetCueWidth() = 0;
    // The five slots of the hint card: meaning, first letters, sound, phonetic, the word.
    virtual void SetCueChineseLabel() = 0;
    virtual void SetCueFristLabel() = 0;
    virtual void SetWordReadLabel() = 0;
    virtual void SetCuePronLabel() = 0;
    virtual void SetCueWordTextLabel() = 0;
    virtual void CueChineseLabelF1() = 0;
    virtual void CueFristLabelF2() = 0;
    virtual void WordReadLabelF3() = 0;
    virtual void CuePronLabelF4() = 0;
    virtual void CueWordTextLabelF5() = 0;

    // --- Hint steps and penalties ---------------------------------------------------------
    // Charges one partial hint of the sentence score.
    virtual void SetCueFraction() = 0;
    // CueStep := the first closed slot in the hint order; counts a study of the word.
    virtual void SetCueNum() = 0;
    // Gives step CueStep.
    virtual void tbm() = 0;
    // The ordered hint for word CueWordIndex (word-by-word and listen-and-identify pages).
    virtual void SetClickLabel() = 0;
    // The direct hints of the automatic-hint menu for the blank word WriteWordIndex.
    virtual void CueChineseClick() = 0;
    virtual void CueFristClick() = 0;
    virtual void CueReadClick() = 0;
    virtual void CuePronClick() = 0;
    virtual void CueWordClick() = 0;
    // Timer20: the automatic hints 10 ms later.
    virtual void startAutoCue() = 0;

    // --- Word-by-word and sentence dictation (served by the dictation pages once built) ---
    virtual void WordFill() = 0;
    virtual void SetShowEnglish() = 0;
    virtual void CueEnglishCommand_Click() = 0;
    virtual void CueChineseCommand_Click() = 0;
};
