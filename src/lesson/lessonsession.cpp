/*
 * Opens, shows and saves lessons of the course tree, keeping all lesson state in the shared
 * Form1State and showing controls through a name-keyed registry that other pages read. A tree node
 * becomes a book and lesson number through TreeToNum; LoadData then runs msx, which reads and
 * normalises the lesson file, opens its recording and builds the 1-based per-sentence arrays in
 * displayBuild and buildSentences, before pageState and loadStudyList. Other subsystems are
 * reached only through m_ports. m_busy is raised around loading and message boxes. SaveData writes
 * back the lesson last opened, not whatever the tree now points at.
 */
#include "lesson/lessonsession.h"

#include "state/allports.h"
#include "state/form1state.h"
#include "core/records.h"
#include "core/values.h"
#include "core/vbtimer.h"
#include "lesson/lessonfile.h"
#include "lesson/sentencerecord.h"
#include "lesson/studylistfile.h"
#include "lesson/wordtoken.h"
#include "platform/programfolder.h"
#include "platform/richtextstore.h"

#include <QFileInfo>

namespace {

// CurrentBook is compared whole with this name, while selfMadeMark only has to appear somewhere in
// a book name for the book to count as self-made.
const QString notebook = QStringLiteral("我的笔记本");
const QString selfMadeMark = QStringLiteral("自建");

// A path relative to the program folder, resolved later by programPath: book "X", lesson 3 gives
// "\Book\X\3.dat".
QString lessonFilePath(const QString &book, int lesson)
{
    return QStringLiteral("\\Book\\") + book + u'\\' + QString::number(lesson) + QStringLiteral(".dat");
}

QString studyListPath(const QString &book)
{
    return QStringLiteral("\\setting\\studylist\\") + book + QStringLiteral(".dat");
}

QString bookListPath(const QString &book)
{
    return QStringLiteral("\\SETTING\\BookList\\") + book + QStringLiteral(".dat");
}

QString resultsPath(const QString &book)
{
    return QStringLiteral("\\SETTING\\Results\\") + book + QStringLiteral(".dat");
}

// An incomplete lesson shows the pass now under way: 2 passes done gives "[第3遍]" while incomplete
// and "[第2遍]" once complete.
QString passCaption(int passes, bool complete)
{
    return QStringLiteral("[第") + QString::number(complete ? passes : passes + 1) + QStringLiteral("遍]");
}

} // namespace

// Index 0 of every array is unused, so words 1..count need count + 1 entries; the arrays only ever
// grow, and existing labels are kept.
void SentenceWords::growTo(int count)
{
    const int want = count + 1;
    for (QList<WordLabel> *array : {&SenWordLabel, &RecordWordLabel, &ClickWordLabel, &WriteWordLabel,
                                    &CurrentWordSenLabel, &OrderLabel, &BackLabel, &SubtitleLabel}) {
        while (array->size() < want)
            array->append(WordLabel());
    }
    while (ShowClickLabel.size() < want)
        ShowClickLabel.append(QString());
}

// Builds its timers as ordinary VbTimers; the other constructor runs them on the given
// ManualClock.
LessonSession::LessonSession(Form1State &state, const ProgramFolder &folder, const Ports &ports,
                             QObject *parent)
    : QObject(parent), m_state(state), m_folder(folder), m_ports(ports)
{
    init(nullptr);
}

LessonSession::LessonSession(Form1State &state, const ProgramFolder &folder, const Ports &ports,
                             ManualClock *clock, QObject *parent)
    : QObject(parent), m_state(state), m_folder(folder), m_ports(ports)
{
    init(clock);
}

LessonSession::~LessonSession() = default;

