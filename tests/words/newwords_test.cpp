// New-word marks on records: one token's mark, the list's rows, the selector's items and
// the writing of its ticks, and the cutting of phrase tokens.

#include "words/newwords.h"
#include "words/wordlists.h"

#include <gtest/gtest.h>

using namespace newwords;

namespace {

std::string s(const QString &t) { return t.toStdString(); }

// A record of tokens "text|form" or "text|form|◆" and raw pieces (no "|").
QString record(std::initializer_list<const char *> pieces, const QString &tail = QStringLiteral("#中文#1#2#############"))
{
    // Builds a whole record: the pieces sit between "^" marks, each token written as
    // "text$form$mark$$$$", and the tail follows. record({"a|a", "."}) gives "^a$a$$$$$^.^" plus
    // the tail.
    QString r = QStringLiteral("^");
    for (const char *p : pieces) {
        const QStringList f = QString::fromUtf8(p).split(u'|');
        if (f.size() == 1)
            r += f[0];
        else
            r += f[0] + u'$' + f[1] + u'$' + (f.size() > 2 ? f[2] : QString()) + QStringLiteral("$$$$");
        r += u'^';
    }
    return r + tail;
}

// Piece numbers count from 1, as the "^" sections do after the leading one. The result is the
// index just past the token's opening, or 0 when that piece is no token.
qsizetype startOf(const QString &rec, int piece)
{
    for (const TokenAt &t : tokens(rec))
        if (t.piece == piece)
            return t.open + 1;
    return 0;
}

} // namespace

TEST(NewWordMark, MarkGoesBehindTheSecondDollarAndToggledTwiceIsTheSameRecord)
{
    const QString rec = record({"Apple|apple", " ", "Apple|apple", "."});
    // Piece 3 is the second "Apple": only its third field gets "◆", and the first occurrence stays
    // plain.
    const auto marked = setMark(rec, startOf(rec, 3), true);
    ASSERT_TRUE(marked);
    EXPECT_EQ(s(*marked), s(record({"Apple|apple", " ", "Apple|apple|◆", "."})));
    // The other occurrence keeps its state; marking again changes nothing.
    EXPECT_FALSE(setMark(*marked, startOf(*marked, 3), true));
    const auto cleared = setMark(*marked, startOf(*marked, 3), false);
    ASSERT_TRUE(cleared);
    // Clearing the mark gives back the exact starting record.
    EXPECT_EQ(s(*cleared), s(rec));
}

TEST(NewWordMark, OnlyALetterTokenWithAFormChanges)
{
    struct Case
    {
        const char *piece;
        bool changes;
    } cases[] = {{"word|word", true}, {"Word|word", true}, {"3rd|third", false}, {"word|", false}, {",|,", false}};
    // A text starting with a digit, an empty form and a punctuation token are all left unchanged.
    for (const Case &c : cases) {
        const QString rec = record({c.piece, "."});
        EXPECT_EQ(setMark(rec, startOf(rec, 1), true).has_value(), c.changes) << c.piece;
    }
    // No token opens there (a raw piece, a position beyond the field).
    const QString rec = record({"word|word", " ", "go|go"});
    // An offset of 9 into the first token "word$word$$$$$" lands inside it, not at an opening.
    EXPECT_FALSE(setMark(rec, startOf(rec, 1) + 9, true));
    EXPECT_FALSE(setMark(rec, rec.size() + 1, true));
}

TEST(NewWordList, OneRowPerMarkedTokenInTextOrderWithTheFirstTokensForm)
{
    const QStringList lesson{record({"Look|look", " ", "after|after|◆", " ", "it|it|◆"}),
                             record({"looks|look|◆", " ", "after|after|◆"}),
                             record({"Looks|looks", "!"})};
    // Rows follow sentence order and then piece order: sentence 1 gives "after" and "it", sentence
    // 2 gives "look" and "after", and the third record marks nothing.
    const QList<ListWord> rows = listWords(lesson);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(s(rows[0].form), "after");
    EXPECT_EQ(rows[0].sentence, 1);
    EXPECT_EQ(s(rows[1].form), "it");
    EXPECT_EQ(s(rows[2].form), "look");
    // Row sentence numbers count from 1; "look" comes from sentence 2.
    EXPECT_EQ(rows[2].sentence, 2);
    EXPECT_EQ(s(rows[3].form), "after"); // no removal of duplicates
    EXPECT_TRUE(listWords({record({"a|a", "."})}).isEmpty());
}

TEST(NewWordList, TheMarkedPlaceIsTheFirstSentenceMarkingTheFormAndItsFirstTokenOfIt)
{
    const QStringList lesson{record({"Run|run", " ", "fast|fast"}),
                             record({"run|run", " ", "Run|run|◆"}), record({"run|run|◆"})};
    // Sentence 2 is the first one with a marked "run". Its place is piece 1, even though the
    // marked token there is piece 3.
    const WordPlace p = markedPlace(lesson, QStringLiteral("run"));
    EXPECT_EQ(p.sentence, 2);
    EXPECT_EQ(s(p.text), "run");
    EXPECT_EQ(p.piece, 1);
    EXPECT_EQ(markedPlace(lesson, QStringLiteral("fast")).sentence, 0); // nowhere marked
    EXPECT_EQ(markedPlace(lesson, QStringLiteral("Run")).sentence, 0);  // case counts
}

