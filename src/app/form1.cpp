#include "app/form1.h"

#include "app/form1wiring.h"
#include "state/allports.h"
#include "state/settingswriter.h"
#include "app/startupsequence.h"
#include "state/studylogs.h"
#include "audio/qtsounddevices.h"
#include "audio/soundsystem.h"
#include "authoring/form6.h"
#include "core/vbtimer.h"
#include "window/contextmenuguard.h"
#include "window/controlmap.h"
#include "dictionary/dictionary.h"
#include "modes/dictation/dictation.h"
#include "modes/dictation/dictationpage.h"
#include "dictionary/wordpictureform.h"
#include "dictionary/wordtable.h"
#include "lesson/coursetree.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/treeview1.h"
#include "menus/form2.h"
#include "menus/optionmenu.h"
#include "modes/fulltext/textpages.h"
#include "modes/fulltext/textpagesentry.h"
#include "platform/interfacesound.h"
#include "modes/modeshost.h"
#include "modes/widgetcontrols.h"
#include "platform/richtextstore.h"
#include "video/form15.h"
#include "video/videoform.h"
#include "window/windowsubsystem.h"
#include "modes/hints/hints.h"
#include "words/form4.h"
#include "words/wordpage.h"
#include "words/words.h"
#include "modes/listening/listening.h"

#include <QApplication>
#include <cmath>
#include <QColorDialog>
#include <QDesktopServices>
#include <QUrl>
#include <QDir>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QMessageBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace {

// Runs a step once, right after the window's first frame is on screen: the window is
// exposed, and the step is queued behind the painting of that expose.
class AfterFirstFrame final : public QObject
{
public:
    AfterFirstFrame(QWidget *window, std::function<void()> step)
        : QObject(window), m_window(window), m_step(std::move(step))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle())
            m_window->windowHandle()->installEventFilter(this);
        else if (event->type() == QEvent::Expose && m_step && m_window->windowHandle()
                 && m_window->windowHandle()->isExposed())
            QTimer::singleShot(0, this, std::exchange(m_step, nullptr));
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_step;
};

} // namespace

Form1::Form1(const QString &programRoot, QWidget *parent)
    : Form1(programRoot, Form1Devices::program(), parent)
{
}

Form1::Form1(const QString &programRoot, Form1Devices devices, QWidget *parent)
    : QWidget(parent)
    , m_folder(programRoot)
    , m_today(QDate::currentDate())
    , m_menusEntry([this] { return m_form2.data(); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlag(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Talvenor"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(1000, 700);
    m_wordTable = std::make_unique<WordTable>(m_state, m_folder);

    m_winTimer = new VbTimer(this);
    m_winTimer->setInterval(10);
    m_winTimer->setSingleShot(true);
    connect(m_winTimer, &VbTimer::timeout, this, &Form1::WinTimer_Timer);
    m_setFocusTimer = new VbTimer(this);
    m_setFocusTimer->setInterval(500);
    m_setFocusTimer->setSingleShot(true);

    fillNullPorts(devices.clock);
    if (devices.makeInterfaceSound)
        m_interfaceSound = devices.makeInterfaceSound();
    m_sound = new SoundSystem(m_state, std::move(devices.sound), m_ports, devices.clock, this);
    m_ports.sound = m_sound;
    // Bringing up the media framework takes longer than drawing the window: the players
    // are made once the first frame shows (a read asked for before waits for them).
    new AfterFirstFrame(this, [this] { m_sound->makePlayers(); });

    // The self-drawn frame and the layout of every page.
    m_windowFrame = new WindowSubsystem(m_state, &m_hub, this, &m_folder, m_ports, this);
    m_ports.window = m_windowFrame;
    m_windowFrame->controls().addLookup(QStringLiteral("VideoForm"), [this] { return static_cast<QWidget *>(m_videoForm.data()); });
    m_windowFrame->controls().addLookup(QStringLiteral("Form15"), [this] { return static_cast<QWidget *>(m_form15.data()); });
    connect(&m_windowFrame->frame(), &MainFrame::exitClicked, this, &Form1::ExitCommand_Click);
    installScreenshotOnShow(this);
    createLessonPages();
    // The full-text and recall pages, before the study modes that host their panels.
    createTextPages();
    m_wiring = new Form1Wiring(*this, std::move(devices.makeCapture), std::move(devices.captureDevicePresent));
    m_ports.speech = m_wiring;
    createModes(devices.clock);
    createDictation(devices.clock);
    createListening();
    createWordPage();
    createHintPages();
    createDictionary();
    createWordList(devices.clock);
    connectWordMenus();

    // A logout or shutdown of the session saves like the exit button.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager &) {
                    m_ports.lesson->finishEdits();
                    saveOnce();
                });
    }
}

