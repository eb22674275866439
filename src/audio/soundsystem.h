#pragma once

#include "audio/soundcontrols.h"
#include "audio/soundport.h"
#include "state/ports.h"
#include "core/vbtimer.h"
#include "platform/mediaplayer.h"
#include "platform/voice.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

struct Form1State;
class EnglishSpeech;
class Variant;
class ChineseSpeech;

// The devices behind the sound procedures. A factory that returns nullptr means the device
// cannot be made on this machine.
struct SoundDevices
{
    std::function<std::unique_ptr<MediaPlayer>()> makePlayer;
    std::function<std::unique_ptr<Voice>(bool chinese)> makeVoice;
    // The players are made by makePlayers() (the window shows first); until then each
    // keeps what it is told and a read asked for starts when they are made.
    bool makePlayersLater = false;
};

// The sound procedures of the main window: the facade over the two sound engines, the
// player events, the read loop with its watcher and repeat timers, A-B repeat, speed,
// the read-count and pause menus, and the engine switch. No widget: Form1 and the menu
// holder show the state kept in controls() and call the procedures.
class SoundSystem final : public QObject, public SoundPort
{
    Q_OBJECT

public:
    SoundSystem(Form1State &state, SoundDevices devices, const Ports &ports, ManualClock *clock = nullptr,
                QObject *parent = nullptr);
    ~SoundSystem() override;
    Q_DISABLE_COPY_MOVE(SoundSystem)

    SoundControls &controls() { return m_c; }
    EnglishSpeech &Form7() { return *m_form7; }
    ChineseSpeech &Form16() { return *m_form16; }

    // --- Engines --------------------------------------------------------------------------
    bool backupEngine() const override { return m_c.Option3; }
    // Loads the video window's two players (the default engine); sets WmpEnable to 1 when
    // they could be made. Unloading removes them.
    bool loadVideoForm();
    void unloadVideoForm();
    bool videoFormLoaded() const { return m_wmp1 != nullptr; }
    MediaPlayer *WindowsMediaPlayer1() const { return m_wmp1.get(); }
    MediaPlayer *WindowsMediaPlayer2() const { return m_wmp2.get(); }
    MediaPlayer *MMControl2() const { return m_mci2.get(); }
    MediaPlayer *MMControl3() const { return m_mci3.get(); }
    // The sentence player of the active engine (nullptr when it does not exist).
    MediaPlayer *sentencePlayer() const;
    // Makes the devices of players made later (SoundDevices::makePlayersLater); nothing
    // for players made at once.
    void makePlayers();

    // --- Sound facade ---------------------------------------------------------------------
    void VoiceSet() override;
    void NoteVoiceSet() override;
    void VoiceOpen() override;
    void VoiceSetPosition() override;
    void VoicePlay() override;
    void VoicePause() override;
    void VoiceGetPosition() override;
    void VoiceClose() override;
    void WordSoundOpen() override;
    void WordSoundStop() override;
    void playWordSound(const QString &word) override;
    void CloseTimer() override;
    // "\Word\<first letter>\<word>.wav" for a word that is a safe file name, else empty.
    static QString wordSoundPath(const QString &word);
    // The record marks an untimed sentence of a self-made book.
    bool isUntimedSentence() const;

    // --- Read loop ------------------------------------------------------------------------
    void SenPlayCommand_Click() override;
    void SenPlaySound() override;
    void AllReadCom() override;
    void SenAutoRead();
    void AllNextSen();
    // Seek, play, watcher on, repeat timers off.
    void startRead();
    // The mode's repeat timer (nullptr for modes 3, 5 and 9).
    VbTimer *repeatTimer(int mode);
    VbTimer &timer(SoundTimer t);
    // What a sentence change does to the loop's timing: ReadInterval from S1/S2, the nine
    // repeat timers' intervals from their codes, and the pause checks (called by
    // LoadSentence).
    void applySentenceTiming();
    void applyRepeatIntervals() override;
    // A spoken sentence or word has ended (the English voice's watchers).
    void spokenSentenceDone();
    void spokenWordDone();
    // The continuation of a mode after the last read (Chinese read-aloud's end).
    void continueMode(int mode);

    // --- A-B repeat -----------------------------------------------------------------------
    // A press on the A-B button (also the Alt key): one step.
    void hms() override;
    // The mouse over the A-B button while A-B repeat is idle: the hint of the first step.
    void abHover();
    void endAB() override; // caption "A-B", step 0, tip hidden
    // The A-B button's enabled state as the window changed it (the Alt key disables it).
    void setAbEnabled(bool on);
    // The mouse moved over the sentence page: the tip box goes, the step stays.
    void hideAbTip();

