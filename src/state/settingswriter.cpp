/*
 * Builds the settings text from the shared state and the option menu marks. A save first copies
 * live values into the TM slots and rewrites the first study day, then builds 208 values in field
 * order and joins them with "/". A value's place in the list is its field number minus one, so
 * adding or dropping a value shifts every later field.
 */
#include "state/settingswriter.h"

#include "state/form1state.h"
#include "state/settingstext.h"
#include "core/values.h"

namespace settings {

namespace {

// A value as the file holds it: the text form, never with a "/" in it.
QString v(const Variant &value)
{
    // Text-form values go through safeName, so a "/" becomes the full-width mark and cannot split
    // the field.
    return safeName(value.toText());
}

QString t(const QString &text)
{
    return safeName(text);
}

QString b(bool flag)
{
    return values::yesNoText(flag);
}

QString size(double points)
{
    return values::fontSizeText(points);
}

QString n(qint64 number)
{
    return values::numberText(number);
}

} // namespace

void refreshSlots(Form1State &s, const MenuMarks &marks)
{
    s.TM1 = s.PickIndex;
    s.TM4 = s.PickBook;
    s.TM6 = s.NewBook1;
    s.TM7 = s.NewBook2;
    s.TM8 = s.NewBook3;
    s.TM38 = s.NewBook4;
    s.TM39 = s.NewBook5;
    s.TM26 = s.OrderRightRes;
    // TM28 is the only slot here taken from the menu marks rather than from the state.
    s.TM28 = values::yesNoText(marks.nlf3);
    // TM29 is "0" only when the caption is exactly that text, and "1" for any other caption, an
    // empty one included.
    s.TM29 = s.VideoSizeCloseCaption == u"关闭视频" ? QStringLiteral("0") : QStringLiteral("1");
    s.TM30 = s.LastWordColor;
    s.TM32 = s.FillModeIndex;
    s.TM33 = s.TheFillIndex;
    s.TM35 = s.SenStudySum;
    s.TM36 = s.WordStudySum;
    s.TM42 = s.WordPassNum;
    s.TM43 = s.TodayWordCount;
    s.TM44 = s.TodaySenCount;
    s.TM45 = s.WriteWordCount;
    s.TM46 = s.WriteSenCount;
    s.TM47 = s.OrderPassCount;
}

void rewriteFirstDay(Form1State &s)
{
    // An unset first day stays empty rather than going through the date rewrite.
    if (s.FristDay.isEmpty())
        return;
    s.FristDay = values::settingsDateText(s.FristDay.toText());
}

QStringList buildValues(const Form1State &s, const MenuMarks &m)
{
    QStringList f;
    f.reserve(fieldCount);
    // The groups add up to 9+10+9+4+13+5+14+9+14+17+6 = 110 fixed fields, then 98 slot fields, 208
    // in all.
    f << v(s.NodeIndex) << v(s.StartSenIndex) << v(s.ModeIndex) << v(s.MainPictureTop)
      << v(s.MoveImageTop) << v(s.WindowsMode) << v(s.AllChineseCheck) << v(s.ClickMode)
      << v(s.SetFraction);                                                       // 1-9
    f << v(s.SenReadCount) << v(s.Timer3Interval) << v(s.WriteReadCount) << v(s.Timer4Interval)
      << v(s.AllReadCount) << v(s.Timer5Interval) << v(s.ClickReadCount) << v(s.Timer6Interval)
      << v(s.PenReadCount) << v(s.Timer7Interval);                               // 10-19
    f << v(s.SenChineseCheck) << v(s.ClickChineseCheck) << v(s.WordChineseCheck)
      << v(s.WriteEnglishCheck) << v(s.WriteChineseCheck) << v(s.PlayMode)
      << v(s.VideoEnglishCheck) << v(s.VideoChineseCheck) << v(s.WordColor);     // 20-28
    f << b(m.CurrentWordChinese) << b(m.CurrentWordPron) << b(m.CurrentWordEnglish)
      << b(m.CurrentWordRead);                                                   // 29-32
    f << v(s.WriteMode) << v(s.PlayEngine) << v(s.ShowSenIndex) << v(s.OrderReadCount)
      << v(s.Timer9Interval) << v(s.BackReadCount) << v(s.Timer10Interval) << v(s.SenColor)
      << v(s.ShowLessonMode) << v(s.WriteTestMode) << v(s.MiniReadCount)
      << v(s.Timer12Interval) << v(s.MiniShowChinese);                           // 33-45
    // Fields 46 and 48 are always written as "0", whatever the state holds.
    f << QStringLiteral("0") << v(s.StartCount) << QStringLiteral("0") << v(s.MiniNextLesson)
      << v(s.RecordMode);                                                        // 46-50
    f << b(m.CueChinese) << b(m.CueFrist) << b(m.CueRead) << b(m.CuePron) << b(m.CueWord)
      << v(s.AutoCueMode) << b(m.CurrentWordFrist) << v(s.NoteBookIndex)
      << v(s.GetChineseCheck) << v(s.OrderChineseCheck) << v(s.BackChineseCheck)
      << v(s.CueOrderMode) << v(s.WordStudyIndex) << v(s.CloseWord);            // 51-64
    f << b(m.WriteReadWord) << b(m.BackReadWord) << b(s.WordAutoMode) << v(s.WordReadCount)
      << v(s.WordIntervalMs) << v(s.RecordReadCount) << v(s.RecordInterval)
      << b(m.WordLate) << b(m.AutoNextLesson);                                   // 65-73
    f << v(s.StudyTime) << v(s.SpokenTime) << v(s.SpokenNum) << b(m.WordOrderTab0)
      << b(m.ReadWordSen) << v(s.WordStudyTotal) << v(s.LastDate)
      << v(s.TodayNewSenCount) << v(s.TodaySenStudyCount) << v(s.TodayNewWordCount)
      << v(s.TodayWordStudyCount) << v(s.TodayStudyTime) << v(s.TodaySpokenTime)
      << v(s.FristDay);                                                          // 74-87
    f << n(s.PageBackColour) << size(s.AllWordFontSize) << t(s.AllWordFontName)
      << size(s.AllChineseFontSize) << t(s.AllChineseFontName) << t(s.SenWordFontName)
      << size(s.SenWordFontSize) << size(s.SenChineseFontSize) << t(s.SenChineseFontName)
      << size(s.SubEnglishFontSize) << t(s.SubEnglishFontName) << size(s.SubChineseFontSize)
      << t(s.SubChineseFontName) << size(s.MiniEnglishFontSize) << t(s.MiniEnglishFontName)
      << size(s.MiniChineseFontSize) << t(s.MiniChineseFontName);               // 88-104
    // The grammar lesson does not go through safeName: its "/" becomes "\" instead of the
    // full-width mark.
    QString grammar = s.GraLesson.toText();
    grammar.replace(QLatin1Char('/'), QLatin1Char('\\'));
    f << v(s.ToolColor) << v(s.CurrentVideoSize) << n(s.EnglishCoverColour)
      << n(s.ChineseCoverColour) << v(s.DicIndex) << grammar;                    // 105-110
    // Fields 111..208 use the same field-to-slot mapping that fillSlots reads them back with, so a
    // save and a later load carry each slot through.
    for (int field = firstSlotField; field <= fieldCount; ++field)
        f << v(*s.slot(Form1State::slotNumberOfField(field)));
    return f;
}

QString buildSettingsText(Form1State &state, const MenuMarks &marks)
{
    // Refresh and rewrite must run before the build, since buildValues reads the slots and
    // FristDay; the rewritten first day stays in the state after the save.
    refreshSlots(state, marks);
    rewriteFirstDay(state);
    return joinFields(buildValues(state, marks));
}

} // namespace settings
