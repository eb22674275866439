#include "app/form1wiring.h"

#include "app/form1.h"
#include "audio/form17.h"
#include "audio/qtsounddevices.h"
#include "audio/readsettings.h"
#include "speech/chinesespeech.h"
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
#include "platform/qtwavecapture.h"
#include "speech/speechdialog.h"
#include "speech/voicerecorder.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <array>

namespace {

QString L(const char *text)
{
    return QString::fromLatin1(text);
}

// The menu holder's name of each repeating mode's groups, in the order of repeatModes.
constexpr std::array<const char *, 9> modePrefixes{"All", "Sen", "Write", "Record", "Pen", "Click", "Order", "Back",
                                                   "Mini"};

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
    return d;
}

Form1Wiring::Form1Wiring(Form1 &form, std::function<std::unique_ptr<WaveCapture>()> makeCapture)
    : QObject(&form)
    , m_form(form)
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
    linkSound();
    registerSoundProcedures();
    linkStartup();
    connectPages();
    connectRecorder();
    fillWindowCalls();
}

Form1Wiring::~Form1Wiring() = default;

void Form1Wiring::linkSound()
{
    SoundLinks &l = m_form.sound()->links();
    LessonSession &session = m_form.lessonPages()->session();
    Form1State &s = m_form.state();
    Form1 *form = &m_form;
    auto byName = [form](const char *procedure) {
        return [form, procedure] { form->callProcedure(QString::fromLatin1(procedure)); };
    };

    l.currentRecord = [&session, &s] { return session.BasicLabel(int(s.f.toInt())); };
    l.senEnglishText = [&session] { return session.controls().caption(QStringLiteral("SenEnglishTextLabel")); };
    l.senChineseText = [&session] { return session.controls().caption(QStringLiteral("SenChineseLabel")); };
    l.sentenceCount = [&session] { return session.SenCountLabel(); };
    l.mainMinimized = [form] { return form->isMinimized(); };
    l.bookVolume = [](const QString &book, qint64 lesson) {
        return CourseCatalogue::builtIn().sentenceVolume(book, lesson);
    };
    l.isVideoBook = [&s] {
        const bool notebook = s.CurrentBook == CourseTree::NotebookBook;
        const QString book = notebook ? s.NoteCurrentBook.toText() : s.CurrentBook;
        const double lesson = notebook ? s.NoteLessonIndex.toNumber() : s.LessonIndex.toNumber();
        return CourseCatalogue::builtIn().isVideoBook(book, qint64(lesson));
    };
    l.lastSentenceEnd = [&session] {
        return values::numberFromText(SentenceRecord(session.BasicLabel(session.SenCountLabel())).endTime());
    };

    l.LoadSentence = [&session] { session.LoadSentence(); };
    l.SenNextCommand_Click = [&session] { session.SenNextCommand_Click(); };
    l.SenBegainCommand_Click = [&session] { session.SenBegainCommand_Click(); };
    l.SenFrist = [&session] { session.SenFrist(); };
    l.IntoNextLesson = [&session] { session.IntoNextLesson(); };
    l.CommandCaption = [&session] { session.CommandCaption(); };
    l.SenStudyAdd = [&session] { session.SenStudyAdd(); };
    l.SetDat = [form] { form->SetDat(); };

    // Procedures of the pages that register under their own names.
    l.GetWord = byName("GetWord");
    l.WordNextSen = byName("WordNextSen");
    l.MiniNextSen = byName("MiniNextSen");
    l.ReadWord = byName("ReadWord");
    l.WordStudyAdd = byName("WordStudyAdd");
    l.mbl = byName("mbl");
    l.wordPageNextWord = byName("wordPageNextWord");
    l.hideChineseBubble = byName("hideChineseBubble");
    l.hideWordCard = byName("HideWordCard");
    l.keepFullTextInView = byName("keepFullTextInView");
    l.scrollTextsToTop = byName("ScrollTextPagesToTop");
    l.AutoShowChinese = byName("AutoShowChinese");
    l.SetFoc = byName("SetFoc");
    l.placeVideoWindow = byName("PlaceVideoWindow");
    l.stopVideoFollower = byName("stopVideoFollower");
    l.SetBookTreeView = byName("SetBookTreeView");
    l.SetNoteTreeView = byName("SetNoteTreeView");
    l.layoutAfterEngineSwitch = byName("layoutAfterEngineSwitch");
    l.rebuildSubtitles = byName("rebuildSubtitles");
    l.showForm16 = [this] { showVolumeOrSpeech(false); };
    l.showForm17 = [this] { showVolumeOrSpeech(true); };

    // Nothing in the sound procedures waits for the learner's answer: the box opens and
    // the procedure goes on (a read-aloud switch, an engine change, a refused speed).
    l.showMessage = [form](const QString &title, const QString &text) {
        auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, form);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    l.openUrl = [form](const QString &url) {
        const auto file = form->folder().resolve(url);
        QDesktopServices::openUrl(file ? QUrl::fromLocalFile(*file) : QUrl(url));
    };
}

