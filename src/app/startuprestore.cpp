// The restore steps of the start-up sequence: settings fields and slots into the state
// and the option menus.
#include "app/form1.h"
#include "audio/soundsystem.h"
#include "state/settingstext.h"
#include "app/startupsequence.h"
#include "core/values.h"
#include "menus/form2.h"
#include "video/form15.h"

namespace {

QString L(const char *t) { return QString::fromLatin1(t); }
QString U(const char16_t *t) { return QString::fromUtf16(t); }

// Returns the position of the first entry equal to value, or -1 when none matches. The double is
// compared exactly, so 90.5 never matches 90, and 80 in {100, 90, 80, ...} gives item 2.
template<std::size_t N>
int indexOf(double value, const int (&list)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (value == list[i])
            return int(i);
    return -1;
}

} // namespace

// Restores the menu checks and captions whose values live in the TM slots filled by readSettings,
// so it must run after that step. Some slots holding "0" are rewritten to their defaults here and
// stay rewritten in the state.
void StartupSequence::slotMenus()
{
    Form1State &s = m_state;
    // Only "0", "1" or "2" checks a ReadEnd item, and any other text leaves all three as they
    // were.
    for (int i = 0; i <= 2; ++i)
        if (s.TM10 == QString::number(i))
            check("ReadEnd", i, true);
    if (s.TM13 == u"0")
        s.TM13 = QStringLiteral("1");
    // TM14 of "0" shows the caption that turns Chinese reading on, and any other value shows the
    // one that turns it off.
    caption("bjk", 2, s.TM14 == u"0" ? u"开启中文朗读" : u"关闭中文朗读");
    check("bjk", 5, !(s.TM24 == u"0"));
    // The hwt item is usable only while bjk item 5 is checked, and both follow TM24.
    m_menus->setItemEnabled(L("hwt"), 0, !(s.TM24 == u"0"));
    check("ShowKeySen", -1, !(s.TM25 == u"0"));
    // An unset pass mark of "0" becomes 90 before it is turned into OrderRightRes.
    if (s.TM26 == u"0")
        s.TM26 = QStringLiteral("90");
    s.OrderRightRes = values::numberFromText(s.TM26.toText());
    constexpr int orderPass[] = {100, 90, 80, 70, 60, 50};
    // A mark outside the six listed, such as 85, checks no RightNum item.
    if (const int i = indexOf(s.OrderRightRes.toNumber(), orderPass); i >= 0)
        check("RightNum", i, true);
    // TM27 of "1" selects the second click mode, which also hides the cue-word and read-interval
    // items; anything else selects the first.
    const bool second = s.TM27 == u"1";
    check("ClickModeNum", 0, !second);
    check("ClickModeNum", 1, second);
    m_menus->setItemVisible(L("CueWordPlay"), -1, !second);
    m_menus->setItemVisible(L("SetReadInt"), -1, !second);
    // New-word highlight: "0" and "True" check it, a slot never filled reads as false.
    if (s.TM28.isEmpty())
        check("nlf", 3, false);
    else if (const auto on = values::yesNoFromText(s.TM28.toText()))
        check("nlf", 3, *on);
    // This runs after the yes/no parse, so a "0" ends up checked whatever yesNoFromText made of
    // it.
    if (s.TM28 == u"0")
        check("nlf", 3, true);
    // Item 4 is shown exactly when item 3 ended up checked.
    m_menus->setItemVisible(L("nlf"), 4, m_menus->checked(L("nlf"), 3));
    check("CueWordPlay", -1, !(s.TM31 == u"0"));
}

// Reads the sentence, subtitle and mini font sizes and faces, the tool and cover colours, and the
// dictionary and grammar choices. Form15 is created before the subtitle fonts are read and is
// hidden again at the end.
void StartupSequence::fontsSentence()
{
    Form1State &s = m_state;
    auto font = [this](int sizeField, int faceField, double &size, QString &face) {
        // strictSize rejects text that is not a number or not above zero, so a bad size keeps the
        // current value while the face can still change.
        if (const auto v = strictSize(sizeField))
            size = *v;
        if (const auto v = text(faceField))
            face = *v;
    };
    font(95, 96, s.SenChineseFontSize, s.SenChineseFontName);
    m_form.ensureForm15();
    font(97, 98, s.SubEnglishFontSize, s.SubEnglishFontName);
    font(99, 100, s.SubChineseFontSize, s.SubChineseFontName);
    font(101, 102, s.MiniEnglishFontSize, s.MiniEnglishFontName);
    font(103, 104, s.MiniChineseFontSize, s.MiniChineseFontName);
    if (const auto v = text(105))
        s.ToolColor = *v;
    auto colour = [this](int field, qint64 &target) {
        const auto t = text(field);
        if (!t)
            return;
        // Only a whole number is taken, so 255.5 or a non-number leaves the colour unchanged.
        if (const auto n = values::strictNumber(*t); n && *n == qint64(*n))
            target = qint64(*n);
    };
    colour(107, s.EnglishCoverColour);
    colour(108, s.ChineseCoverColour);
    if (const auto v = text(109)) {
        s.DicIndex = *v;
        // DicIndex keeps whatever text was read, but only a whole number from 0 to 3 checks a
        // WordDic item.
        if (const auto n = values::strictNumber(*v); n && *n >= 0 && *n <= 3 && *n == int(*n))
            check("WordDic", int(*n), true);
    }
    if (const auto v = text(110))
        s.GraLesson = *v;
    m_form.ensureWordPictureForm();
    // Form15 is hidden again after the reads above instead of being left showing.
    m_form.form15()->hide();
}

