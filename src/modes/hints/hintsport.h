#pragma once

// The current word of the sentence, the five-slot hint card and the fill-in page.
class HintsPort
{
public:
    virtual ~HintsPort() = default;

    virtual void GetWord() = 0;
    virtual void SetCue() = 0;
    virtual void SetCueStart() = 0;
    virtual void SetCueTop() = 0;
    virtual void SetCueWidth() = 0;
    virtual void SetCueFraction() = 0;
    // The five slots of the hint card: meaning, first letter, sound, phonetic, the word.
    virtual void SetCueChineseLabel() = 0;
    virtual void SetCueFristLabel() = 0;
    virtual void SetWordReadLabel() = 0;
    virtual void SetCuePronLabel() = 0;
    virtual void SetCueWordTextLabel() = 0;
    virtual void TextCueOrder() = 0;
    virtual void WordFill() = 0;
    virtual void SetCurrentNext() = 0;
    virtual void SetShowEnglish() = 0;
    virtual void hmk() = 0;
    // Timer20: the automatic hint 10 ms later.
    virtual void startAutoCue() = 0;
    // The fill-in page's buttons: "下一个" (Command1), "下一课" (Command6), Command8.
    virtual void Command1_Click() = 0;
    virtual void Command5_Click() = 0;
    virtual void Command6_Click() = 0;
    virtual void Command8_Click() = 0;
    virtual void CueEnglishCommand_Click() = 0;
    virtual void CueChineseCommand_Click() = 0;
};
