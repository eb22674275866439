/*
 * Checks the full-text model builder and layout pass against fixed twip positions. buildModel
 * turns sentence records into numbered word labels and per-sentence items, and layoutFullText then
 * places them for a TextStyle and a LayoutInput. Each test builds a fresh model through input()
 * and lay(), so no state is shared between tests. The expected numbers follow the fixture measure:
 * 100 twips per Latin character, 200 per Chinese character in these cases, and an English line
 * height of 285. noteIconLeft, sentenceNumberLeft, SetKeyImage and NoTip are also called directly
 * on a laid model.
 */
#include "modes/fulltext/fulltextlayout.h"

#include "fixturelesson.h"

#include <gtest/gtest.h>

using namespace fulltext;

namespace {

// Keeps the records beside the model because later helpers such as SetKeyImage take both, and
// keeps the result because it holds the line width the pass used.
struct Laid
{
    FullTextModel model;
    QStringList records;
    LayoutResult result;
};

// The content width is always 300 less than the viewport, so the default 6000 gives the 5700 the
// tests subtract margins from. numbersShown follows SenNumberMode 1, so callers pass only the
// mode.
LayoutInput input(int SenNumberMode = 0, double viewportWidth = 6000)
{
    LayoutInput in;
    in.r = 1;
    in.viewportWidth = viewportWidth;
    in.recallContentWidth = viewportWidth - 300;
    in.SenNumberMode = SenNumberMode;
    in.numbersShown = SenNumberMode == 1;
    in.TextLineWidth = 5125;
    return in;
}

// keyBackground is switched on so that key-sentence labels come out opaque. The same measure
// serves both build and layout, so the widths agree.
Laid lay(const QStringList &records, TextStyle style, const LayoutInput &in = input())
{
    Laid l;
    l.records = records;
    BuildOptions options;
    options.keyBackground = true;
    buildModel(l.model, records, options, fixture::pitchMeasure());
    l.result = layoutFullText(l.model, style, in, fixture::pitchMeasure(), records);
    return l;
}

// Sentence 1 carries a note and a "*"-marked new word. Sentence 2 gets true as the fourth
// argument, and the tests read it as the key sentence (label 6 opaque, key icon shown).
const QStringList twoSentences{
    fixture::record({"Hello", " ", "*world", "."}, QStringLiteral("你好世界"), QStringLiteral("note")),
    fixture::record({"Good", " ", "day", "!"}, QStringLiteral("日安"), {}, true)};

} // namespace

// Labels count from 1: "Hello", " ", "world" and "." are 1 to 4, and sentence 1's marker is 5.
// "Good" to "!" are 6 to 9, and the second marker is 10. The leading "*" is dropped from the
// caption and gives the NewWord colour.
TEST(FullTextBuild, captionsMarkersAndLooks)
{
    FullTextModel m;
    BuildOptions options;
    options.keyBackground = true;
    buildModel(m, twoSentences, options, fixture::pitchMeasure());
    ASSERT_EQ(m.AllWordCount, 10); // 8 pieces + 2 markers
    EXPECT_EQ(m.AllSenCount, 2);
    EXPECT_EQ(m.label(1).caption, "Hello");
    EXPECT_EQ(m.label(3).caption, "world");
    EXPECT_EQ(m.label(3).colour, WordColour::NewWord);
    EXPECT_EQ(m.label(1).colour, WordColour::Template);
    EXPECT_TRUE(m.label(5).isMarker());
    EXPECT_TRUE(m.label(5).caption.startsWith(QStringLiteral("#你好世界#")));
    // The marker is 15 wide, which is the offset later sentences start at in the English-Chinese
    // layout.
    EXPECT_DOUBLE_EQ(m.label(5).box.width, 15);
    EXPECT_FALSE(m.label(1).opaque);
    EXPECT_TRUE(m.label(6).opaque); // key sentence in the whole-lesson view
    EXPECT_TRUE(m.sentence(1).noteVisible);
    EXPECT_FALSE(m.sentence(2).noteVisible);
    EXPECT_EQ(m.sentence(1).englishCaption, "Hello world.");
    EXPECT_EQ(m.sentence(2).chineseCaption, QStringLiteral("日安"));
    EXPECT_EQ(m.sentence(2).voiceToolTip, QStringLiteral("本课共有2句，当前是第2句"));

    // Rebuilding with newWordHighlight off keeps the new word apart, but in its plain colour.
    options.newWordHighlight = false;
    buildModel(m, twoSentences, options, fixture::pitchMeasure());
    EXPECT_EQ(m.label(3).colour, WordColour::NewWordPlain);
}