namespace {

// Small lists: "the" is level 5, "apple" level 3 and "zeal" level 1; "the" and "apple" are in sort
// 1 and "zeal" in sort 7. index() runs after all lists are filled.
WordLists lists()
{
    WordLists l;
    l.WordLevel5 = QStringLiteral("$the$");
    l.WordLevel3 = QStringLiteral("$apple$");
    l.WordLevel1 = QStringLiteral("$zeal$");
    l.WordSort1 = QStringLiteral("$the$$apple$");
    l.WordSort7 = QStringLiteral("$zeal$");
    l.index();
    return l;
}

// Checked items get " x", so a whole list compares as one string list.
QStringList texts(const QList<SelectorItem> &items)
{
    QStringList t;
    for (const SelectorItem &i : items)
        t << i.text() + (i.checked ? QStringLiteral(" x") : QString());
    return t;
}

} // namespace

TEST(NewWordSelector, ItemsAreDistinctFormsGroupedBySortWithTheirChecks)
{
    const QStringList lesson{record({"The|the", " ", "apple|apple|◆", " ", "Zeal|zeal", " ", "blob|blob"}),
                             record({"the|the", " ", "Apple|Apple", " ", "apple|apple", " ", "n|"})};
    // Forms are told apart by case, so "apple" and "Apple" are two items. Only "apple" is checked,
    // from its mark, and the empty form "n|" gives no item. Groups run from one star up to five,
    // and unlisted words come last.
    EXPECT_EQ(texts(selectorItems(lesson, lists(), SelectorSort::Frequency)),
              (QStringList{"[一星级]zeal", "[三星级]apple x", "[三星级]Apple", "[五星级]the", "[其他]blob"}));
    // By exam list, sort 7 shows as [GRE] and sort 1 as [初中].
    EXPECT_EQ(texts(selectorItems(lesson, lists(), SelectorSort::ExamList)),
              (QStringList{"[GRE]zeal", "[初中]apple x", "[初中]Apple", "[初中]the", "[其他]blob"}));
    // A record with no "^" pieces gives no items.
    EXPECT_TRUE(selectorItems({QStringLiteral("no tokens#x#")}, lists(), SelectorSort::Frequency).isEmpty());
}

TEST(NewWordSelector, TicksMarkTheFirstPlainTokenAndUnticksClearEveryMark)
{
    const QStringList lesson{record({"a|a|◆", " ", "b|b"}), record({"a|a", " ", "b|b|◆", " ", "c|c"})};
    // Items are (text, form, checked); the last one ticks an empty form.
    QList<SelectorItem> items{{"", "a", true}, {"", "b", false}, {"", "c", true}, {"", "", true}};
    const QStringList out = applySelection(lesson, items);
    // In record 1, "a" stays marked and "b" stays plain. In record 2, ticked "a" gets a mark,
    // unticked "b" loses its mark, and ticked "c" gets one.
    EXPECT_EQ(s(out[0]), s(record({"a|a|◆", " ", "b|b"})));
    EXPECT_EQ(s(out[1]), s(record({"a|a|◆", " ", "b|b", " ", "c|c|◆"})));
    // Only when none is marked yet (the key view's shown text).
    const QStringList once = applySelection(lesson, items, true);
    // Passing true leaves "a" plain in record 2, since "a" is already marked in record 1, while
    // "c", marked nowhere, still gets its mark.
    EXPECT_EQ(s(once[1]), s(record({"a|a", " ", "b|b", " ", "c|c|◆"})));
    // An empty form marks nothing, however the tokens end.
    const QStringList empty{record({"x|", " ", "y|y"})};
    EXPECT_EQ(applySelection(empty, {{"", "", true}}), empty);
    // A form is a whole token's form, not a tail of another's.
    const QStringList tail{record({"ba|ba", " ", "a|a"})};
    EXPECT_EQ(s(applySelection(tail, {{"", "a", true}})[0]), s(record({"ba|ba", " ", "a|a|◆"})));
}

TEST(PhraseSplit, PartsAreCutAtTheFirstTwoSeparatorsAHyphenWinning)
{
    struct Case
    {
        const char *text;
        QStringList parts;
    } cases[] = {{"look after", {"look", "after"}},
                 {"well-known people", {"well", "known people"}},
                 {"a b c d", {"a", "b", "c d"}},
                 {"word", {}}};
    // A hyphen takes the cut when present: "well-known people" gives two parts. With spaces alone,
    // at most three parts come out and the last keeps the rest, as in "a b c d".
    for (const Case &c : cases)
        EXPECT_EQ(phraseParts(QString::fromUtf8(c.text)).parts, c.parts) << c.text;
}

TEST(PhraseSplit, EveryTokenOfThePhraseBecomesPlainPartTokens)
{
    const std::array<QString, 3> forms{"look", "after", ""};
    const QString rec = record({"looked after|look after|◆", " ", "it|it", " ", "looked after|look after"});
    // Both tokens of the phrase are cut, marked or not, and the mark does not pass to the parts.
    const auto out = splitPhrase(rec, QStringLiteral("looked after"), QStringLiteral("look after"), forms);
    ASSERT_TRUE(out);
    EXPECT_EQ(s(*out), s(record({"looked|look", " ", "after|after", " ", "it|it", " ", "looked|look", " ", "after|after"})));
    // A part the card has no row for takes its own text as form; three parts at most.
    const QString abc = record({"a b c d|a b c d"});
    EXPECT_EQ(s(*splitPhrase(abc, "a b c d", "a b c d", {"a", "", ""})),
              s(record({"a|a", " ", "b|b", " ", "c d|c d"})));
    // Nothing to split: no separator, another form, an empty part.
    EXPECT_FALSE(splitPhrase(record({"word|word"}), "word", "word", forms));
    EXPECT_FALSE(splitPhrase(rec, "looked after", "looks after", forms));
    // "-x" would leave an empty first part, so nothing is split.
    EXPECT_FALSE(splitPhrase(record({"-x|-x"}), "-x", "-x", forms));
}
