#pragma once

#include "app/form1state.h"
#include "modes/controls.h"
#include "modes/delaytimers.h"
#include "modes/modeservices.h"

// What every part of the mode code works on: the shared state, the controls of the main
// window, the calls into the other subsystems and the delay-timer array.
struct ModeContext
{
    Form1State &state;
    Controls &controls;
    ModeServices &services;
    Timer25 &timers;

    int mode() const { return int(state.ModeIndex.toInt()); }
    double r() const { return state.DpiRatio > 0 ? state.DpiRatio : 1.0; }
    bool backupEngine() const { return state.Option3 || services.holds(u"BackupEngine"); }
    bool practice() const { return state.WriteTestMode.toNumber() == 0; }

    // Reads the button's enabled state and runs its click action only when it is enabled.
    bool press(QStringView button, QStringView clickAction);
    // The sentence step: the next sentence when "下一句" is enabled, else the end-of-lesson
    // action.
    void sentenceStep();
    // Token n (from 1) of the current sentence's record into TokenWord and bmf. A number
    // outside the sentence's pieces, or a piece that is no word, changes nothing and gives
    // false.
    bool getWordToken(int n);
    // The number of pieces (word tokens and the text between them) of the current record.
    int tokenCount() const;
    // Hint lookup: TokenIndex := n, GetWordToken, CurrentWord := TokenWord, FindCurrentWord.
    bool lookUpWord(int n);
};

namespace modes {
// Release of the modifier state (KeyReturn).
void clearModifiers(Form1State &state);
} // namespace modes
