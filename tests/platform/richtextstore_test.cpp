#include "platform/richtextstore.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

const QByteArray minimalHeader = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil SimSun;}}\\uc1\\pard\\f0\\fs18 ";

// Printable ASCII stays as is and every other UTF-16 unit becomes its decimal value in angle
// brackets, so failure messages show control characters and surrogates.
std::string show(const QString &s)
{
    std::string out;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F)
            out += static_cast<char>(u);
        else
            out += "<" + std::to_string(u) + ">";
    }
    return out;
}

// The \'hh escapes of text in a code page, as another writer would emit them.
QByteArray hexEscapes(const QString &text, const char *codec = "GBK")
{
    QStringEncoder encoder(codec);
    const QByteArray bytes = encoder.encode(text);
    // Fails the test if the code page cannot encode the text, since the escapes would then not
    // stand for it.
    EXPECT_FALSE(encoder.hasError());
    QByteArray out;
    for (char b : bytes)
        out += "\\'" + QByteArray::number(static_cast<unsigned char>(b), 16).rightJustified(2, '0');
    return out;
}

TEST(RichTextWriter, WritesTheMinimalForm)
{
    const QString text = QStringLiteral("a\\{}中\r\nb\tc\rd\ne") + QChar(0xD83D) + QChar(0xDE00);
    const QByteArray expected = minimalHeader
        + "a\\\\\\{\\}\\u20013?\\par\r\nb\\tab c\\u13?d\\u10?e\\u-10179?\\u-8704?\\par}";
    EXPECT_EQ(RichText::toDocument(text), expected);
    // Even empty text gets the header and one closing \par.
    EXPECT_EQ(RichText::toDocument(QString()), minimalHeader + "\\par}");
}

TEST(RichTextRoundTrip, HandCases)
{
    // Cases include text that looks like control words or hex escapes, plus NUL, 0x7F, 0xFFFF and
    // lone surrogates of either half.
    const QStringList cases = {
        QString(), QStringLiteral("abc"), QStringLiteral("中文句子"), QStringLiteral("\\"),
        QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("{\\rtf1}"), QStringLiteral("■◆☆★"),
        QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\n\r"),
        QStringLiteral("\r\r\n"), QStringLiteral("a\r\n"), QStringLiteral("\r\n\r\n"), QStringLiteral("\t"),
        QStringLiteral(" leading"), QStringLiteral("trailing "), QStringLiteral("  "), QStringLiteral("1"),
        QStringLiteral("-1"), QStringLiteral("中?"), QStringLiteral("??"), QStringLiteral("\\par"),
        QStringLiteral("\\u123?"), QStringLiteral("\\'d6"), QStringLiteral("a\\\r\nb"),
        QStringLiteral("\t1"), QStringLiteral("\r\n1"), QStringLiteral("^第一课^Lesson 2^"),
        QStringLiteral("*It$It$$$$$#它#0#0#############*"), QStringLiteral("＄￥\u00A0\u3000"),
        QString(QChar(0)), QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QString(QChar(0x7F)),
        QString(QChar(0xFFFF)), QString(QChar(0x8000)), QString(QChar(0xD83D)), QString(QChar(0xDE00)),
        QStringLiteral("😀𠀀"),
    };
    for (const QString &text : cases)
        EXPECT_EQ(show(RichText::toPlainText(RichText::toDocument(text))), show(text)) << show(text);
}

TEST(RichTextRoundTrip, SeededRandomTexts)
{
    const QList<QString> alphabet = {
        QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("0"), QStringLiteral("9"), QStringLiteral(" "),
        QStringLiteral("?"), QStringLiteral("-"), QStringLiteral("'"), QStringLiteral("\\"), QStringLiteral("{"),
        QStringLiteral("}"), QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n"),
        QStringLiteral("\t"), QStringLiteral("中"), QStringLiteral("课"), QStringLiteral("■"),
        QStringLiteral("◆"), QStringLiteral("☆"), QStringLiteral("★"), QStringLiteral("é"),
        QStringLiteral("😀"), QString(QChar(0xD800)), QString(QChar(0xDFFF)), QString(QChar(0)),
        QString(QChar(0x1F)), QString(QChar(0x7F)), QString(QChar(0xFFFF)), QStringLiteral("^"),
        QStringLiteral("#"), QStringLiteral("*"), QStringLiteral("$"), QStringLiteral("\\par"),
    };
    // A fixed seed draws the same 3000 texts of 0 to 60 pieces on every run, so a failing round
    // can be replayed by its number.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> length(0, 60);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        const QString back = RichText::toPlainText(RichText::toDocument(text));
        ASSERT_EQ(show(back), show(text)) << "round " << round;
    }
}

