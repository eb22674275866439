/*
 * Checks SentenceRecord, a lesson sentence stored as one text of "#"-separated fields: field 0
 * holds the English as "^"-wrapped pieces, field 1 the Chinese, fields 2 and 3 the start and end
 * times, field 4 the annotation and field 5 the pass flag, up to field 16. Reads and writes go by
 * field number and must keep the separator count; a key mark appends one extra field, and lengthen
 * pads short layouts. GetLonggestSen scans a list of records for the one with the most pieces.
 */
#include "lesson/sentencerecord.h"

#include "../core/qtprinters.h"

#include <gtest/gtest.h>

namespace {

const QString english = QStringLiteral("^It$It$$$$$^ ^is$is$$$$$^ ^going$go$$$$$^.^");

QString standardRecord()
{
    // A fresh standard record around a three-word English line, used as the starting text of
    // several tests.
    return SentenceRecord::newRecord(english, u"它要来了。").text();
}

} // namespace

TEST(SentenceRecordFormat, NewRecordHasTheStandardLength)
{
    const SentenceRecord record = SentenceRecord::newRecord(u"E", u"C");
    // Four filled fields followed by thirteen "#", giving the standard sixteen separators and
    // seventeen fields numbered 0 to 16.
    EXPECT_EQ(record.text(), u"E#C#0#0#############");
    EXPECT_EQ(record.separatorCount(), SentenceRecord::StandardSeparatorCount);
    EXPECT_EQ(record.english(), u"E");
    EXPECT_EQ(record.chinese(), u"C");
    EXPECT_EQ(record.startTime(), u"0");
    EXPECT_EQ(record.endTime(), u"0");
    for (int k = 4; k <= 16; ++k) {
        bool found = false;
        EXPECT_EQ(record.field(k, &found), u"") << k;
        EXPECT_TRUE(found) << k;
    }
    bool found = true;
    // Field 17 lies past the last separator, so it is reported as not found.
    record.field(17, &found);
    EXPECT_FALSE(found);
    EXPECT_TRUE(record.isUntimed());
    EXPECT_FALSE(record.needsLengthening());
    EXPECT_FALSE(record.hasKeyMark());
}

TEST(SentenceRecordFormat, ReadsTheNamedFields)
{
    // Splitting on "#" puts "note" in field 4, "1" in field 5, "Tom" in field 11, "90" in 12 and
    // "4" in 13, with fields 14 to 16 empty.
    const SentenceRecord record(QStringLiteral("E#C#1.5#3.25#note#1######Tom#90#4###"));
    EXPECT_EQ(record.startTime(), u"1.5");
    EXPECT_EQ(record.endTime(), u"3.25");
    EXPECT_EQ(record.annotation(), u"note");
    EXPECT_TRUE(record.isPassed());
    EXPECT_EQ(record.speaker(), u"Tom");
    EXPECT_EQ(record.orderingAccuracy(), u"90");
    EXPECT_EQ(record.studyCount(), u"4");
    EXPECT_FALSE(record.isUntimed());
    // Only "1" counts as passed; "11" in field 5 does not.
    EXPECT_FALSE(SentenceRecord(QStringLiteral("E#C#0#0#x#11####")).isPassed());
}

TEST(SentenceRecordFormat, RewritesKeepTheSeparatorsAndTheKeyMark)
{
    SentenceRecord record(standardRecord());
    ASSERT_TRUE(record.setField(SentenceRecord::StudyCount, u"1"));
    EXPECT_EQ(record.studyCount(), u"1");
    EXPECT_EQ(record.separatorCount(), 16);

    // The key mark adds a field at the end, so later writes by field number must still land on the
    // same fields.
    record.setKeyMark();
    ASSERT_TRUE(record.setField(SentenceRecord::OrderingAccuracy, u"75"));
    ASSERT_TRUE(record.setField(SentenceRecord::StudyCount, u"2"));
    EXPECT_TRUE(record.hasKeyMark());
    EXPECT_EQ(record.orderingAccuracy(), u"75");
    EXPECT_EQ(record.studyCount(), u"2");
    EXPECT_EQ(record.chinese(), u"它要来了。");
    EXPECT_EQ(record.english(), english);
}

TEST(SentenceRecordFormat, AnnotationAndPassedAreWrittenTogether)
{
    SentenceRecord record(standardRecord());
    ASSERT_TRUE(record.setAnnotationAndPassed(u"注意 going", u"1"));
    EXPECT_EQ(record.annotation(), u"注意 going");
    EXPECT_TRUE(record.isPassed());
    EXPECT_EQ(record.separatorCount(), 16);

    // Too short for field 5: nothing is written.
    SentenceRecord shortRecord(QStringLiteral("E#C#0#0#old"));
    EXPECT_FALSE(shortRecord.setAnnotationAndPassed(u"new", u"1"));
    EXPECT_EQ(shortRecord.text(), u"E#C#0#0#old");
}

