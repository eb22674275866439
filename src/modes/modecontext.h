#pragma once

#include "state/apphub.h"
#include "state/form1state.h"
#include "state/ports.h"
#include "modes/controls.h"
#include "modes/delaytimers.h"
#include "state/allports.h"

#include <functional>

// What every part of the mode code works on: the shared state, the controls of the main
// window, the calls into the other subsystems and the delay-timer array.
struct ModeContext
{
    Form1State &state;
    Controls &controls;
    const Ports &ports;
    Timer25 &timers;
    AppHub *hub = nullptr; // the page of a mode was shown: modeChanged

    int mode() const { return int(state.ModeIndex.toInt()); }
    double r() const { return state.DpiRatio > 0 ? state.DpiRatio : 1.0; }
    bool backupEngine() const { return state.Option3 || ports.sound->backupEngine(); }
    bool practice() const { return state.WriteTestMode.toNumber() == 0; }

    // Reads the button's enabled state and runs its click action only when it is enabled.
    bool press(QStringView button, const std::function<void()> &click);
    void modeShown(int mode) const
    {
        if (hub)
            emit hub->modeChanged(mode);
    }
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
