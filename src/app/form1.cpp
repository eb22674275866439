#include "app/form1.h"

#include "app/form1wiring.h"
#include "app/settingswriter.h"
#include "app/startupsequence.h"
#include "app/studylogs.h"
#include "audio/qtsounddevices.h"
#include "audio/soundsystem.h"
#include "authoring/form6.h"
#include "core/vbtimer.h"
#include "dictionary/wordpictureform.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/treeview1.h"
#include "menus/form2.h"
#include "menus/optionmenu.h"
#include "modes/fulltext/textpageshost.h"
#include "modes/modeshost.h"
#include "modes/widgetcontrols.h"
#include "platform/richtextstore.h"
#include "video/form15.h"
#include "video/videoform.h"
#include "window/windowsubsystem.h"
#include "words/form4.h"

#include <QApplication>
#include <QDir>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>

Form1::Form1(const QString &programRoot, QWidget *parent)
    : Form1(programRoot, Form1Devices::program(), parent)
{
}

Form1::Form1(const QString &programRoot, Form1Devices devices, QWidget *parent)
    : QWidget(parent)
    , m_folder(programRoot)
    , m_today(QDate::currentDate())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Talvenor"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 700);

    m_winTimer = new VbTimer(this);
    m_winTimer->setInterval(10);
    m_winTimer->setSingleShot(true);
    connect(m_winTimer, &VbTimer::timeout, this, &Form1::WinTimer_Timer);
    m_setFocusTimer = new VbTimer(this);
    m_setFocusTimer->setInterval(500);
    m_setFocusTimer->setSingleShot(true);

    SoundLinks soundLinks;
    // The lesson hands over the recording as a resolved file path, word sounds come as
    // program paths: filePath() takes both.
    soundLinks.resolvePath = [this](const QString &p) { return m_folder.filePath(p).value_or(QString()); };
    m_sound = new SoundSystem(m_state, std::move(devices.sound), std::move(soundLinks), devices.clock, this);

    // The self-drawn frame and the layout of every page.
    m_windowFrame = new WindowSubsystem(m_state, &m_hub, this, &m_folder, this);
    m_windowFrame->layout().setPlacer(QStringLiteral("SetFocusTimer"), [this] { m_setFocusTimer->start(); });
    m_windowFrame->controls().addLookup(QStringLiteral("VideoForm"), [this] { return static_cast<QWidget *>(m_videoForm.data()); });
    m_windowFrame->controls().addLookup(QStringLiteral("Form15"), [this] { return static_cast<QWidget *>(m_form15.data()); });
    connect(&m_windowFrame->frame(), &MainFrame::exitClicked, this, &Form1::ExitCommand_Click);
    installScreenshotOnShow(this);
    createLessonPages();
    // The full-text and recall pages, before the study modes that host their panels.
    fulltext::attachTextPages(*this);
    m_wiring = new Form1Wiring(*this, std::move(devices.makeCapture));
    createModes(devices.clock);

    // A logout or shutdown of the session saves like the exit button.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager &) { saveOnce(); });
    }
}

Form1::~Form1() = default;

void Form1::registerProcedure(const QString &name, std::function<void()> procedure)
{
    m_procedures.insert(name, std::move(procedure));
}

bool Form1::callProcedure(QStringView name) const
{
    const auto it = m_procedures.constFind(name.toString());
    if (it == m_procedures.constEnd() || !*it)
        return false;
    (*it)();
    return true;
}