// Every timer made here is single-shot, so each fires once per setEnabled or start.
void LessonSession::init(ManualClock *clock)
{
    m_controls.setMenuHolder(&m_ports.menus);
    auto makeTimer = [&](int ms) {
        auto *timer = clock ? new VbTimer(clock, this) : new VbTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        return timer;
    };
    // 10 ms after it is started the current sentence is counted through SenStudyAdd.
    m_studyTimer = makeTimer(10);
    m_toastTimer = makeTimer(1000);
    m_tipTimer = makeTimer(1500);
    m_playTimer = makeTimer(500);
    // Started after each lesson load; half a second later focus is set and the movie resized, once
    // the new lesson's pages are in place.
    m_focusTimer = makeTimer(500);
    connect(m_studyTimer, &VbTimer::timeout, this, &LessonSession::SenStudyAdd);
    connect(m_toastTimer, &VbTimer::timeout, this, [this] {
        for (const char *tip : {"Picture7(19)", "Picture7(28)", "Picture7(29)"})
            m_controls.setVisible(QLatin1StringView(tip), false);
        emit controlsChanged();
    });
    connect(m_tipTimer, &VbTimer::timeout, this, [this] {
        m_controls.setVisible(QStringLiteral("Picture7(17)"), false);
        m_controls.setVisible(QStringLiteral("Picture7(15)"), false);
        emit controlsChanged();
    });
    connect(m_playTimer, &VbTimer::timeout, this,
            [this] { m_ports.sound->SenPlayCommand_Click(); });
    connect(m_focusTimer, &VbTimer::timeout, this, [this] {
        m_ports.modes->SetFoc();
        m_ports.video->SetMovieSize();
    });

    // Tips and toasts start hidden; the word-ordering and dictation completion marks too.
    for (const char *hidden : {"Picture7(15)", "Picture7(17)", "Picture7(19)", "Picture7(28)", "Picture7(29)",
                               "Picture7(39)", "IconImage(59)", "IconImage(36)", "Label1(297)",
                               "RecordStopCommand", "IconImage(28)", "Picture7(1)", "Picture7(2)"})
        m_controls.setVisible(QLatin1StringView(hidden), false);
    m_controls.setCaption(QStringLiteral("Form2.MiniPause"), QStringLiteral("暂停"));
    m_controls.setCaption(QStringLiteral("Form2.MiniNext"), QStringLiteral("下一句"));
    // Runs last so the end-of-lesson buttons start with captions that match the initial
    // m_autoNextLesson.
    CommandCaption();
}

// --- Files -------------------------------------------------------------------------------

QString LessonSession::programPath(const QString &path) const
{
    // An unresolved path becomes an empty string, which fileExists, loadText and saveText all
    // treat as a missing file.
    return m_folder.resolve(path).value_or(QString());
}

