/*
 * Reads the current sentence's Chinese aloud a stored number of times. Command1_Click speaks once
 * and starts Timer1, which every 100 ms checks whether the voice is done and then arms the
 * one-shot Timer4. When Timer4 fires a second later, onRepeat counts the reading and either speaks
 * again or stops Timer1 and passes the mode index to continueMode. The count and the auto-show
 * choice are kept in TM13 and TM23 of Form1State.
 */
#include "speech/chinesespeech.h"

#include "state/form1state.h"
#include "core/values.h"

ChineseSpeech::ChineseSpeech(Form1State &state, VoiceFactory factory, Hooks hooks, ManualClock *clock,
                             QObject *parent)
    : SpeechWindow(std::move(factory), state.TM11, state.TM12, clock, parent)
    , Timer1(clock, this)
    , Timer4(clock, this)
    , m_state(state)
    , m_hooks(std::move(hooks))
{
    Timer1.setInterval(100);
    Timer4.setInterval(1000);
    Timer4.setSingleShot(true);
    connect(&Timer1, &VbTimer::timeout, this, &ChineseSpeech::onDoneWatch);
    connect(&Timer4, &VbTimer::timeout, this, &ChineseSpeech::onRepeat);
}

void ChineseSpeech::onLoaded()
{
    // A TM13 outside 1..5 leaves the count list unselected (m_countIndex stays -1), while onRepeat
    // still compares against TM13 itself.
    const qint64 n = values::roundHalfEven(m_state.TM13.toNumber());
    if (n >= 1 && n <= 5)
        chooseCount(int(n - 1));
    m_autoShow = m_state.TM23 == 1;
}

void ChineseSpeech::unload()
{
    stopCycle();
    SpeechWindow::unload();
}

void ChineseSpeech::chooseCount(int position)
{
    if (position < 0 || position > 4)
        return;
    m_countIndex = position;
    m_state.TM13 = Variant(position + 1);
}

void ChineseSpeech::setAutoShowClicked(bool on)
{
    m_autoShow = on;
    m_state.TM23 = Variant(on ? 1 : 0);
}

void ChineseSpeech::Command1_Click()
{
    load();
    Timer1.setEnabled(true);
    Timer4.setEnabled(false);
    // The reading just started is not counted until Timer4 fires after it ends.
    ChineseReadCount = 0;
    if (m_hooks.chineseText)
        say(m_hooks.chineseText());
    if (m_autoShow && m_hooks.autoShowChinese)
        m_hooks.autoShowChinese();
}

void ChineseSpeech::stopCycle()
{
    Timer4.setEnabled(false);
    Timer1.setEnabled(false);
}

void ChineseSpeech::onDoneWatch()
{
    // Switching on a running Timer4 keeps its countdown: the pause is counted from the
    // first tick that found the voice done.
    if (voiceDone())
        Timer4.setEnabled(true);
}

void ChineseSpeech::onRepeat()
{
    ++ChineseReadCount;
    // With TM13 = 3: the count reaches 1 and 2 and each time the text is read again; at 3 the
    // cycle ends, so three readings in all.
    if (ChineseReadCount < m_state.TM13.toNumber()) {
        if (m_hooks.chineseText)
            say(m_hooks.chineseText());
        return;
    }
    // Timer4 is one-shot and already off; stopping Timer1 ends the watch before the mode
    // continues.
    Timer1.setEnabled(false);
    if (m_hooks.continueMode)
        m_hooks.continueMode(int(m_state.ModeIndex.toNumber()));
}
