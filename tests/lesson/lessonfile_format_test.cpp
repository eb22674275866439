/*
 * Checks LessonFile's star-framed text format: parse keeps only text lying between two '*'
 * characters, text() and join() write records back with a '*' before each and one at the end, and
 * sentences are addressed from 1.
 */
#include "lesson/lessonfile.h"
#include "lesson/sentencerecord.h"

#include "../core/qtprinters.h"

#include <gtest/gtest.h>

TEST(LessonFileFormat, SplitsStarFramedRecords)
{
    const struct { const char16_t *text; QStringList records; } cases[] = {
        {u"*", {}},
        {u"", {}},
        {u"**", {u""_qs}},
        {u"*a#b*", {u"a#b"_qs}},
        {u"*a*b*", {u"a"_qs, u"b"_qs}},
        {u"*a*b*\r\n", {u"a"_qs, u"b"_qs}},   // after the last "*": no sentence
        {u"junk*a*b*", {u"a"_qs, u"b"_qs}},   // before the first "*": no sentence
        {u"*a*b", {u"a"_qs}},                 // "b" is not closed
        {u"*句子#中文*", {u"句子#中文"_qs}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        // Both "*" and "" parse to zero records, while "**" gives one empty record.
        const LessonFile lesson = LessonFile::parse(c.text);
        EXPECT_EQ(lesson.records(), c.records);
        EXPECT_EQ(lesson.sentenceCount(), c.records.size());
    }
}

TEST(LessonFileFormat, JoinRoundTrips)
{
    const QString text = QStringLiteral(
        "*^It$It$$$$$^.^#它。#0.5#1.75#############*^Go$go$◆$$$$^!^#走！#2#3.1#注##1#####Tom#80#2###@#*");
    const LessonFile lesson = LessonFile::parse(text);
    ASSERT_EQ(lesson.sentenceCount(), 2);
    EXPECT_EQ(lesson.text(), text);
    EXPECT_EQ(LessonFile().text(), u"*");
    // An empty last record still gets its closing star, so the text ends in two stars.
    EXPECT_EQ(LessonFile::join({u"a"_qs, u""_qs}), u"*a**");
}

TEST(LessonFileFormat, SentencesAreCountedFromOne)
{
    LessonFile lesson = LessonFile::parse(u"*");
    lesson.append(SentenceRecord::newRecord(u"^A$a$$$$$^", u"甲").text());
    lesson.append(SentenceRecord::newRecord(u"^B$b$$$$$^", u"乙").text());
    // newRecord fills each record out to its full field count, with both times set to 0.
    EXPECT_EQ(lesson.text(), u"*^A$a$$$$$^#甲#0#0#############*^B$b$$$$$^#乙#0#0#############*");
    EXPECT_EQ(SentenceRecord(lesson.sentence(2)).chinese(), u"乙");
    // Index 0 and indexes past the count read as empty, and setSentence refuses them by returning
    // false without changing the records.
    EXPECT_EQ(lesson.sentence(0), u"");
    EXPECT_EQ(lesson.sentence(3), u"");
    EXPECT_TRUE(lesson.setSentence(1, u"x"_qs));
    EXPECT_FALSE(lesson.setSentence(3, u"y"_qs));
    EXPECT_FALSE(lesson.setSentence(0, u"y"_qs));
    EXPECT_EQ(lesson.records(), QStringList({u"x"_qs, lesson.sentence(2)}));
}
