#include "app/form1wiring.h"

#include "app/form1.h"
#include "audio/form17.h"
#include "audio/qtsounddevices.h"
#include "audio/readsettings.h"
#include "speech/chinesespeech.h"
#include "speech/englishspeech.h"
#include "core/values.h"
#include "lesson/coursecatalogue.h"
#include "lesson/coursetree.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/sentencerecord.h"
#include "lesson/treeview1.h"
#include "menus/form2.h"
#include "menus/optionmenu.h"
#include "platform/qtinterfacesound.h"
#include "platform/qtwavecapture.h"
#include "state/allports.h"
#include "speech/speechdialog.h"
#include "speech/voicerecorder.h"
#include "window/windowsubsystem.h"

#include <QDesktopServices>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <array>

namespace {

QString L(const char *text)
{
    return QString::fromLatin1(text);
}


// The speed groups of the menu holder, by SpeedMenu.
constexpr std::array<const char *, SpeedMenuCount> speedGroups{
    "PlaySpeedSet", "AllSpeedSet", "OrderSpeedSet", "SenSpeedSet", "WriteSpeedSet", "ClickSpeedSet", "MiniSpeedSet",
    "CurrentWordSpeedSet", "PenSpeedSet", "BackSpeedSet", "YlSpeedSet", "RecordSpeedSet", "VideoSpeedSet"};

// Checks exactly the item `checked` of an item array (-1: none).
void checkOnly(Form2 &menus, const QString &group, int checked)
{
    for (int i : menus.indices(group))
        menus.setChecked(group, i, i == checked);
}

} // namespace

Form1Devices Form1Devices::program()
{
    Form1Devices d;
    d.sound = qtSoundDevices();
    d.makeCapture = [] { return std::make_unique<QtWaveCapture>(); };
    d.makeInterfaceSound = [] { return std::make_unique<QtInterfaceSound>(); };
    d.captureDevicePresent = [] { return !QMediaDevices::audioInputs().isEmpty(); };
    return d;
}

Form1Wiring::Form1Wiring(Form1 &form, std::function<std::unique_ptr<WaveCapture>()> makeCapture,
                         std::function<bool()> captureDevicePresent)
    : QObject(&form)
    , m_form(form)
    , m_captureDevicePresent(std::move(captureDevicePresent))
{
    if (makeCapture) {
        m_engine1 = makeCapture();
        m_capture = makeCapture();
    }
    if (m_engine1 && m_capture) {
        SoundSystem *sound = form.sound();
        m_recorder = std::make_unique<VoiceRecorder>(form.state(), *m_engine1, *m_capture, [sound] {
            sound->ReadTimer.setEnabled(false);
            sound->VoicePause();
        });
    }
    connectPages();
    connectRecorder();
    createEnginePanel();
    connect(&m_form.windowFrame()->themes(), &ColourThemes::checkMarksChanged, this, &Form1Wiring::drawThemeChecks);
    // Once the event loop runs, the window is on screen.
    connect(&m_form.hub(), &AppHub::startupFinished, this, [this] { QTimer::singleShot(0, this, &Form1Wiring::afterShow); });
}

void Form1Wiring::afterShow()
{
    // The speech engines take seconds to come up, on threads of their own: started now,
    // the first speech finds them ready.
    SoundSystem *sound = m_form.sound();
    sound->Form7().prepare();
    sound->Form16().prepare();
    // Looking for a microphone brings up the audio service: not before the window shows.
    m_captureChecked = true;
    m_canRecord = !m_captureDevicePresent || m_captureDevicePresent();
    drawRecordButtons();
}

Form1Wiring::~Form1Wiring() = default;

void Form1Wiring::openStartLesson()
{
    Form1State &s = m_form.state();
    SoundSystem *sound = m_form.sound();
    // The sound takes the restored engine and menus before the start-up lesson opens, so
    // that the first sentence plays on the chosen engine with the chosen counts.
    sound->controls().Option3 = s.Option3;
    if (s.WordIntervalMs.toNumber() > 0)
        sound->Timer25_11.setInterval(int(s.WordIntervalMs.toNumber()));
    sound->restoreReadMenus();
    followAutoNextLesson();
    m_form.lessonPages()->session().LoadData();
    // The learner sees the lesson that opened selected in the course tree.
    m_form.lessonPages()->TreeView1Widget()->selectNode(int(s.NodeIndex.toInt()));
}

// --- SpeechPort ------------------------------------------------------------------------------

void Form1Wiring::chineseReadClick() { m_form.sound()->Form16().Command1_Click(); }
void Form1Wiring::showForm16() { showVolumeOrSpeech(false); }
void Form1Wiring::showForm17() { showVolumeOrSpeech(true); }

