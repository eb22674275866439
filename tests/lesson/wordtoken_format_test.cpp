/*
 * Checks how English text is stored in field 0 of a sentence record: pieces between "^"
 * characters, where a word piece is a WordToken of "$"-separated subfields (word, form, then a "◆"
 * new-word mark) and blanks or punctuation are plain pieces. GetWordToken numbers pieces from 1
 * and reports a word piece's position, and markNewWord and unmarkNewWord edit the mark at such a
 * position.
 */
#include "lesson/wordtoken.h"

#include "../core/qtprinters.h"

#include <gtest/gtest.h>

namespace {

const QString record = QStringLiteral("^It$It$$$$$^ ^is$is$$$$$^ ^going$go$◆$$$$^.^#它要来了。#0#0#############");

} // namespace

TEST(WordTokenFormat, TextFormsOfNewAndMarkedTokens)
{
    // The marked form puts "◆" into the third subfield; both forms have six "$".
    EXPECT_EQ(WordToken(u"going"_qs, u"go"_qs).text(), u"going$go$$$$$");
    EXPECT_EQ(WordToken(u"going"_qs, u"go"_qs, true).text(), u"going$go$◆$$$$");
    EXPECT_EQ(WordToken(u"look after"_qs, u"look after"_qs).text(), u"look after$look after$$$$$");
}

TEST(WordTokenFormat, FromPieceReadsTheSubfields)
{
    const auto token = WordToken::fromPiece(u"going$go$◆$$$$");
    ASSERT_TRUE(token);
    EXPECT_EQ(token->word(), u"going");
    EXPECT_EQ(token->form(), u"go");
    EXPECT_TRUE(token->isMarked());
    EXPECT_EQ(token->text(), u"going$go$◆$$$$");

    // Pieces without "$" are not tokens; "It$" is one, with an empty form and no mark.
    EXPECT_FALSE(WordToken::fromPiece(u" "));
    EXPECT_FALSE(WordToken::fromPiece(u"."));
    const auto truncated = WordToken::fromPiece(u"It$");
    ASSERT_TRUE(truncated);
    EXPECT_EQ(truncated->form(), u"");
    EXPECT_FALSE(truncated->isMarked());
}

TEST(Pieces, SplitsFieldZeroOnly)
{
    EXPECT_EQ(lesson::pieces(record),
              QStringList({u"It$It$$$$$"_qs, u" "_qs, u"is$is$$$$$"_qs, u" "_qs,
                           u"going$go$◆$$$$"_qs, u"."_qs}));
    // An unclosed last piece is dropped, and carets outside field 0 produce nothing.
    EXPECT_EQ(lesson::pieces(u"^a^b"), QStringList({u"a"_qs})); // "b" is not closed
    EXPECT_TRUE(lesson::pieces(u"").isEmpty());
    EXPECT_TRUE(lesson::pieces(u"plain#x^y^").isEmpty());
}

TEST(GetWordToken, ReadsThePieceAndItsPosition)
{
    // Blanks and the full stop count in the numbering but are not found; piece 3 starts at 14
    // because "^It$It$$$$$^ ^" takes indices 0 to 13.
    const struct { qsizetype number; bool found; qsizetype start; const char16_t *form; const char16_t *bmf; } cases[] = {
        {1, true, 1, u"It", u""},
        {3, true, 14, u"is", u""},
        {5, true, 27, u"go", u"◆"},
        {2, false, 0, u"", u""},   // the blank between words
        {6, false, 0, u"", u""},   // the full stop
        {7, false, 0, u"", u""},   // the last "^" closes nothing
        {8, false, 0, u"", u""},   // past the end
        {1000, false, 0, u"", u""},
        {0, false, 0, u"", u""},
        {-1, false, 0, u"", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const lesson::WordTokenResult result = lesson::GetWordToken(record, c.number);
        EXPECT_EQ(result.found, c.found);
        EXPECT_EQ(result.TokenStart, c.start);
        EXPECT_EQ(result.TokenForm, QString::fromUtf16(c.form));
        EXPECT_EQ(result.bmf, QString::fromUtf16(c.bmf));
        if (c.found) {
            // TokenStart is 0-based and one past the piece's opening "^".
            EXPECT_EQ(record[result.TokenStart - 1], u'^');
        }
    }
}

TEST(GetWordToken, StaysWithinDamagedRecords)
{
    for (const QString &damaged : {u""_qs, u"#"_qs, u"^"_qs, u"^abc"_qs, u"no carets#x"_qs,
                                   u"^a$b^#^c$d$$$$$^"_qs, u"^$^"_qs}) {
        SCOPED_TRACE(damaged.toStdString());
        for (qsizetype k = 0; k < 5; ++k) {
            const lesson::WordTokenResult result = lesson::GetWordToken(damaged, k);
            // Whatever the input, TokenStart never lies past the end of the text.
            EXPECT_LE(result.TokenStart, damaged.size());
        }
    }
    // A "^" in another field is no piece.
    EXPECT_FALSE(lesson::GetWordToken(u"^a$b^#^c$d$$$$$^", 2).found);
    const auto empty = lesson::GetWordToken(u"^$^", 1);
    EXPECT_TRUE(empty.found);
    EXPECT_EQ(empty.TokenForm, u"");
}

TEST(NewWordMark, MarkThenUnmarkRestoresTheRecord)
{
    const QString plain = QStringLiteral("^It$It$$$$$^ ^is$is$$$$$^.^#C#0#0#############");
    const qsizetype start = lesson::GetWordToken(plain, 3).TokenStart;
    // Piece 3 ("is") begins at index 14 in this record as well.
    ASSERT_EQ(start, 14);

    bool changed = false;
    const QString marked = lesson::markNewWord(plain, start, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(marked, u"^It$It$$$$$^ ^is$is$◆$$$$^.^#C#0#0#############");
    EXPECT_EQ(lesson::GetWordToken(marked, 3).bmf, u"◆");
    // newWordCount counts the marked tokens: one after this single mark.
    EXPECT_EQ(lesson::newWordCount(marked), 1);

    // Marking an already marked token returns the text unchanged and reports no change.
    EXPECT_EQ(lesson::markNewWord(marked, start, &changed), marked); // already marked
    EXPECT_FALSE(changed);

    const QString unmarked = lesson::unmarkNewWord(marked, start, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(unmarked, plain);

    EXPECT_EQ(lesson::unmarkNewWord(plain, start, &changed), plain); // nothing to remove
    EXPECT_FALSE(changed);
}

TEST(NewWordMark, RefusesPositionsThatAreNoToken)
{
    const QString plain = QStringLiteral("^It$It$$$$$^ ^x^#C#");
    // Only the exact start of a word token in field 0 is accepted: 0 is the "^", 2 lies inside
    // "It", 12 is the blank, 14 starts "x" which has no "$", 17 is in field 1, and 100 and -3 are
    // out of range.
    for (qsizetype position : {qsizetype(0), qsizetype(2), qsizetype(12), qsizetype(14),
                               qsizetype(17), qsizetype(100), qsizetype(-3)}) {
        SCOPED_TRACE(position);
        bool changed = true;
        EXPECT_EQ(lesson::markNewWord(plain, position, &changed), plain);
        EXPECT_FALSE(changed);
        EXPECT_EQ(lesson::unmarkNewWord(plain, position, &changed), plain);
        EXPECT_FALSE(changed);
    }
}