TEST(RichTextReader, ReadsAWordPadStyleDocument)
{
    const QByteArray doc =
        "{\\rtf1\\ansi\\ansicpg936\\deff0\\nouicompat\\deflang1033\\deflangfe2052"
        "{\\fonttbl{\\f0\\fnil\\fcharset134 " + hexEscapes(QStringLiteral("宋体")) + ";}"
        "{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\cf1\\f0\\fs22\\lang2052 " + hexEscapes(QStringLiteral("中文")) +
        "\\f1\\lang1033  text\\par\r\n"
        "\\cf2\\f0 ^Lesson 1^" + hexEscapes(QStringLiteral("第一课")) + "^" + hexEscapes(QStringLiteral("新概念英语"))
        + "^\\par\r\n}\r\n" + QByteArray(1, '\0');
    // Font, colour and generator groups and formatting words are skipped, and the hex bytes are
    // decoded with code page 936. \par becomes CR LF except for the last one. Reading stops at the
    // closing brace, before the trailing NUL.
    EXPECT_EQ(RichText::toPlainText(doc), QStringLiteral("中文 text\r\n^Lesson 1^第一课^新概念英语^"));
}

struct ForeignCase {
    const char *name;
    QByteArray body; // between a plain header and the closing brace
    QString text;
};

TEST(RichTextReader, ForeignConstructs)
{
    const QByteArray zhong = hexEscapes(QStringLiteral("中"));
    const QList<ForeignCase> cases = {
        {"unicode with uc1", "\\u20013?\\u25991?", QStringLiteral("中文")},
        {"unicode with uc2 and hex fallback", "\\uc2\\u20013" + zhong + "x", QStringLiteral("中x")},
        {"unicode with uc0", "\\uc0\\u20013 x", QStringLiteral("中x")},
        {"uc is per group", "{\\uc2\\u20013" + zhong + "}\\u25991?", QStringLiteral("中文")},
        {"negative unicode", "\\u-10179?\\u-8704?", QStringLiteral("😀")},
        {"ignorable destination", "a{\\*\\unknown skipped {nested} text}b", QStringLiteral("ab")},
        {"field result kept", "{\\field{\\*\\fldinst {HYPERLINK \"x\"}}{\\fldrslt {link}}}", QStringLiteral("link")},
        {"picture with binary data", "a{\\pict\\wmetafile8\\bin4 }{\\}b}c", QStringLiteral("ac")},
        {"picture in hex", "a{\\pict\\pngblip 89504e47}b", QStringLiteral("ab")},
        {"info and stylesheet", "{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}x", QStringLiteral("x")},
        {"line and tab", "a\\line b\\tab c", QStringLiteral("a\r\nb\tc")},
        {"specials", "\\~\\_\\-\\lquote\\rquote\\ldblquote\\rdblquote\\emdash\\endash\\bullet",
         QStringLiteral("\u00A0\u2011\u2018\u2019\u201C\u201D\u2014\u2013\u2022")},
        {"escaped symbols", "\\\\\\{\\}", QStringLiteral("\\{}")},
        {"source line breaks are not text", "hel\r\nlo\nwor\rld", QStringLiteral("helloworld")},
        {"backslash line break is a paragraph", "a\\\r\nb", QStringLiteral("a\r\nb")},
        {"parameter delimiter", "\\b1 bold\\b0  plain", QStringLiteral("bold plain")},
        {"hex pair split by a literal trail byte", "\\'81@", QStringLiteral("\u4E02")},
        {"raw GBK bytes", QByteArray("\xd6\xd0\xce\xc4"), QStringLiteral("中文")},
        {"upper-case hex", "\\'D6\\'D0", QStringLiteral("中")},
        {"paragraph marks", "a\\par b\\par\\par", QStringLiteral("a\r\nb\r\n")},
        {"final par in a nested group", "a{\\b b\\par}", QStringLiteral("ab")},
        {"final par followed by formatting", "^x^\\par\\pard\\f0\\fs18 ", QStringLiteral("^x^")},
        {"no final par", "^x^", QStringLiteral("^x^")},
        {"pard is not par", "a\\pard b", QStringLiteral("ab")},
        {"bullet list text skipped", "{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}item", QStringLiteral("item")},
    };
    for (const ForeignCase &c : cases) {
        const QByteArray doc = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil SimSun;}}\\pard " + c.body + "}";
        EXPECT_EQ(show(RichText::toPlainText(doc)), show(c.text)) << c.name;
    }
}

