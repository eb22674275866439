/*
 * Tests the sentence lookups and hit tests behind the full-text and recall pages. The full-text
 * cases use a three-sentence lesson that built() turns into a model and then lays out with the
 * fixed-pitch measure, so every label has a box. locateSentence and underlineSentence also change
 * which underline lines are visible, and the tests read that state right after each call. The
 * recall cases need no model: they work on plain strings and caption lists.
 */
#include "modes/fulltext/fulltextinput.h"
#include "modes/fulltext/fulltextlayout.h"

#include "fixturelesson.h"

#include <gtest/gtest.h>

using namespace fulltext;

namespace {

// Layout runs after building because the hit tests read the label boxes that the layout sets; all
// sizes are in twips, the unit of pitchMeasure.
FullTextModel built(const QStringList &records)
{
    FullTextModel m;
    buildModel(m, records, BuildOptions{}, fixture::pitchMeasure());
    LayoutInput in;
    in.viewportWidth = 6000;
    in.recallContentWidth = 5700;
    layoutFullText(m, TextStyle::EnglishChinese, in, fixture::pitchMeasure(), records);
    return m;
}

// Labels: 1 Hello, 2 " ", 3 world, 4 ".", 5 marker | 6 "\"", 7 Yes, 8 marker | 9 "!", 10 marker
const QStringList lesson{fixture::record({"Hello", " ", "world", "."}, QStringLiteral("一")),
                         fixture::record({"\"", "Yes"}, QStringLiteral("二")),
                         fixture::record({"!"}, QStringLiteral("三"))};

} // namespace

TEST(FullTextInput, locateSentenceGivesMarkersAndNumber)
{
    FullTextModel m = built(lesson);
    struct Case
    {
        int p, E, S, f;
    };
    // Each case holds a label p, its sentence's end marker E, the previous end marker S (0 for the
    // first sentence) and the sentence number f; for example, label 6 lies after marker 5 and up
    // to marker 8, so it belongs to sentence 2.
    for (const Case &c : QList<Case>{{1, 5, 0, 1}, {4, 5, 0, 1}, {7, 8, 5, 2}, {6, 8, 5, 2}, {9, 10, 8, 3}}) {
        const SentenceSpan s = locateSentence(m, c.p);
        EXPECT_EQ(s.E, c.E) << c.p;
        EXPECT_EQ(s.S, c.S) << c.p;
        EXPECT_EQ(s.f, c.f) << c.p;
    }
    // Locating label 7 shows only the underlines from marker 5 through marker 8, the span of
    // sentence 2.
    locateSentence(m, 7);
    for (int j = 1; j <= m.AllWordCount; ++j)
        EXPECT_EQ(m.AllWordLine[j].visible, j >= 5 && j <= 8) << j;
}

TEST(FullTextInput, wordPickForALookup)
{
    FullTextModel m = built(lesson);
    struct Case
    {
        int p, pick;
        const char *why;
    };
    const QList<Case> cases{
        {3, 3, "a word is its own pick"},
        {2, 1, "a blank mid-sentence takes the word before"},
        {4, 3, "punctuation at the end takes the word before"},
        {6, 7, "the first label of a sentence takes the one after"},
        {9, 0, "a sentence whose only piece is no word looks nothing up"},
        {0, 0, "no label"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wordPick(m, c.p), c.pick) << c.why;
}

TEST(FullTextInput, underlineSentenceLeavesSenLabelStart)
{
    FullTextModel m = built(lesson);
    EXPECT_EQ(underlineSentence(m, 1), 0);
    EXPECT_TRUE(m.AllWordLine[1].visible);
    EXPECT_TRUE(m.AllWordLine[4].visible);
    EXPECT_FALSE(m.AllWordLine[6].visible);
    EXPECT_EQ(underlineSentence(m, 2), 5);
    EXPECT_FALSE(m.AllWordLine[4].visible);
    EXPECT_TRUE(m.AllWordLine[5].visible);
    EXPECT_TRUE(m.AllWordLine[7].visible);
    EXPECT_FALSE(m.AllWordLine[8].visible);
}

TEST(FullTextInput, hitTestFindsVisibleWordsOnly)
{
    FullTextModel m = built(lesson);
    const Rect &b = m.label(3).box;
    // The +1 offsets land just inside each box.
    EXPECT_EQ(wordLabelAt(m, b.left + 1, b.top + 1), 3);
    const Rect &marker = m.label(5).box;
    // A marker is never a word hit, even inside its own box.
    EXPECT_NE(wordLabelAt(m, marker.left + 1, marker.top + 1), 5);
    EXPECT_EQ(wordLabelAt(m, -100, -100), 0);
    const Rect &c = m.sentence(2).chinese;
    EXPECT_EQ(chineseLineAt(m, c.left + 1, c.top + 1), 2);
    const Rect &v = m.sentence(3).voice;
    EXPECT_EQ(voiceIconAt(m, v.left + 1, v.top + 1), 3);
}

TEST(RecallInput, letterRunsAndHitPositions)
{
    const QString text = QStringLiteral("hello world");
    struct Case
    {
        int index;
        const char *run;
    };
    // Index 7 is inside "world"; index 6 is the "w", whose 1-based position is the blank,
    // so the step back reaches "hello".
    for (const Case &c : QList<Case>{{7, "world"}, {6, "hello"}, {0, "hello"}, {11, "world"}}) {
        const int p = recallHitPosition(text, c.index);
        EXPECT_EQ(InstrText(text, p).run, c.run) << c.index;
    }
    // Digits are no letter run: index 5 in "1990" falls back to 2, the "n" of "in"; "... 12", with
    // no letters before it, gives 1.
    EXPECT_EQ(recallHitPosition(QStringLiteral("in 1990"), 5), 2);
    EXPECT_EQ(recallHitPosition(QStringLiteral("... 12"), 5), 1);
    // Position 2 of "a b" is the blank, so the run is empty and s and e both stay 2.
    const LetterRun none = InstrText(QStringLiteral("a b"), 2);
    EXPECT_TRUE(none.run.isEmpty());
    EXPECT_EQ(none.s, 2);
    EXPECT_EQ(none.e, 2);
}

TEST(RecallInput, sentenceLabelForARun)
{
    const QStringList captions{"It", " ", "doesn't", " ", "matter"};
    // Captions are matched by containment, so "doesn" finds label 3, "doesn't", and the first
    // match wins.
    EXPECT_EQ(sentenceLabelFor(captions, u"matter"), 5);
    EXPECT_EQ(sentenceLabelFor(captions, u"doesn"), 3);
    EXPECT_EQ(sentenceLabelFor(captions, u"t"), 1); // first containing: "It"
    EXPECT_EQ(sentenceLabelFor(captions, u"zz"), 0);
    EXPECT_EQ(sentenceLabelFor({"don't"}, u"don"), 1);
}