TEST(FullTextLayout, englishChineseStartsOfSentences)
{
    Laid l = lay(twoSentences, TextStyle::EnglishChinese);
    const FullTextModel &m = l.model;
    // 5700 - 515 - 60 = 5125, the width left for a Chinese line.
    EXPECT_DOUBLE_EQ(l.result.TextLineWidth, 5700 - 515 - 60);
    EXPECT_DOUBLE_EQ(m.label(1).box.left, 510);
    EXPECT_DOUBLE_EQ(m.label(1).box.top, 140);
    // "Hello" starts at the 510 margin and is 5 x 100 wide, so the space after it starts at 1010.
    EXPECT_DOUBLE_EQ(m.label(2).box.left, 1010);
    // Chinese line of sentence 1: 60 below its last line, at the margin.
    EXPECT_DOUBLE_EQ(m.sentence(1).chinese.top, 140 + 285 + 60);
    EXPECT_DOUBLE_EQ(m.sentence(1).chinese.left, 510);
    EXPECT_TRUE(m.sentence(1).chineseVisible);
    // The marker moves to margin + 15, the next word follows it: 30 right of the margin.
    EXPECT_DOUBLE_EQ(m.label(5).box.left, 525);
    EXPECT_DOUBLE_EQ(m.label(6).box.left, 540);
    // The next sentence starts 60 below the previous Chinese line, so English and Chinese lines
    // take turns down the page.
    EXPECT_DOUBLE_EQ(m.label(6).box.top, m.sentence(1).chinese.bottom() + 60);
    // In this style every label except the markers is shown.
    for (int k = 1; k <= m.AllWordCount; ++k)
        EXPECT_EQ(m.label(k).visible, !m.label(k).isMarker()) << k;
    // Icons shown, numbers hidden; the icon centred on the line, 15 higher.
    EXPECT_TRUE(m.sentence(2).voiceVisible);
    EXPECT_FALSE(m.sentence(2).numberVisible);
    // (285 - 195) / 2 = 45 centres a 195-high icon on the line, and - 15 lifts it, so the top
    // lands 30 below the line top.
    EXPECT_DOUBLE_EQ(m.sentence(2).voice.top, (285 - 195) / 2.0 + m.label(6).box.top - 15);
    EXPECT_DOUBLE_EQ(m.sentence(2).number.top, m.sentence(2).voice.top - 15);
    // 90 of space follows the last Chinese line.
    EXPECT_DOUBLE_EQ(m.contentHeight, m.sentence(2).chinese.bottom() + 90);
}

// With numbers shown the margin moves from 510 to 570 and later sentences get no 30-twip shift.
// Sentence 2 starts 285 + 165 below the first line, so 165 separates one-line sentences here.
TEST(FullTextLayout, englishOnlyStartsEverySentenceAtTheMargin)
{
    Laid l = lay(twoSentences, TextStyle::EnglishOnly, input(1));
    const FullTextModel &m = l.model;
    EXPECT_DOUBLE_EQ(m.label(1).box.left, 570);
    EXPECT_DOUBLE_EQ(m.label(6).box.left, 570);
    EXPECT_DOUBLE_EQ(m.label(6).box.top, 140 + 285 + 165);
    EXPECT_FALSE(m.sentence(1).chineseVisible);
    EXPECT_TRUE(m.sentence(2).numberVisible);
    EXPECT_FALSE(m.sentence(2).voiceVisible);
    EXPECT_EQ(m.sentence(2).numberCaption, "02.");
    // Annotation icons: sentence 1 when sentence 2 starts, the last after the pass.
    EXPECT_DOUBLE_EQ(m.sentence(1).note.left, m.label(4).box.right() + 30);
    // The note follows the last word "!" (label 9), not the hidden marker, but its top follows the
    // marker's line.
    EXPECT_DOUBLE_EQ(m.sentence(2).note.left, m.label(9).box.right() + 30);
    EXPECT_DOUBLE_EQ(m.sentence(2).note.top, m.label(10).box.top);
    EXPECT_DOUBLE_EQ(l.result.TextLineWidth, 5125); // used, not recomputed
}