// For each study mode, reads a repeat count and an interval into the state and checks the count's
// menu item.
void StartupSequence::readCounts()
{
    struct Row
    {
        // The settings field holding the repeat count; codeField holds the mode's interval.
        int countField;
        // Member pointers let one loop write a different state field for each row.
        Variant Form1State::*count;
        const char *group;
        int codeField;
        Variant Form1State::*code;
    };
    static const Row rows[] = {
        {10, &Form1State::SenReadCount, "SenModeReadSet", 11, &Form1State::Timer3Interval},
        {12, &Form1State::WriteReadCount, "WriteModeReadSet", 13, &Form1State::Timer4Interval},
        {14, &Form1State::AllReadCount, "AllModeReadSet", 15, &Form1State::Timer5Interval},
        {16, &Form1State::ClickReadCount, "ClickModeReadSet", 17, &Form1State::Timer6Interval},
        {18, &Form1State::PenReadCount, "PenModeReadSet", 19, &Form1State::Timer7Interval},
        {36, &Form1State::OrderReadCount, "OrderModeReadSet", 37, &Form1State::Timer9Interval},
        {38, &Form1State::BackReadCount, "BackModeReadSet", 39, &Form1State::Timer10Interval},
        {43, &Form1State::MiniReadCount, "MiniModeReadSet", 44, &Form1State::Timer12Interval},
        {70, &Form1State::RecordReadCount, "RecordModeReadSet", 71, &Form1State::RecordInterval},
    };
    // The eight counts match the items of each ...ModeReadSet group by position, so a count not
    // listed, such as 4, checks nothing.
    constexpr int counts[] = {0, 1, 2, 3, 5, 8, 10, 20};
    for (const Row &row : rows) {
        if (const auto n = number(row.countField))
            m_state.*row.count = *n;
        // Uses the state value even when the field was missing, so a count already in the state
        // still gets its check.
        if (const int i = indexOf((m_state.*row.count).toNumber(), counts); i >= 0)
            check(row.group, i, true);
        if (const auto n = number(row.codeField))
            m_state.*row.code = *n;
    }
}

