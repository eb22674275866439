// The installed interface pictures of \Bitmap\: each found through the program-folder
// resolver, readable in the format its name says, at the size its window shows it.

#include "platform/programfolder.h"

#include "../support/testenv.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSet>

#include <cstdlib>

namespace {

struct Picture {
    // Path in the program's form; width and height give the expected pixel size.
    QString path;  // program path
    int width;
    int height;
};

QList<Picture> pictures()
{
    QList<Picture> list{
        {u"\\Bitmap\\Star_0.jpg"_qs, 20, 19},
        {u"\\Bitmap\\Star_1.jpg"_qs, 20, 19},
        {u"\\Bitmap\\face01.jpg"_qs, 800, 600},
        {u"\\Bitmap\\face02.jpg"_qs, 379, 211},
        {u"\\Bitmap\\face03.jpg"_qs, 430, 268},
        {u"\\Bitmap\\face04.jpg"_qs, 530, 367},
        {u"\\Bitmap\\face05.jpg"_qs, 642, 439},
        {u"\\Bitmap\\yb.jpg"_qs, 544, 479},
    };
    // Series l0 to l5, w0 to w10, and word and wordcue 1 to 5, the word pictures as both bmp and
    // gif.
    for (int n = 0; n <= 5; ++n)
        list.append({u"\\Bitmap\\l%1.jpg"_qs.arg(n), 68, 12});
    for (int n = 0; n <= 10; ++n)
        list.append({u"\\Bitmap\\w%1.jpg"_qs.arg(n), 14, 14});
    for (int n = 1; n <= 5; ++n) {
        list.append({u"\\Bitmap\\word%1.bmp"_qs.arg(n), 64, 12});
        list.append({u"\\Bitmap\\word%1.gif"_qs.arg(n), 64, 12});
        list.append({u"\\Bitmap\\wordcue%1.bmp"_qs.arg(n), 54, 10});
    }
    return list;
}

QString fileOf(const QString &programPath)
{
    // Resolver failure becomes an empty string, which the existence check then rejects.
    return ProgramFolder(testenv::installDataDir()).resolve(programPath).value_or(QString());
}

QImage load(const QString &programPath)
{
    return QImage(fileOf(programPath));
}

// Pixels of the gold of a filled star: strong red, little blue.
int goldPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Gold means mostly opaque with red above blue by more than 120: (230, 180, 40)
            // counts, white does not.
            if (qAlpha(c) > 128 && qRed(c) - qBlue(c) > 120)
                ++count;
        }
    return count;
}

} // namespace

TEST(InstalledPictures, EachResolvesAndLoadsAtItsSizeInTheFormatOfItsName)
{
    for (const Picture &picture : pictures()) {
        SCOPED_TRACE(picture.path.toStdString());
        const QString file = fileOf(picture.path);
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        QImageReader reader(file);
        // Format comes from the content, not the name, so a picture stored in another format than
        // its extension says fails.
        reader.setDecideFormatFromContent(true);
        // Qt names the JPEG format "jpeg"; other names use their three-letter extension, bmp or
        // gif.
        const QByteArray expected = picture.path.endsWith(u".jpg") ? "jpeg" : picture.path.right(3).toLatin1();
        EXPECT_EQ(reader.format(), expected);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
    }
}

// A window paints its skin from the top-left corner at the picture's own size.
TEST(InstalledPictures, EverySkinCoversEachWindowThatUsesIt)
{
    // Each form's painted size, which may be up to two pixels smaller than its skin, as Form11 is
    // 799 wide on the 800-wide face01.
    const struct {
        const char *window;
        const char16_t *skin;
        int width, height;
    } windows[] = {
        {"Form5", u"\\Bitmap\\face01.jpg", 800, 600},  {"Form10", u"\\Bitmap\\face01.jpg", 800, 600},
        {"Form11", u"\\Bitmap\\face01.jpg", 799, 600}, {"Form13", u"\\Bitmap\\face02.jpg", 379, 211},
        {"Form14", u"\\Bitmap\\face02.jpg", 378, 211}, {"Form6", u"\\Bitmap\\face03.jpg", 430, 267},
        {"Form7", u"\\Bitmap\\face03.jpg", 430, 266},  {"Form16", u"\\Bitmap\\face03.jpg", 430, 268},
        {"Form8", u"\\Bitmap\\face04.jpg", 530, 367},  {"Form12", u"\\Bitmap\\face04.jpg", 530, 366},
        {"Form9", u"\\Bitmap\\face05.jpg", 642, 439},  {"Form19", u"\\Bitmap\\yb.jpg", 544, 479},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window);
        const QImage skin = load(QString::fromUtf16(w.skin));
        ASSERT_FALSE(skin.isNull());
        EXPECT_GE(skin.width(), w.width);
        EXPECT_GE(skin.height(), w.height);
        // The frame line stays on the window's right and bottom edges.
        const QRgb right = skin.pixel(w.width - 1, w.height / 2);
        const QRgb bottom = skin.pixel(w.width / 2, w.height - 1);
        EXPECT_LT(qGray(right), 140);
        EXPECT_LT(qGray(bottom), 140);
    }
}

