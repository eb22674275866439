// The start-up steps around the start lesson: the new day, theme and fonts, the study
// position, the lesson itself, the practice options and the end of start-up.
#include "app/form1.h"
#include "app/form1wiring.h"
#include "audio/soundsystem.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "state/allports.h"
#include "state/settingstext.h"
#include "app/startupsequence.h"
#include "core/values.h"
#include "core/vbtimer.h"
#include "lesson/lessonlogic.h"
#include "lesson/studylistfile.h"
#include "authoring/form6.h"
#include "menus/form2.h"
#include "platform/richtextstore.h"

#include <QFile>
#include <QFontDatabase>
#include <QWidget>

namespace {

QString L(const char *t) { return QString::fromLatin1(t); }
QString U(const char16_t *t) { return QString::fromUtf16(t); }

} // namespace

// Restores the word-order and daily counters. When the saved run date differs from LastDate, every
// "today" counter and both study-data strings start afresh; otherwise they are read back from
// fields 81 to 86 and the TM43 and TM44 slots. It ends by counting the study day from the first
// day.
void StartupSequence::newDay()
{
    Form1State &s = m_state;
    if (const auto b = yesNo(77)) {
        check("WordOrderTab", 0, *b);
    }
    // The second tab mirrors the first, so exactly one is checked even when field 77 is missing.
    check("WordOrderTab", 1, !m_menus->checked(L("WordOrderTab"), 0));
    if (const auto b = yesNo(78))
        check("ReadWordSen", -1, *b);
    if (const auto n = number(79))
        s.WordStudyTotal = *n;
    // A missing field gives an empty run date, which counts as a new day unless LastDate is empty
    // too.
    s.LastRunDate = text(80).value_or(QString());
    if (!(s.LastDate == s.LastRunDate.toText())) {
        s.SenStudyData2 = QStringLiteral("*");
        s.TodaySenStudied = 0;
        s.WordStudyData2 = QStringLiteral("*");
        s.TodayWordStudied = 0;
        s.TodayNewSenCount = 0;
        s.TodaySenStudyCount = 0;
        s.TodayNewWordCount = 0;
        s.TodayWordStudyCount = 0;
        s.TodayStudyTime = 0;
        s.TodayWordCount = 0;
        s.TodaySenCount = 0;
        s.TodaySpokenTime = 0;
    } else {
        // Fields 81 to 86 map in order onto these six counters.
        Variant *targets[] = {&s.TodayNewSenCount, &s.TodaySenStudyCount, &s.TodayNewWordCount,
                              &s.TodayWordStudyCount, &s.TodayStudyTime, &s.TodaySpokenTime};
        for (int k = 0; k < 6; ++k)
            if (const auto n = number(81 + k))
                *targets[k] = *n;
        s.TodayWordCount = values::numberFromText(s.TM43.toText());
        s.TodaySenCount = values::numberFromText(s.TM44.toText());
    }
    // A first day of "0", meaning it was never set, becomes today's date text.
    if (const auto first = text(87)) {
        s.FristDay = values::dateFromSettingsText(*first);
        if (s.FristDay == u"0")
            s.FristDay = s.CurrentTime;
    }
    const QDate first = values::dateFromText(s.FristDay.toText());
    // StudyDate counts the first day as day 1, so a first day of yesterday gives 2; an invalid
    // date leaves StudyDate unchanged.
    if (first.isValid())
        s.StudyDate = values::wholeDaysBetween(first, m_form.today()) + 1;
}

// Matches the page colour against three presets. A match checks its item and sets the header grey;
// any other colour unchecks all three and leaves HeaderGreyColour as it was.
void StartupSequence::colourTheme()
{
    Form1State &s = m_state;
    // The value is rounded half to even, so 2.5 becomes 2.
    if (const auto n = number(88))
        s.PageBackColour = values::roundHalfEven(*n);
    struct Preset
    {
        int item;
        qint64 page;
        qint64 grey;
    };
    // The item indices are not in array order, and the first match returns at once.
    const Preset presets[] = {{1, 16512497, 15592941}, {0, 16777215, 16119285}, {2, 13430215, 14935011}};
    for (const Preset &p : presets) {
        if (s.PageBackColour == p.page) {
            check("BackColorSet", p.item, true);
            s.HeaderGreyColour = p.grey;
            return;
        }
    }
    for (int i : {1, 0, 2})
        check("BackColorSet", i, false);
}