Form1::~Form1()
{
    // The pages are destroyed after the state they show: an edit still open is written back
    // now, and no focus change reaches them later.
    m_ports.lesson->finishEdits();
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
    // The word page filters its controls' events into the subsystems, which go before the
    // controls do.
    delete m_wordPage.data();
}

// The subsystems that are not built yet answer by their null classes.
void Form1::fillNullPorts(ManualClock *clock)
{
    m_ports.app = this;
    m_ports.menus = &m_menusEntry;
    m_words = std::make_unique<Words>(
        m_state, m_ports, [this]() -> Controls & { return m_modes->controls(); },
        [this]() -> const WordLists & {
            static const WordLists none;
            return m_form4 ? m_form4->lists() : none;
        },
        [this](const QString &control, const QString &path) { setLevelPicture(control, path); });
    m_ports.words = m_words.get();
    m_hints = std::make_unique<Hints>(m_state, m_ports, [this]() -> Controls & { return m_modes->controls(); }, clock);
    m_ports.hints = m_hints.get();
    m_ports.video = &m_nullVideo;
    m_ports.notebook = &m_nullNotebook;
    m_ports.progress = &m_nullProgress;
    m_ports.authoring = &m_nullAuthoring;
    m_ports.editors = &m_nullEditors;
    m_ports.download = &m_nullDownload;
    m_ports.tutorials = &m_nullTutorials;
}

void Form1::createLessonPages()
{
    m_lessonPages = new LessonPages(m_state, m_folder, m_hub, m_ports, this);
    m_ports.lesson = m_lessonPages;
    m_windowFrame->controls().add(QStringLiteral("TreeView1"), m_lessonPages->TreeView1Widget());
    m_windowFrame->controls().add(QStringLiteral("SenModePicture"), m_lessonPages->SenModePicture());
}

void Form1::createModes(ManualClock *clock)
{
    m_modes = new ModesHost(m_state, m_windowFrame->controls(), this, m_ports, &m_hub, clock, this);
    m_ports.modes = m_modes;
    m_modes->controls().menuItem = [this](QStringView item) -> QAction * {
        const auto [name, index] = menus::itemName(item);
        return m_form2 ? m_form2->item(name, index) : nullptr;
    };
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
    // The practice pages' answer boxes show no context menu (a right click there is part of
    // the practice); the word page's box and the annotation boxes keep theirs.
    for (const char16_t *box : {u"CurrentWordWriteText", u"WriteWordText", u"BackText", u"Text1(2)", u"Text2(0)",
                                u"WriteText"})
        if (QWidget *w = controls.find(box))
            contextmenu::suppress(w);
}

// The dictation tab: its logic on the window's controls, the word-by-word page's widgets.
void Form1::createDictation(ManualClock *clock)
{
    m_dictation = new Dictation(m_state, m_ports, [this]() -> Controls & { return m_modes->controls(); }, clock, this);
    m_ports.dictation = m_dictation;
    ControlMap &controls = m_windowFrame->controls();
    if (QWidget *panel = controls.find(u"WriteWordModePicture")) {
        m_dictationPage = new DictationPage(panel, controls, *m_dictation, m_state, *m_ports.lesson, this);
        connect(&m_hub, &AppHub::sentenceChanged, m_dictationPage, &DictationPage::followSentencePage);
        contextmenu::suppress(m_dictationPage->WriteWordText());
        m_dictationPage->buildSentencePage(controls.find(u"WriteModePicture"),
                                           [this](const QString &path) { return filePath(path); });
        connect(&m_hub, &AppHub::sentenceChanged, m_dictation, &Dictation::showSentencePageFlags);
    }
    // The rewrite icon and the Chinese mask of the page reach their dispatch handlers.
    m_modes->hookDispatch();
}

