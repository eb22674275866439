#pragma once

#include "speech/audiorecorder.h"

#include <functional>

struct Form1State;

// The sentence page's recording: "录音", "停止" and "您的读音" on either recording engine
// (1: a device opened on "\Recorder.wav", never written; 2: AudioRecorder).
class VoiceRecorder final
{
public:
    struct Buttons
    {
        bool recordVisible = true;    // RecordCommand "录音"
        bool stopVisible = false;     // RecordStopCommand "停止"
        bool userVoiceEnabled = false; // UserVoiceCommand "您的读音"
    };

    // pauseSentence: switch the read-loop watcher off and pause the sentence player.
    VoiceRecorder(Form1State &state, WaveCapture &engine1, WaveCapture &capture, std::function<void()> pauseSentence);

    const Buttons &buttons() const { return m_buttons; }
    // Checked item of the engine menu "录音引擎1" / "录音引擎2".
    int engineChecked() const { return m_engineChecked; }
    AudioRecorder &recorder() { return m_recorder; }

    // Start-up: prepare engine 1 and check the engine item of RecordMode.
    void startUp();
    void RecordCommand_Click();
    void RecordStopCommand_Click();
    void UserVoiceCommand_Click();
    void SenRecSet_Click(int index);
    // Another sentence became current: a running recording stops; no take is offered.
    void sentenceChanged();
    // Program exit: the capture closes and the recorder settings are written.
    void exit();

private:
    bool engine1() const;

    Form1State &m_state;
    WaveCapture &m_engine1;
    AudioRecorder m_recorder;
    std::function<void()> m_pauseSentence;
    Buttons m_buttons;
    int m_engineChecked = -1;
};