void StartupSequence::fontsFullText()
{
    Form1State &s = m_state;
    // Unlike field 91, a zero or non-numeric size is not rejected here.
    if (const auto t = text(89))
        s.AllWordFontSize = float(values::numberFromText(*t)); // read leniently
    if (const auto t = text(90))
        s.AllWordFontName = *t;
    if (const auto v = strictSize(91))
        s.AllChineseFontSize = *v;
    if (const auto t = text(92))
        s.AllChineseFontName = *t;
    // Emitted only after all the font fields are in the state, so listeners read the restored
    // values.
    emit m_form.hub().settingsRestored(); // fonts and colours are in the state now
}

// Restores the start position, study mode, click mode, pass mark, word-study index and word-list
// visibility, and starts the focus timer once Form4 exists.
void StartupSequence::studyPosition()
{
    Form1State &s = m_state;
    // StartCount is one more than the stored count, so a missing field makes it 1.
    s.StartCount = number(47).value_or(0) + 1;
    if (const auto n = number(1))
        s.NodeIndex = *n;
    s.LastNodeIndex = s.NodeIndex;
    if (const auto n = number(2))
        s.StartSenIndex = *n;
    if (const auto n = number(3))
        s.ModeIndex = *n;
    // ReturnMode and LayoutMode start out equal to the restored mode.
    s.ReturnMode = s.ModeIndex;
    s.LayoutMode = s.ModeIndex;
    if (const auto v = text(8))
        s.ClickMode = *v;
    if (const auto v = text(9))
        s.SetFraction = *v;
    // A fresh settings file holds no pass mark: 80, not 0.
    if (s.SetFraction.toText().isEmpty())
        s.SetFraction = 80;
    for (int i = 4; i >= 0; --i)
        check("WriteFraSet", i, false);
    const int marks[] = {60, 70, 80, 90, 100};
    // A mark that is not one of 60, 70, 80, 90 or 100, such as 75, leaves every WriteFraSet item
    // unchecked. SetPass items are checked here but not cleared first.
    for (int i = 4; i >= 0; --i) {
        if (s.SetFraction == marks[i]) {
            check("WriteFraSet", i, true);
            check("SetPass", i, true);
        }
    }
    for (int i : {1, 0, 2})
        check("RSW", i, false);
    // ClickMode 1, 2 and 3 check RSW items 1, 0 and 2, and any other value leaves all three
    // unchecked.
    const double click = s.ClickMode.toNumber();
    if (click == 1)
        check("RSW", 1, true);
    else if (click == 2)
        check("RSW", 0, true);
    else if (click == 3)
        check("RSW", 2, true);
    if (const auto b = yesNo(72))
        check("WordLate", -1, *b);
    if (const auto b = yesNo(73))
        check("AutoNextLesson", -1, *b);
    // htm item 1 follows AutoNextLesson once field 73 has been applied.
    check("htm", 1, m_menus->checked(L("AutoNextLesson")));
    m_form.ensureForm4();
    m_form.SetFocusTimer()->start();
    if (const auto n = number(40))
        s.SenColor = *n;
    if (const auto n = number(63))
        s.WordStudyIndex = *n;
    // Both groups get the same index, and only a whole number from 0 to 3 checks an item, after
    // all four items are cleared.
    for (const char *group : {"WordPoint", "ClickListWord"}) {
        for (int i = 0; i <= 3; ++i)
            check(group, i, false);
        const double index = s.WordStudyIndex.toNumber();
        if (index >= 0 && index <= 3 && index == int(index))
            check(group, int(index), true);
    }
    if (const auto n = number(64))
        s.CloseWord = *n;
    // CloseWord 1 means the word list is hidden, which also disables WordStudyMode.
    const bool listHidden = s.CloseWord == 1;
    caption("CloseWordList", -1, listHidden ? u"显示生词列表" : u"隐藏生词列表");
    m_menus->setItemEnabled(L("WordStudyMode"), -1, !listHidden);
}

