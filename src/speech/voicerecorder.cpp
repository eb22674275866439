/*
 * Runs the sentence page's record, stop and play buttons on one of two capture engines, chosen on
 * every call from RecordMode: 1 selects the WaveCapture passed as engine1, any other value the
 * AudioRecorder. m_buttons holds the visibility and enable flags the page reads. Stopping a take
 * runs the pause callback and enables playback, while a sentence change or an engine switch
 * disables it.
 */
#include "speech/voicerecorder.h"

#include "state/form1state.h"

VoiceRecorder::VoiceRecorder(Form1State &state, WaveCapture &engine1, WaveCapture &capture,
                             std::function<void()> pauseSentence)
    : m_state(state)
    , m_engine1(engine1)
    , m_recorder(capture, [&engine1] { engine1.close(); })
    , m_pauseSentence(std::move(pauseSentence))
{
}

bool VoiceRecorder::engine1() const
{
    return m_state.RecordMode == 1;
}

void VoiceRecorder::startUp()
{
    m_engine1.close();
    m_engine1.open();
    // Menu index 0 stands for engine 1 and 1 for engine 2, the same indices SenRecSet_Click takes.
    m_engineChecked = engine1() ? 0 : 1;
}

void VoiceRecorder::RecordCommand_Click()
{
    m_buttons.recordVisible = false;
    m_buttons.stopVisible = true;
    if (engine1()) {
        m_engine1.close();
        m_engine1.open();
        m_engine1.record();
    } else {
        m_recorder.cmdReset_Click();
        m_recorder.cmdRecord_Click();
    }
}

void VoiceRecorder::RecordStopCommand_Click()
{
    m_buttons.recordVisible = true;
    m_buttons.stopVisible = false;
    if (engine1())
        m_engine1.stop();
    else
        m_recorder.cmdStop_Click();
    if (m_pauseSentence)
        m_pauseSentence();
    m_buttons.userVoiceEnabled = true;
}

void VoiceRecorder::UserVoiceCommand_Click()
{
    if (engine1())
        m_engine1.playFrom(0);
    else
        m_recorder.cmdPlay_Click();
}

void VoiceRecorder::SenRecSet_Click(int index)
{
    if (index == 0) {
        m_state.RecordMode = Variant(1);
    } else if (index == 1) {
        m_recorder.load();
        m_state.RecordMode = Variant(2);
    } else {
        // Any other index leaves the mode, the menu check and the buttons unchanged.
        return;
    }
    m_engineChecked = index;
    m_buttons.userVoiceEnabled = false;
}

void VoiceRecorder::sentenceChanged()
{
    // Stopping through RecordStopCommand_Click also runs the pause callback; the playback button
    // is then disabled regardless.
    if (m_buttons.stopVisible)
        RecordStopCommand_Click();
    m_buttons.recordVisible = true;
    m_buttons.stopVisible = false;
    m_buttons.userVoiceEnabled = false;
}

void VoiceRecorder::exit()
{
    m_recorder.unload();
}
