/*
 * Checks the AnsiText codec in memory and on disk. Encode and decode must give code page 936 bytes
 * with no byte order mark. Text the code page lacks must come back unchanged through a round trip.
 * Bad input in either direction is replaced rather than ending the conversion. Save and load must
 * write and read exactly those bytes, and a missing file must give a non-empty error.
 */
#include "platform/ansitext.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AnsiText, EncodesCodePage936WithoutByteOrderMark)
{
    EXPECT_EQ(AnsiText::encode(QStringLiteral("中a")), QByteArray("\xd6\xd0" "a"));
    EXPECT_EQ(AnsiText::decode(QByteArray("\xd6\xd0\xce\xc4" "\r\n")), QStringLiteral("中文\r\n"));
    EXPECT_EQ(AnsiText::encode(QString()), QByteArray());
}

TEST(AnsiText, RoundTripsBeyondCodePage936)
{
    const QStringList cases = {
        QStringLiteral("apple$苹果$"), QStringLiteral("■◆☆★"), QStringLiteral("€ é ß"),
        QStringLiteral("😀𠀀"), QStringLiteral("ə ʃ ŋ θ ð"), QStringLiteral("\r\n\t"),
    };
    for (const QString &text : cases)
        EXPECT_EQ(AnsiText::decode(AnsiText::encode(text)), text) << text.toStdString();
}

TEST(AnsiText, LoneSurrogateDoesNotStopWriting)
{
    // A lone high surrogate has no code point, so it comes back as one '?' between the letters
    // around it.
    const QByteArray bytes = AnsiText::encode(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"));
    EXPECT_EQ(AnsiText::decode(bytes), QStringLiteral("a?b"));
}

TEST(AnsiText, BadBytesDoNotStopReading)
{
    const QString text = AnsiText::decode(QByteArray("ab\xff" "cd"));
    // Only the two ends are checked, because this test does not fix what the 0xFF byte decodes to.
    EXPECT_TRUE(text.startsWith(QStringLiteral("ab")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("cd")));
}

TEST(AnsiText, SaveAndLoad)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lib.dll"));
    ASSERT_TRUE(AnsiText::save(path, QStringLiteral("中文\r\nx")).ok);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xd6\xd0\xce\xc4\r\nx"));
    const ReadResult back = AnsiText::load(path);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.text, QStringLiteral("中文\r\nx"));

    const ReadResult missing = AnsiText::load(dir.filePath(QStringLiteral("none")));
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.isEmpty());
}

} // namespace