void Form1Wiring::RecordStopCommand_Click()
{
    if (!m_recorder)
        return;
    m_recorder->RecordStopCommand_Click();
    drawRecordButtons();
}

void Form1Wiring::openRecorderDevice()
{
    if (m_recorder)
        m_recorder->startUp();
}

void Form1Wiring::loadAudioRecorder()
{
    if (m_recorder)
        m_recorder->recorder().load();
}

void Form1Wiring::unloadAudioRecorder()
{
    if (m_recorder)
        m_recorder->exit();
}

void Form1Wiring::connectPages()
{
    SoundSystem *sound = m_form.sound();
    AppHub &hub = m_form.hub();
    connect(&hub, &AppHub::sentenceChanged, this, [this, sound] {
        sound->endAB(); // every sentence change ends A-B repeat
        // A microphone plugged in since can be used from the next sentence on.
        if (m_captureChecked && m_captureDevicePresent)
            m_canRecord = m_captureDevicePresent();
        if (m_recorder)
            m_recorder->sentenceChanged();
        drawRecordButtons();
        drawSoundChecks();
    });
    connect(&hub, &AppHub::modeChanged, this, [sound](int mode) {
        if (mode == 2)
            sound->endAB();
    });
    connect(sound, &SoundSystem::controlsChanged, this, [this] {
        followEngine();
        drawSoundChecks();
        drawEnginePanel();
    });
    // The page's own Chinese switch: the menu holder's item names the next action.
    connect(&m_form.lessonPages()->session(), &LessonSession::controlsChanged, this,
            &Form1Wiring::drawChineseCaption);
    // A press on the sentence page's background pauses the sentence.
    SentencePage *page = m_form.lessonPages()->SenModePicture();
    connect(page, &SentencePage::pauseRequested, this, [sound] {
        sound->ReadTimer.setEnabled(false);
        sound->VoicePause();
    });
    // The A-B button: its steps and hint reach the sound, which it shows.
    connect(page, &SentencePage::abPressed, sound, &SoundSystem::hms);
    connect(page, &SentencePage::abHovered, sound, &SoundSystem::abHover);
    connect(page, &SentencePage::abEnabledChanged, sound, &SoundSystem::setAbEnabled);
    connect(page, &SentencePage::abTipDismissed, sound, &SoundSystem::hideAbTip);
    auto drawAB = [page, sound] {
        const SoundControls &c = sound->controls();
        page->showAB(c.abCaption, c.abEnabled, c.abTipVisible, c.abTipText);
    };
    connect(sound, &SoundSystem::abChanged, page, drawAB);
    drawAB();
}

// The volume window "音量调节" and the Chinese read-aloud settings, made when first asked for.
void Form1Wiring::showVolumeOrSpeech(bool volume)
{
    SoundSystem *sound = m_form.sound();
    if (volume) {
        if (!m_form17) {
            const QString skin = m_form.folder().resolve(u"\\Bitmap\\face06.jpg").value_or(QString());
            m_form17 = new Form17(m_form.state(), *sound, skin, &m_form);
        }
        m_form17->open();
        return;
    }
    if (!m_form16) {
        const QString skin = m_form.folder().resolve(u"\\Bitmap\\face03.jpg").value_or(QString());
        m_form16 = new Form16(sound->Form16(), skin, [this] { openSpeechHelp(); }, &m_form);
        centreOnScreen(m_form16, &m_form);
    }
    m_form16->refresh();
    m_form16->show();
    m_form16->raise();
}

void Form1Wiring::followEngine()
{
    Form1State &s = m_form.state();
    const bool backup = m_form.sound()->controls().Option3;
    s.Option3 = backup;
    s.Option4 = !backup;
}

void Form1Wiring::followAutoNextLesson()
{
    // The menu holder's item is what the settings record; the session and the read loop
    // follow it.
    if (!m_menus)
        return;
    const bool on = m_menus->checked(QStringLiteral("AutoNextLesson"));
    m_form.sound()->controls().autoNextLesson = on;
    m_form.lessonPages()->session().setAutoNextLesson(on);
}

void Form1Wiring::connectMenus(Form2 &menus)
{
    m_menus = &menus;
    handOverSoundGroups(menus);
    handOverWindowMenus(menus);
    connect(&menus, &Form2::itemChosen, this, &Form1Wiring::onMenuItem);
    connect(&menus, &QObject::destroyed, this, [this] { m_menus = nullptr; });
    // A right click on the sentence page opens the menu holder's menu of the page, with
    // its read counts, pauses and speeds.
    SentencePage *page = m_form.lessonPages()->SenModePicture();
    page->setSettingsMenu(menus.topMenu(QStringLiteral("SenModeSet")));
    // A right press on "播放" opens the speed menu (with the default engine only).
    connect(page, &SentencePage::playRightPressed, &menus, [&menus] { menus.popupSpeedMenu(2); });
    drawChineseCaption();
}