void Form1::createLessonPages()
{
    LessonServices services;
    services.call = [this](QStringView procedure) { callProcedure(procedure); };
    services.startTimer = [this](QStringView timer) { callProcedure(timer); };
    services.message = [this](const QString &text) {
        QMessageBox::information(this, QStringLiteral("提示"), text);
    };
    services.copyToClipboard = [](const QString &text) {
        if (auto *clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
    };
    services.backupEngine = [this] { return m_sound->backupEngine(); };
    m_lessonPages = new LessonPages(m_state, m_folder, m_hub, services, this);

    m_calls.bkw = [this] { m_lessonPages->bkw(); };
    m_calls.TreeToNum = [this] { return m_lessonPages->session().TreeToNum(); };
    m_calls.LoadData = [this] { m_lessonPages->session().LoadData(); };
    m_calls.defaultLessonNode = [this] { return m_lessonPages->session().defaultLessonNode(); };

    m_windowFrame->controls().add(QStringLiteral("TreeView1"), m_lessonPages->TreeView1Widget());
    m_windowFrame->controls().add(QStringLiteral("SenModePicture"), m_lessonPages->SenModePicture());
    registerProcedure(QStringLiteral("LoadSentence"), [this] { m_lessonPages->session().LoadSentence(); });
    registerProcedure(QStringLiteral("SaveData"), [this] { m_lessonPages->session().SaveData(); });
    registerProcedure(QStringLiteral("SenNextCommand_Click"), [this] { m_lessonPages->session().SenNextCommand_Click(); });
    registerProcedure(QStringLiteral("SenBackCommand_Click"), [this] { m_lessonPages->session().SenBackCommand_Click(); });
    registerProcedure(QStringLiteral("SenFrist"), [this] { m_lessonPages->session().SenFrist(); });
    registerProcedure(QStringLiteral("IntoNextLesson"), [this] { m_lessonPages->session().IntoNextLesson(); });
    registerProcedure(QStringLiteral("IntoBackLesson"), [this] { m_lessonPages->session().IntoBackLesson(); });
}

void Form1::createModes(ManualClock *clock)
{
    ModeServices calls;
    calls.call = [this](QStringView procedure) { callProcedure(procedure); };
    calls.test = [this](QStringView name) {
        if (name == u"WindowNormal")
            return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
        if (name == u"BackupEngine")
            return m_state.Option3;
        if (name == u"WordPictureForm.Visible")
            return m_wordPicture && m_wordPicture->isVisible();
        if (name.startsWith(u"Form2.")) {
            const auto [item, index] = ModesHost::menuItemName(name);
            return m_form2 && m_form2->checked(item, index);
        }
        if (name.startsWith(u"LessonFileExists(")) {
            const auto [lesson, n] = ModesHost::menuItemName(name);
            const QString path = QStringLiteral("\\Book\\%1\\%2.dat").arg(m_state.CurrentBook).arg(n);
            const auto file = m_folder.resolve(path);
            return file && QFileInfo::exists(*file);
        }
        return false;
    };
    calls.message = [this](const QString &title, const QString &text) { QMessageBox::information(this, title, text); };
    calls.modeShown = [this](int mode) { emit m_hub.modeChanged(mode); };
    calls.currentRecord = [this] { return m_lessonPages->session().BasicLabel(int(m_state.f.toInt())); };
    calls.storeCurrentRecord = [this](const QString &record) {
        m_lessonPages->session().setBasicLabel(int(m_state.f.toInt()), record);
    };
    calls.playerPosition = [this]() -> std::optional<double> {
        MediaPlayer *player = m_sound->sentencePlayer();
        if (!player || player->source().isEmpty())
            return std::nullopt;
        // The backup engine's position is whole milliseconds, the default engine's seconds.
        return m_sound->backupEngine() ? double(player->position()) / 1000 : player->position() / 1000.0;
    };
    calls.playbackRate = [this] {
        MediaPlayer *player = m_sound->WindowsMediaPlayer1();
        return player ? player->rate() : 1.0;
    };
    calls.setPlaybackRate = [this](double rate) {
        MediaPlayer *player = m_sound->WindowsMediaPlayer1();
        if (player && player->rate() != rate)
            m_sound->toggleRate(); // the rate and the check marks of the thirteen speed menus
    };
    calls.setTimer = [this](QStringView name, bool on) {
        // The read loop's timers; a timer of a subsystem not built yet by its name.
        static const std::pair<const char16_t *, VbTimer SoundSystem::*> soundTimers[] = {
            {u"ReadTimer", &SoundSystem::ReadTimer}, {u"Timer3", &SoundSystem::Timer3},
            {u"Timer4", &SoundSystem::Timer4},       {u"Timer5", &SoundSystem::Timer5},
            {u"Timer6", &SoundSystem::Timer6},       {u"Timer7", &SoundSystem::Timer7},
            {u"Timer9", &SoundSystem::Timer9},       {u"Timer10", &SoundSystem::Timer10},
            {u"Timer12", &SoundSystem::Timer12}};
        for (auto [timerName, member] : soundTimers) {
            if (name == QStringView(timerName)) {
                (m_sound->*member).setEnabled(on);
                return;
            }
        }
        callProcedure(on ? name.toString() : name.toString() + QStringLiteral(".Stop"));
    };
    calls.setChecked = [this](QStringView item, bool on) {
        const auto [name, index] = ModesHost::menuItemName(item);
        if (m_form2)
            m_form2->setChecked(name, index, on);
    };
    calls.popup = [this](QStringView menu) {
        if (OptionMenu *m = m_form2 ? m_form2->topMenu(ModesHost::menuItemName(menu).first) : nullptr)
            m->popup(QCursor::pos());
    };
    m_modes = new ModesHost(m_state, m_windowFrame->controls(), this, calls, clock, this);
    // The next lesson of mini mode: the tree node, the book and lesson it maps to, the lesson.
    registerProcedure(QStringLiteral("TreeView1.SelectNodeIndex"),
                      [this] { m_lessonPages->session().selectNode(int(m_state.NodeIndex.toInt())); });
    registerProcedure(QStringLiteral("TreeToNum"), [this] { m_lessonPages->session().TreeToNum(); });
    registerProcedure(QStringLiteral("LoadData"), [this] { m_lessonPages->session().LoadData(); });
    registerProcedure(QStringLiteral("WordPictureForm.Hide"), [this] {
        if (m_wordPicture)
            m_wordPicture->hide();
    });
    m_modes->controls().menuItem = [this](QStringView item) -> QAction * {
        const auto [name, index] = ModesHost::menuItemName(item);
        return m_form2 ? m_form2->item(name, index) : nullptr;
    };
    for (auto it = m_modes->procedures().cbegin(); it != m_modes->procedures().cend(); ++it)
        registerProcedure(it.key(), it.value());
    // One timer per element: the sound system keeps the word and sentence loops of word
    // browsing, the reading-time counter and the word loop of listen-and-identify.
    if (m_form2)
        m_modes->handOverMenus([this](const QString &item, std::function<void(int)> handler) {
            m_form2->setHandler(item, std::move(handler));
        });
    m_modes->timers().adopt(11, &m_sound->Timer25_11);
    m_modes->timers().adopt(12, &m_sound->Timer25_12);
    m_modes->timers().adopt(21, &m_sound->Timer25_21);
    m_modes->timers().adopt(29, &m_sound->Timer25_29);
    m_modes->modeSwitch().adoptSetFocusTimer(m_setFocusTimer);
    m_windowFrame->layout().setPlacer(QStringLiteral("SetFoc"), [this] { m_modes->modeSwitch().SetFoc(); });
    // The sentence page's word labels by name, and holding one opens the word page (the
    // fill-in page with Alt held at the press).
    ControlMap &controls = m_windowFrame->controls();
    if (!controls.find(u"SenWordLabel(1)")) {
        controls.addArray(QStringLiteral("SenWordLabel"), [this](int k) -> QWidget * {
            const QList<QLabel *> &words = m_lessonPages->SenModePicture()->SenWordLabel();
            return k >= 1 && k <= words.size() ? words[k - 1] : nullptr;
        });
    }
    connect(&m_hub, &AppHub::sentenceChanged, m_modes, [this] {
        for (QLabel *word : m_lessonPages->SenModePicture()->SenWordLabel())
            m_modes->watchHold(word, 42, 37);
    });
}

Form2 *Form1::form2() const { return m_form2; }
Form4 *Form1::form4() const { return m_form4; }
Form15 *Form1::form15() const { return m_form15; }
WordPictureForm *Form1::wordPictureForm() const { return m_wordPicture; }
VideoForm *Form1::videoForm() const { return m_videoForm; }
Form6 *Form1::form6() const { return m_form6; }

void Form1::load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    StartupSequence sequence(*this, m_settingsText);
    sequence.run();
    emit m_hub.startupFinished();
}

