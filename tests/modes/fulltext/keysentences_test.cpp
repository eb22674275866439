/*
 * Tests KeySentenceView, which picks the records ending in "@#" out of a lesson, maps shown
 * positions back to lesson positions, and writes edits into a kept copy of the whole lesson. It
 * also tests the "*"-joined lesson text and copyText's clipboard blocks.
 */
#include "modes/fulltext/keysentences.h"

#include <gtest/gtest.h>

using namespace fulltext;

TEST(KeySentenceView, keepsAnExactMapAndTheWholeLesson)
{
    // Two sentences with the same times: a search by times would confuse them.
    const QStringList whole{"^A^#a#1#2#############", "^B^#b#1#2#############@#",
                            "^C^#c#3#4#############", "^D^#d#1#2#############@#"};
    auto view = KeySentenceView::build(whole);
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->shownCount(), 2);
    // sourceOf is 1-based on both sides. A shown index with no source gives 0.
    EXPECT_EQ(view->sourceOf(1), 2);
    EXPECT_EQ(view->sourceOf(2), 4);
    EXPECT_EQ(view->sourceOf(3), 0);
    // The key records are joined with "*", which also opens and closes the text.
    EXPECT_EQ(view->PointSenText(), "*" + whole[1] + "*" + whole[3] + "*");

    // copyBack writes through the map, so record 4 changes and not record 2, which has equal
    // times. Index 0 is refused.
    EXPECT_TRUE(view->copyBack(2, "^D^#d#1#2#####5########@#"));
    EXPECT_FALSE(view->copyBack(0, "x"));
    QStringList expected = whole;
    expected[3] = "^D^#d#1#2#####5########@#";
    EXPECT_EQ(view->wholeLesson(), expected);
    EXPECT_EQ(KeySentenceView::lessonRecords(view->wholeLessonText()), expected);
}

TEST(KeySentenceView, lessonsWithoutKeySentences)
{
    EXPECT_FALSE(KeySentenceView::build({"^A^#a#1#2#"}).has_value());
    // "@" somewhere but no record ending in "@#": a view of no sentence.
    auto view = KeySentenceView::build({"^A^#a@b#1#2#"});
    ASSERT_TRUE(view.has_value());
    EXPECT_EQ(view->shownCount(), 0);
    EXPECT_EQ(view->PointSenText(), "*");
    EXPECT_EQ(view->wholeLessonText(), "*^A^#a@b#1#2#*");
}

TEST(KeySentenceView, lessonTextRoundTrip)
{
    // "**" keeps an empty record between its stars, and "*" alone is an empty list.
    EXPECT_EQ(KeySentenceView::lessonRecords("*a*b**c*"), (QStringList{"a", "b", "", "c"}));
    EXPECT_EQ(KeySentenceView::lessonText({}), "*");
    EXPECT_TRUE(KeySentenceView::lessonRecords("*").isEmpty());
}

TEST(CopyText, blocksByNumbersAndChinese)
{
    const QList<CopySentence> s{{"01.", "Hello.", "你好"}, {"02.", "Bye.", "再见"}};
    // Each sentence ends with an empty CRLF line, and the number is glued to the English. With
    // Chinese off, the Chinese line is dropped, and an empty list gives an empty string.
    EXPECT_EQ(copyText(s, true, true),
              QStringLiteral("01.Hello.\r\n你好\r\n\r\n02.Bye.\r\n再见\r\n\r\n"));
    EXPECT_EQ(copyText(s, false, true), QStringLiteral("Hello.\r\n你好\r\n\r\nBye.\r\n再见\r\n\r\n"));
    EXPECT_EQ(copyText(s, true, false), QStringLiteral("01.Hello.\r\n\r\n02.Bye.\r\n\r\n"));
    EXPECT_EQ(copyText(s, false, false), QStringLiteral("Hello.\r\n\r\nBye.\r\n\r\n"));
    EXPECT_EQ(copyText({}, true, true), QString());
}
