#include "testenv.h"

#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

// The interface pictures are committed in the formats their names give, and read back.
TEST(Bitmaps, NamedPicturesLoad)
{
    struct Case { const char *file; QSize size; };
    const Case cases[] = {
        {"check_0.jpg", {13, 13}}, {"check_1.jpg", {13, 13}}, {"EnglishCheck_0.jpg", {13, 13}},
        {"EnglishCheck_1.jpg", {13, 13}}, {"ChineseCheck_0.jpg", {13, 13}}, {"ChineseCheck_1.jpg", {13, 13}},
        {"Point.gif", {16, 16}}, {"Read_0.gif", {16, 16}}, {"Read_1.gif", {16, 16}},
        {"SenRead.gif", {16, 16}}, {"WordAdd.gif", {16, 16}}, {"face06.jpg", {378, 150}},
    };
    for (const Case &c : cases) {
        const QString path = testenv::installDataDir() + QStringLiteral("/Bitmap/") + QLatin1String(c.file);
        QImage img;
        ASSERT_TRUE(img.load(path, QFileInfo(path).suffix().toUpper().toLatin1().constData())) << c.file;
        EXPECT_EQ(img.size(), c.size) << c.file;
    }
    // The ticked check differs from the empty one; the GIF keeps its transparent corner.
    QImage on(testenv::installDataDir() + QStringLiteral("/Bitmap/check_1.jpg"));
    QImage off(testenv::installDataDir() + QStringLiteral("/Bitmap/check_0.jpg"));
    EXPECT_NE(on, off);
    QImage plus(testenv::installDataDir() + QStringLiteral("/Bitmap/WordAdd.gif"));
    EXPECT_EQ(qAlpha(plus.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(plus.pixel(8, 8)), 255);
}