    // --- Speed ----------------------------------------------------------------------------
    // A click on item index (0 常速, 1 慢速) of speed menu number menu (SpeedMenu).
    void speedClicked(int menu, int index);
    void SetRateMenu();
    // Ctrl+F9: toggles 1.0 / 0.5 and checks all speed menus, then plays the sentence.
    void toggleRate();

    // --- Read counts and pauses (menus of the menu holder) --------------------------------
    void countClicked(int mode, int index);
    void pauseClicked(int mode, int index);
    void wordCountClicked(int index);
    void wordPauseClicked(int index);
    void senReadSetClicked(int index);
    void bjkClicked(int index);
    void readEndClicked(int index);
    void autoNextLessonClicked(bool fromVideoMenu);
    // Start-up: checks from the restored values (after the settings are read).
    void restoreReadMenus();
    // Start-up, once the word page's fields are read: the word count and pause (the
    // interval of Timer25_11) and their checks.
    void restoreWordMenus();

    // --- Engine switch --------------------------------------------------------------------
    void ChangePlayMode() override;
    void Option4MouseUp();

    // --- For the other subsystems -------------------------------------------------------
    void setTimer(SoundTimer timer, bool on) override;
    void applyMiniPause() override;
    void restorePlayerVolumes() override;
    std::optional<double> playerPosition() const override;
    double playbackRate() const override;
    void setPlaybackRate(double rate) override;

    // --- Timers of the loop ---------------------------------------------------------------
    VbTimer ReadTimer;  // 10 ms watcher
    VbTimer Timer3, Timer4, Timer5, Timer6, Timer7, Timer9, Timer10, Timer12;
    VbTimer Timer25_11; // word repeat of word browsing (its interval is the word pause)
    VbTimer Timer25_12; // sentence repeat of word browsing
    VbTimer Timer25_21; // spoken-time counter, 1000 ms
    VbTimer Timer25_29; // word repeat of listen-and-identify
    VbTimer Timer19;    // 50 ms cue
    VbTimer Timer11;    // 1000 ms pause after a lesson opens

    // The mode's read count and pause code.
    double readCount(int mode) const;
    Variant *pauseCode(int mode);

    // The word the word sounds name: the word card's, else the current word.
    QString soundWord() const;
    // Plays the word's own recording when it has one; false when there is none.
    bool playWordFile(const QString &word);
    // True once the learner has been told that no sound can be played.
    bool toldNoSound() const { return m_toldNoSound; }

signals:
    // The loop has asked for the Chinese read-aloud settings etc.; for the windows.
    void controlsChanged();
    // The A-B button's caption, enabled state or tip changed.
    void abChanged();

private:
    void setupTimers();
    std::unique_ptr<MediaPlayer> newPlayer();
    void connectPlayer(MediaPlayer *p, bool sentence, bool defaultEngine);
    void onSentencePlayerState(MediaPlayer::State s);
    void onWordPlayerState(MediaPlayer::State s);
    void onMciWordDone();
    void onReadTimer();
    void onRepeatTimer(int mode);
    void onWordRepeat();
    void lastRead(int mode);
    void applyVolumes(const QString &book, qint64 lesson);
    void setPlayerRate(double rate);
    void setLessonEndPair(bool milliseconds);
    void message(const QString &text);
    // A player cannot play: said once, the read it was to sound stays unfinished.
    void noSound();
    QString resolve(const QString &programPath) const;
    int mode() const;

    Form1State &m_s;
    SoundDevices m_devices;
    const Ports &m_ports;
    SoundControls m_c;
    std::unique_ptr<MediaPlayer> m_wmp1, m_wmp2, m_mci2, m_mci3;
    bool m_wmp1AutoStart = true;
    qint64 m_mciFrom = -1; // start point of the next MCI play, -1 when none was set
    // The sentence player's position when the current read began, and whether it has
    // moved on since: only a player that played may end a read by the end of its media.
    qint64 m_readFrom = 0;
    bool m_readMoved = false;
    bool m_toldNoSound = false;
    bool m_playersMade = false; // makePlayers() has run
    std::unique_ptr<EnglishSpeech> m_form7;
    std::unique_ptr<ChineseSpeech> m_form16;
};