// Opens the start lesson. The tree position is turned into the lesson before the saved file is
// checked; if that file is missing, a default lesson node is chosen and converted again before
// openStartLesson runs.
void StartupSequence::startLesson()
{
    Form1State &s = m_state;
    m_form.lessonPages()->bkw();
    m_form.ports().lesson->TreeToNum();
    if (const auto v = text(7))
        s.AllChineseCheck = *v;
    if (const auto v = text(6))
        s.WindowsMode = *v;
    if (const auto n = number(41))
        s.ShowLessonMode = *n;
    const bool whole = s.ShowLessonMode == 0;
    check("ShowTextMode", whole ? 0 : 1, true);
    m_menus->setItemVisible(L("ShowKeySen"), -1, whole);
    // SetSenColor is visible only with the whole-text view and TM25 set to "1".
    m_menus->setItemVisible(L("SetSenColor"), -1, whole && s.TM25 == u"1");
    if (const auto n = number(106))
        s.VideoSizeIndex = *n;
    s.CurrentVideoSize = s.VideoSizeIndex;

    // A saved lesson whose file is gone opens lesson 1 of the default course, through the
    // tree so that its download key follows.
    const auto lessonPath = m_form.folder().resolve(QStringLiteral("\\Book\\%1\\%2.dat")
                                                        .arg(s.CurrentBook, s.LessonIndex.toText()));
    // An empty CurrentBook counts as missing even when the path resolves.
    const bool exists = lessonPath && !s.CurrentBook.isEmpty() && QFile::exists(*lessonPath);
    if (!exists) {
        // A node of 0 or less leaves the saved position as it was.
        const int node = m_form.lessonPages()->session().defaultLessonNode();
        if (node > 0) {
            s.NodeIndex = node;
            m_form.ports().lesson->TreeToNum();
        }
    }
    m_form.wiring()->openStartLesson();
    // Outside mode 1, the notebook book opens in view mode 1.
    if (!(s.ModeIndex == 1) && s.CurrentBook == u"我的笔记本")
        s.ViewMode = 1;
    if (const auto n = number(4))
        s.MainPictureTop = *n;
    if (const auto n = number(5))
        s.MoveImageTop = *n;
    m_form.WinTimer()->start();
}