TEST(SentenceRecordFormat, MissingFieldIsNotWritten)
{
    SentenceRecord record(QStringLiteral("E#C#0#0"));
    EXPECT_FALSE(record.setField(SentenceRecord::StudyCount, u"1"));
    EXPECT_EQ(record.text(), u"E#C#0#0");
    bool found = true;
    EXPECT_EQ(record.field(SentenceRecord::StudyCount, &found), u"");
    EXPECT_FALSE(found);
}

TEST(SentenceRecordFormat, KeyMarkSetAndClearRestoresTheRecord)
{
    const QString original = standardRecord();
    SentenceRecord record(original);
    record.setKeyMark();
    EXPECT_TRUE(record.hasKeyMark());
    EXPECT_TRUE(record.containsKeyMarkChar());
    EXPECT_EQ(record.field(16), u"@");
    // Marking writes "@" into field 16 and appends a new empty field 17.
    EXPECT_EQ(record.separatorCount(), 17); // 18 fields
    record.setKeyMark();                    // marking twice keeps one mark
    EXPECT_EQ(record.text(), original + u"@#"_qs);
    record.clearKeyMark();
    EXPECT_EQ(record.text(), original);
    EXPECT_FALSE(record.containsKeyMarkChar());
}

TEST(SentenceRecordFormat, LengthensShortLayoutsOnce)
{
    // Each case states whether lengthen must append thirteen "#"; the standard layouts, which
    // carry a run of seven "#", are left as they are.
    const struct { const char16_t *text; bool lengthened; } cases[] = {
        {u"E#C#1#2", true},                         // four fields, three "#"
        {u"E#C#0#0#############", false},           // new record
        {u"E#C#0#0#a#b#######c####", false},        // standard, fields 6 to 11 empty
        {u"E#C#0#0##1#x#x#x#x#x#Tom####", true},    // no run of seven
        {u"no hash", true},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        SentenceRecord record(text);
        EXPECT_EQ(record.needsLengthening(), c.lengthened);
        record.lengthen();
        EXPECT_EQ(record.text(), c.lengthened ? text + u"#############"_qs : text);
        EXPECT_FALSE(record.needsLengthening());
        const QString again = record.text();
        // A second lengthen must change nothing, and lesson::lengthenedRecord must give the same
        // text in one call.
        record.lengthen();
        EXPECT_EQ(record.text(), again);
        EXPECT_EQ(lesson::lengthenedRecord(text), again);
    }

    SentenceRecord fourFields(QStringLiteral("E#C#1#2"));
    fourFields.lengthen();
    EXPECT_EQ(fourFields.separatorCount(), 16);
    bool found = false;
    EXPECT_EQ(fourFields.studyCount(), u"");
    // After lengthening, field 13 exists but is empty, while the end time in field 3 stays.
    EXPECT_EQ(fourFields.field(SentenceRecord::StudyCount, &found), u"");
    EXPECT_TRUE(found);
    EXPECT_EQ(fourFields.endTime(), u"2");
}

TEST(GetLonggestSen, FindsTheFirstRecordWithTheMostPieces)
{
    const QString fifteen = QStringLiteral("^a$a$$$$$^ ^b$b$$$$$^ ^c$c$$$$$^ ^d$d$$$$$^ ^e$e$$$$$^ "
                                           "^f$f$$$$$^ ^g$g$$$$$^.^#C#0#0#############");
    // Guards the fixture: its field 0 must hold exactly fifteen "^".
    ASSERT_EQ(QStringView(fifteen).first(fifteen.indexOf(u'#')).count(u'^'), 15);
    const QString shorter = QStringLiteral("^a$a$$$$$^.^#C#0#0#############");

    // index is 1-based and 0 when no record qualifies; on a tie the earlier record wins, as in the
    // second case where record 1 beats record 3.
    const struct { QStringList records; int index; int count; } cases[] = {
        {{shorter, fifteen}, 2, 15},
        {{fifteen, shorter, fifteen}, 1, 15},
        {{shorter}, 1, 3},
        {{}, 0, 0},
        {{QStringLiteral("^a^"), QStringLiteral("x#y")}, 1, 2},
        {{QStringLiteral("^only one#C#^^^^")}, 0, 0}, // "^" after field 0 does not count
        {{QStringLiteral(""), QStringLiteral("###")}, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.records.join(u" | ").toStdString());
        const lesson::LongestSentence result = lesson::GetLonggestSen(c.records);
        EXPECT_EQ(result.LongestSenIndex, c.index);
        EXPECT_EQ(result.LongestSenCaretCount, c.count);
    }
}
