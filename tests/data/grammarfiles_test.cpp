// The grammar topic tree and its installed tutorial texts: one readable GB18030 file per
// distinct node text, each a text of its own, and no file without a node.

#include "platform/programfolder.h"
#include "platform/richtextstore.h"
#include "tutorials/grammartopics.h"

#include "../core/qtprinters.h"
#include "../support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

using grammar::GrammarNode;
using grammar::topicFilePath;
using grammar::topicTree;

namespace {

// Builds a resolver over the test install data folder afresh on each call.
ProgramFolder installed()
{
    return ProgramFolder(testenv::installDataDir());
}

// Shared texts collapse to one entry, so 219 nodes give 217 texts.
QSet<QString> distinctTexts()
{
    QSet<QString> texts;
    for (const GrammarNode &n : topicTree())
        texts.insert(n.text);
    return texts;
}

struct TopicFile {
    QString text;     // node text
    QString path;     // resolved file path, empty when missing
    // Raw file content; stays empty when the file is missing or cannot be opened.
    QByteArray bytes;
    // The GB18030 decoding of bytes, replaced by a lone U+FFFD when the decoder reports an error,
    // so a test only has to look for that character.
    QString decoded;
};

// The file of every distinct node text, in tree order.
QList<TopicFile> topicFiles()
{
    QList<TopicFile> files;
    QSet<QString> seen;
    for (const GrammarNode &n : topicTree()) {
        // Only the first node with a given text gets an entry, so a shared file is read and
        // reported once.
        if (seen.contains(n.text))
            continue;
        seen.insert(n.text);
        TopicFile f{n.text, {}, {}, {}};
        const auto path = installed().resolve(topicFilePath(n.text));
        // A path that does not resolve or is not a regular file leaves path empty, and the test
        // lists the text as missing.
        if (path && QFileInfo(*path).isFile()) {
            f.path = *path;
            QFile file(*path);
            if (file.open(QIODevice::ReadOnly))
                f.bytes = file.readAll();
            // A fresh decoder per file, so an error from one file cannot show up on the next.
            QStringDecoder decoder("GB18030");
            f.decoded = decoder(f.bytes);
            if (decoder.hasError())
                f.decoded = u"\uFFFD"_qs;
        }
        files.append(f);
    }
    return files;
}

const QRegularExpression &hanCharacter()
{
    // Static, so the pattern is built once; the range is the CJK Unified Ideographs block.
    static const QRegularExpression re(u"[\\x{4E00}-\\x{9FFF}]"_qs);
    return re;
}

// An English sentence: a line without Chinese of three or more words ending in a sentence
// mark, or three or more words ending in one inside a line with Chinese.
bool holdsEnglishSentence(const QString &line)
{
    static const QRegularExpression word(u"[A-Za-z]+"_qs);
    static const QRegularExpression end(u"[.?!][\"')]?$"_qs);
    // A word, then two or more further words each after a space with an optional comma, then a
    // sentence mark: "He is tall." matches, "Tall." does not.
    static const QRegularExpression inside(
        u"[A-Za-z][A-Za-z'\\-]*(?:,? [A-Za-z][A-Za-z'\\-]*){2,}[.?!]"_qs);
    // In a line with Chinese, whole-line word counts would mix in fragments, so only a run of
    // English ending in a sentence mark counts.
    if (line.contains(hanCharacter()))
        return line.contains(inside);
    qsizetype words = 0;
    for (auto it = word.globalMatch(line); it.hasNext(); it.next())
        ++words;
    // Trimming first lets a line with trailing spaces still end in its mark.
    return words >= 3 && line.trimmed().contains(end);
}

// Counts only visible characters, so line breaks and indentation cannot pad a file up to its
// minimum length.
qsizetype nonWhitespace(const QString &s)
{
    qsizetype n = 0;
    for (QChar c : s)
        n += c.isSpace() ? 0 : 1;
    return n;
}

} // namespace

TEST(GrammarTopicTree, ShapeCountsAndSharedTexts)
{
    const QList<GrammarNode> &tree = topicTree();
    ASSERT_EQ(tree.size(), 219);

    // One counter per topic in tree order; each following subtopic adds to the last topic's
    // counter, so the list gives each topic's child count.
    QList<int> children;
    for (const GrammarNode &n : tree) {
        if (n.topic)
            children.append(0);
        else {
            ASSERT_FALSE(children.isEmpty()) << "a subtopic before the first topic";
            ++children.last();
        }
        EXPECT_EQ(n.picture(), n.topic ? 2 : 1);
        EXPECT_FALSE(n.text.isEmpty());
        EXPECT_EQ(n.text, n.text.trimmed());
        // Each text becomes a file name, so none may hold a character Windows forbids in one.
        for (QChar bad : QStringView(u"\\/:*?\"<>|"))
            EXPECT_FALSE(n.text.contains(bad)) << n.text.toStdString();
    }
    EXPECT_EQ(children,
              (QList<int>{7, 6, 19, 13, 9, 2, 15, 12, 8, 2, 27, 7, 5, 7, 6, 9, 5, 9, 10, 6, 14}));

    // Nodes are 1-based: node 101 is index 100.
    for (int node : {101, 140}) {
        // Topic 101 and its first subtopic share one text, as do 140 and the next node; these two
        // pairs account for 219 nodes and 217 texts.
        SCOPED_TRACE(node);
        EXPECT_TRUE(tree[node - 1].topic);
        EXPECT_FALSE(tree[node].topic);
        EXPECT_EQ(tree[node - 1].text, tree[node].text);
    }
    EXPECT_EQ(tree[100].text, u"独立主格");
    EXPECT_EQ(tree[139].text, u"句子的种类");
    EXPECT_EQ(tree[0].text, u"名词");
    EXPECT_EQ(tree[218].text, u"比较need和dare");

    // Topic texts are distinct keys; apart from the two pairs every text occurs once.
    QSet<QString> topics;
    for (const GrammarNode &n : tree)
        if (n.topic)
            topics.insert(n.text);
    EXPECT_EQ(topics.size(), 21);
    EXPECT_EQ(distinctTexts().size(), 217);

    qsizetype longest = 0;
    QString longestText;
    for (const GrammarNode &n : tree)
        if (n.text.size() > longest) {
            longest = n.text.size();
            longestText = n.text;
        }
    // Length counts UTF-16 units, so the full-width semicolons count one each.
    EXPECT_EQ(longest, 37);
    EXPECT_EQ(longestText, u"anyone,any one；no one,none；every,each");
}