TEST(RichTextReader, CodePages)
{
    // No \ansicpg: 936.
    EXPECT_EQ(RichText::toPlainText("{\\rtf1\\ansi \\'d6\\'d0}"), QStringLiteral("中"));
    // A font's charset names the code page of its bytes.
    const QByteArray big5 = hexEscapes(QStringLiteral("中文"), "Big5");
    // Bytes after \f1 are decoded by the code page of its charset, 136 here; after \f0 they use
    // charset 134's.
    EXPECT_EQ(RichText::toPlainText("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 A;}{\\f1\\fcharset136 B;}}"
                                    "\\f1 " + big5 + "\\f0 \\'d6\\'d0}"),
              QStringLiteral("中文中"));
    EXPECT_EQ(RichText::toPlainText("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f1\\fcharset0 Arial;}}\\f1 caf\\'e9}"),
              QStringLiteral("café"));
    // An \ansicpg other than 936 sets the code page for bytes outside any font choice.
    EXPECT_EQ(RichText::toPlainText("{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}"), QStringLiteral("café"));
    // The font choice ends with its group.
    EXPECT_EQ(RichText::toPlainText("{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset0 Arial;}}{\\f1 \\'e9}\\'d6\\'d0}"),
              QStringLiteral("é中"));
}

TEST(RichTextReader, EndsAtTheDocumentsClosingBrace)
{
    // Reading stops at the brace closing the outermost group, so bytes after it are ignored.
    EXPECT_EQ(RichText::toPlainText(RichText::toDocument(QStringLiteral("^a^")) + QByteArray(1, '\0') + "junk}"),
              QStringLiteral("^a^"));
    // A truncated document gives what it holds.
    EXPECT_EQ(RichText::toPlainText("{\\rtf1\\ansi abc"), QStringLiteral("abc"));
    EXPECT_EQ(RichText::toPlainText("{\\rtf1\\ansi abc\\"), QStringLiteral("abc"));
    // A hex escape cut off before its digits gives nothing, and a \bin count beyond the end
    // consumes the rest.
    EXPECT_EQ(RichText::toPlainText("{\\rtf1\\ansi \\'"), QString());
    EXPECT_EQ(RichText::toPlainText("{\\rtf1\\ansi {\\pict\\bin999 x"), QString());
}

TEST(RichTextReader, ReadsOtherFilesAsPlainText)
{
    QStringEncoder gb("GB18030");
    const QString text = QStringLiteral("中文\r\n^x^{\\rtf");
    // Without the signature at the very start, the whole input is text, so an RTF-like tail or a
    // leading space is kept as written.
    EXPECT_EQ(RichText::toPlainText(gb.encode(text)), text);
    EXPECT_EQ(RichText::toPlainText(" {\\rtf1 a}"), QStringLiteral(" {\\rtf1 a}"));
    EXPECT_EQ(RichText::toPlainText("{\\rt"), QStringLiteral("{\\rt"));
    EXPECT_EQ(RichText::toPlainText(QByteArray()), QString());
    // Only the lower-case signature marks a document.
    EXPECT_FALSE(RichText::isRichText("{\\RTF1}"));
    EXPECT_TRUE(RichText::isRichText(RichText::toDocument(QStringLiteral("x"))));
}

TEST(RichTextFiles, SaveAndLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("书.dat"));
    const QString text = QStringLiteral("*It$It$$$$$#它#0#0#############*\r\n■◆☆★");
    ASSERT_TRUE(RichText::save(path, text).ok);
    const ReadResult back = RichText::load(path);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.text, text);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), RichText::toDocument(text));
}

TEST(RichTextFiles, ReportsErrors)
{
    QTemporaryDir dir;
    const ReadResult missing = RichText::load(dir.filePath(QStringLiteral("missing.dat")));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
    // Loading a folder fails like loading a missing file, and saving into a missing folder fails
    // with a message rather than creating it.
    EXPECT_FALSE(RichText::load(dir.path()).ok);
    const WriteResult saved = RichText::save(dir.filePath(QStringLiteral("no/such/folder.dat")), QStringLiteral("x"));
    EXPECT_FALSE(saved.ok);
    EXPECT_FALSE(saved.error.isEmpty());
}

} // namespace