QString Form1::SetDat()
{
    emit m_hub.aboutToSave();
    QString errors;
    const settings::MenuMarks marks = m_form2 ? m_form2->marks() : settings::MenuMarks{};
    const QString text = settings::buildSettingsText(m_state, marks);
    m_settingsText = settings::SettingsText(text);
    if (const auto path = m_folder.resolve(u"\\SETTING\\SetFile.dat")) {
        ProgramFolder::makeParentFolders(*path);
        const WriteResult written = RichText::save(*path, text);
        if (!written.ok)
            errors += written.error + QLatin1Char('\n');
    }
    errors += studylogs::write(m_folder, m_state);
    if (m_calls.loadDailyPoints)
        m_calls.loadDailyPoints();
    if (errors.isEmpty())
        emit m_hub.settingsSaved();
    else
        emit m_hub.saveFailed(errors.trimmed());
    return errors;
}

void Form1::saveOnce()
{
    if (m_exitSaved || !m_loaded)
        return;
    m_exitSaved = true;
    SetDat();
}

void Form1::ExitCommand_Click()
{
    saveOnce();
    m_exiting = true;
    emit m_hub.exiting();
    // Every window unloads in this order; the program ends after the last one.
    const struct {
        const char *name;
        QWidget *window;
    } order[] = {
        {"Form1", this},           {"VideoForm", m_videoForm}, {"Form2", m_form2},
        {"AudioRecorder", nullptr}, {"Form4", m_form4}, {"Form6", m_form6},
        {"Form15", m_form15},      {"WordPictureForm", m_wordPicture},
    };
    for (const auto &entry : order) {
        if (QLatin1String(entry.name) == QLatin1String("AudioRecorder")) {
            // Its unload writes the recorder settings; the program does not end here.
            if (m_audioRecorderLoaded) {
                m_closed << QString::fromLatin1(entry.name);
                if (m_calls.unloadAudioRecorder)
                    m_calls.unloadAudioRecorder();
                m_audioRecorderLoaded = false;
            }
            continue;
        }
        if (!entry.window)
            continue;
        m_closed << QString::fromLatin1(entry.name);
        entry.window->close();
    }
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // The window manager's close, or any other way out, saves as the exit button does.
    if (!m_exiting) {
        ExitCommand_Click();
    }
    event->accept();
}

