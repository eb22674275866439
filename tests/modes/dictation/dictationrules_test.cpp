/*
 * Checks the pure rules of the dictation namespace by calling each function with fixed inputs and
 * comparing return values, so no state is shared between tests. They cover the penalty bands by
 * number of blanks, the position of the first wrong letter, which words must be written, how a
 * lesson entry in a results text is marked done, how a sentence record is marked passed, the
 * prompt texts and the offset of the progress bar.
 */
#include "modes/dictation/dictationrules.h"

#include "lesson/sentencerecord.h"

#include <gtest/gtest.h>

using namespace dictation;

// Each band edge is tested on both sides (5 and 6, 10 and 11 blanks), so moving a threshold by one
// breaks a case: up to 5 blanks charges 10 and 70, 6 to 10 charges 5 and 50, above 10 charges 3
// and 30.
TEST(DictationRules, TheChargesFollowTheWordsToWrite)
{
    struct Case
    {
        int blanks, wrong, english;
    };
    for (const Case c : {Case{0, 10, 70}, Case{5, 10, 70}, Case{6, 5, 50}, Case{10, 5, 50}, Case{11, 3, 30}}) {
        EXPECT_EQ(wrongWordPenalty(c.blanks), c.wrong) << c.blanks;
        EXPECT_EQ(showEnglishPenalty(c.blanks), c.english) << c.blanks;
    }
}

TEST(DictationRules, TheFirstWrongLetterIsFoundWithoutRegardToCase)
{
    struct Case
    {
        const char *typed, *form;
        int position;
    };
    // Positions are 1-based: "hellp" against "hello" first differs at 5. A difference only in
    // case, or an extra trailing letter, gives 6, one past the five-letter form. An empty typed
    // word or an empty form gives 1.
    for (const Case c : {Case{"hellp", "hello", 5}, Case{"HELLO", "hello", 6}, Case{"see", "saw", 2},
                         Case{"helloo", "hello", 6}, Case{"", "hello", 1}, Case{"go", "", 1}}) {
        EXPECT_EQ(firstWrongPosition(QString::fromLatin1(c.typed), QString::fromLatin1(c.form)), c.position)
            << c.typed << " / " << c.form;
    }
}

TEST(DictationRules, OnlyWordsThatBeginWithALetterAreWritten)
{
    for (const char *word : {"hello", "World", "z"})
        EXPECT_TRUE(isWritable(QString::fromLatin1(word))) << word;
    // Only plain ASCII letters count as a first letter: a digit, a space, a quote, an apostrophe,
    // an accented letter and the empty string are all refused.
    for (const QString word : {QStringLiteral("2020"), QStringLiteral(" "), QStringLiteral("\"Fine"), QString(),
                               QStringLiteral("éte"), QStringLiteral("'em")})
        EXPECT_FALSE(isWritable(word)) << word.toStdString();
}

