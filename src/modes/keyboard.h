#pragma once

#include "modes/modecontext.h"

class ModeSwitch;

// The keyboard shortcuts of the main window. The window sees every key before the focused
// control and never consumes it: KeyDown records the key, runs the branch of the key for the
// current mode and the common tail; KeyUp ends the modifier state.
class Keyboard final
{
public:
    Keyboard(ModeContext &context, ModeSwitch &modeSwitch);
    Q_DISABLE_COPY_MOVE(Keyboard)

    // Form_KeyDown with a Windows virtual-key code.
    void KeyDown(int vk);
    // Form_KeyUp.
    void KeyUp(int vk);

private:
    void backspace();
    void space();
    void pageUp();
    void pageDown();
    void home();
    void left();
    void up();
    void right();
    void down();
    void alt();
    void f7();
    void f8();
    void f9();
    void f10();
    void f11();
    void f12();
    void w();
    void hintKey(int vk);
    void hintCardPartial(int vk);
    void hintCardF5();
    void hintCardF6();
    void fillPageHint(int vk);
    void tail(int vk);

    void refocusSentenceDictation();
    void focusWordDictation();
    void emptyFillBox();
    void chargeWholeWord();
    void chargeShowEnglish();
    void placeCardUnderInput();
    void keepCardInside();
    void showOnCover(QStringView base);
    int hintWordNumber();
    int blanks() const;

    ModeContext &m_ctx;
    ModeSwitch &m_switch;
};
