// Dictionary articles: the file of a word, its block, and the formatted text.

#include "dictionary/articles.h"
#include "platform/ansitext.h"
#include "platform/programfolder.h"
#include "testenv.h"

#include <QDir>

#include <gtest/gtest.h>

using articles::Article;
using articles::CharFormat;

namespace {

// What a stretch of the finished article looks like.
struct Look
{
    // An empty font means no font is set, and a colour of -1 means no colour is set.
    QString font;
    double size = 0;
    qint64 colour = -1;
    bool bold = false;
    bool italic = false;
};

// The fields are passed in CharFormat's order: font, size, colour, bold, italic.
CharFormat toFormat(const Look &l) { return {l.font, l.size, l.colour, l.bold, l.italic}; }

// The looks give sizes before any display ratio: 10.5 for the base form, examples and
// translations, and 9 for the rest. Example and Translation share the grey and differ only in
// font.
const Look Plain{};
const Look BaseForm{u"Arial"_qs, 10.5, -1, true, false};
const Look Meaning{{}, 9, -1, true, false};
const Look WordClass{{}, 9, -1, false, true};
const Look Phonetic{u"Kingsoft Phonetic Plain"_qs, 9};
const Look Example{u"Arial"_qs, 10.5, articles::ExampleGrey};
const Look Translation{{}, 10.5, articles::ExampleGrey};
const Look Heading{u"仿宋"_qs, 9, articles::HeadingGrey, true, true};

// Every character of the first occurrence of part (from `after` on) has the look.
void expectLook(const Article &a, const QString &part, const Look &look, qsizetype after = 0)
{
    // The ASSERT ends only this helper and not the calling test, so the test goes on with its next
    // check.
    const qsizetype at = a.text().indexOf(part, after);
    ASSERT_GE(at, 0) << part.toStdString() << " missing in " << a.text().toStdString();
    for (qsizetype i = at; i < at + part.size(); ++i)
        EXPECT_EQ(a.format(int(i)), toFormat(look)) << "at " << i << " of " << part.toStdString();
}

bool bulletedLine(const Article &a, const QString &part)
{
    const qsizetype at = a.text().indexOf(part);
    // Judges the paragraph that holds the first occurrence of part.
    return at >= 0 && a.bulleted(a.paragraphOf(int(at)));
}

// One word block with a phonetic, two meanings and a phrase line, using the &I{...}, &D and
// &X{...} markers.
const QString PhraseFile = u"<单词块>\n"
                           "<单词><![CDATA[look]]></单词>\n"
                           "<单词原型><![CDATA[look]]></单词原型>\n"
                           "<单词音标>\n"
                           "<词典音标><![CDATA[luk]]></词典音标>\n"
                           "</单词音标>\n"
                           "<单词解释块>\n"
                           "<基本词义>\n"
                           "<单词项>\n"
                           "<单词词性><![CDATA[v.]]></单词词性> <解释项><![CDATA[看]]></解释项>\n"
                           "<解释项><![CDATA[显得(&I{外表})]]></解释项>\n"
                           "</单词项>\n"
                           "</基本词义>\n"
                           "</单词解释块>\n"
                           "<常用词组>\n"
                           "look after&D 照料[&X{口}]\n"
                           "</常用词组>\n"
                           "</单词块>\n"_qs;

// Three examples in one word item, where the middle one has no translation element.
const QString ExampleFile = u"<单词块>\n"
                            "<单词><![CDATA[run]]></单词>\n"
                            "<单词原型><![CDATA[run]]></单词原型>\n"
                            "<单词解释块>\n"
                            "<单词项>\n"
                            "<预解释><![CDATA[常用]]></预解释>\n"
                            "<例句>\n"
                            "<例句原型><![CDATA[I run.]]></例句原型>\n"
                            "<例句解释><![CDATA[我跑。]]></例句解释>\n"
                            "</例句>\n"
                            "<例句>\n"
                            "<例句原型><![CDATA[He runs.]]></例句原型>\n"
                            "</例句>\n"
                            "<例句>\n"
                            "<例句原型><![CDATA[They ran.]]></例句原型>\n"
                            "<例句解释><![CDATA[他们跑了。]]></例句解释>\n"
                            "</例句>\n"
                            "</单词项>\n"
                            "</单词解释块>\n"
                            "</单词块>\n"_qs;

} // namespace