// The word-browsing page's controls inside its panel, its sentence row on every sentence.
void Form1::createWordPage()
{
    QWidget *panel = m_windowFrame->controls().find(u"VoiceModePicture");
    if (!panel)
        return;
    auto *page = new WordPage(panel, m_windowFrame->controls(), m_words->browse(), m_state, m_ports, this);
    m_wordPage = page;
    page->returnByEnter = [this] { m_modes->modeSwitch().ReturnByEnter(); };
    connect(&m_hub, &AppHub::sentenceChanged, page, &WordPage::showSentence);
}

void Form1::createDictionary()
{
    Dictionary::Windows windows;
    windows.main = this;
    windows.card = [this] { return m_wordPicture.data(); };
    windows.video = [this] { return static_cast<QWidget *>(m_videoForm.data()); };
    m_dictionary = new Dictionary(m_state, m_ports, m_modes->controls(), *m_wordTable, m_folder, std::move(windows), this);
    m_ports.dictionary = m_dictionary;
    connectDictionaryMenus();
    // The sentence page's words open the card.
    connect(&m_hub, &AppHub::sentenceChanged, m_dictionary, [this] {
        const QList<QLabel *> &words = m_lessonPages->SenModePicture()->SenWordLabel();
        for (int k = 1; k <= words.size(); ++k)
            m_dictionary->watchSentenceWord(words[k - 1], k);
    });
}

void Form1::connectDictionaryMenus()
{
    if (!m_form2 || !m_dictionary)
        return;
    m_form2->setHandler(QStringLiteral("EditSet"), [this](int i) { m_dictionary->EditSet_Click(i); });
    m_form2->setHandler(QStringLiteral("WebFindWord"), [this](int i) { m_dictionary->WebFindWord_Click(i); });
    // "词组单词解释": the card stays up while the pointer moves on.
    m_form2->setHandler(QStringLiteral("LookWordFind"), [this](int) {
        m_state.WordEditMode = true;
        m_dictionary->LookChinese();
    });
    // The word page's options and the items that open it or the fill-in page for a word.
    for (const char *item : {"RecordModeSet", "WordLate", "WordToolColor", "WordAction", "ToRecordMode", "ListToWrite"}) {
        const QString name = QString::fromLatin1(item);
        m_form2->setHandler(name, [this, name](int i) { m_words->browse().menuChosen(name, i); });
    }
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
    // A window that is not shown makes its players all the same.
    QTimer::singleShot(1500, this, [this] { m_sound->makePlayers(); });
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
    m_ports.progress->loadDailyPoints();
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
    m_ports.lesson->finishEdits();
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
                m_ports.speech->unloadAudioRecorder();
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
        // The notebook menu shows the notebooks' names ("^" name "^" name ... "^").
        if (const auto names = m_folder.resolve(u"\\SETTING\\BookList\\我的笔记本.dat")) {
            const ReadResult read = RichText::load(*names);
            if (read.ok)
                m_form2->loadNotebookNames(read.text);
        }
        if (m_wiring)
            m_wiring->connectMenus(*m_form2);
        if (m_modes)
            m_modes->handOverMenus([this](const QString &item, std::function<void(int)> handler) {
                m_form2->setHandler(item, std::move(handler));
            });
        connectDictionaryMenus();
        connectWordMenus();
        if (m_dictation)
            connect(m_form2, &Form2::itemChosen, m_dictation, &Dictation::menuChosen);
        connectListeningMenus();
        connectHintMenus();
    }
    return m_form2;
}

// Its load reads the word lists and the word table, once, before the first lesson opens.
Form4 *Form1::ensureForm4()
{
    if (!m_form4) {
        m_form4 = new Form4(this);
        m_form4->load(m_folder, *m_wordTable);
    }
    return m_form4;
}

