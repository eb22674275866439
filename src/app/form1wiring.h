#pragma once

#include "audio/soundsystem.h"
#include "platform/interfacesound.h"
#include "speech/speechport.h"
#include "platform/wavecapture.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class Form1;
class Form2;
class ManualClock;
class VoiceRecorder;
class Form7;
class Form16;
class Form17;
class QAbstractButton;
class QWidget;

// The devices the main window runs on: Qt's players, voices and recorders in the program,
// fakes on virtual time in tests.
struct Form1Devices
{
    SoundDevices sound;
    std::function<std::unique_ptr<WaveCapture>()> makeCapture;
    std::function<std::unique_ptr<InterfaceSound>()> makeInterfaceSound; // none: silent
    std::function<bool()> captureDevicePresent; // a microphone to record with; none: yes
    ManualClock *clock = nullptr; // virtual time of the sound timers; nullptr: real time

    static Form1Devices program();
};

// Joins the subsystems of the main window: start-up and exit reach the sound and the
// recorder (the speech port: the speech windows and the recorder), and the menu holder's
// read, pause and speed groups reach the
// sound's handlers, which run in place of the menu holder's own. The sound's controls are
// the one record of those groups' checks; the menu holder's items are redrawn from them.
// Likewise the colour themes and the font menus of the window subsystem take the clicks of
// their items, the themes' checked preset being the one record of that group's checks, and
// the sentence page's recorder buttons reach the voice recorder, whose button states the
// page shows.
class Form1Wiring final : public QObject, public SpeechPort
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form1Wiring)

public:
    Form1Wiring(Form1 &form, std::function<std::unique_ptr<WaveCapture>()> makeCapture,
                std::function<bool()> captureDevicePresent = {});
    ~Form1Wiring() override;

    // The menu holder was created: its items reach the sound and show the sound's checks.
    void connectMenus(Form2 &menus);
    // Redraws the checks of the read, pause and speed groups from the sound's controls.
    void drawSoundChecks();

    VoiceRecorder *recorder() const { return m_recorder.get(); }
    // Shows the recorder's button states on the sentence page.
    void drawRecordButtons();
    // Redraws the checks of "设置背景颜色" from the colour themes.
    void drawThemeChecks();
    // Start-up opens its lesson: the sound takes the restored engine and menus first.
    void openStartLesson();
    // The engine panel "选择发音引擎" (Picture7(12)): shown from the sound's controls.
    QWidget *enginePanel() const { return m_enginePanel; }
    void drawEnginePanel();
    // "设置电子语音": the English voice's settings, in the middle of the screen.
    void showForm7();
    Form7 *form7() const;
    Form16 *form16() const;

    // SpeechPort
    void chineseReadClick() override;
    void showForm16() override;
    void showForm17() override;
    void RecordStopCommand_Click() override;
    void openRecorderDevice() override;
    void loadAudioRecorder() override;
    void unloadAudioRecorder() override;

private:
    void connectPages();
    void handOverSoundGroups(Form2 &menus);
    void onMenuItem(const QString &name, int index);
    void followEngine();
    void followAutoNextLesson();
    void drawChineseCaption();
    void showVolumeOrSpeech(bool volume);
    void connectRecorder();
    void handOverWindowMenus(Form2 &menus);
    void createEnginePanel();
    void closeEnginePanel();
    // After the window shows: the speech engines start, the microphone is looked for.
    void afterShow();
    void openSpeechHelp();
    static void centreOnScreen(QWidget *window, const QWidget *owner);

    Form1 &m_form;
    Form2 *m_menus = nullptr;
    std::unique_ptr<WaveCapture> m_engine1, m_capture;
    std::unique_ptr<VoiceRecorder> m_recorder;
    std::function<bool()> m_captureDevicePresent;
    bool m_canRecord = true;
    bool m_captureChecked = false;
    QPointer<Form17> m_form17;
    QPointer<Form16> m_form16;
    QPointer<Form7> m_form7;
    QWidget *m_enginePanel = nullptr;
    QAbstractButton *m_option3 = nullptr;
    QAbstractButton *m_option4 = nullptr;
};