void Form1Wiring::drawChineseCaption()
{
    if (m_menus)
        m_menus->setCaption(QStringLiteral("SenModeChinese"), -1,
                            m_form.state().SenChineseCheck.toInt() == 0 ? QStringLiteral("显示中文")
                                                                         : QStringLiteral("隐藏中文"));
}

void Form1Wiring::handOverSoundGroups(Form2 &menus)
{
    SoundSystem *sound = m_form.sound();
    auto hand = [this, &menus](const QString &name, std::function<void(int)> handler) {
        menus.setHandler(name, [this, handler = std::move(handler)](int index) {
            handler(index);
            drawSoundChecks();
        });
    };
    for (const readsettings::RepeatMode &row : readsettings::repeatModes) {
        const int mode = row.mode;
        const QString prefix = L(row.menu);
        hand(prefix + QStringLiteral("ModeReadSet"), [sound, mode](int i) { sound->countClicked(mode, i); });
        hand(prefix + QStringLiteral("ReadTimeSet"), [sound, mode](int i) { sound->pauseClicked(mode, i); });
    }
    for (int menu = 0; menu < SpeedMenuCount; ++menu)
        hand(L(speedGroups[menu]), [sound, menu](int i) { sound->speedClicked(menu, i); });
    hand(QStringLiteral("WordReadNumSet"), [sound](int i) { sound->wordCountClicked(i); });
    hand(QStringLiteral("WordIntTimeSet"), [sound](int i) { sound->wordPauseClicked(i); });
    hand(QStringLiteral("SenReadSet"), [sound](int i) { sound->senReadSetClicked(i); });
    hand(QStringLiteral("ReadEnd"), [sound](int i) { sound->readEndClicked(i); });
    // The Chinese read-aloud switch, its settings and continuous playback of the full text.
    hand(QStringLiteral("bjk"), [sound](int i) {
        if (i == 2 || i == 3 || i == 5)
            sound->bjkClicked(i);
    });
}

void Form1Wiring::onMenuItem(const QString &name, int index)
{
    if (name == u"SenModeChinese") {
        // The item has set SenChineseCheck; the page follows.
        m_form.lessonPages()->session().showSenChinese(int(m_form.state().SenChineseCheck.toInt()));
    } else if (name == u"CopySen") {
        m_form.lessonPages()->session().copySentence();
    } else if (name == u"SenRecSet") {
        if (m_recorder)
            m_recorder->SenRecSet_Click(index);
        drawRecordButtons();
    } else if (name == u"AutoNextLesson" || (name == u"htm" && index == 1)) {
        followAutoNextLesson();
    } else if (name == u"ytg" && index == 1 && !m_form.sound()->backupEngine()) {
        showVolumeOrSpeech(true); // "音量调节"; the backup engine has told why not
    } else if (name == u"ytg" && index == 2) {
        m_form.sound()->controls().enginePanelVisible = true; // "选择发音引擎"
        drawEnginePanel();
    } else if (name == u"ytg" && index == 7) {
        showForm7(); // "设置电子语音"
    }
}

void Form1Wiring::drawSoundChecks()
{
    if (!m_menus)
        return;
    Form2 &menus = *m_menus;
    const SoundControls &c = m_form.sound()->controls();
    for (int row = 0; row < int(readsettings::repeatModes.size()); ++row) {
        const QString prefix = L(readsettings::repeatModes[row].menu);
        checkOnly(menus, prefix + QStringLiteral("ModeReadSet"), c.countChecked[row]);
        const QString pauses = prefix + QStringLiteral("ReadTimeSet");
        for (int i : menus.indices(pauses))
            menus.setChecked(pauses, i, i < int(c.pauseChecked[row].size()) && c.pauseChecked[row].test(i));
    }
    for (int menu = 0; menu < SpeedMenuCount; ++menu)
        checkOnly(menus, L(speedGroups[menu]), c.speedChecked[menu]);
    checkOnly(menus, QStringLiteral("WordReadNumSet"), c.wordCountChecked);
    checkOnly(menus, QStringLiteral("WordIntTimeSet"), c.wordPauseChecked);
    checkOnly(menus, QStringLiteral("SenReadSet"), c.senReadSetChecked);
    checkOnly(menus, QStringLiteral("ReadEnd"), c.readEndChecked);
    menus.setCaption(QStringLiteral("bjk"), 2, c.chineseSwitchCaption);
    menus.setChecked(QStringLiteral("bjk"), 5, c.continuousChecked);
    menus.setItemEnabled(QStringLiteral("hwt"), 0, c.readEndMenuEnabled);
    menus.setItemVisible(QStringLiteral("PlayRate"), -1, c.playRateVisible);
}
