#pragma once

// The speech windows and the voice recorder.
class SpeechPort
{
public:
    virtual ~SpeechPort() = default;

    // The Chinese read-aloud window's read button.
    virtual void chineseReadClick() = 0;
    // The Chinese read-aloud settings (Form16) and the volume window (Form17).
    virtual void showForm16() = 0;
    virtual void showForm17() = 0;
    virtual void RecordStopCommand_Click() = 0;
    // The recorder: engine 1 on \Recorder.wav at start-up, engine 2's window load and unload.
    virtual void openRecorderDevice() = 0;
    virtual void loadAudioRecorder() = 0;
    virtual void unloadAudioRecorder() = 0;
};
