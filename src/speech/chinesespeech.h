#pragma once

#include "speech/speechwindow.h"

#include <QString>

#include <functional>

struct Form1State;

// The Chinese read-aloud: reads the translation of the current sentence the set number
// of times, one second after each reading, then continues the study mode.
class ChineseSpeech final : public SpeechWindow
{
    Q_OBJECT

public:
    struct Hooks
    {
        std::function<QString()> chineseText; // the sentence page's Chinese line
        std::function<void()> autoShowChinese;
        std::function<void(int mode)> continueMode; // after the last reading
    };

    ChineseSpeech(Form1State &state, VoiceFactory factory, Hooks hooks, ManualClock *clock = nullptr,
                  QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ChineseSpeech)

    // Starts a read-aloud of the current sentence's Chinese.
    void Command1_Click();
    // Ends the cycle: no further reading and no continuation (the queued text still ends).
    void stopCycle();
    void unload() override;

    // The count list "1".."5": the chosen position (0-based) stores position + 1 in TM13.
    void chooseCount(int position);
    int selectedCount() const { return m_countIndex; }
    // The auto-show box; released by the learner's click it stores TM23.
    bool autoShow() const { return m_autoShow; }
    void setAutoShowClicked(bool on);
    // Keyboard toggle: changes the box, not the slot.
    void setAutoShowKeyed(bool on) { m_autoShow = on; }

    int ChineseReadCount = 0;
    VbTimer Timer1; // done watcher, 100 ms
    VbTimer Timer4; // repeat step, 1000 ms, one-shot

private:
    void onLoaded() override;
    void onDoneWatch();
    void onRepeat();

    Form1State &m_state;
    Hooks m_hooks;
    int m_countIndex = -1;
    bool m_autoShow = false;
};
