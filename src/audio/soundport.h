#pragma once

#include <QString>

#include <optional>

// The timers of the read loop that other subsystems switch.
enum class SoundTimer {
    ReadTimer, // 10 ms watcher of the sentence read
    Timer3, Timer4, Timer5, Timer6, Timer7, Timer9, Timer10, Timer12, // repeat timers
    Timer25_12, // the sentence repeat of word browsing
    Timer11,   // the pause after a lesson opens
    Timer19,   // the 50 ms cue
};

// The sound engines behind one set of sentence and word sound operations, and the read loop.
class SoundPort
{
public:
    virtual ~SoundPort() = default;

    // --- Sound facade ---------------------------------------------------------------------
    virtual void VoiceSet() = 0;
    virtual void NoteVoiceSet() = 0;
    virtual void VoiceOpen() = 0;
    virtual void VoiceSetPosition() = 0;
    virtual void VoicePlay() = 0;
    virtual void VoicePause() = 0;
    virtual void VoiceGetPosition() = 0;
    virtual void VoiceClose() = 0;
    virtual void CloseTimer() = 0;
    virtual void WordSoundOpen() = 0;
    virtual void WordSoundStop() = 0;
    // Plays the recorded sound of word (a related row of the word card) on the word player
    // of the chosen engine: nothing is counted or spoken, and nothing is heard when the word
    // is no safe file name or has no file.
    virtual void playWordSound(const QString &word) = 0;

    // --- Read loop ------------------------------------------------------------------------
    virtual void SenPlaySound() = 0;
    virtual void SenPlayCommand_Click() = 0;
    virtual void AllReadCom() = 0;
    virtual void setTimer(SoundTimer timer, bool on) = 0;
    // A sentence became current (ReadInterval is its length): the repeat timers take the
    // pauses of their codes and the pause menus check them.
    virtual void applyRepeatIntervals() = 0;
    // Mini mode stored a new pause code: the loop applies it and the menus follow.
    virtual void applyMiniPause() = 0;

    // --- A-B repeat, engines, speed -------------------------------------------------------
    virtual void hms() = 0;
    virtual void endAB() = 0;
    virtual void ChangePlayMode() = 0;
    virtual bool backupEngine() const = 0;
    // A sentence becoming current under the default engine: a silenced player is heard again.
    virtual void restorePlayerVolumes() = 0;
    // The sentence player: position in seconds (nullopt without sound) and playback rate.
    virtual std::optional<double> playerPosition() const = 0;
    virtual double playbackRate() const = 0;
    virtual void setPlaybackRate(double rate) = 0;
};
