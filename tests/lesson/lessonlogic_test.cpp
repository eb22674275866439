/*
 * Exercises the lesson helpers with table-driven cases: text normalisation, caret-delimited book
 * lists, study share and average, Chinese masking, the wrap rule that lays out word labels,
 * sentence tokens, merging two sentence records, full-text spans, notebook origins, delimiter-safe
 * typing and recording lookup. Records are '#'-separated fields whose first field holds '^'-framed
 * tokens; a word token is a '$'-separated group whose third part may hold ◆. Every helper is a
 * free function, so each test builds its input strings and compares the output directly.
 */
#include "lesson/lessonlogic.h"
#include "lesson/recordings.h"

#include <gtest/gtest.h>

using namespace lesson;

namespace {

QString q(const char16_t *text) { return QString::fromUtf16(text); }

} // namespace

TEST(LessonText, SixFixesInOrder)
{
    struct Case { const char16_t *in, *out; };
    // Each case isolates one fix: full-width question mark and full stop become half-width, the
    // yen sign becomes the full-width dollar, a '$' separated from a caret by a blank becomes
    // '^＄', and exactly three blanks between carets become a comma and a blank.
    const Case cases[] = {
        {u"^\uFF1F^", u"^?^"},
        {u"^\u3002^", u"^.^"},
        {u"a\uFFE5b", u"a\uFF04b"},
        {u"^ $x", u"^\uFF04x"},
        {u"x$ ^", u"x^\uFF04"},
        {u"^   ^", u"^, ^"},
        {u"^    ^", u"^    ^"}, // four blanks stay
    };
    for (const Case &c : cases)
        EXPECT_EQ(normaliseLessonText(q(c.in)), q(c.out)) << QString::fromUtf16(c.in).toStdString();
}

TEST(BookList, TitlesAndMalformedLists)
{
    // bookListTitles returns an optional list; "^^" is well-formed and gives one empty title,
    // while a missing closing caret or no title at all gives no list.
    EXPECT_EQ(bookListTitles(u"^A^B^C^"), QStringList({"A", "B", "C"}));
    EXPECT_EQ(bookListTitles(u"^^"), QStringList({""}));
    EXPECT_FALSE(bookListTitles(u"^A^B"));   // a title without its closing "^"
    EXPECT_FALSE(bookListTitles(u"^"));      // no title
    EXPECT_FALSE(bookListTitles(u""));
    // A study list from a book list ends on a malformed one with the titles closed so far.
    EXPECT_EQ(studyListFromBookList(u"^A^B^C^"), "*A##########*B##########*C##########*");
    EXPECT_EQ(studyListFromBookList(u"^A^B"), "*A##########*");
    EXPECT_EQ(studyListFromBookList(u""), "*");
    // resultsEntries keeps the ☆ and ★ marks as part of each entry.
    EXPECT_EQ(resultsEntries(q(u"^☆A^★B^")), QStringList({q(u"☆A"), q(u"★B")}));
}

TEST(StudyFigures, ShareAndAverage)
{
    auto record = [](const char *count) {
        // The count goes into the field after ten more '#' following the end time; an empty string
        // there leaves the sentence unstudied.
        return QStringLiteral("^a$a$$$$$^#c#0#1##########%1###").arg(QLatin1String(count));
    };
    struct Case { QStringList counts; int sentences; const char *share, *average; };
    // Share is the percentage of sentences whose count is above zero; average is the sum of those
    // counts over their number. First case: 1, 2 and 4 are studied, 3 of 5 gives 60, and 7 / 3 =
    // 2.33 is cut to one decimal, 2.3, while the count of 0 is not studied. A share of 1 in 3
    // shows fifteen significant digits.
    const Case cases[] = {
        {{"", "1", "2", "0", "4"}, 5, "60", "2.3"},
        {{"1", "", ""}, 3, "33.3333333333333", "1"},
        {{"1", "1", ""}, 3, "66.6666666666667", "1"},
        {{"5", "", "", ""}, 4, "25", "5"},
        {{"2", "3"}, 2, "100", "2.5"},
        {{"2", "2"}, 2, "100", "2"},
        {{"", ""}, 2, "0", "0"},
        {{}, 0, "0", "0"}, // an empty lesson divides nothing by zero
    };
    for (const Case &c : cases) {
        QStringList records;
        for (const QString &count : c.counts)
            records.append(record(count.toLatin1().constData()));
        const StudyFigures figures = studyFigures(records, c.sentences);
        EXPECT_EQ(shareText(figures), QLatin1String(c.share)) << c.counts.join(',').toStdString();
        EXPECT_EQ(averageText(figures), QLatin1String(c.average)) << c.counts.join(',').toStdString();
    }
    // 201 / 100 cuts to 2.0 and drops ".0".
    StudyFigures hundred{100, 201, 100};
    EXPECT_EQ(averageText(hundred), "2");
}