void Form1Wiring::registerSoundProcedures()
{
    SoundSystem *sound = m_form.sound();
    auto add = [this](const char *name, std::function<void()> procedure) {
        m_form.registerProcedure(L(name), std::move(procedure));
    };
    add("VoiceSet", [sound] { sound->VoiceSet(); });
    add("NoteVoiceSet", [sound] { sound->NoteVoiceSet(); });
    add("VoiceOpen", [sound] { sound->VoiceOpen(); });
    add("VoiceSetPosition", [sound] { sound->VoiceSetPosition(); });
    add("VoicePlay", [sound] { sound->VoicePlay(); });
    add("VoicePause", [sound] { sound->VoicePause(); });
    add("VoiceGetPosition", [sound] { sound->VoiceGetPosition(); });
    add("VoiceClose", [sound] { sound->VoiceClose(); });
    add("CloseTimer", [sound] { sound->CloseTimer(); });
    add("WordSoundOpen", [sound] { sound->WordSoundOpen(); });
    add("WordSoundStop", [sound] { sound->WordSoundStop(); });
    add("SenPlaySound", [sound] { sound->SenPlaySound(); });
    add("SenPlayCommand_Click", [sound] { sound->SenPlayCommand_Click(); });
    add("AllReadCom", [sound] { sound->AllReadCom(); });
    add("hms", [sound] { sound->hms(); });
    add("ABStepReset", [sound] { sound->endAB(); });
    add("ChangePlayMode", [sound] { sound->ChangePlayMode(); });
    // A sentence becoming current under the default engine: a silenced player is heard again.
    add("RepairPlayerVolumes", [sound] {
        for (MediaPlayer *p : {sound->WindowsMediaPlayer1(), sound->WindowsMediaPlayer2()})
            if (p && p->volume() == 0)
                p->setVolume(100);
    });
    add("Form16.Command1_Click", [sound] { sound->Form16().Command1_Click(); });
    // Mini mode stored a new pause code: the read loop applies it and the checks follow.
    add("ApplyTimer12Interval", [this, sound] {
        const int item = readsettings::pauseIndex(m_form.state().Timer12Interval.toNumber());
        if (item >= 0)
            sound->pauseClicked(12, item);
        drawSoundChecks();
    });
    add("showForm16", [this] { showVolumeOrSpeech(false); });
    add("showForm17", [this] { showVolumeOrSpeech(true); });
    add("Timer19", [sound] { sound->Timer19.setEnabled(true); });
    add("Timer11", [sound] { sound->Timer11.setEnabled(true); });

    LessonSession &session = m_form.lessonPages()->session();
    add("SenStudyAdd", [&session] { session.SenStudyAdd(); });
    add("SenBegainCommand_Click", [&session] { session.SenBegainCommand_Click(); });
    add("LoadData", [&session] { session.LoadData(); });
    add("msx", [&session] { session.msx(); });
    add("TreeToNum", [&session] { session.TreeToNum(); });
    add("CommandCaption", [&session] { session.CommandCaption(); });
    if (m_recorder) {
        VoiceRecorder *recorder = m_recorder.get();
        add("RecordStopCommand_Click", [this, recorder] {
            recorder->RecordStopCommand_Click();
            drawRecordButtons();
        });
    }
}

void Form1Wiring::linkStartup()
{
    StartupCalls &calls = m_form.calls();
    SoundSystem *sound = m_form.sound();
    calls.probeDefaultEngine = [sound] { return sound->loadVideoForm(); };
    // The sound takes the restored engine and menus before the start-up lesson opens, so
    // that the first sentence plays on the chosen engine with the chosen counts.
    calls.LoadData = [this, sound, open = calls.LoadData] {
        Form1State &s = m_form.state();
        sound->controls().Option3 = s.Option3;
        if (s.WordIntervalMs.toNumber() > 0)
            sound->Timer25_11.setInterval(int(s.WordIntervalMs.toNumber()));
        sound->restoreReadMenus();
        followAutoNextLesson();
        if (open)
            open();
        // The learner sees the lesson that opened selected in the course tree.
        m_form.lessonPages()->TreeView1Widget()->selectNode(int(s.NodeIndex.toInt()));
    };
    calls.playStartSentence = [sound] {
        sound->VoiceOpen();
        sound->SenPlaySound();
    };
    if (m_recorder) {
        VoiceRecorder *recorder = m_recorder.get();
        calls.openRecorderDevice = [recorder] { recorder->startUp(); };
        calls.loadAudioRecorder = [recorder] { recorder->recorder().load(); };
        calls.unloadAudioRecorder = [recorder] { recorder->exit(); };
    }
}

void Form1Wiring::connectPages()
{
    SoundSystem *sound = m_form.sound();
    AppHub &hub = m_form.hub();
    connect(&hub, &AppHub::sentenceChanged, this, [this, sound] {
        sound->applySentenceTiming();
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
    });
    // The page's own Chinese switch: the menu holder's item names the next action.
    connect(&m_form.lessonPages()->session(), &LessonSession::controlsChanged, this,
            &Form1Wiring::drawChineseCaption);
    // A press on the sentence page's background pauses the sentence.
    connect(m_form.lessonPages()->SenModePicture(), &SentencePage::pauseRequested, this, [sound] {
        sound->ReadTimer.setEnabled(false);
        sound->VoicePause();
    });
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
    if (!m_form16)
        m_form16 = new Form16(sound->Form16(), QString(), {}, &m_form);
    m_form16->refresh();
    m_form16->show();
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
    m_form.lessonPages()->SenModePicture()->setSettingsMenu(menus.topMenu(QStringLiteral("SenModeSet")));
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
    for (int row = 0; row < int(modePrefixes.size()); ++row) {
        const int mode = repeatModes[row];
        const QString prefix = L(modePrefixes[row]);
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
    }
}

void Form1Wiring::drawSoundChecks()
{
    if (!m_menus)
        return;
    Form2 &menus = *m_menus;
    const SoundControls &c = m_form.sound()->controls();
    for (int row = 0; row < int(modePrefixes.size()); ++row) {
        const QString prefix = L(modePrefixes[row]);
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
}