TEST(FullTextLayout, wrapOnlyLettersStrictlyPastTheLimit)
{
    // limit = (W - 300) - 300 = 5400 - ... : content width 5700 - 300 = 5400.
    struct Case
    {
        const char *name;
        QString last;
        double viewport;
        bool wraps;
    };
    // "aaaaaaaa" x 6 = 4800 after the margin 510 -> right edge 5310; the next label of
    // 1 char (100) ends at 5410 > 5400 and wraps when it is a letter.
    const QList<Case> cases{
        {"letter past the limit", QStringLiteral("b"), 6000, true},
        {"digit past the limit", QStringLiteral("7"), 6000, false},
        {"quote past the limit", QStringLiteral("\""), 6000, false},
        {"chinese past the limit", QStringLiteral("中"), 6000, false},
        {"letter exactly at the limit", QStringLiteral("b"), 6010, false},
    };
    // At viewport 6010 the limit is 5410, which equals the last label's right edge, so only an
    // edge strictly beyond the limit wraps.
    for (const Case &c : cases) {
        QStringList pieces;
        for (int i = 0; i < 6; ++i)
            pieces << QStringLiteral("aaaaaaaa");
        pieces << c.last;
        // Label 7 is the seventh piece, c.last, because the marker comes after all the pieces.
        Laid l = lay({fixture::record(pieces, QStringLiteral("中"))}, TextStyle::EnglishChinese,
                     input(0, c.viewport));
        const WordLabel &w = l.model.label(7);
        // A wrapped label restarts at the 510 margin on the second line, 140 + 285. One that stays
        // keeps following the sixth piece.
        EXPECT_EQ(w.box.left == 510, c.wraps) << c.name;
        EXPECT_EQ(w.box.top == 140 + 285, c.wraps) << c.name;
    }
}

TEST(FullTextLayout, wideChineseLineWraps)
{
    // TextLineWidth 5125: 25 characters (5000) fit, 26 (5200) wrap.
    Laid fits = lay({fixture::record({"A"}, QString(25, QChar(0x4E2D)))}, TextStyle::EnglishChinese);
    EXPECT_DOUBLE_EQ(fits.model.sentence(1).chinese.width, 5000);
    EXPECT_DOUBLE_EQ(fits.model.sentence(1).chinese.height, 210);
    Laid wide = lay({fixture::record({"A"}, QString(26, QChar(0x4E2D)))}, TextStyle::EnglishChinese);
    EXPECT_DOUBLE_EQ(wide.model.sentence(1).chinese.width, 5125);
    // The width is clamped to 5125. The height is computed in double arithmetic: (5245 / 5125 + 1)
    // x 210 is about 424.9, and the test expects this unrounded value.
    EXPECT_DOUBLE_EQ(wide.model.sentence(1).chinese.height, ((5200 + 45) / 5125 + 1) * 210);
}

TEST(FullTextLayout, recallLinesFollowTheFullText)
{
    QStringList pieces;
    for (int i = 0; i < 14; ++i)
        pieces << QStringLiteral("word") << QStringLiteral(" ");
    // The 14 "word " pairs are 7000 wide, more than one line holds.
    Laid l = lay({fixture::record(pieces, QStringLiteral("中文")), twoSentences[1]}, TextStyle::EnglishChinese);
    const FullTextModel &m = l.model;
    const SentenceItems &s1 = m.sentence(1);
    EXPECT_DOUBLE_EQ(s1.english.top, 135); // 60 below the template block (-135 + 210)
    EXPECT_DOUBLE_EQ(s1.english.left, 515);
    EXPECT_DOUBLE_EQ(s1.english.height, 2 * 285); // the sentence wraps once
    // The recall text box is 30 wider than the English area it frames.
    EXPECT_DOUBLE_EQ(s1.text2.width, s1.english.width + 30);
    EXPECT_DOUBLE_EQ(s1.chineseText.top, s1.english.bottom() + 60);
    // The Chinese highlight frames the text with 45 above and 45 below, hence + 90 in height.
    EXPECT_DOUBLE_EQ(s1.chinesePoint.top, s1.chineseText.top - 45);
    EXPECT_DOUBLE_EQ(s1.chinesePoint.height, s1.chineseText.height + 90);
    // Integer division: 285 / 2 - 270 / 2 = 142 - 135 = 7 below the English top.
    EXPECT_DOUBLE_EQ(s1.horn.top, s1.english.top + (285 / 2 - 270 / 2));
    const SentenceItems &s2 = m.sentence(2);
    EXPECT_DOUBLE_EQ(s2.english.top, s1.chineseText.bottom() + 60);
    EXPECT_DOUBLE_EQ(s2.english.height, 285);
    // The E&C pass counts the 30 twips by which later sentences start right of the margin.
    EXPECT_DOUBLE_EQ(s2.english.width, m.label(m.AllWordCount - 1).box.right() - 510);
    // 180 of space follows the last Chinese text.
    EXPECT_DOUBLE_EQ(m.recallContentHeight, s2.chineseText.bottom() + 180);
}