TEST(ChineseMask, KeepsFourPunctuationMarks)
{
    // Only the full-width ，。！？ survive; every other character, including half-width marks and
    // blanks, becomes ■.
    EXPECT_EQ(chineseMask(u"你好，世界！"), q(u"■■，■■！"));
    EXPECT_EQ(chineseMask(u"好。吗？"), q(u"■。■？"));
    EXPECT_EQ(chineseMask(u"a, b."), q(u"■■■■■")); // half-width marks and blanks are masked
    EXPECT_EQ(chineseMask(u""), QString());
    EXPECT_EQ(chineseMask(u"\U00020000"), q(u"■")); // one character, two code units
}

TEST(WrapRule, LineCountAndLetters)
{
    struct Case { double width, W, r; int lines; };
    // The pairs 9000/9001 and 17954/17955 pin where the count steps from one to two and from two
    // to three lines for a W of 9000; an r of 1.25 leaves 20000 at three lines.
    const Case cases[] = {
        {20000, 9000, 1, 3}, {9000, 9000, 1, 1}, {8000, 9000, 1, 1},
        {9001, 9000, 1, 2},  {17954, 9000, 1, 2}, {17955, 9000, 1, 3},
        {20000, 9000, 1.25, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wrapLineCount(c.width, c.W, c.r), c.lines) << c.width << " " << c.W;

    // Only text made of letters may move to a new line; punctuation, blanks, digits and empty text
    // never wrap.
    EXPECT_TRUE(mayWrap(u"word"));
    EXPECT_TRUE(mayWrap(u"TV"));
    EXPECT_FALSE(mayWrap(u","));
    EXPECT_FALSE(mayWrap(u" "));
    EXPECT_FALSE(mayWrap(u"25"));
    EXPECT_FALSE(mayWrap(u""));
}

TEST(WrapRule, FlowMovesOnlyWordsToTheNextLine)
{
    // The template gives the first label's left (100), the line's top (50) and the line height
    // (300); each label takes its width from the matching size box.
    const Box templ{100, 50, 0, 300};
    auto size = [](double w) { return Box{0, 0, w, 300}; };
    // "aaa", " ", "bbb", ",", " ", "ccc" in a line of 1000 twips.
    const QStringList texts{"aaa", " ", "bbb", ",", " ", "ccc"};
    // Labels are laid left to right from 100: aaa 100–500, blank 500–600, bbb 600–1000, comma
    // 1000–1100, blank 1100–1200; ccc would end at 1500, past the 1000 limit, and being a word it
    // wraps. Its new top is 50 + 300 + 60, the line height plus the 60 gap.
    const QList<Box> boxes = flowLabels(templ, {size(400), size(100), size(400), size(100), size(100), size(300)},
                                        texts, 1000, 60);
    ASSERT_EQ(boxes.size(), 6);
    EXPECT_DOUBLE_EQ(boxes[0].left, 100);
    EXPECT_DOUBLE_EQ(boxes[2].left, 600); // right edge exactly on the limit stays on the line
    EXPECT_DOUBLE_EQ(boxes[2].top, 50);
    EXPECT_DOUBLE_EQ(boxes[3].left, 1000); // the comma stays beyond the limit
    EXPECT_DOUBLE_EQ(boxes[3].top, 50);
    EXPECT_DOUBLE_EQ(boxes[5].left, 100); // ccc crosses: next line at the first label's left
    EXPECT_DOUBLE_EQ(boxes[5].top, 50 + 300 + 60);
    // A first word too wide moves down and keeps its left.
    const QList<Box> wide = flowLabels(templ, {size(2000)}, {"long"}, 1000, 60);
    EXPECT_DOUBLE_EQ(wide[0].left, 100);
    EXPECT_DOUBLE_EQ(wide[0].top, 410);
}

TEST(SentenceWords, TokensWordsAndNewWords)
{
    const QString record = q(u"^I$i$$$$$^ ^like$like$◆$$$$^ ^tea$tea$$$$$^.^25^#我喜欢茶。#0#1#");
    // The tokens are the '^'-framed pieces of field 0: three word groups, two blanks, the full
    // stop and "25".
    const QList<SentenceToken> tokens = sentenceTokens(record);
    ASSERT_EQ(tokens.size(), 7);
    QStringList display;
    int words = 0;
    for (const SentenceToken &t : tokens) {
        display.append(t.display);
        words += t.isWord;
    }
    EXPECT_EQ(display, QStringList({"I", " ", "like", " ", "tea", ".", "25"}));
    EXPECT_EQ(words, 3);
    // Only "like" carries ◆ in its third part, so it is the one new word.
    EXPECT_TRUE(tokens[2].isNew);
    EXPECT_FALSE(tokens[0].isNew);
    EXPECT_FALSE(tokens[6].isWord);
    // englishLine joins the display texts with no added blanks, so "25" runs straight onto the
    // full stop.
    EXPECT_EQ(englishLine(record), "I like tea.25");
    // An unterminated field 0 still ends.
    EXPECT_EQ(sentenceTokens(u"^a$a$$$$$^tail#x").size(), 1);
}

TEST(MergedRecords, NextAndPrevious)
{
    const QString first = q(u"^I$I$$$$$^#我#1.5#2.0#a#1######3###@#");
    const QString second = q(u"^see$see$$$$$^#看见#2.1#3.0#b#############");
    const QString merged = q(u"^I$I$$$$$^ ^see$see$$$$$^#我 看见#1.5#3.0#ab#############");
    // Merging takes the words of both records joined by a blank token, puts a blank between the
    // Chinese texts, keeps first's start 1.5 and second's end 3.0, concatenates the fifth fields a
    // and b, and empties the rest, leaving 17 '#' in all.
    EXPECT_EQ(nextMergedRecord(first, second), merged);
    EXPECT_EQ(lastMergedRecord(first, second), merged);
    EXPECT_EQ(merged.count(u'#'), 17);
    EXPECT_FALSE(merged.contains(u'@')); // the key mark is dropped
    const QString punct = q(u"^Hi$hi$$$$$^.^#嗨#0#1##");
    const QString go = q(u"^Go$go$$$$$^#走#1#2##");
    // When the first sentence ends in punctuation, no blank token is put between the two.
    EXPECT_TRUE(nextMergedRecord(punct, go).startsWith(q(u"^Hi$hi$$$$$^.^Go$go$$$$$^#")));
    EXPECT_TRUE(lastMergedRecord(punct, go).startsWith(q(u"^Hi$hi$$$$$^.^Go$go$$$$$^#")));
}

TEST(FullText, CaptionsAndUnderline)
{
    const QString one = q(u"^It$it$$$$$^ ^is$be$$$$$^.^#这是。#0#1#");
    const QString two = q(u"^Go$go$$$$$^!^#走！#1#2#");
    QStringList captions = fullTextCaptions(one);
    // The captions are each token's display text followed by one end label carrying the '#'
    // fields.
    EXPECT_EQ(captions, QStringList({"It", " ", "is", ".", q(u"#这是。#0#1#")}));
    captions += fullTextCaptions(two);

    const FullTextSpan s1 = fullTextSpan(captions, 1);
    EXPECT_TRUE(s1.found);
    EXPECT_EQ(s1.SenWordBase, 0);
    // Positions count from 1: "It" is 1 and the full stop 4, so the end label at 5 begins sentence
    // 2, which runs through "!" at 7.
    EXPECT_EQ(s1.first, 1);
    EXPECT_EQ(s1.last, 4);
    const FullTextSpan s2 = fullTextSpan(captions, 2);
    EXPECT_EQ(s2.SenWordBase, 5); // the previous sentence's end label, underlined too
    EXPECT_EQ(s2.first, 5);
    EXPECT_EQ(s2.last, 7);
    EXPECT_FALSE(fullTextSpan(captions, 3).found);
}

TEST(Notebook, OriginOfARecord)
{
    // The origin is read from a "book~lesson" field, with the lesson kept as text.
    const NoteOrigin origin = notebookOrigin(q(u"^a$a$$$$$^#中#0#1#############课本A~12#@#"));
    EXPECT_TRUE(origin.found);
    EXPECT_EQ(origin.book, q(u"课本A"));
    EXPECT_EQ(origin.lesson, "12");
    EXPECT_FALSE(notebookOrigin(u"^a^#x#").found);
}

TEST(TypedText, DelimitersBecomeFullWidth)
{
    // Only the field delimiters # * ^ $ @ change here and '/' is left alone, while nameSafeText
    // turns '/', backslash and '#' full-width.
    EXPECT_EQ(fieldSafeText("a#b*c^d$e@f/g"), q(u"a＃b＊c＾d＄e＠f/g"));
    EXPECT_EQ(nameSafeText("x/y\\z#"), q(u"x／y＼z＃"));
}

TEST(Recordings, KindsAndFiles)
{
    VideoCourseData data;
    data.threeLessonPrefix = q(u"三课集");
    data.videoTitles = {q(u"视频课")};
    data.videoEditionSuffix = q(u"视频课堂");
    data.editionTitles = {q(u"通用1视频课堂")};
    data.mixedTitle = q(u"混合课");
    data.FilmTitleList = q(u"[电影]甲 [电影]乙 ");

    struct Case { const char16_t *book; int lesson; RecordingKind kind; const char16_t *path; };
    // Three-lesson videos hold three lessons per file, so lessons 1–3 use 1.wmv, 4–6 use 2.wmv and
    // 7 uses 3.wmv. A title ending in the edition suffix counts as video even when unlisted, film
    // titles come from the blank-separated list, and of the mixed lessons checked only 296 is a
    // .wmv. The notebook has no file, and other books are plain sound.
    const Case cases[] = {
        {u"三课集第一季", 1, RecordingKind::ThreeLessonVideo, u"\\Sound\\三课集第一季\\1.wmv"},
        {u"三课集第一季", 3, RecordingKind::ThreeLessonVideo, u"\\Sound\\三课集第一季\\1.wmv"},
        {u"三课集第一季", 4, RecordingKind::ThreeLessonVideo, u"\\Sound\\三课集第一季\\2.wmv"},
        {u"三课集第一季", 6, RecordingKind::ThreeLessonVideo, u"\\Sound\\三课集第一季\\2.wmv"},
        {u"三课集第一季", 7, RecordingKind::ThreeLessonVideo, u"\\Sound\\三课集第一季\\3.wmv"},
        {u"视频课", 2, RecordingKind::Video, u"\\Sound\\视频课\\2.wmv"},
        {u"通用2视频课堂", 5, RecordingKind::Video, u"\\Sound\\通用2视频课堂\\5.wmv"},
        {u"[电影]乙", 1, RecordingKind::Video, u"\\Sound\\[电影]乙\\1.wmv"},
        {u"混合课", 296, RecordingKind::Mixed, u"\\Sound\\混合课\\296.wmv"},
        {u"混合课", 297, RecordingKind::Mixed, u"\\Sound\\混合课\\297.mp3"},
        {u"混合课", 298, RecordingKind::Mixed, u"\\Sound\\混合课\\298.mp3"},
        {u"混合课", 3, RecordingKind::Mixed, u"\\Sound\\混合课\\3.mp3"},
        {u"我的笔记本", 1, RecordingKind::Notebook, u""},
        {u"口语", 9, RecordingKind::Sound, u"\\Sound\\口语\\9.mp3"},
    };
    for (const Case &c : cases) {
        const Recording r = lessonRecording(data, q(c.book), c.lesson);
        EXPECT_EQ(int(r.kind), int(c.kind)) << q(c.book).toStdString() << c.lesson;
        EXPECT_EQ(r.path, q(c.path));
    }
    // For notes taken from the mixed book, the .wmv lesson 296 counts as video and 297 as sound.
    EXPECT_EQ(int(noteRecording(data, q(u"混合课"), 296).kind), int(RecordingKind::Video));
    EXPECT_EQ(int(noteRecording(data, q(u"混合课"), 297).kind), int(RecordingKind::Sound));
    EXPECT_TRUE(isVideoBookForZoom(data, q(u"通用1视频课堂"), 1));
    EXPECT_FALSE(isVideoBookForZoom(data, q(u"通用2视频课堂"), 1)); // the zoom test lists full titles
    EXPECT_FALSE(isVideoBookForZoom(data, q(u"混合课"), 297));
}
