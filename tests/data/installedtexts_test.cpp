// The installed help pages and sample texts read back as the program reads them: the
// rich-text pages through the rich-text store, the web pages as UTF-8 and the batch
// window's samples as code page 936 text cut into lines by the batch window's rules.

#include "platform/programfolder.h"
#include "platform/richtextstore.h"

#include "../core/qtprinters.h"
#include "../support/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

ProgramFolder installed()
{
    return ProgramFolder(testenv::installDataDir());
}

// The file of a program path, empty when it does not resolve to an existing file.
QString installedFile(const QString &programPath)
{
    const auto file = installed().resolve(programPath);
    return file && QFileInfo(*file).isFile() ? *file : QString();
}

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool isChinese(QChar c)
{
    return c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF;
}

bool holdsChinese(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isChinese);
}

// What speaks against a clean decode: a replacement character, a fallback "?" left after
// a \uN, a control character other than a CR LF pair.
QString decodeFault(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar::ReplacementCharacter)
            return QStringLiteral("replacement character at %1").arg(i);
        if (c == u'?' && i > 0 && text[i - 1].unicode() > 0x7F)
            return QStringLiteral("\"?\" after a non-ASCII character at %1").arg(i);
        if (c == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))
            return QStringLiteral("lone CR at %1").arg(i);
        if (c == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            return QStringLiteral("lone LF at %1").arg(i);
        if (c.unicode() < 0x20 && c != u'\r' && c != u'\n')
            return QStringLiteral("control character at %1").arg(i);
    }
    return {};
}

// The batch window's cut of a pasted text into lines: spaces off both ends, a mark
// before and after, every CR LF and then every LF a mark, runs of marks shortened by
// its fixed replacements, the lines taken between the marks.
QStringList batchLines(QString text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    text = u'*' + text.mid(from, to - from) + u'*';
    text.replace(u"\r\n"_qs, u"*"_qs);
    text.replace(u'\n', u'*');
    text.replace(u"*****"_qs, u"*"_qs);
    text.replace(u"****"_qs, u"*"_qs);
    text.replace(u"***"_qs, u"*"_qs);
    for (int k = 0; k < 5; ++k)
        text.replace(u"**"_qs, u"*"_qs);
    if (text.size() < 2)
        return {};
    return text.mid(1, text.size() - 2).split(u'*');
}

const QString linkTexts[] = {u"离线语音包下载地址1（推荐）"_qs, u"离线语音包下载地址2（备选）"_qs};

} // namespace

TEST(InstalledTexts, BatchLineCutFollowsTheBatchWindow)
{
    const struct {
        const char *name;
        QString text;
        QStringList lines;
    } cases[] = {
        {"one pair", u"Hello.\r\n你好。"_qs, {u"Hello."_qs, u"你好。"_qs}},
        {"empty lines and a bare LF vanish", u"\r\n\r\nA\r\n\r\n\r\n甲\nB\r\n乙\r\n\r\n"_qs,
         {u"A"_qs, u"甲"_qs, u"B"_qs, u"乙"_qs}},
        {"outer spaces go, a line of spaces stays", u"  A \r\n   \r\n甲  "_qs, {u"A "_qs, u"   "_qs, u"甲"_qs}},
        {"a mark splits a line", u"A*B\r\n甲"_qs, {u"A"_qs, u"B"_qs, u"甲"_qs}},
        {"line breaks only", u"\r\n\r\n"_qs, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(batchLines(c.text), c.lines);
    }
}

TEST(InstalledTexts, RichTextPagesLoadWithWhatTheyExplain)
{
    const struct {
        const char *path;
        QStringList texts;
    } pages[] = {
        // The notes the word card writes.
        {"\\SETTING\\word.rtf",
         {u"过去式/分词"_qs, u"第三人称单数"_qs, u"复数"_qs, u"第三人称单数/复数"_qs, u"复数/第三人称单数"_qs,
          u"现在分词"_qs, u"比较级"_qs, u"最高级"_qs}},
        // The voice timing window's captions and the recording's place and name.
        {"\\SETTING\\sound.rtf",
         {u"添加真人语音"_qs, u"语音制作"_qs, u"添加MP3"_qs, u"“打开”"_qs, u"“开始点”"_qs, u"“结束点”"_qs,
          u"“下一句”"_qs, u"“上一句”"_qs, u"“朗读句子”"_qs, u"“语音调整”"_qs, u"“批量调节>>”"_qs,
          u"/Sound/[自建]课本1/12.mp3"_qs, u"TALVENOR_HOME"_qs}},
        {"\\SETTING\\download.rtf",
         {linkTexts[0], linkTexts[1], u"Sound/"_qs, u"TALVENOR_HOME"_qs, u"speech-dispatcher-espeak-ng espeak-ng"_qs,
          u"Chinese (Mandarin, latin as Pinyin)"_qs, u"spd-say"_qs}},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.path);
        const QString file = installedFile(QString::fromLatin1(page.path));
        ASSERT_FALSE(file.isEmpty());
        EXPECT_TRUE(RichText::isRichText(bytesOf(file)));
        const ReadResult read = RichText::load(file);
        ASSERT_TRUE(read.ok);
        EXPECT_TRUE(holdsChinese(read.text));
        EXPECT_EQ(decodeFault(read.text), QString());
        EXPECT_FALSE(read.text.startsWith(u"\r\n") || read.text.endsWith(u"\r\n"));
        for (const QString &text : page.texts)
            EXPECT_TRUE(read.text.contains(text)) << text.toStdString();
    }
}