TEST(FullTextLayout, annotationAndNumberRules)
{
    struct NoteCase
    {
        QString caption;
        double offset;
    };
    // The box's right edge is 500. A plain caption puts the icon 30 after it, one trailing space
    // 45 before it, and two spaces 135 before it.
    for (const NoteCase &c : QList<NoteCase>{{"word", 30}, {"word ", -45}, {"word  ", -135}}) {
        WordLabel w;
        w.caption = c.caption;
        w.box = Rect{100, 0, 400, 285};
        EXPECT_DOUBLE_EQ(noteIconLeft(w, 1), 500 + c.offset) << c.caption.toStdString();
    }
    struct NumberCase
    {
        int n;
        const char *caption;
        double left;
    };
    // One- and two-digit numbers share the left 195, and the three-digit "100." moves 90 further
    // left, to 105.
    for (const NumberCase &c : QList<NumberCase>{{1, "01.", 195}, {9, "09.", 195}, {10, "10.", 195},
                                                 {99, "99.", 195}, {100, "100.", 105}}) {
        EXPECT_EQ(sentenceNumberCaption(c.n), c.caption);
        EXPECT_DOUBLE_EQ(sentenceNumberLeft(c.n, 270, 1), c.left) << c.n;
    }
}

TEST(FullTextLayout, keyIcons)
{
    QStringList records = twoSentences;
    records[0] += QStringLiteral("x@y"); // "@" anywhere marks the icon
    Laid l = lay(records, TextStyle::EnglishChinese);
    FullTextModel &m = l.model;
    EXPECT_TRUE(m.sentence(1).keyVisible);
    // The icon sits 180 past the note position for sentence 1, which has a note, and 60 past it
    // for sentence 2, which has none.
    EXPECT_DOUBLE_EQ(m.sentence(1).key.left, m.sentence(1).note.left + 180);
    EXPECT_TRUE(m.sentence(2).keyVisible);
    EXPECT_DOUBLE_EQ(m.sentence(2).key.left, m.sentence(2).note.left + 60);
    // 285 / 2 - 180 / 2 = 52.5, and - 30 puts the key 22.5 below the note top.
    EXPECT_DOUBLE_EQ(m.sentence(2).key.top, 285 / 2.0 - 180 / 2.0 + m.sentence(2).note.top - 30);

    LayoutInput in = input();
    in.keyHighlightChecked = true;
    // SetKeyImage reruns on the laid model. With keyHighlightChecked, sentence 1's icon is hidden.
    SetKeyImage(m, in, records);
    EXPECT_FALSE(m.sentence(1).keyVisible);
    in.keyHighlightChecked = false;
    in.ShowLessonMode = 1;
    // In ShowLessonMode 1 the icon of the key sentence, sentence 2, is hidden as well.
    SetKeyImage(m, in, records);
    EXPECT_FALSE(m.sentence(2).keyVisible);
}

TEST(FullTextLayout, oneSentenceLessonAndNoTip)
{
    // A lesson of one sentence still numbers "01.". With SenNumberMode 0 its voice icon is shown.
    Laid l = lay({fixture::record({"Hi", "."}, QStringLiteral("嗨"), QStringLiteral("n"))}, TextStyle::EnglishOnly);
    FullTextModel &m = l.model;
    EXPECT_EQ(m.sentence(1).numberCaption, "01.");
    EXPECT_TRUE(m.sentence(1).voiceVisible);
    EXPECT_DOUBLE_EQ(m.sentence(1).note.left, m.label(2).box.right() + 30);

    m.label(1).bold = true;
    m.label(1).box.width = 240;
    m.label(0).box.left = 0;
    // NoTip restores the regular weight, the measured width (2 x 100 = 200 for "Hi") and the left
    // margin it is given.
    NoTip(m, 510, fixture::pitchMeasure(), 1);
    EXPECT_FALSE(m.label(1).bold);
    EXPECT_DOUBLE_EQ(m.label(1).box.width, 200);
    EXPECT_DOUBLE_EQ(m.label(1).box.left, 510);
}