TEST(DictationRules, OnlyTheEntryOfExactlyTheTitleIsMarkedDone)
{
    struct Case
    {
        QString results, title;
        std::optional<QString> marked;
    };
    // Entries sit between '^' separators, each led by an open or a filled star. "Lesson 1" is a
    // prefix of "Lesson 10" and "Lesson 11" and a suffix of "My Lesson 1", so only an entry
    // matching the whole title may change.
    const QString ten = QStringLiteral("^☆Lesson 1^☆Lesson 10^☆Lesson 11^☆My Lesson 1^");
    // std::nullopt means there is nothing to rewrite, so callers can skip saving.
    const Case cases[] = {
        {ten, QStringLiteral("Lesson 1"), QStringLiteral("^★Lesson 1^☆Lesson 10^☆Lesson 11^☆My Lesson 1^")},
        {ten, QStringLiteral("Lesson 10"), QStringLiteral("^☆Lesson 1^★Lesson 10^☆Lesson 11^☆My Lesson 1^")},
        // Done before: nothing left to mark.
        {QStringLiteral("^★Lesson 1^☆Lesson 10^"), QStringLiteral("Lesson 1"), std::nullopt},
        // A results text without the lesson, or without separators around it.
        {QStringLiteral("^☆Lesson 2^"), QStringLiteral("Lesson 1"), std::nullopt},
        {QStringLiteral("☆Lesson 1"), QStringLiteral("Lesson 1"), std::nullopt},
        {QString(), QStringLiteral("Lesson 1"), std::nullopt},
        {ten, QString(), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(markLessonDone(c.results, c.title), c.marked) << c.results.toStdString() << " / "
                                                                << c.title.toStdString();
}

TEST(DictationRules, APassWritesTheNoteAndTheMarkAndKeepsEveryOtherField)
{
    // Fields are split on '#'. Comparing the '#' counts shows the rewrite replaces field contents
    // in place and never adds or drops a separator.
    const QString record = QStringLiteral("^Hi$hi$$$$$^.^#你好。#1.5#3.25#old note##x#######Tom#77#4#");
    const auto passed = passedRecord(record, QStringLiteral("new"));
    ASSERT_TRUE(passed);
    const SentenceRecord r(*passed);
    EXPECT_EQ(r.annotation(), QStringLiteral("new"));
    EXPECT_EQ(r.field(SentenceRecord::Passed), QStringLiteral("1"));
    EXPECT_EQ(passed->count(u'#'), record.count(u'#'));
    // These indices skip only the fields that passedRecord writes.
    for (int k : {0, 1, 2, 3, 6, 11, 12, 13})
        EXPECT_EQ(r.field(k), SentenceRecord(record).field(k)) << k;
    // A record too short for field 5 is not passed at all.
    EXPECT_FALSE(passedRecord(QStringLiteral("^Hi$hi$$$$$^#你好#1#2#"), QString()));
    // The unchanged record lacks the passed mark, so two of the three entries count.
    EXPECT_EQ(passedCount({*passed, record, *passed}), 2);
}

TEST(DictationRules, TheMessagesNameTheInputUsedLastAndTheEndOfTheLesson)
{
    // The final flag only appends the W-key clause, as the next call shows against this one.
    EXPECT_EQ(completionMessage(2, true, lastSenAction(true), false),
              QStringLiteral("句子拼写完成，请按空格键进入下一句，或按F12键重做"));
    EXPECT_EQ(completionMessage(2, true, lastSenAction(true), true),
              QStringLiteral("句子拼写完成，请按空格键进入下一句，或按F12键重做，按W键重写错词"));
    EXPECT_EQ(completionMessage(1, false, lastSenAction(false), false),
              QStringLiteral("句子填写完成，当前句为最后一句，继续点击“填写”按钮将返回首句，点击“重置”按钮可以重做"));
    // Values 6 through 9 share one text, while 10 switches to the backslash-key prompt.
    EXPECT_EQ(completionMessage(9, true, QString(), false), completionMessage(6, true, QString(), false));
    EXPECT_EQ(completionMessage(10, true, QString(), false),
              QStringLiteral("句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子"));
    EXPECT_EQ(failMessage(QStringLiteral("79"), QStringLiteral("80")),
              QStringLiteral("您的本句得分为79分，低于设定的过关分数80分，您未能过关，请按空格键重做当前句子"));
    EXPECT_EQ(lastMessage(QStringLiteral("90"), lastSenAction(true)),
              QStringLiteral("您的本句得分为90分，您已完成本句听写，当前句为最后一句，按空格键可以进入下一课"));
}

TEST(DictationRules, AnEmptyListLeavesTheProgressBarEmpty)
{
    // The offset is -width * (1 - done / total): 3 of 9 gives -900 * 2/3 = -600. With a total of 0
    // the bar stays fully hidden instead of dividing by zero.
    EXPECT_DOUBLE_EQ(progressFillLeft(900, 900, 0, 0), -900);
    EXPECT_DOUBLE_EQ(progressFillLeft(900, 900, 3, 9), -600);
    EXPECT_DOUBLE_EQ(progressFillLeft(900, 900, 9, 9), 0);
}