bool LessonSession::fileExists(const QString &path) const
{
    const QString file = programPath(path);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

// Gives nullopt when the path does not resolve, names no regular file, or RichText cannot read it;
// callers cannot tell these cases apart.
std::optional<QString> LessonSession::loadText(const QString &path) const
{
    const QString file = programPath(path);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::nullopt;
    ReadResult result = RichText::load(file);
    if (!result)
        return std::nullopt;
    return result.text;
}

// Parent folders are made first so that a new book's first save succeeds; it returns false if the
// path does not resolve or the folders cannot be made.
bool LessonSession::saveText(const QString &path, const QString &text) const
{
    const QString file = programPath(path);
    if (file.isEmpty() || !ProgramFolder::makeParentFolders(file))
        return false;
    return bool(RichText::save(file, text));
}

// A message asked for while another box is open is dropped, not queued.
void LessonSession::message(const QString &text)
{
    // A message box runs its own event loop: the 10 ms timers must not open another one.
    if (m_inMessage)
        return;
    m_inMessage = true;
    ++m_busy;
    m_ports.app->message(QStringLiteral("提示"), text);
    --m_busy;
    m_inMessage = false;
}

bool LessonSession::backup() const
{
    return m_ports.sound->backupEngine();
}

// The order NewBook1..NewBook5 matters: CourseTree uses it to place the self-made books.
QStringList LessonSession::selfMadeBooks() const
{
    return {m_state.NewBook1.toText(), m_state.NewBook2.toText(), m_state.NewBook3.toText(),
            m_state.NewBook4.toText(), m_state.NewBook5.toText()};
}

int LessonSession::lessonNumber() const
{
    return int(m_state.LessonIndex.toInt());
}

// --- Course tree ---------------------------------------------------------------------------

void LessonSession::bkw(const QList<CatalogueNode> &catalogue, const VideoCourseData &video)
{
    m_video = video;
    m_tree = CourseTree::build(catalogue, selfMadeBooks(), [this](const QString &book) {
        return loadText(bookListPath(book));
    });
}

// When the node is not a lesson, LessonIndex and CurrentBook are left unchanged and no download
// check is made.
bool LessonSession::TreeToNum()
{
    const auto position = m_tree.TreeToNum(int(m_state.NodeIndex.toInt()), selfMadeBooks());
    if (!position)
        return false;
    m_state.LessonIndex = position->lesson;
    m_state.CurrentBook = position->book;
    m_ports.download->DownLoadBook();
    return true;
}

// The five nodes that CourseTree returns are copied in order into PickNode1..PickNode5.
void LessonSession::LoadPickNode()
{
    const auto nodes = m_tree.LoadPickNode(m_state.NewBook1.toText());
    m_state.PickNode1 = nodes[0];
    m_state.PickNode2 = nodes[1];
    m_state.PickNode3 = nodes[2];
    m_state.PickNode4 = nodes[3];
    m_state.PickNode5 = nodes[4];
}

void LessonSession::LoadNoteNode()
{
    m_noteNode = m_tree.LoadNoteNode();
}

// Only a leaf node opens a lesson; NoteReadSen is set whether or not anything opened.
void LessonSession::treeNodeClicked(int index)
{
    if (m_tree.contains(index) && !m_tree.hasChildren(index)) {
        m_state.NodeIndex = index;
        TreeToNum();
        // The notebook always opens in whole-lesson view, with its sentence menu items shown.
        if (m_state.CurrentBook == notebook) {
            for (const char *item : {"Form2.SetKeySen", "Form2.ymk(0)", "Form2.ymk(1)", "Form2.ymk(2)",
                                     "Form2.ymk(3)", "Form2.ymk(4)", "Form2.ymk(7)", "Form2.ShowTextMode(3)",
                                     "Form2.SetSenColor", "Form2.ShowKeySen"})
                m_controls.setVisible(QLatin1StringView(item), true);
            m_controls.setEnabled(QStringLiteral("Form2.WordSetSen"), true);
            m_controls.setEnabled(QStringLiteral("Form2.WebListWord(3)"), true);
            m_state.ShowLessonMode = 0;
            m_controls.setChecked(QStringLiteral("Form2.ShowTextMode(0)"), true);
            m_controls.setChecked(QStringLiteral("Form2.ShowTextMode(1)"), false);
        }
        m_state.StartSenIndex = 1;
        LoadData();
        m_focusTimer->setEnabled(true);
        // Mode 9, or mode 6 with the first read option checked, needs Timer11 running once the new
        // lesson is loaded.
        const int mode = int(m_state.ModeIndex.toInt());
        const bool silentWordPage =
            mode == 6 && m_controls.isChecked(QStringLiteral("Form2.RecordModeReadSet(0)"));
        if (mode == 9 || silentWordPage)
            m_ports.sound->setTimer(SoundTimer::Timer11, true);
    }
    m_state.NoteReadSen = true;
}

// --- Opening a lesson ----------------------------------------------------------------------

bool LessonSession::lessonFileExists() const
{
    return lessonFileExists(lessonNumber());
}

bool LessonSession::lessonFileExists(int lesson) const
{
    return fileExists(lessonFilePath(m_state.CurrentBook, lesson));
}

// Reads the lesson named by CurrentBook and LessonIndex, and on success makes it the last-opened
// lesson. pageState runs whether or not the file was found.
void LessonSession::msx()
{
    finishEdits(); // an annotation being typed belongs to the lesson still open
    ++m_busy;
    const QString book = m_state.CurrentBook;
    const int lessonIndex = lessonNumber();
    // The self-made book and lesson are remembered so the add-sentence dialog can target them if
    // the file turns out to be missing.
    if (book.contains(selfMadeMark)) {
        m_state.PickBook = book;
        m_state.PickIndex = lessonIndex;
    }
    m_state.LastSen = QString();
    m_speakerColumnWidth = 0;
    m_controls.setVisible(QStringLiteral("Picture7(16)"), false);
    m_controls.setVisible(QStringLiteral("VideoReadCommand"), false);
    m_controls.setVisible(QStringLiteral("VideoPauseCommand"), true);

    const QString path = lessonFilePath(book, lessonIndex);
    std::optional<QString> text;
    // In key mode the file is not read at all, and the LessonData already in memory is normalised
    // and shown again.
    if (!m_state.CurrentKeyMode)
        text = loadText(path);
    if (!m_state.CurrentKeyMode && !text) {
        missingLessonFile();
    } else {
        m_lastOpenedNode = int(m_state.NodeIndex.toInt());
        m_lastOpenedLesson = lessonIndex;
        m_lastOpenedBook = book;
        m_hasOpened = true;
        m_ports.textPages->scrollToTop();
        // A file that was read replaces both LessonData and LastData before normalisation.
        if (text) {
            m_state.LessonData = *text;
            m_state.LastData = *text;
        }
        m_state.LessonData = lesson::normaliseLessonText(m_state.LessonData.toText());
        m_ports.notebook->loadNotebook();
        openRecording();
        displayBuild();
    }
    pageState();
    --m_busy;
}

// Tells the learner why nothing opened, worded for the notebook, a self-made book or a built-in
// course.
void LessonSession::missingLessonFile()
{
    const QString book = m_state.CurrentBook;
    if (book == notebook) {
        message(QStringLiteral("当前笔记本中没有内容，请在“全文浏览”界面右键点击需要导入的句子，"
                               "在弹出的查词窗口中点击文本图标并选择“将当前句导入笔记本”"
                               "（快捷键：Shift+鼠标点击句子）。"));
    } else if (book.contains(selfMadeMark)) {
        message(QStringLiteral("当前“自建课本”中没有内容，请在弹出的窗口中输入英文和中文句子"
                               "（可以从网页或文档中复制并粘贴），然后点击确定按钮。"));
        m_ports.authoring->showAddSentence(m_state.PickBook.toText(), int(m_state.PickIndex.toInt()));
    } else {
        // A built-in lesson whose text is not installed: the learner hears why nothing opens.
        message(QStringLiteral("当前课程“") + book + u' ' + m_tree.text(int(m_state.NodeIndex.toInt()))
                + QStringLiteral("”没有安装相应的课文文件，请下载并安装本课程。"));
    }
    // The state and the tree selection go back to the lesson still on screen; before any lesson
    // has opened, the state keeps pointing at the missing one.
    if (m_hasOpened) {
        m_state.NodeIndex = m_lastOpenedNode;
        m_state.LessonIndex = m_lastOpenedLesson;
        m_state.CurrentBook = m_lastOpenedBook;
        emit selectNode(m_lastOpenedNode);
    }
}

// VoiceSet always runs first; the notebook has no recording of its own and returns before any path
// is set.
void LessonSession::openRecording()
{
    m_ports.sound->VoiceSet();
    const QString book = m_state.CurrentBook;
    const int lessonIndex = lessonNumber();
    const lesson::Recording recording = lesson::lessonRecording(m_video, book, lessonIndex);
    if (recording.kind == lesson::RecordingKind::Notebook)
        return;
    // GetCurrentPath is set even when the file is absent, and is empty when the path does not
    // resolve.
    m_state.GetCurrentPath = programPath(recording.path);
    const bool exists = fileExists(recording.path);
    const QString missing = QStringLiteral("当前课程“") + book + u' ' + m_tree.text(int(m_state.NodeIndex.toInt()))
                            + QStringLiteral("”没有安装相应的语音文件，请下载并安装本课程的语音包。");
    switch (recording.kind) {
    case lesson::RecordingKind::ThreeLessonVideo:
    case lesson::RecordingKind::Video:
        m_ports.sound->VoiceOpen();
        // The warning is never shown for lesson 1, in either branch where it appears.
        if (!exists && lessonIndex > 1)
            message(missing);
        break;
    case lesson::RecordingKind::Mixed:
        if (!exists && lessonIndex > 1)
            message(missing);
        m_ports.sound->VoiceOpen();
        break;
    case lesson::RecordingKind::Notebook:
        break;
    // A missing sound file of a built-in book is downloaded. The notice before it appears only
    // while TM18 is "0", and TM18 is then set to "1", so it is shown once.
    case lesson::RecordingKind::Sound:
        m_ports.sound->VoiceOpen();
        if (exists || book.contains(selfMadeMark))
            break;
        if (m_state.TM18 == u"0") {
            message(QStringLiteral("注意：软件需要自动下载当前课程必需的MP3语音文件，如果有安全软件出现提示，"
                                   "请允许本软件进行下载，否则课文将无法朗读。\r\n"
                                   "如果语音文件既无法下载也无法朗读，请重新启动软件，或安装离线语音包。"));
            m_state.TM18 = QStringLiteral("1");
        }
        m_ports.download->startDownload(recording.path);
        break;
    }
}

// m_writeCount starts at zero here and is counted up by buildSentences, so the passed share shown
// below belongs to this lesson alone.
void LessonSession::displayBuild()
{
    m_writeCount = 0;
    const QString title = m_tree.text(int(m_state.NodeIndex.toInt()));
    for (const char *label : {"Label1(13)", "Label1(7)", "Label1(1)", "Label1(45)"})
        m_controls.setCaption(QLatin1StringView(label), title);

    // A book without a results file starts from its book list, every lesson not done yet.
    std::optional<QString> results = loadText(resultsPath(m_state.CurrentBook));
    // Without a results file every book-list title becomes a not-done entry: titles A and B give
    // "^☆A^☆B^". A book with no titles leaves just "^", which becomes the empty string.
    if (!results) {
        QString built = QStringLiteral("^");
        const auto titles = lesson::bookListTitles(loadText(bookListPath(m_state.CurrentBook)).value_or(QString()));
        for (const QString &lessonTitle : titles.value_or(QStringList()))
            built += QStringLiteral("☆") + lessonTitle + u'^';
        results = built.size() > 1 ? built : QString();
    }
    m_state.LessonResultsData = *results;
    m_list3 = lesson::resultsEntries(*results);
    // msr uses this count to tell when the next lesson runs past the end of the book.
    m_bookLessonCount = int(m_list3.size());

    const QString text = m_state.LessonData.toText();
    const QStringList records = LessonFile::split(text);
    m_senCount = int(records.size());
    m_wordCount = int(lesson::newWordCount(text));
    m_controls.setCaption(QStringLiteral("Label1(299)"), QString::number(m_wordCount));
    buildSentences(records);

    m_ports.textPages->SetVScroll();
    // The Next buttons are disabled only on the last sentence. The Back buttons are disabled only
    // when starting at sentence 1 and are never enabled here.
    m_state.f = m_state.StartSenIndex.toInt();
    const int f = int(m_state.f.toInt());
    for (const char *next : {"SenNextCommand", "WordNextCommand", "WriteCommand(2)", "WriteSenNextCommand"})
        m_controls.setEnabled(QLatin1StringView(next), f != m_senCount);
    if (f == 1) {
        for (const char *back : {"SenBackCommand", "WriteSenBackCommand", "WordBackCommand", "WriteCommand(1)"})
            m_controls.setEnabled(QLatin1StringView(back), false);
    }

    // Capacity is compared with size - 1 because word label 0 is unused.
    m_longest = lesson::GetLonggestSen(m_basic.mid(1));
    if (m_longest.LongestSenCaretCount > m_words.size() - 1)
        m_words.growTo(m_longest.LongestSenCaretCount);

    LoadSentence();
    m_ports.sound->SenPlaySound();
    m_ports.modes->ModeSelect();

    const bool allPassed = m_writeCount == m_senCount;
    m_controls.setCaption(QStringLiteral("Label1(27)"),
                          QString::number(m_writeCount) + QStringLiteral(" / ") + QString::number(m_senCount));
    m_controls.setVisible(QStringLiteral("IconImage(36)"), allPassed);
    m_controls.setVisible(QStringLiteral("Label1(297)"), allPassed);
    m_ports.dictation->SetProgressPicture();
    emit lessonOpened();
}

// Fills the 1-based arrays: entry i holds sentence i and index 0 stays empty. The arrays grow to n
// + 1 entries but are never cut back.
void LessonSession::buildSentences(const QStringList &records)
{
    const int n = int(records.size());
    if (n == 0) {
        // An empty lesson shows nothing of the lesson opened before it.
        m_state.AllSenCount = 0;
        m_state.AllWordCount = 0;
        m_fullText.clear();
        m_fullOpaque.clear();
        return;
    }
    while (m_basic.size() <= n) {
        m_basic.append(QString());
        m_english.append(QString());
        m_chinese.append(QString());
        m_speaker.append(QString());
        m_noteIcon.append(false);
        m_keyIcon.append(false);
    }
    m_fullText.clear();
    m_fullOpaque.clear();
    const bool wholeLesson = m_state.ShowLessonMode.toInt() == 0;
    for (int i = 1; i <= n; ++i) {
        const QString record = lesson::lengthenedRecord(records[i - 1]);
        m_basic[i] = record;
        const SentenceRecord fields(record);
        // A Passed field of exactly "1" counts the sentence as dictated.
        if (fields.field(SentenceRecord::Passed) == u"1")
            ++m_writeCount;
        const QString speaker = fields.speaker();
        m_speaker[i] = speaker.isEmpty() ? QString() : speaker + u':';
        // The widest speaker prefix in characters, colon included, across the lesson; msx resets
        // it to zero before each load.
        m_speakerColumnWidth = qMax(m_speakerColumnWidth, double(m_speaker[i].size()));
        m_english[i] = lesson::englishLine(record);
        const qsizetype firstLabel = m_fullText.size();
        m_fullText.append(lesson::fullTextCaptions(record));
        // m_fullOpaque stays parallel to m_fullText, with one flag per full-text label.
        while (m_fullOpaque.size() < m_fullText.size())
            m_fullOpaque.append(false);
        // A key sentence's words are marked, and the end label of the sentence before it.
        if (wholeLesson && m_fullText.back().contains(u'@')) {
            // The walk starts at the label before this sentence's last one. It marks back through
            // this sentence and into the sentence before it, stopping after the first label there
            // that starts with '#'. If the previous sentence ends with "#x" at 4 and this one has
            // labels 5..7 with '@' in 7, then 6, 5 and 4 are marked and 7 is not.
            for (qsizetype k = m_fullText.size() - 2; k >= 0; --k) {
                m_fullOpaque[k] = true;
                if (k < firstLabel && m_fullText[k].startsWith(u'#'))
                    break;
            }
        }
        m_chinese[i] = fields.chinese();
        m_noteIcon[i] = !fields.annotation().trimmed().isEmpty();
        m_keyIcon[i] = wholeLesson && record.contains(u'@');
        // AllSenCount is set on every pass, so it ends at n.
        m_state.AllSenCount = i;
    }
    m_state.AllWordCount = int(m_fullText.size());
}

// Puts the pages, timers, menus and window in step with the lesson just loaded, or the one still
// open if loading failed.
void LessonSession::pageState()
{
    // The end of the lesson for the video follower: field 3 of the last record.
    const QStringList records = LessonFile::split(m_state.LessonData.toText());
    const double s1 = m_state.S1.toNumber();
    const double lastEnd =
        records.isEmpty() ? 0 : values::numberFromText(records::separatedField(records.back(), u'#', 3));
    const double scale = backup() ? 1000 : 1;
    // With the backup engine positions are in milliseconds: a last end of 120 s and an S1 of 20000
    // give (120 - 20) * 1000 = 100000. Otherwise an S1 of 20 gives 100.
    m_lessonEndSpan = (lastEnd - (backup() ? s1 / 1000 : s1)) * scale;
    m_lessonEndBase = s1;

    switch (int(m_state.ClickMode.toInt())) {
    case 1: m_ports.textPages->PointChinese(); break;
    case 2: m_ports.textPages->PointEnglish(); break;
    case 3: m_ports.textPages->PointEnglishChinese(); break;
    default: break;
    }
    m_controls.setCaption(QStringLiteral("WriteText"), QString());
    const int mode = int(m_state.ModeIndex.toInt());
    // Mode 5 starts reading the video at once: the read timer stops and the video timer and
    // position take over.
    if (mode == 5) {
        m_controls.setVisible(QStringLiteral("VideoReadCommand"), true);
        m_controls.setVisible(QStringLiteral("VideoPauseCommand"), false);
        m_ports.sound->setTimer(SoundTimer::ReadTimer, false);
        m_ports.video->setVideoTimer(true);
        m_ports.sound->VoiceSetPosition();
        m_ports.video->VideoReadCommand_Click();
    }
    m_ports.video->SetPos();
    m_ports.hints->GetWord();
    m_ports.words->SetWordCommand();
    m_ports.window->SetAllOptionImage();
    m_ports.video->placeFloatingPanel();
    m_ports.textPages->showSentenceNumbers();
    m_ports.hints->SetCurrentNext();
    m_ports.video->SetNoteVideo();

    const bool isNotebook = m_state.CurrentBook == notebook;
    const QString noteCaption = isNotebook ? QStringLiteral("将当前句从笔记本中删除") : QStringLiteral("将当前句导入笔记本");
    m_controls.setCaption(QStringLiteral("Form2.ToNote"), noteCaption);
    m_controls.setCaption(QStringLiteral("Form2.WordSetNote"), noteCaption);
    m_controls.setEnabled(QStringLiteral("Form2.SelectNote"), !isNotebook);
    m_controls.setVisible(QStringLiteral("Form2.irk(0)"), isNotebook);
    const bool selfMade = m_state.CurrentBook.contains(selfMadeMark);
    for (int item = 5; item <= 11; ++item)
        m_controls.setVisible(QStringLiteral("Form2.ytg(%1)").arg(item), selfMade);

    // LastWordCount and LastSenCount only ever rise, keeping the largest lesson seen.
    if (m_state.AllWordCount.toInt() > m_state.LastWordCount.toInt())
        m_state.LastWordCount = m_state.AllWordCount;
    if (m_state.AllSenCount.toInt() > m_state.LastSenCount.toInt())
        m_state.LastSenCount = m_state.AllSenCount;

    m_ports.modes->startTimer25(5);
    if (mode == 4)
        m_ports.modes->startTimer18();
    m_ports.words->LoadWordList();
    m_ports.words->ListMode();
    // The word page starts silent: voice paused, NoteReadSen cleared and Timer19 started.
    if (mode == 6) {
        m_ports.words->clearWordPageBox();
        m_ports.modes->SetFoc();
        m_ports.sound->CloseTimer();
        m_ports.sound->VoicePause();
        m_state.NoteReadSen = false;
        m_ports.sound->setTimer(SoundTimer::Timer19, true);
    }
    // Only a video book keeps the learner's zoom; every other book is shown at size 1.
    m_state.VideoSizeIndex = lesson::isVideoBookForZoom(m_video, m_state.CurrentBook, lessonNumber())
                                 ? m_state.CurrentVideoSize
                                 : Variant(1);
    const int zoom = int(m_state.VideoSizeIndex.toInt());
    // At size 1 only VideoSize(0) is enabled, at size 4 only VideoSize(1); other sizes leave both
    // buttons as they were.
    if (zoom == 1 || zoom == 4) {
        m_controls.setEnabled(QStringLiteral("Form4.VideoSize(1)"), zoom == 4);
        m_controls.setEnabled(QStringLiteral("Form4.VideoSize(0)"), zoom == 1);
    }
    // Mode 12 keeps its window size. Otherwise WindowsMode "1" maximises and any other value
    // restores the set size.
    auto windowSize = [&] {
        if (mode != 12)
            m_state.WindowsMode == u"1" ? m_ports.window->MaxCommand_Click() : m_ports.window->WinSize();
    };
    windowSize();
    // For the notebook the window is sized again after the tree view changes, and the tree view is
    // set again after the movie is resized.
    if (isNotebook) {
        m_ports.video->SetNoteTreeView();
        windowSize();
    } else {
        m_ports.video->SetBookTreeView();
    }
    m_ports.window->SetOptionPicture();
    m_ports.video->SetMovieSize();
    if (mode == 5 && m_controls.caption(QStringLiteral("Form2.AllScreen")) == u"退出全屏") {
        m_ports.video->AllScr();
        m_ports.video->xdp();
    }
    m_ports.video->SetMovieSize();
    if (isNotebook)
        m_ports.video->SetNoteTreeView();
    m_ports.modes->startTimer25(23);
    m_ports.listening->ClickText();
}

// --- Bookkeeping ---------------------------------------------------------------------------

QString LessonSession::lessonTitle() const
{
    return m_controls.caption(QStringLiteral("Label1(13)"));
}

// Clearing m_lastCountedKey lets the first sentence of the new lesson be counted even if it
// matches the last key counted.
void LessonSession::LoadData()
{
    ++m_busy;
    m_lastCountedKey.clear();
    msx();
    if (m_state.ShowLessonMode.toInt() == 1)
        m_ports.textPages->ShowKeySen();
    // Must come after msx, because it keys the study list by the title that displayBuild put in
    // Label1(13); after a failed open that is still the old lesson's title.
    loadStudyList();
    --m_busy;
}

void LessonSession::loadStudyList()
{
    const QString book = m_state.CurrentBook;
    // Without a study-list file the list is built from the book list, and it is saved only when a
    // first study date is written.
    StudyListFile list(loadText(studyListPath(book))
                           .value_or(lesson::studyListFromBookList(loadText(bookListPath(book)).value_or(QString()))));
    const QString title = lessonTitle();
    // A lesson added to its book after the list was made gets its entry now.
    if (!title.isEmpty() && !list.contains(title))
        list.appendEntry(title);
    // The first study date is written once per lesson and saved at once, so a later SaveData
    // cannot lose it.
    if (list.contains(title) && list.field(title, StudyListFile::FirstStudyDate).isEmpty()) {
        list.setField(title, StudyListFile::FirstStudyDate, m_state.CurrentTime.toText());
        saveText(studyListPath(book), list.text());
    }
    // The one copy of the book's study list: the save of a lesson and the new day's clearing
    // of review marks work on it.
    m_state.StudyListData = list.text();

    m_orderPassCount = int(values::numberFromText(list.field(title, StudyListFile::OrderingPasses)));
    m_state.OrderPassCount = m_orderPassCount; // saved as TM47
    // The ordering page knows whether the lesson is complete.
    m_ports.listening->showOrderPass(m_orderPassCount);
    m_dictationPassCount = int(values::numberFromText(list.field(title, StudyListFile::DictationPasses)));
    // The caption reads IconImage(36) as last set, before the two lines below set it again from
    // the same counts.
    m_controls.setCaption(QStringLiteral("Label1(296)"),
                          passCaption(m_dictationPassCount, m_controls.isVisible(QStringLiteral("IconImage(36)"))));
    const bool allPassed = m_writeCount == m_senCount;
    m_controls.setVisible(QStringLiteral("IconImage(36)"), allPassed);
    m_controls.setVisible(QStringLiteral("Label1(297)"), allPassed);
    m_ports.dictation->SetProgressPicture();
}

QString LessonSession::StudyListData() const
{
    return m_state.StudyListData.toText();
}

// Returns false before any lesson has opened; otherwise it returns whether the lesson file was
// written.
bool LessonSession::SaveData()
{
    if (!m_hasOpened)
        return false;
    // The lesson that is open is written, whatever NodeIndex names by now.
    const QString book = m_lastOpenedBook;
    // Only the first AllSenCount sentences are saved, because m_basic can hold leftovers of a
    // longer lesson opened earlier.
    const QStringList records = m_basic.mid(1, qMax(0, int(m_state.AllSenCount.toInt())));
    const lesson::StudyFigures figures = lesson::studyFigures(records, m_senCount);

    StudyListFile list(m_state.StudyListData.toText());
    const QString title = lessonTitle();
    // Study figures are stored only when the title already has an entry; loadStudyList adds one on
    // each open.
    if (list.contains(title)) {
        list.setField(title, StudyListFile::StudiedShare, lesson::shareText(figures));
        list.setField(title, StudyListFile::AverageStudyCount, lesson::averageText(figures));
        m_state.StudyListData = list.text();
        saveText(studyListPath(book), list.text());
    }

    // In the key-sentence view the text pages first copy every shown record into its own
    // entry of the whole-lesson snapshot (setLabel2).
    if (m_state.ShowLessonMode.toInt() == 1)
        m_ports.textPages->syncKeySentences();
    // If the key view left no snapshot, the plain records are saved instead; LessonData takes the
    // new text even when the write fails.
    const bool keyView = m_state.ShowLessonMode.toInt() == 1 && !m_label2.isEmpty();
    const QString text = LessonFile::join(keyView ? m_label2 : records);
    m_state.LessonData = text;
    return saveText(lessonFilePath(book, m_lastOpenedLesson), text);
}

// --- Moving between lessons -----------------------------------------------------------------

void LessonSession::IntoNextLesson()
{
    m_state.LessonIndex = lessonNumber() + 1;
    msr();
}

// LessonIndex is already one past the current lesson. Within the book the next node is taken; past
// the end the node goes back to lesson 1. In a 10-lesson book at node 30, LessonIndex 11 gives 30
// - 11 + 2 = 21, and TreeToNum then reads the real lesson from that node.
void LessonSession::msr()
{
    int node = int(m_state.NodeIndex.toInt());
    const int lessonIndex = lessonNumber();
    node = lessonIndex <= m_bookLessonCount ? node + 1 : node - lessonIndex + 2;
    m_state.NodeIndex = node;
    emit selectNode(node);
    TreeToNum();
    m_state.StartSenIndex = 1;
    const int mode = int(m_state.ModeIndex.toInt());
    // Picture7(14) shows only while a mode-9 lesson is loading and is hidden again after.
    if (mode == 9)
        m_controls.setVisible(QStringLiteral("Picture7(14)"), true);
    LoadData();
    m_focusTimer->setEnabled(true);
    if (mode == 6 || mode == 9)
        m_ports.words->firstNewWordOfLesson();
    m_controls.setVisible(QStringLiteral("Picture7(14)"), false);
    if (mode == 7)
        m_ports.modes->SetFoc();
}

// Lesson 1 stays open with a message. Any other lesson steps one node back, so the previous lesson
// must sit on the node just before.
void LessonSession::IntoBackLesson()
{
    const int lessonIndex = lessonNumber() - 1;
    if (lessonIndex <= 0) {
        m_state.LessonIndex = 1;
        message(QStringLiteral("当前已经是第1课"));
        return;
    }
    m_state.LessonIndex = lessonIndex;
    const int node = int(m_state.NodeIndex.toInt()) - 1;
    m_state.NodeIndex = node;
    emit selectNode(node);
    TreeToNum();
    m_state.StartSenIndex = 1;
    LoadData();
    m_focusTimer->setEnabled(true);
}

// Stores the option, marks its menu item and brings the end-of-lesson captions in line.
void LessonSession::setAutoNextLesson(bool on)
{
    m_autoNextLesson = on;
    m_controls.setChecked(QStringLiteral("Form2.AutoNextLesson"), on);
    CommandCaption();
    emit controlsChanged();
}

void LessonSession::CommandCaption()
{
    const QString endCaption = m_autoNextLesson ? QStringLiteral("下一课") : QStringLiteral("首句");
    for (const char *button : {"WriteModeCommand(3)", "BackModeCommand(0)", "OrderModeCommand(0)",
                               "WordBegainCommand", "SenBegainCommand", "WriteCommand(0)"})
        m_controls.setCaption(QLatin1StringView(button), endCaption);
    m_controls.setCaption(QStringLiteral("VoiceModeCommand(0)"),
                          m_autoNextLesson ? QStringLiteral("下一课") : QStringLiteral("首词"));
    m_controls.setCaption(QStringLiteral("LessonEndAction"),
                          m_autoNextLesson ? QStringLiteral("进入下一课") : QStringLiteral("返回首句"));
    m_controls.setCaption(QStringLiteral("WordEndAction"),
                          m_autoNextLesson ? QStringLiteral("进入下一课") : QStringLiteral("返回首词"));
    // Label1(131) changes only when the option is on; when it is off the old text stays but
    // TipsInSight is disabled.
    if (m_autoNextLesson)
        m_controls.setCaption(QStringLiteral("Label1(131)"), QStringLiteral("继续点击将进入下一课，点击“■”返回首句"));
    // While the option is off the two tips are kept out of sight.
    m_controls.setEnabled(QStringLiteral("TipsInSight"), m_autoNextLesson);
}
