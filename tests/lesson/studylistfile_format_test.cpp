/*
 * Checks StudyListFile, a text of "*"-separated entries where each entry is a title followed by
 * ten "#"-separated fields. Entries are looked up by their whole title, fields are numbered 1 to
 * 10 (share studied, average study count, first study date, the "$" review mark, ordering and
 * dictation passes among them), and writes rewrite only the matched entry.
 */
#include "lesson/studylistfile.h"

#include "../core/qtprinters.h"

#include <gtest/gtest.h>

namespace {

// "Lesson 1" is part of "Lesson 11" and of "My Lesson 1".
const QString listText = QStringLiteral(
    "*My Lesson 1#50#2#2026-12-01##1#####"
    "*Lesson 11#10#1#2026-12-02######"
    "*Lesson 1#33.3333333333333#2.3#2026-12-03#$#2#3####"
    "*");

} // namespace

TEST(StudyListFormat, NewEntryIsTitleAndTenSeparators)
{
    EXPECT_EQ(StudyListFile::newEntry(u"第1课"), u"第1课##########");
    StudyListFile list;
    list.appendEntry(u"第1课");
    // The list is written with "*" before and after each entry.
    EXPECT_EQ(list.text(), u"*第1课##########*");
    list.appendEntry(u"第2课");
    // Appending a title that is already listed leaves the text unchanged.
    list.appendEntry(u"第1课"); // already there
    EXPECT_EQ(list.text(), u"*第1课##########*第2课##########*");
    for (int k = 1; k <= 10; ++k) {
        bool found = false;
        EXPECT_EQ(list.field(u"第2课", k, &found), u"");
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(list.titles(), QStringList({u"第1课"_qs, u"第2课"_qs}));
}

TEST(StudyListFormat, FindsTheEntryByItsWholeTitle)
{
    // listText puts "Lesson 1" inside two other titles, so a substring match would return the
    // wrong entry.
    const StudyListFile list(listText);
    const struct { const char16_t *title; const char16_t *share; const char16_t *date; } cases[] = {
        {u"Lesson 1", u"33.3333333333333", u"2026-12-03"},
        {u"Lesson 11", u"10", u"2026-12-02"},
        {u"My Lesson 1", u"50", u"2026-12-01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.title).toStdString());
        EXPECT_EQ(list.field(c.title, StudyListFile::StudiedShare), QString::fromUtf16(c.share));
        EXPECT_EQ(list.field(c.title, StudyListFile::FirstStudyDate), QString::fromUtf16(c.date));
    }
    EXPECT_EQ(list.field(u"Lesson 1", StudyListFile::AverageStudyCount), u"2.3");
    EXPECT_EQ(list.field(u"Lesson 1", StudyListFile::OrderingPasses), u"2");
    EXPECT_EQ(list.field(u"Lesson 1", StudyListFile::DictationPasses), u"3");
    EXPECT_TRUE(list.hasReviewMark(u"Lesson 1"));
    EXPECT_FALSE(list.hasReviewMark(u"Lesson 11"));

    // Prefixes, suffixes, the empty title and an absent title all report not found with an empty
    // value.
    for (const char16_t *missing : {u"Lesson", u"esson 1", u"", u"Lesson 2"}) {
        bool found = true;
        EXPECT_EQ(list.field(missing, 1, &found), u"") << QString::fromUtf16(missing).toStdString();
        EXPECT_FALSE(found);
    }
}

TEST(StudyListFormat, RewritesOnlyThatEntry)
{
    StudyListFile list(listText);
    ASSERT_TRUE(list.setField(u"Lesson 1", StudyListFile::OrderingPasses, u"3"));
    // Only the one field of the matched entry changes; every other character of the text stays.
    EXPECT_EQ(list.text(), QString(listText).replace(u"$#2#3####"_qs, u"$#3#3####"_qs));
    ASSERT_TRUE(list.setField(u"My Lesson 1", StudyListFile::StudiedShare, u"100"));
    EXPECT_EQ(list.field(u"My Lesson 1", 1), u"100");
    EXPECT_EQ(list.field(u"Lesson 1", 1), u"33.3333333333333");
    EXPECT_EQ(list.field(u"Lesson 11", 1), u"10");
    EXPECT_EQ(list.titles(), QStringList({u"My Lesson 1"_qs, u"Lesson 11"_qs, u"Lesson 1"_qs}));

    EXPECT_FALSE(list.setField(u"Lesson 2", 1, u"x"));
    // Field numbers outside 1 to 10 are refused.
    EXPECT_FALSE(list.setField(u"Lesson 1", 0, u"x"));
    EXPECT_FALSE(list.setField(u"Lesson 1", 11, u"x"));
}

TEST(StudyListFormat, ShortEntryIsBroughtUpToTenFields)
{
    StudyListFile list(QStringLiteral("*A#50#2*B##########*"));
    bool found = true;
    list.field(u"A", 5, &found);
    EXPECT_FALSE(found);
    ASSERT_TRUE(list.setField(u"A", StudyListFile::OrderingPasses, u"1"));
    // Writing field 5 of an entry with two fields pads it to ten fields first; reading field 5
    // beforehand reports it absent.
    EXPECT_EQ(list.text(), u"*A#50#2###1#####*B##########*");
}

TEST(StudyListFormat, FirstEntryWithoutLeadingStarAndUnclosedLastEntry)
{
    // The first entry may lack its leading "*" and the last its closing one; both are still read.
    const StudyListFile list(QStringLiteral("A#1##########*B#2########"));
    EXPECT_EQ(list.field(u"A", 1), u"1");
    EXPECT_EQ(list.field(u"B", 1), u"2");
    StudyListFile appended(QStringLiteral("*A##########"));
    appended.appendEntry(u"B");
    // Appending after an unclosed last entry closes it before the new entry.
    EXPECT_EQ(appended.text(), u"*A##########*B##########*");
}

TEST(StudyListFormat, ReviewMarksAreRemovedFromTheWholeText)
{
    StudyListFile list(listText);
    list.removeReviewMarks();
    EXPECT_FALSE(list.text().contains(u'$'));
    // Only the "$" characters go; the emptied field keeps its place, so field 5 still reads "2".
    EXPECT_EQ(list.field(u"Lesson 1", StudyListFile::ReviewMark), u"");
    EXPECT_EQ(list.field(u"Lesson 1", StudyListFile::OrderingPasses), u"2");
}