// One more star, more gold: each picture of a series draws its own count.
TEST(InstalledPictures, StarPicturesGrowWithTheirCount)
{
    const struct {
        QString pattern;
        int first, last;
    } series[] = {
        {u"\\Bitmap\\Star_%1.jpg"_qs, 0, 1},   {u"\\Bitmap\\l%1.jpg"_qs, 0, 5},
        {u"\\Bitmap\\word%1.bmp"_qs, 1, 5},    {u"\\Bitmap\\word%1.gif"_qs, 1, 5},
        {u"\\Bitmap\\wordcue%1.bmp"_qs, 1, 5},
    };
    for (const auto &s : series) {
        SCOPED_TRACE(s.pattern.toStdString());
        // Starting from -1 lets the first picture have any count; picture 0 must have none, and
        // each next picture strictly more than the last.
        int previous = -1;
        for (int n = s.first; n <= s.last; ++n) {
            const int gold = goldPixels(load(s.pattern.arg(n)));
            if (n == 0) {
                EXPECT_EQ(gold, 0);
            }
            EXPECT_GT(gold, previous) << n;
            previous = gold;
        }
    }
}

TEST(InstalledPictures, MasteredWordBadgesAreElevenDifferentPictures)
{
    QSet<QByteArray> seen;
    for (int n = 0; n <= 10; ++n) {
        const QImage badge = load(u"\\Bitmap\\w%1.jpg"_qs.arg(n));
        ASSERT_FALSE(badge.isNull()) << n;
        // Raw pixel bytes as the key, so 11 distinct entries mean no two badges share identical
        // pixels.
        seen.insert(QByteArray(reinterpret_cast<const char *>(badge.constBits()), badge.sizeInBytes()));
    }
    EXPECT_EQ(seen.size(), 11);
}

// The pages draw the level stars over their theme colour.
TEST(InstalledPictures, PageLevelStarsAreTransparentAroundTheStars)
{
    for (int n = 1; n <= 5; ++n) {
        const QImage stars = load(u"\\Bitmap\\word%1.gif"_qs.arg(n));
        ASSERT_TRUE(stars.hasAlphaChannel()) << n;
        // Top-left and bottom-right corners must be fully transparent so the theme colour shows
        // there.
        EXPECT_EQ(qAlpha(stars.pixel(0, 0)), 0) << n;
        EXPECT_EQ(qAlpha(stars.pixel(stars.width() - 1, stars.height() - 1)), 0) << n;
    }
}

// The chart's click areas (left, top in twips at 96 dpi, 15 twips a pixel): each holds its
// symbol, centred, clear of the area's edges.
TEST(InstalledPictures, PhoneticChartDrawsASymbolInEveryClickArea)
{
    const struct {
        // tops holds either one value for the whole row or one per column; value(k, tops[0]) falls
        // back to the first when a column has none.
        QList<int> tops, lefts;
    } rows[] = {
        {{1410}, {2835, 3435, 4020, 4620, 5235, 5835, 6435, 7065}},
        {{1965}, {2820, 3435, 4005}},
        {{2595}, {2835, 3420, 4020, 4620, 5235, 5835, 6435, 7065}},
        {{3180, 3165, 3180}, {2820, 3405, 4005}},
        {{3735, 3735, 3735, 3720, 3735, 3735}, {2820, 3405, 4005, 4620, 5220, 5820}},
        {{4605, 4575, 4575, 4575, 4590}, {2820, 3420, 4035, 4650, 5235}},
        {{5250}, {2820, 3420, 4020, 4635, 5235, 5835, 6435}},
        {{5865}, {2820, 3420, 4020, 4620, 5235, 5835, 6435, 7035}},
    };
    const QImage chart = load(u"\\Bitmap\\yb.jpg"_qs);
    ASSERT_EQ(chart.size(), QSize(544, 479));
    int areas = 0;
    for (int r = 0; r < 8; ++r)
        for (int k = 0; k < rows[r].lefts.size(); ++k) {
            // Twips divided by 15 give pixels, for example left 2835 is 189 and top 1410 is 94;
            // areas are 38 by 35, the last row 39 wide.
            const QRect area(rows[r].lefts[k] / 15, rows[r].tops.value(k, rows[r].tops[0]) / 15, r == 7 ? 39 : 38, 35);
            SCOPED_TRACE(++areas);
            // Glyph ink: dark pixels inside the area's tile border.
            QRect ink;
            // Starts 2 pixels inside each edge to skip the tile border.
            for (int y = area.top() + 2; y <= area.bottom() - 2; ++y)
                for (int x = area.left() + 2; x <= area.right() - 2; ++x)
                    if (qGray(chart.pixel(x, y)) < 110)
                        ink |= QRect(x, y, 1, 1);
            ASSERT_FALSE(ink.isNull());
            // Ink must sit within 2 pixels of the area's centre across and 5 down, with at least 3
            // pixels clear on the left and right.
            EXPECT_LE(std::abs(ink.center().x() - area.center().x()), 2);
            EXPECT_LE(std::abs(ink.center().y() - area.center().y()), 5);
            EXPECT_GE(ink.left() - area.left(), 3);
            EXPECT_GE(area.right() - ink.right(), 3);
        }
    // Rows hold 8, 3, 8, 3, 6, 5, 7 and 8 areas, 48 in all.
    EXPECT_EQ(areas, 48);
}