// Restores the dictation write mode and test mode, the study times, the cue order, the word
// reading options and the recording engine, and counts the book's finished lessons along the way.
void StartupSequence::afterLesson()
{
    Form1State &s = m_state;
    if (const auto v = text(33))
        s.WriteMode = *v;
    // None saved yet: the dictation tab opens word-by-word dictation.
    if (s.WriteMode.toText().isEmpty())
        s.WriteMode = 2;
    // Practice or test mode of the dictation pages.
    const double test = number(42).value_or(0);
    // Any non-zero field 42 means test mode 1, and a missing field means practice.
    s.WriteTestMode = test == 0 ? 0 : 1;
    {
        const bool t = test != 0;
        for (const char *group : {"PenStudySet", "BackTestSet"}) {
            check(group, 0, !t);
            check(group, 1, t);
        }
        // The test-only items are visible exactly when test mode is on, and the cue and rvt items
        // exactly when it is off.
        m_menus->setItemVisible(L("WriteSet0"), -1, t);
        m_menus->setItemVisible(L("WriteSetList"), 0, t);
        m_menus->setItemVisible(L("WriteSetList"), 1, t);
        m_menus->setItemVisible(L("ms7"), -1, t);
        m_menus->setItemVisible(L("OpenAutoCue"), -1, !t);
        // CueOption is visible only when automatic cues are also on, as the OpenAutoCue caption
        // set in optionMenus shows.
        m_menus->setItemVisible(L("CueOption"), -1,
                                !t && m_menus->caption(L("OpenAutoCue")) != U(u"开启自动提示"));
        m_menus->setItemVisible(L("rvt"), -1, !t);
        for (int i = 1; i <= 4; ++i)
            m_menus->setItemVisible(L("SetBackPass"), i, t);
    }
    // SetModeCommand runs after the menu items have been set for the mode.
    m_form.ports().dictation->SetModeCommand();
    if (const auto n = number(74))
        s.StudyTime = *n;
    if (const auto n = number(75))
        s.SpokenTime = *n;
    if (const auto n = number(76))
        s.SpokenNum = *n;
    s.CueWordIndex = 1;
    m_form.ports().dictation->SetWriteMode();
    // countLessons uses CurrentBook as startLesson left it.
    countLessons();
    if (const auto n = number(50))
        s.RecordMode = *n;
    m_form.SetFocusTimer()->start();
    // A blank order (a settings file written before one was chosen) keeps the first one.
    if (const auto t = text(62); t && !t->trimmed().isEmpty())
        s.CueOrderMode = values::numberFromText(*t);
    m_form.ports().hints->WriteCueOrder();
    if (const auto b = yesNo(65))
        check("WriteReadWord", -1, *b);
    if (const auto b = yesNo(66))
        check("BackReadWord", -1, *b);
    if (const auto b = yesNo(67))
        s.WordAutoMode = *b;
    check("RecordModeSet", 1, s.WordAutoMode);
    check("RecordModeSet", 0, !s.WordAutoMode);
    caption("WordLate", -1, s.WordAutoMode ? u"词义缓出" : u"点出词义");
    // The audio recorder is created here only when WordAutoMode is false.
    if (!s.WordAutoMode)
        m_form.ensureAudioRecorder();
    const bool engine1 = s.RecordMode == 1;
    check("SenRecSet", 0, engine1);
    check("SenRecSet", 1, !engine1);
}

// Restores the word repeat count and interval checks, then passes the word menus to the sound
// system.
void StartupSequence::wordPage()
{
    Form1State &s = m_state;
    if (const auto n = number(68))
        s.WordReadCount = *n;
    for (int i = 0; i <= 6; ++i)
        check("WordReadNumSet", i, false);
    // Seven counts for the seven items; unlike the study-mode counts, 0 is not one of them.
    const int counts[] = {1, 2, 3, 5, 8, 10, 20};
    for (int i = 0; i < 7; ++i)
        if (s.WordReadCount == counts[i])
            check("WordReadNumSet", i, true);
    if (const auto n = number(69))
        s.WordIntervalMs = values::roundHalfEven(*n);
    // A missing field keeps the current interval, and one not listed, such as 1500, checks no item
    // because the items are not cleared first.
    const int intervals[] = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};
    for (int i = 0; i < 9; ++i)
        if (s.WordIntervalMs == intervals[i])
            check("WordIntTimeSet", i, true);
    // The sound keeps the word repeat's interval and the checks of both groups.
    m_form.sound()->restoreWordMenus();
}

void StartupSequence::videoAndEditor()
{
    Form1State &s = m_state;
    const double size = s.VideoSizeIndex.toNumber();
    Q_UNUSED(size); // the video menu's zoom items follow in the video window's menu
    // Moves the editor form to y = -570, which is 8560/15 in integer division.
    m_form.ensureForm6()->move(0, -8560 / 15);
}