TEST(Articles, PhraseBlockIsFormattedStageByStage)
{
    const Article a = articles::hts(articles::cutBlock(PhraseFile, u"look"_qs));
    // "(&I{外表})" becomes full-width "（外表）", "&D" is dropped and "[&X{口}]" becomes "[口]".
    EXPECT_EQ(a.text(), u"\nlook\n\n[luk]\n\nv. 看\n显得（外表）\n\n<常用词组>\nlook after 照料[口]\n\n"_qs);
    expectLook(a, u"look"_qs, BaseForm);
    EXPECT_TRUE(bulletedLine(a, u"look\n"_qs));
    // Only the transcription is in the phonetic font; the brackets keep the box's format.
    expectLook(a, u"luk"_qs, Phonetic);
    expectLook(a, u"["_qs, Plain);
    expectLook(a, u"]"_qs, Plain);
    expectLook(a, u"v."_qs, WordClass);
    expectLook(a, u"看"_qs, Meaning);
    expectLook(a, u"显得（外表）"_qs, Meaning);
    EXPECT_TRUE(bulletedLine(a, u"v. 看"_qs));
    EXPECT_TRUE(bulletedLine(a, u"显得"_qs));
    expectLook(a, u"<常用词组>"_qs, Heading);
    EXPECT_FALSE(bulletedLine(a, u"<常用词组>"_qs));
    expectLook(a, u"look after 照料[口]"_qs, Plain);
}

TEST(Articles, ExamplesTakeTheFirstTranslationFromWhereTheirSearchBegan)
{
    // The example search carries on from where it started, so "He runs." picks up the next
    // translation, "他们跑了。", and "They ran." is left without one.
    const Article a = articles::hts(articles::cutBlock(ExampleFile, u"run"_qs));
    EXPECT_EQ(a.text(), u"\nrun\n\n常用\n\nI run.\n我跑。\n\nHe runs.\n\nThey ran.\n他们跑了。\n\n"_qs);
    expectLook(a, u"常用"_qs, Meaning);
    expectLook(a, u"I run."_qs, Example);
    expectLook(a, u"我跑。"_qs, Translation);
    // "He runs." has no translation of its own: it takes the next one, and the example after
    // that translation stays plain.
    expectLook(a, u"He runs."_qs, Example);
    expectLook(a, u"他们跑了。"_qs, Translation);
    expectLook(a, u"They ran."_qs, Plain);
}

TEST(Articles, ShortEntryWithoutFile)
{
    struct Case
    {
        QString pron;
        QString text;
    };
    // The short entry uses CR LF, and an empty pronunciation leaves a line holding a single space.
    const Case cases[] = {
        {u"[kæt]"_qs, u"\r\ncat\r\n\r\n [kæt]\r\n\r\n猫"_qs},
        {QString(), u"\r\ncat\r\n\r\n \r\n猫"_qs},
    };
    for (const Case &c : cases) {
        const Article a = articles::shortEntry(u"cat"_qs, c.pron, u"猫"_qs);
        EXPECT_EQ(a.text(), c.text);
        expectLook(a, u"cat"_qs, {u"Arial"_qs, 0, -1, true});
        EXPECT_TRUE(bulletedLine(a, u"cat"_qs));
        expectLook(a, u"猫"_qs, {{}, 0, -1, true});
        EXPECT_TRUE(bulletedLine(a, u"猫"_qs));
        if (!c.pron.isEmpty()) {
            // The colour packs 128 into each of its three bytes, which is 8421504.
            expectLook(a, c.pron, {u"pron"_qs, 0, 128 + 256 * 128 + 65536 * 128});
            EXPECT_FALSE(bulletedLine(a, c.pron));
        }
    }
}