// A level picture into an image control, which takes the picture's size; an empty path
// removes the picture and keeps the size.
void Form1::setLevelPicture(const QString &control, const QString &programPath)
{
    auto *label = qobject_cast<QLabel *>(m_windowFrame ? m_windowFrame->controls().find(control) : nullptr);
    if (!label)
        return;
    if (programPath.isEmpty()) {
        label->setPixmap(QPixmap());
        return;
    }
    const QPixmap picture(m_folder.resolve(programPath).value_or(QString()));
    label->setPixmap(picture);
    if (!picture.isNull())
        label->resize(picture.size());
}
Form15 *Form1::ensureForm15() { return ensureWindow(m_form15, this); }
WordPictureForm *Form1::ensureWordPictureForm()
{
    if (m_wordPicture)
        return m_wordPicture;
    m_wordPicture = new WordPictureForm(this);
    // The card's controls by the names the layout uses.
    ControlMap &controls = m_windowFrame->controls();
    controls.add(QStringLiteral("WordPictureForm"), m_wordPicture);
    for (auto it = m_wordPicture->controls().cbegin(); it != m_wordPicture->controls().cend(); ++it)
        controls.add(QStringLiteral("WordPictureForm.") + it.key(), it.value());
    QPointer<WordPictureForm> card = m_wordPicture;
    controls.addArray(QStringLiteral("WordPictureForm.Label5"),
                      [card](int i) -> QWidget * { return card ? card->meaningLabel(i) : nullptr; });
    if (m_dictionary)
        m_dictionary->connectCard(*m_wordPicture);
    return m_wordPicture;
}
Form6 *Form1::ensureForm6() { return ensureWindow(m_form6, this); }
void Form1::ensureAudioRecorder()
{
    if (m_audioRecorderLoaded)
        return;
    m_audioRecorderLoaded = true;
    m_ports.speech->loadAudioRecorder();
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

// --- AppPort ---------------------------------------------------------------------------------

void Form1::message(const QString &title, const QString &text)
{
    QMessageBox::information(this, title, text);
}

void Form1::notify(const QString &title, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void Form1::openUrl(const QString &url)
{
    const auto file = m_folder.resolve(url);
    QDesktopServices::openUrl(file && QFileInfo::exists(*file) ? QUrl::fromLocalFile(*file) : QUrl(url));
}

void Form1::copyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(text);
    }
}

std::optional<unsigned> Form1::chooseColour(unsigned current)
{
    const QColor c = QColorDialog::getColor(QColor::fromRgb(current), this);
    if (!c.isValid())
        return std::nullopt;
    return c.rgb() & 0xFFFFFFu;
}

QString Form1::filePath(const QString &programPath) const
{
    // The lesson hands over the recording as a resolved file path, word sounds come as
    // program paths: filePath() takes both.
    return m_folder.filePath(programPath).value_or(QString());
}

void Form1::playInterfaceSound(const QString &programPath)
{
    if (m_interfaceSound)
        m_interfaceSound->play(filePath(programPath));
}

bool Form1::windowNormal() const
{
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

bool Form1::windowMinimized() const
{
    return isMinimized();
}

void Form1::setTopmost(bool on)
{
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const QRect bounds = geometry();
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    setGeometry(bounds);
    if (shown)
        show();
}

void Form1::minimise()
{
    showMinimized();
}

// The first tick after the window is on screen finishes the layout of the start lesson.
void Form1::WinTimer_Timer()
{
    const Ports &p = m_ports;
    if (m_settingsText.field(6).value_or(QString()) == u"1")
        p.video->VideoSizeZoom();
    p.video->SetVideoFormPos();
    p.textPages->placeFirstSentenceMarkers();
    p.video->SetNoteVideo();
    if (QWidget *panel = m_windowFrame->controls().find(u"Picture7(20)")) {
        const double r = m_state.DpiRatio > 0 ? double(m_state.DpiRatio) : 1.0;
        panel->move(int(std::lround((400 * r) / 15)) + width() / 2 - panel->width() / 2,
                    height() / 2 - panel->height() / 2);
    }
    const int mode = int(m_state.ModeIndex.toInt());
    if (mode == 6) {
        p.words->clearWordPageBox();
        p.modes->SetFoc();
        m_state.NoteReadSen = false;
        p.sound->VoicePause();
        p.sound->setTimer(SoundTimer::Timer19, true);
    }
    if (mode == 5)
        p.video->SetMovieSize();
    if (m_state.CurrentBook == CourseTree::NotebookBook) {
        p.video->SetNoteVideo();
        p.video->SetNoteTreeView();
    }
    const int node = int(m_state.NodeIndex.toInt());
    m_lessonPages->TreeView1Widget()->selectNode(node - 1);
    m_lessonPages->TreeView1Widget()->selectNode(node);
    p.words->SetCnTop();
}