// Restores the lesson-return, notebook, cue, show/hide Chinese, write, play, subtitle and new-word
// options, each from its field when that field is present.
void StartupSequence::optionMenus()
{
    Form1State &s = m_state;
    if (const auto n = number(49))
        s.MiniNextLesson = *n;
    check("LessonReturnSet", 0, s.MiniNextLesson == 0);
    check("LessonReturnSet", 1, !(s.MiniNextLesson == 0));
    if (const auto n = number(58))
        s.NoteBookIndex = *n;
    for (int i = 0; i <= 9; ++i)
        check("CurrentNoteIndex", i, false);
    // NoteBookIndex is one-based and rounded half to even, so 3.5 gives 4 and checks item 3.
    const qint64 note = values::roundHalfEven(s.NoteBookIndex.toNumber()) - 1;
    if (note >= 0 && note <= 19)
        check("CurrentNoteIndex", int(note), true);
    // Fields 51 to 55 map in order onto these five cue items, and a missing field leaves its item
    // alone.
    const char *const cues[] = {"CueChinese", "CueFrist", "CueRead", "CuePron", "CueWord"};
    for (int k = 0; k < 5; ++k)
        if (const auto b = yesNo(51 + k))
            check(cues[k], -1, *b);
    if (const auto v = text(56))
        s.AutoCueMode = *v;
    // A text AutoCueMode is on when its numeric reading is not zero, and a number is on when it is
    // not 0.
    const bool autoOn = s.AutoCueMode.isText() ? values::numberFromText(s.AutoCueMode.toText()) != 0
                                               : !(s.AutoCueMode == 0);
    // A text that does not start with a number shows the "turn on" caption even when its numeric
    // reading is not zero.
    const bool autoNumber = !s.AutoCueMode.isText() || values::startsWithNumber(s.AutoCueMode.toText());
    caption("OpenAutoCue", -1, autoOn && autoNumber ? u"关闭自动提示" : u"开启自动提示");
    // CueOption is visible only while the caption offers to turn automatic cues off, that is,
    // while they are on.
    m_menus->setItemVisible(L("CueOption"), -1, m_menus->caption(L("OpenAutoCue")) != U(u"开启自动提示"));

    // Show and hide toggles of the pages.
    struct Toggle
    {
        int field;
        Variant Form1State::*flag;
        const char *item;
    };
    // Each row gives the field, the state flag it sets, and the item whose caption offers to show
    // Chinese when the flag is 0 and to hide it otherwise.
    static const Toggle toggles[] = {
        {20, &Form1State::SenChineseCheck, "SenModeChinese"},
        {21, &Form1State::ClickChineseCheck, "ClickSetChinese"},
        {22, &Form1State::WordChineseCheck, "SenSetChinese"},
        {59, &Form1State::GetChineseCheck, "GetChinese"},
        {60, &Form1State::OrderChineseCheck, "OrderSetChinese"},
        {61, &Form1State::BackChineseCheck, "BackSetChinese"},
    };
    for (const Toggle &t : toggles) {
        if (const auto n = number(t.field))
            s.*t.flag = *n;
        caption(t.item, -1, s.*t.flag == 0 ? u"显示中文" : u"隐藏中文");
        if (t.field == 20) { // the mini toggle follows the sentence page's in the load
            if (const auto n = number(45))
                s.MiniShowChinese = *n;
            // The mini toggle's caption works the other way round: 0 offers to hide.
            caption("MiniChinese", -1, s.MiniShowChinese == 0 ? u"隐藏中文" : u"显示中文");
        }
    }
    if (const auto n = number(23))
        s.WriteEnglishCheck = *n;
    if (const auto n = number(24))
        s.WriteChineseCheck = *n;
    if (const auto n = number(25))
        s.PlayMode = *n;
    check("SenReadSet", 0, s.PlayMode == 0);
    check("SenReadSet", 1, !(s.PlayMode == 0));
    if (const auto n = number(26))
        s.VideoEnglishCheck = *n;
    caption("VideoSetEnglish", -1, s.VideoEnglishCheck == 1 ? u"关闭英文字幕" : u"显示英文字幕");
    if (const auto n = number(27))
        s.VideoChineseCheck = *n;
    caption("VideoSetChinese", -1, s.VideoChineseCheck == 0 ? u"显示中文字幕" : u"关闭中文字幕");
    // The new-word colour: red by default; a stored black is drawn as RGB(1, 1, 1), so that
    // a new word never has the plain words' colour.
    s.WordColor = 255;
    if (const auto n = number(28))
        s.WordColor = *n == 0 ? 1 + 256 + 65536 : *n;
    // A TM30 of "0" takes the new-word colour, so LastWordColor never keeps 0 from an unset slot.
    if (s.TM30 == u"0")
        s.TM30 = s.WordColor;
    s.LastWordColor = s.TM30;
    const char *const fills[] = {"CurrentWordChinese", "CurrentWordFrist", "CurrentWordPron",
                                 "CurrentWordEnglish", "CurrentWordRead"};
    // Field 57 sits second, between 29 and 30, to match the place of CurrentWordFrist in fills.
    const int fillFields[] = {29, 57, 30, 31, 32};
    for (int k = 0; k < 5; ++k)
        if (const auto b = yesNo(fillFields[k]))
            check(fills[k], -1, *b);
}

// Picks the sound engine. WmpEnable is cleared first, and when engine 2 is asked for the video
// form is loaded; if WmpEnable is still 0 afterwards, the engine falls back to 1.
void StartupSequence::soundEngine()
{
    Form1State &s = m_state;
    s.WmpEnable = 0;
    if (const auto v = text(34))
        s.PlayEngine = *v;
    // A text that is no number counts as 2; an unread field (empty value) as 0.
    const bool probe = s.PlayEngine.isText()
        ? (!values::strictNumber(s.PlayEngine.toText()) || s.PlayEngine == 2)
        : s.PlayEngine == 2;
    if (probe) {
        // The video form is created only when loadVideoForm reports it available.
        const bool available = m_form.sound()->loadVideoForm();
        if (available)
            m_form.ensureVideoForm();
        if (s.WmpEnable == 0)
            s.PlayEngine = 1;
    }
    // Option3 is set when PlayEngine compares equal to "1". Option4 is its opposite, and PlayRate
    // is hidden when Option4 is false.
    s.Option3 = s.PlayEngine == u"1";
    s.Option4 = !s.Option3;
    if (!s.Option4)
        m_menus->setItemVisible(L("PlayRate"), -1, false);
    if (const auto v = text(35))
        s.ShowSenIndex = *v;
    // A non-numeric text or 0 hides the sentence numbers, so the caption then offers to show them.
    const bool hidden = s.ShowSenIndex.isText() ? (!values::strictNumber(s.ShowSenIndex.toText())
                                                   || s.ShowSenIndex == 0)
                                                : s.ShowSenIndex == 0;
    caption("ShowIndex", -1, hidden ? u"显示句子序号" : u"隐藏句子序号");
}