TEST(GrammarTopicTree, TextsKeepTheirSpacesAndMarks)
{
    const QSet<QString> texts = distinctTexts();
    for (const char16_t *t : {u"助动词do 的用法", u"比较so和 such", u"It's for sb.和 It's of sb.",
                              u"不定式的特殊句型too…to…", u"特殊的虚拟语气词：should", u"“the”的妙用",
                              u"what,whatever;that,what; who,whoever", u"as + 形容词或副词原级 + as",
                              u"begin(start) doing,to do", u"人称代词之主、宾格的替换"})
        EXPECT_TRUE(texts.contains(QString::fromUtf16(t))) << QString::fromUtf16(t).toStdString();
    // The text is used unchanged and ".txt" appended, so a text ending in '.' gives "..txt".
    EXPECT_EQ(topicFilePath(u"It's for sb.和 It's of sb."_qs),
              u"\\SETTING\\Grammar\\It's for sb.和 It's of sb..txt");
    EXPECT_EQ(topicFilePath(u"名词"_qs), u"\\SETTING\\Grammar\\名词.txt");
}

TEST(GrammarFiles, EveryNodeHasAReadableTutorialText)
{
    QStringList missing;
    for (const TopicFile &f : topicFiles()) {
        if (f.path.isEmpty()) {
            missing.append(f.text);
            continue;
        }
        SCOPED_TRACE(f.text.toStdString());
        EXPECT_FALSE(f.bytes.startsWith("\xEF\xBB\xBF")) << "byte-order mark";
        ASSERT_FALSE(f.decoded.contains(u'\uFFFD')) << "not GB18030";
        // Equal counts of line feeds and CR LF pairs mean every line feed follows a carriage
        // return.
        EXPECT_EQ(f.bytes.count('\n'), f.bytes.count("\r\n")) << "line end without CR";
        // The program's reader takes it as plain text and gives the same text.
        const ReadResult read = RichText::load(f.path);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.text, f.decoded);

        // Each text needs at least 600 visible characters, some Chinese, and at least five lines
        // holding an English sentence.
        EXPECT_GE(nonWhitespace(f.decoded), 600);
        EXPECT_TRUE(f.decoded.contains(hanCharacter()));
        int englishLines = 0;
        for (const QString &line : f.decoded.split(u"\r\n"_qs))
            englishLines += holdsEnglishSentence(line) ? 1 : 0;
        EXPECT_GE(englishLines, 5);
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " missing: "
                                   << missing.join(u" | "_qs).toStdString();
}

TEST(GrammarFiles, EachTextIsItsOwnAndEveryFileHasANode)
{
    // fileByText maps a whole simplified body to the first node using it, catching two nodes whose
    // files hold the same text; fileByLine does the same for each line of 40 or more characters.
    QHash<QString, QString> fileByText;
    QHash<QString, QString> fileByLine;
    for (const TopicFile &f : topicFiles()) {
        if (f.path.isEmpty())
            continue;
        SCOPED_TRACE(f.text.toStdString());
        // simplified collapses all whitespace, so a copy differing only in spacing or line breaks
        // is still caught.
        const QString body = f.decoded.simplified();
        EXPECT_FALSE(fileByText.contains(body)) << "same text as " << fileByText.value(body).toStdString();
        fileByText.insert(body, f.text);
        QSet<QString> own;
        for (const QString &raw : f.decoded.split(u"\r\n"_qs)) {
            const QString line = raw.simplified();
            // Short lines and lines repeated within the same file are skipped, so only long lines
            // shared between files fail.
            if (line.size() < 40 || own.contains(line))
                continue;
            own.insert(line);
            EXPECT_FALSE(fileByLine.contains(line))
                << "line shared with " << fileByLine.value(line).toStdString() << ": "
                << line.toStdString();
            fileByLine.insert(line, f.text);
        }
    }

    const auto folder = installed().resolve(u"\\SETTING\\Grammar"_qs);
    ASSERT_TRUE(folder.has_value());
    EXPECT_TRUE(QFileInfo(*folder).isDir());
    const QSet<QString> texts = distinctTexts();
    const QDir dir(*folder);
    EXPECT_TRUE(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) << "subfolders";
    // Hidden and system files are listed too; each name minus its ".txt" must be a node text.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        EXPECT_TRUE(name.endsWith(u".txt"_qs) && texts.contains(name.chopped(4)))
            << "no node: " << name.toStdString();
    }
}