// Final start-up step. It opens the sound when engine 1 was chosen, restores the text style and
// the fill, pause and pass settings from slots, and on a new day strips the review marks from the
// open book's study list. Either of the two fill checks can return early and skip everything after
// it.
void StartupSequence::GetTime()
{
    Form1State &s = m_state;
    if (s.Option3) {
        m_form.ports().sound->VoiceOpen();
        m_form.ports().sound->SenPlaySound();
    }
    s.SeeMode = 1;
    const bool both = s.AllChineseCheck == 1;
    check("TextStyle", 0, both);
    check("TextStyle", 1, !both);
    // WinOrder is 1 only when that font family is installed.
    s.WinOrder = QFontDatabase::families().contains(U(u"微软雅黑")) ? 1 : 0;
    // TM29 of "0" gives the caption that closes the video, and anything else gives the one that
    // opens it.
    s.VideoSizeCloseCaption = s.TM29 == u"0" ? U(u"关闭视频") : U(u"打开视频");
    // A slot that names no item of its group ends this step here.
    s.FillModeIndex = values::numberFromText(s.TM32.toText());
    const double fill = s.FillModeIndex.toNumber();
    // A fill index outside 0 to 2, or not whole, returns here, so TheFillIndex, the pause and the
    // counts below keep their earlier values.
    if (fill < 0 || fill > 2 || fill != int(fill))
        return;
    check("FillWordMode", int(fill), true);
    s.TheFillIndex = values::numberFromText(s.TM33.toText());
    const double theFill = s.TheFillIndex.toNumber();
    if (theFill < 0 || theFill > 1 || theFill != int(theFill))
        return;
    check("SetTheFill", int(theFill), true);
    check("ReadAfterWrite", -1, !(s.TM34 == u"0"));
    s.SenStudySum = values::numberFromText(s.TM35.toText());
    s.WordStudySum = values::numberFromText(s.TM36.toText());
    // A repeat-pause slot that names none of the seven items (empty, out of range, not a
    // whole number) is the first item, 0.3 s: the check and the pause agree.
    bool knownPause = false;
    for (int i = 0; i <= 6; ++i)
        knownPause = knownPause || s.TM37 == QString::number(i);
    if (!knownPause)
        s.TM37 = QStringLiteral("0");
    // TM37 is now one of "0" to "6", so cue is a valid index into the seven-entry lens table; "2"
    // gives 800 ms.
    const int cue = int(s.TM37.toInt());
    check("CueReadInt", cue, true);
    const int lens[] = {300, 500, 800, 1000, 2000, 3000, 5000};
    s.WordSoundLen = lens[cue];
    // An unset word pass count becomes 10.
    if (s.TM42 == u"0")
        s.TM42 = QStringLiteral("10");
    s.WordPassNum = values::numberFromText(s.TM42.toText());
    s.WriteWordCount = values::numberFromText(s.TM45.toText());
    s.WriteSenCount = values::numberFromText(s.TM46.toText());
    // New day: the review marks of the open book go, when its study list was loaded.
    if (!(s.LastDate == s.LastRunDate.toText()) && !s.StudyListData.toText().isEmpty()
        && !s.CurrentBook.isEmpty()) {
        // This runs only on a new day with a loaded list and an open book, and the cleaned text
        // goes to both the state and the book's list file.
        StudyListFile list(s.StudyListData.toText());
        list.removeReviewMarks();
        s.StudyListData = list.text();
        // If the path does not resolve, the state is updated but nothing is written.
        if (const auto path = m_form.folder().resolve(u"\\setting\\studylist\\"_qs + s.CurrentBook + u".dat"_qs))
            RichText::save(*path, list.text());
    }
}

// Counts the current book's result entries that start with one of two star marks, and leaves
// BookLessonCount at "0" when there is no book. If the results file cannot be read, the
// LessonResultsData already in the state is counted instead.
void StartupSequence::countLessons()
{
    Form1State &s = m_state;
    s.BookLessonCount = QStringLiteral("0");
    if (s.CurrentBook.isEmpty())
        return;
    if (const auto path = m_form.folder().resolve(
            QStringLiteral("\\SETTING\\Results\\%1.dat").arg(s.CurrentBook))) {
        const ReadResult read = RichText::load(*path);
        if (read.ok)
            s.LessonResultsData = read.text;
    }
    const QString text = s.LessonResultsData.toText();
    int count = 0;
    // The first character is the opening "^"; each closed entry that starts with a mark counts.
    int from = 1;
    while (from < text.size()) {
        // Text after the last "^" is an unclosed entry and is not counted; "^★a^b^☆c" counts 1.
        const int end = text.indexOf(QLatin1Char('^'), from);
        if (end < 0)
            break;
        const QString entry = text.mid(from, end - from);
        if (entry.startsWith(QChar(0x2605)) || entry.startsWith(QChar(0x2606)))
            ++count;
        from = end + 1;
    }
    s.BookLessonCount = QString::number(count);
}
