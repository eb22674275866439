#pragma once

#include "app/apphub.h"
#include "app/form1state.h"
#include "app/settingstext.h"
#include "platform/programfolder.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <QHash>

#include <functional>

class Form2;
class Form4;
class Form6;
class Form15;
class WordPictureForm;
class VideoForm;
class VbTimer;
class SoundSystem;
class WindowSubsystem;
class LessonPages;
class Form1Wiring;
struct Form1Devices;
class ModesHost;
class ManualClock;

// Calls of start-up and exit into subsystems that join later; an empty call does nothing.
struct StartupCalls
{
    std::function<void()> bkw;          // build the course tree
    std::function<bool()> TreeToNum;    // tree position -> book, lesson, download key
    std::function<void()> LoadData;     // open the lesson, make the start sentence current
    std::function<int()> defaultLessonNode; // node of lesson 1 of the default course
    std::function<void()> BackCaption;  // prompts of the free-spelling page
    std::function<void()> openRecorderDevice; // recording engine 1 on \Recorder.wav
    std::function<void()> SetWriteMode; // dictation page of WriteMode
    std::function<void()> WriteCueOrder;
    std::function<void()> playStartSentence; // backup engine: open and play the sentence
    std::function<void()> loadDailyPoints;   // the daily-points window records today
    std::function<bool()> probeDefaultEngine; // true when the video player can be created
    std::function<void()> loadAudioRecorder;   // recording engine 2's window loads (hidden)
    std::function<void()> unloadAudioRecorder; // its unload: device closed, settings written
};

// The main window: a frameless, self-drawn window that hosts every study page. Its load
// is the start of the program; SetDat writes the settings and the study logs.
class Form1 final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1)

public:
    explicit Form1(const QString &programRoot, QWidget *parent = nullptr);
    // On other devices than Qt's (tests: fake players and recorders on virtual time).
    Form1(const QString &programRoot, Form1Devices devices, QWidget *parent = nullptr);
    ~Form1() override;

    Form1State &state() { return m_state; }
    AppHub &hub() { return m_hub; }
    const ProgramFolder &folder() const { return m_folder; }
    StartupCalls &calls() { return m_calls; }
    Form2 *form2() const;
    Form4 *form4() const;
    Form15 *form15() const;
    WordPictureForm *wordPictureForm() const;
    VideoForm *videoForm() const;
    Form6 *form6() const;
    bool audioRecorderLoaded() const { return m_audioRecorderLoaded; }
    // The settings text as loaded at start-up or last saved.
    const settings::SettingsText &settingsText() const { return m_settingsText; }

    // The date the run takes as today (tests set it before load()).
    void setToday(const QDate &today) { m_today = today; }
    QDate today() const { return m_today; }

    // The whole start: run once, before the window is first shown.
    void load();
    // Writes the settings file and the four study logs. Returns the errors (empty: saved).
    QString SetDat();
    // The exit button: the save, then the windows unload in order, the program last.
    void ExitCommand_Click();
    // The order in which the exit closed the windows (names).
    const QStringList &closedWindows() const { return m_closed; }

    // Windows that start-up creates in its place of the sequence.
    Form2 *ensureForm2();
    Form4 *ensureForm4();
    Form15 *ensureForm15();
    WordPictureForm *ensureWordPictureForm();
    VideoForm *ensureVideoForm();
    Form6 *ensureForm6();
    void ensureAudioRecorder();
    void unloadVideoForm();

    VbTimer *WinTimer() const { return m_winTimer; }
    VbTimer *SetFocusTimer() const { return m_setFocusTimer; }
    // The sound procedures (VoicePlay, SenPlaySound, ...); Form1 wires their links.
    SoundSystem *sound() const { return m_sound; }
    // The frame, layout, colour themes and fonts (pages register their controls there).
    WindowSubsystem *windowFrame() const { return m_windowFrame; }
    // The course tree, the lesson session and the sentence page.
    LessonPages *lessonPages() const { return m_lessonPages; }
    // What joins the sound, the lesson, start-up and the menus.
    Form1Wiring *wiring() const { return m_wiring; }
    // The study modes: tab strip, pages, keys, delay timers, mini mode.
    ModesHost *modes() const { return m_modes; }

    // Procedures of the subsystems, by name ("SenPlaySound", "ModeSelect", ...), so that one
    // subsystem reaches another's procedure without knowing its class. A subsystem registers
    // its procedures when Form1 creates it; calling a name nobody registered does nothing.
    void registerProcedure(const QString &name, std::function<void()> procedure);
    bool callProcedure(QStringView name) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void saveOnce();
    void WinTimer_Timer();
    void createLessonPages();
    void createModes(ManualClock *clock);

    Form1State m_state;
    AppHub m_hub;
    ProgramFolder m_folder;
    StartupCalls m_calls;
    settings::SettingsText m_settingsText;
    QDate m_today;
    bool m_loaded = false;
    bool m_exitSaved = false;
    bool m_exiting = false;
    QStringList m_closed;
    WindowSubsystem *m_windowFrame = nullptr;
    LessonPages *m_lessonPages = nullptr;
    Form1Wiring *m_wiring = nullptr;
    ModesHost *m_modes = nullptr;
    QHash<QString, std::function<void()>> m_procedures;
    QPointer<Form2> m_form2;
    QPointer<Form4> m_form4;
    QPointer<Form15> m_form15;
    QPointer<WordPictureForm> m_wordPicture;
    QPointer<VideoForm> m_videoForm;
    QPointer<Form6> m_form6;
    bool m_audioRecorderLoaded = false;
    VbTimer *m_winTimer = nullptr;
    VbTimer *m_setFocusTimer = nullptr;
    SoundSystem *m_sound = nullptr; // sound engines, read loop, speech
};