template<typename W>
static W *ensureWindow(QPointer<W> &slot, QWidget *owner)
{
    if (!slot)
        slot = new W(owner);
    return slot;
}

Form2 *Form1::ensureForm2()
{
    if (!m_form2) {
        m_form2 = new Form2(m_state, m_hub, this);
        if (m_wiring)
            m_wiring->connectMenus(*m_form2);
        if (m_modes)
            m_modes->handOverMenus([this](const QString &item, std::function<void(int)> handler) {
                m_form2->setHandler(item, std::move(handler));
            });
    }
    return m_form2;
}

Form4 *Form1::ensureForm4() { return ensureWindow(m_form4, this); }
Form15 *Form1::ensureForm15() { return ensureWindow(m_form15, this); }
WordPictureForm *Form1::ensureWordPictureForm() { return ensureWindow(m_wordPicture, this); }
Form6 *Form1::ensureForm6() { return ensureWindow(m_form6, this); }
void Form1::ensureAudioRecorder()
{
    if (m_audioRecorderLoaded)
        return;
    m_audioRecorderLoaded = true;
    if (m_calls.loadAudioRecorder)
        m_calls.loadAudioRecorder();
}

VideoForm *Form1::ensureVideoForm()
{
    if (!m_videoForm) {
        m_videoForm = new VideoForm(this);
        m_state.WmpEnable = 1; // the video window's load proves the player exists
    }
    return m_videoForm;
}

void Form1::unloadVideoForm()
{
    delete m_videoForm;
}

void Form1::WinTimer_Timer()
{
    // Layout after the first show belongs to the window and video subsystems.
    emit m_hub.optionChanged(QStringLiteral("WinTimer"));
}