TEST(Articles, BlockCut)
{
    const QString two = u"<单词块>\n<单词><![CDATA[may]]></单词>\nA\n</单词块>\n<单词块>\n<单词><![CDATA[May]]></单词>\nB\n</单词块>\n"_qs;
    struct Case
    {
        QString file, word, block;
    };
    // A found block starts at the word inside "<单词><![CDATA[" and ends before "</单词块>"; the
    // fallback block starts at the opening tag.
    const Case cases[] = {
        {two, u"May"_qs, u"May]]></单词>\nB\n"_qs},
        // Letter case counts: no block of its own gives the file's first block.
        {two, u"MAY"_qs, u"<单词块>\n<单词><![CDATA[may]]></单词>\nA\n"_qs},
        {u"no end here"_qs, u"x"_qs, u"no end here"_qs},
        {QString(), u"x"_qs, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(articles::cutBlock(c.file, c.word), c.block) << c.word.toStdString();
}

TEST(Articles, MarkersAndEmptyLines)
{
    struct Case
    {
        QString block, text;
    };
    const Case cases[] = {
        {u"a&Db&Bc (&I{x}) y}) z}] [&X{w}]"_qs, u"abc （x） y） z] [w]"_qs},
        {u"a\n\n\n\n\nb\n\n\nc\n\nd"_qs, u"a\n\nb\n\nc\n\nd"_qs},
        {u"a\r\n\r\n\r\nb"_qs, u"a\r\n\r\n\r\nb"_qs},
        // Short meanings on consecutive lines lose all their tags.
        {u"<解释项><![CDATA[a]]></解释项>\n<解释项><![CDATA[bc]]></解释项>"_qs, u"a\nbc"_qs},
        // An element without its closing text gets no format; its tag still goes.
        {u"<单词词性><![CDATA[n."_qs, u"n."_qs},
        {u"<其他>x</其他>"_qs, u"<其他>x</其他>"_qs},
    };
    for (const Case &c : cases)
        EXPECT_EQ(articles::hts(c.block).text(), c.text) << c.block.toStdString();
    EXPECT_EQ(articles::hts(u"<单词词性><![CDATA[n."_qs).format(0), CharFormat{});
}

TEST(Articles, LongBlocksAreCutBackToTheirLastWordItem)
{
    const auto lines = [](int n) {
        // The first line ends with line feed 1, and line i ends with line feed i + 1; every line i
        // with i % 10 == 5 is "</单词项>" and the others are "l<i>".
        QString s = u"x]]></单词>\n"_qs; // the rest of the headword line
        for (int i = 1; i < n; ++i)
            s += (i % 10 == 5 ? u"</单词项>\n"_qs : u"l%1\n"_qs.arg(i));
        return s;
    };
    // 101 line feeds: whole (the container tags only go).
    const QString whole = articles::hts(lines(101)).text();
    EXPECT_TRUE(whole.contains(u"l100"));
    // 102: cut at the 101st line feed, then before the last "</单词项>".
    const QString cut = articles::hts(lines(102)).text();
    EXPECT_FALSE(cut.contains(u"l96"));
    EXPECT_TRUE(cut.endsWith(u"l94\n"));
    // No line feed at all: never cut.
    EXPECT_EQ(articles::hts(u"one line"_qs).text(), u"one line"_qs);
}

TEST(Articles, LargeSizeFollowsTheDisplayRatio)
{
    // A ratio of 1.25 gives 10.5 × 1.25 = 13.125 for the base form and 9 × 1.25 = 11.25 for the
    // word class.
    const Article a = articles::hts(articles::cutBlock(PhraseFile, u"look"_qs), 1.25);
    EXPECT_DOUBLE_EQ(a.format(int(a.text().indexOf(u"look"))).size, 10.5 * 1.25);
    EXPECT_DOUBLE_EQ(a.format(int(a.text().indexOf(u"v."))).size, 9 * 1.25);
}

TEST(Articles, FilesAreFoundWithoutRegardToCaseAndOnlyForPlainNames)
{
    testenv::TempProgramFolder home;
    ASSERT_TRUE(QDir(home.path()).mkpath(u"dic/L"_qs));
    ASSERT_TRUE(QDir(home.path()).mkpath(u"dic/b"_qs));
    // The folder and file names are in upper case, while lookups ask for "look", to show that case
    // is ignored.
    ASSERT_TRUE(AnsiText::save(home.file(u"dic/L/LOOK.TXT"_qs), PhraseFile));
    ASSERT_TRUE(AnsiText::save(home.file(u"dic/b/bank account.txt"_qs),
                               u"<单词块>\n<单词><![CDATA[bank account]]></单词>\n<单词原型><![CDATA[bank account]]></单词原型>\n</单词块>"_qs));
    ProgramFolder folder(home.path());

    const articles::Found look = articles::read(folder, u"look"_qs);
    ASSERT_TRUE(look.hasFile);
    EXPECT_TRUE(look.article.text().startsWith(u"\nlook\n"));
    // A capital first letter finds the same file; the block search fails and the first
    // block (the lower-case word's) is shown.
    EXPECT_TRUE(articles::read(folder, u"Look"_qs).article.text().startsWith(u"\nlook\n"));
    // A phrase keeps its blank in the file name.
    EXPECT_EQ(articles::read(folder, u"bank account"_qs).article.text(), u"\nbank account\n"_qs);

    // Empty and unknown words are refused, as are words with "..", a slash, a backslash or a NUL
    // character.
    for (const QString &word : {QString(), u"nothing"_qs, u"../dic/L/look"_qs, u"l/../look"_qs, u".."_qs,
                                u"l\\look"_qs, u"look\u0000"_qs})
        EXPECT_FALSE(articles::read(folder, word).hasFile) << word.toStdString();
    EXPECT_EQ(articles::articlePath(u"../x"_qs), QString());
    // The path is placed under a folder named by the word's first letter, as in
    // "\\Dic\\l\\look.txt".
    EXPECT_EQ(articles::articlePath(u"look"_qs), u"\\Dic\\l\\look.txt"_qs);
}