// The viewer opens a link's page for a caret from just after the first occurrence's first
// character to just after its last; each link stands once, on a line of its own.
TEST(InstalledTexts, VoicePackPageHoldsEachLinkOnceOnItsOwnLine)
{
    const QString file = installedFile(u"\\SETTING\\download.rtf"_qs);
    ASSERT_FALSE(file.isEmpty());
    const ReadResult read = RichText::load(file);
    ASSERT_TRUE(read.ok);
    const QStringList lines = read.text.split(u"\r\n"_qs);
    qsizetype previous = -1;
    for (const QString &link : linkTexts) {
        SCOPED_TRACE(link.toStdString());
        EXPECT_EQ(link.size(), 14);
        EXPECT_EQ(read.text.count(link), 1);
        EXPECT_EQ(lines.count(link), 1);
        const qsizetype at = read.text.indexOf(link);
        EXPECT_GT(at, previous);
        previous = at;
    }
}

TEST(InstalledTexts, WebPagesAreSelfContainedUtf8)
{
    for (const char *name : {"tts.htm", "question.htm"}) {
        SCOPED_TRACE(name);
        const QString file = installedFile(u"\\SETTING\\"_qs + QLatin1String(name));
        ASSERT_FALSE(file.isEmpty());
        const QByteArray bytes = bytesOf(file);
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString page = utf8(bytes);
        EXPECT_FALSE(utf8.hasError());
        EXPECT_TRUE(page.contains(u"<meta charset=\"utf-8\">"_qs, Qt::CaseInsensitive));
        const auto title = QRegularExpression(u"<title>([^<]+)</title>"_qs).match(page);
        ASSERT_TRUE(title.hasMatch());
        EXPECT_TRUE(holdsChinese(title.captured(1)));
        for (const char *external : {"http:", "https:", "src=", "<link", "url(", "@import"})
            EXPECT_FALSE(page.contains(QLatin1String(external), Qt::CaseInsensitive)) << external;
        // Every link leads to a place in the page or to an installed file beside it.
        const QRegularExpression href(u"href=\"([^\"]*)\""_qs);
        for (auto it = href.globalMatch(page); it.hasNext();) {
            const QString target = it.next().captured(1);
            SCOPED_TRACE(target.toStdString());
            if (target.startsWith(u'#'))
                EXPECT_TRUE(page.contains(u"id=\""_qs + target.mid(1) + u'"'));
            else
                EXPECT_FALSE(installedFile(u"\\SETTING\\"_qs + target).isEmpty());
        }
    }
}

TEST(InstalledTexts, BatchSamplesCutIntoSentencePairsOfTheirLayout)
{
    const struct {
        const char *path;
        bool englishFirst;
    } samples[] = {{"\\SETTING\\1.txt", true}, {"\\SETTING\\2.txt", false}};
    for (const auto &sample : samples) {
        SCOPED_TRACE(sample.path);
        const QString file = installedFile(QString::fromLatin1(sample.path));
        ASSERT_FALSE(file.isEmpty());
        const QByteArray bytes = bytesOf(file);
        EXPECT_FALSE(RichText::isRichText(bytes));
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\x84\x31\x95\x33"));
        QStringDecoder gb18030("GB18030");
        const QString text = gb18030(bytes);
        EXPECT_FALSE(gb18030.hasError());
        EXPECT_EQ(decodeFault(text), QString());
        // The viewer reads it as the program reads any plain text.
        const ReadResult read = RichText::load(file);
        ASSERT_TRUE(read.ok);
        EXPECT_EQ(read.text, text);
        // A text without CR LF is refused by the batch window.
        EXPECT_TRUE(text.contains(u"\r\n"_qs));
        const QStringList lines = batchLines(text);
        EXPECT_EQ(lines.size() % 2, 0);
        EXPECT_GE(lines.size() / 2, 10);
        EXPECT_LE(lines.size() / 2, 20);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines[i];
            SCOPED_TRACE(line.toStdString());
            const bool english = (i % 2 == 0) == sample.englishFirst;
            EXPECT_EQ(line, line.trimmed());
            EXPECT_FALSE(line.isEmpty());
            for (QChar delimiter : {u'#', u'^', u'$', u'@', u'~'})
                EXPECT_FALSE(line.contains(delimiter)) << "record delimiter";
            if (english) {
                EXPECT_FALSE(holdsChinese(line));
                EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x80; }));
                EXPECT_TRUE(std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetter(); }));
            } else {
                EXPECT_TRUE(holdsChinese(line));
            }
        }
    }
}
