/*
 * These tests cover the records helpers that split text at a separator character. separatedField
 * counts fields from 0, the first being the text before the first separator. terminatedField
 * counts fields from 1, each ended by a separator. The replace functions rewrite one field, leave
 * the rest and keep the number of separators. The found flag tells a missing field from an empty
 * one.
 */
#include "core/records.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

using namespace records;

TEST(NthSeparator, FindsEachSeparatorInTurn)
{
    // nthSeparator counts from 1 and gives the index of that separator. In "a#b#c" the separators
    // are at 1 and 3; a third one, or k 0, gives -1.
    EXPECT_EQ(nthSeparator(u"a#b#c", u'#', 1), 1);
    EXPECT_EQ(nthSeparator(u"a#b#c", u'#', 2), 3);
    EXPECT_EQ(nthSeparator(u"a#b#c", u'#', 3), -1);
    EXPECT_EQ(nthSeparator(u"##", u'#', 2), 1);
    EXPECT_EQ(nthSeparator(u"a#b", u'#', 0), -1);
    EXPECT_EQ(separatorCount(u"a#b##", u'#'), 3);
}

TEST(SeparatedField, FieldKLiesBetweenTheKthAndNextSeparator)
{
    // After a trailing separator, field 4 exists but is empty, while field 5 is missing. A
    // negative k is also missing.
    const struct { const char16_t *text; char16_t sep; int k; const char16_t *expected; bool found; } cases[] = {
        {u"E#C#0#0#", u'#', 0, u"E", true},
        {u"E#C#0#0#", u'#', 1, u"C", true},
        {u"E#C#0#0#", u'#', 3, u"0", true},
        {u"E#C#0#0#", u'#', 4, u"", true},    // after the last separator: empty
        {u"E#C#0#0#", u'#', 5, u"", false},   // beyond: missing
        {u"E#C#0#0#@#", u'#', 4, u"@", true},
        {u"no separator", u'#', 0, u"no separator", true},
        {u"no separator", u'#', 1, u"", false},
        {u"", u'#', 0, u"", true},
        {u"a##b", u'#', 1, u"", true},
        {u"a##b", u'#', 2, u"b", true},
        {u"^It$It$$$$$^ ^", u'^', 1, u"It$It$$$$$", true},
        {u"^It$It$$$$$^ ^", u'^', 2, u" ", true},
        {u"It$go$◆$$$$", u'$', 2, u"◆", true},
        {u"*a*b*", u'*', 2, u"b", true},
        {u"x$y", u'$', -1, u"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.text).toStdString() << " k=" << c.k);
        // found starts at the opposite of the expected value, so the check proves that the call
        // wrote it.
        bool found = !c.found;
        EXPECT_EQ(separatedField(c.text, QChar(c.sep), c.k, &found), QString::fromUtf16(c.expected));
        EXPECT_EQ(found, c.found);
    }
}

TEST(SeparatedField, RewriteKeepsEveryOtherField)
{
    const struct { const char16_t *text; int k; const char16_t *value; const char16_t *expected; bool found; } cases[] = {
        {u"E#C#0#0#", 1, u"中文", u"E#中文#0#0#", true},
        {u"E#C#0#0#", 0, u"F", u"F#C#0#0#", true},
        {u"E#C#0#0#", 4, u"x", u"E#C#0#0#x", true},
        {u"E#C#0#0#", 2, u"", u"E#C##0#", true},
        {u"E#C#0#0#", 3, u"1.25", u"E#C#0#1.25#", true},
        {u"E#C#0#0#", 6, u"x", u"E#C#0#0#", false},
        {u"E#C#0#0#@#", 3, u"9", u"E#C#0#9#@#", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.text).toStdString() << " k=" << c.k);
        bool found = !c.found;
        const QString result = replaceSeparatedField(c.text, u'#', c.k, c.value, &found);
        EXPECT_EQ(result, QString::fromUtf16(c.expected));
        EXPECT_EQ(found, c.found);
        // Every rewrite keeps the separator count, even with an empty value or a missing field.
        EXPECT_EQ(separatorCount(result, u'#'), separatorCount(c.text, u'#'));
    }
}

TEST(TerminatedField, FieldKEndsAtTheKthSeparator)
{
    // Six fields, each closed by "/". k 0 and k 7 are missing.
    const QString settings = QStringLiteral("12/3/2/0/0/1/");
    const struct { int k; const char16_t *expected; bool found; } cases[] = {
        {1, u"12", true}, {2, u"3", true}, {3, u"2", true}, {6, u"1", true},
        {7, u"", false}, {0, u"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.k);
        bool found = !c.found;
        EXPECT_EQ(terminatedField(settings, u'/', c.k, &found), QString::fromUtf16(c.expected));
        EXPECT_EQ(found, c.found);
    }

    bool found = false;
    EXPECT_EQ(terminatedField(u"/x/", u'/', 1, &found), u""); // a text beginning with "/"
    EXPECT_TRUE(found);
    EXPECT_EQ(terminatedField(u"a//b/", u'/', 2, &found), u"");
    EXPECT_TRUE(found);
    // Text after the last "/" is not closed, so it is no field.
    EXPECT_EQ(terminatedField(u"a/tail", u'/', 2, &found), u""); // after the last "/": no field
    EXPECT_FALSE(found);
    // The found pointer may be left out.
    EXPECT_EQ(terminatedField(u"Times New Roman/", u'/', 1), u"Times New Roman");
}

TEST(TerminatedField, RewriteKeepsEveryOtherField)
{
    bool found = false;
    EXPECT_EQ(replaceTerminatedField(u"12/3/2/", u'/', 2, u"7", &found), u"12/7/2/");
    EXPECT_TRUE(found);
    EXPECT_EQ(replaceTerminatedField(u"12/3/2/", u'/', 1, u"", &found), u"/3/2/");
    EXPECT_EQ(replaceTerminatedField(u"12/3/2/", u'/', 3, u"xyz", &found), u"12/3/xyz/");
    EXPECT_EQ(replaceTerminatedField(u"12/3/2/", u'/', 4, u"x", &found), u"12/3/2/");
    EXPECT_FALSE(found);
}
