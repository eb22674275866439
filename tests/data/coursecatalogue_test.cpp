/*
 * Checks the built-in CourseCatalogue: the shape of its node tree, its title tables, and the rules
 * that turn a book title and lesson number into video status, a recording path, a startup group, a
 * sentence volume and a download key. Every test reads the one shared catalogue through cat(). The
 * nodes form a flat list linked by parentKey, so childrenOf rebuilds a parent's children by
 * filtering that list, keeping catalogue order. The last test feeds fromJson malformed documents
 * and requires both a rejection and an error message.
 */
#include "lesson/coursecatalogue.h"

#include "../core/qtprinters.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

const CourseCatalogue &cat()
{
    return CourseCatalogue::builtIn();
}

using Kind = CourseCatalogue::Node::Kind;

// Linear scan over the flat list, so children come back in catalogue order; it returns their
// display text, not their keys.
QStringList childrenOf(const QString &parentKey, Kind kind)
{
    QStringList out;
    for (const auto &node : cat().nodes()) {
        if (node.parentKey == parentKey && node.kind == kind)
            out.append(node.text);
    }
    return out;
}

} // namespace

TEST(CourseCatalogue, TreeHasTheCatalogueShape)
{
    // Stops the test on an empty list so the fixed indexes used below are never read out of range.
    ASSERT_FALSE(cat().nodes().isEmpty()) << "the catalogue resource did not load";
    QStringList topLevel;
    int subcategories = 0;
    for (const auto &node : cat().nodes()) {
        // Top-level nodes are those with no parent key; they carry image 3 and every other node
        // image 1.
        if (node.parentKey.isEmpty())
            topLevel.append(node.key);
        if (node.kind == Kind::Subcategory)
            ++subcategories;
        EXPECT_EQ(node.image, node.parentKey.isEmpty() ? 3 : 1) << node.key.toStdString();
    }
    EXPECT_EQ(topLevel, (QStringList{u"视频教程"_qs, u"实用口语"_qs, u"出国口语"_qs, u"职场口语"_qs, u"品牌教材"_qs,
                                     u"英语考试"_qs, u"美文演讲"_qs, u"我的笔记本"_qs, u"自建课本"_qs}));
    EXPECT_EQ(subcategories, 8);
    EXPECT_EQ(cat().bookTitles().size(), 104);
    // The set built from the titles having the same size, 104, means no title occurs twice.
    EXPECT_EQ(QSet<QString>(cat().bookTitles().begin(), cat().bookTitles().end()).size(), 104);

    // Expected number of Book children under each parent key; parents are named by key, which may
    // differ from their display text.
    const struct { const char16_t *parent; qsizetype books; } counts[] = {
        {u"视频教程父1", 5}, {u"视频教程子1", 4}, {u"视频教程父2", 30}, {u"视频教程父3", 10},
        {u"实用口语", 17}, {u"出国口语", 5}, {u"职场口语", 6}, {u"品牌教材父1", 4}, {u"品牌教材父2", 4},
        {u"品牌教材父3", 4}, {u"品牌教材父4", 4}, {u"英语考试", 6}, {u"美文演讲", 5},
    };
    for (const auto &c : counts)
        EXPECT_EQ(childrenOf(QString::fromUtf16(c.parent), Kind::Book).size(), c.books)
            << QString::fromUtf16(c.parent).toStdString();
    for (const QString &film : childrenOf(u"视频教程父2"_qs, Kind::Book))
        EXPECT_TRUE(film.startsWith(u"[电影]")) << film.toStdString();
    // Subcategory 1.1 holds its five books first, then the video edition of the series.
    const auto &nodes = cat().nodes();
    EXPECT_EQ(nodes[1].text, u"品牌教材");
    EXPECT_EQ(nodes[2].kind, Kind::Book);
    EXPECT_EQ(nodes[7].key, u"视频教程子1");
    // The default book is the first book, in catalogue order, under this parent.
    EXPECT_EQ(cat().defaultBook(), childrenOf(u"实用口语"_qs, Kind::Book).value(0));
}

TEST(CourseCatalogue, BookNameListEnclosesEveryBook)
{
    const QString list = cat().bookNameList();
    for (const QString &title : cat().bookTitles())
        EXPECT_TRUE(list.contains(u'$' + title + u'$')) << title.toStdString();
    EXPECT_TRUE(list.contains(u"$我的笔记本$"));
    EXPECT_FALSE(list.contains(u"$[自建]课本1$"));
}

TEST(CourseCatalogue, FilmListHoldsThirtyTaggedTitles)
{
    const QString films = cat().filmTitleList();
    // 30 titles, each followed by one space, take 304 characters in all; the trailing space would
    // give an empty last part, which SkipEmptyParts drops.
    EXPECT_EQ(films.size(), 304);
    EXPECT_TRUE(films.endsWith(u' '));
    const QStringList titles = films.split(u' ', Qt::SkipEmptyParts);
    EXPECT_EQ(titles.size(), 30);
    for (const QString &t : titles)
        EXPECT_TRUE(t.startsWith(u"[电影]")) << t.toStdString();
}

TEST(CourseCatalogue, VideoTableRows)
{
    const auto &rows = cat().videoBookTable();
    ASSERT_EQ(rows.size(), 12);
    EXPECT_EQ(cat().videoCourseTitles().size(), 6);
    EXPECT_EQ(cat().volumeTitles().size(), 4);
    EXPECT_EQ(cat().seriesPrefix().size(), 3);
    EXPECT_EQ(cat().mixedCourse().size(), 8);
    EXPECT_EQ(cat().volumeEnding().size(), 4);
    // Row 4 is a tagged film outside the list; row 5 an untagged title inside one listed title.
    EXPECT_TRUE(rows[3].title.startsWith(u"[电影]"));
    EXPECT_FALSE(cat().filmTitleList().contains(rows[3].title));
    EXPECT_FALSE(rows[4].title.startsWith(u"[电影]"));
    // Appending the space makes the search match the listed title as a whole, not just a title
    // that begins with it.
    EXPECT_TRUE(cat().filmTitleList().contains(u"[电影]"_qs + rows[4].title + u' '));
    for (const auto &row : rows) {
        // Rows flagged leading or evenBelow297 are exempt; every other row must name a built-in
        // book.
        if (row.leading || row.evenBelow297)
            continue;
        EXPECT_TRUE(cat().isBuiltInBook(row.title)) << row.title.toStdString();
    }
}

TEST(CourseCatalogue, VideoBookTest)
{
    const QString mixed = cat().mixedCourse();
    const QString series = cat().seriesPrefix();
    // Takes the third title of the film list, which the section call returns without its
    // separating space; chopped(1) below drops its last character and must still count as video.
    const QString film = cat().filmTitleList().section(u' ', 2, 2);
    // Mixed-course cases: even lessons 2 and 296 are video, odd lessons and lessons 297 and 298
    // are not.
    const struct { QString book; qint64 lesson; bool video; } cases[] = {
        {mixed, 2, true}, {mixed, 296, true}, {mixed, 1, false}, {mixed, 295, false},
        {mixed, 297, false}, {mixed, 298, false},
        {series + u"第一季"_qs, 5, true}, {series + u"whatever"_qs, 1, true},
        {film, 1, true}, {film.chopped(1), 1, true}, {QString(), 1, true},
        {cat().videoCourseTitles().value(0), 7, true}, {cat().volumeTitles().value(3), 2, true},
        {cat().defaultBook(), 1, false}, {u"我的笔记本"_qs, 1, false}, {u"[自建]课本1"_qs, 1, false},
        {u"某书"_qs + cat().volumeEnding(), 1, false}, // the volume ending alone is no video book
    };
    for (const auto &c : cases)
        EXPECT_EQ(cat().isVideoBook(c.book, c.lesson), c.video) << c.book.toStdString() << " " << c.lesson;
}

TEST(CourseCatalogue, RecordingPaths)
{
    const QString mixed = cat().mixedCourse();
    const QString season = cat().seriesPrefix() + u"第二季"_qs;
    const QString strayVolume = u"某书"_qs + cat().volumeEnding();
    // Season books share one recording among three lessons: lessons 1 to 3 map to 1.wmv, 4 to 6 to
    // 2.wmv and 7 to 3.wmv; the mixed course uses wmv for lesson 296 and mp3 for 297 and odd 13,
    // and other books use mp3.
    const struct { QString book; qint64 lesson; QString path; } cases[] = {
        {season, 1, u"\\Sound\\"_qs + season + u"\\1.wmv"_qs}, {season, 3, u"\\Sound\\"_qs + season + u"\\1.wmv"_qs},
        {season, 4, u"\\Sound\\"_qs + season + u"\\2.wmv"_qs}, {season, 6, u"\\Sound\\"_qs + season + u"\\2.wmv"_qs},
        {season, 7, u"\\Sound\\"_qs + season + u"\\3.wmv"_qs},
        {mixed, 296, u"\\Sound\\"_qs + mixed + u"\\296.wmv"_qs}, {mixed, 297, u"\\Sound\\"_qs + mixed + u"\\297.mp3"_qs},
        {mixed, 13, u"\\Sound\\"_qs + mixed + u"\\13.mp3"_qs},
        {strayVolume, 2, u"\\Sound\\"_qs + strayVolume + u"\\2.wmv"_qs},
        {cat().defaultBook(), 12, u"\\Sound\\"_qs + cat().defaultBook() + u"\\12.mp3"_qs},
        {u"[自建]课本2"_qs, 1, u"\\Sound\\[自建]课本2\\1.mp3"_qs},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cat().recordingPath(c.book, c.lesson), c.path) << c.book.toStdString() << " " << c.lesson;
    // Lesson 1 of every video course title maps to 1.wmv.
    for (const QString &t : cat().videoCourseTitles())
        EXPECT_TRUE(cat().recordingPath(t, 1).endsWith(u"\\1.wmv")) << t.toStdString();
}

TEST(CourseCatalogue, StartupFraming)
{
    const QString later = cat().videoBookTable()[5].title;
    // The same book can fall in different groups by lesson: this table row gives B for lesson 1
    // and A for lesson 2, while the mixed course stays in C.
    const struct { QString book; qint64 lesson; QChar group; } cases[] = {
        {later, 1, u'B'}, {later, 2, u'A'}, {cat().mixedCourse(), 1, u'C'}, {cat().mixedCourse(), 2, u'C'},
        {cat().volumeTitles().value(0), 1, u'A'}, {u"某书"_qs + cat().volumeEnding(), 1, u'A'},
        {cat().defaultBook(), 1, u'B'}, {cat().seriesPrefix() + u"第一季"_qs, 1, u'B'},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cat().startupFraming(c.book, c.lesson), c.group) << c.book.toStdString() << " " << c.lesson;
}

TEST(CourseCatalogue, AutomaticVolumes)
{
    // Rules in order: 50, 70 (also by the volume ending), 30 for even lessons below 73, else 100.
    const QString mixed = cat().mixedCourse();
    // Worked: lesson 72 is even and below 73, so 30; 71 is odd and 74 is not below 73, so both
    // fall through to 100.
    EXPECT_EQ(cat().sentenceVolume(mixed, 72), 30);
    EXPECT_EQ(cat().sentenceVolume(mixed, 71), 100);
    EXPECT_EQ(cat().sentenceVolume(mixed, 74), 100);
    EXPECT_EQ(cat().sentenceVolume(cat().videoCourseTitles().value(0), 1), 50);
    EXPECT_EQ(cat().sentenceVolume(cat().volumeTitles().value(2), 1), 70);
    EXPECT_EQ(cat().sentenceVolume(u"某书"_qs + cat().volumeEnding(), 1), 70);
    EXPECT_EQ(cat().sentenceVolume(cat().defaultBook(), 1), 100);
    EXPECT_EQ(cat().sentenceVolume(u"我的笔记本", 3), 100);
    EXPECT_EQ(cat().sentenceVolume(u"[自建]课本1", 3), 100);
    EXPECT_EQ(cat().wordVolume(), 70);
}

TEST(CourseCatalogue, DownloadKeys)
{
    // 64 rows, each with a distinct title and a distinct key.
    const auto &rows = cat().downloadKeyTable();
    ASSERT_EQ(rows.size(), 64);
    QSet<QString> titles;
    QSet<QString> keys;
    int withDigits = 0;
    int bracketed = 0;
    for (const auto &row : rows) {
        titles.insert(row.title);
        keys.insert(row.key);
        EXPECT_TRUE(cat().isBuiltInBook(row.title)) << row.title.toStdString();
        EXPECT_GE(row.title.size(), 5);
        EXPECT_LE(row.title.size(), 13);
        EXPECT_FALSE(row.title.contains(u' '));
        EXPECT_GE(row.key.size(), 5);
        EXPECT_LE(row.key.size(), 11);
        bool digit = false;
        // Keys hold only lowercase ASCII letters and digits, 5 to 11 characters; exactly half of
        // them, 32, contain a digit.
        for (QChar c : row.key) {
            EXPECT_TRUE((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')) << row.key.toStdString();
            digit = digit || c.isDigit();
        }
        withDigits += digit;
        bracketed += row.title.startsWith(u'[');
        // Looking a listed title up returns the row's own key.
        EXPECT_EQ(cat().downloadKey(row.title), row.key);
    }
    EXPECT_EQ(titles.size(), 64);
    EXPECT_EQ(keys.size(), 64);
    EXPECT_EQ(withDigits, 32);
    EXPECT_EQ(bracketed, 8);
    // Exact comparison only.
    const QString first = rows[0].title;
    // Matching is exact: a leading space, the notebook and a self-made book all give no key.
    EXPECT_EQ(cat().downloadKey(u' ' + first), std::nullopt);
    EXPECT_EQ(cat().downloadKey(u"我的笔记本"), std::nullopt);
    EXPECT_EQ(cat().downloadKey(u"[自建]课本1"), std::nullopt);
    EXPECT_EQ(cat().noteDownloadKeyTable().size(), 26);
    // Every note table title is also a title of the main key table.
    for (const auto &row : cat().noteDownloadKeyTable())
        EXPECT_TRUE(titles.contains(row.title)) << row.title.toStdString();
}

TEST(CourseCatalogue, RejectsMalformedDocuments)
{
    // Rejected in turn: an empty document, a top-level array, a non-array tree, a node listing the
    // same child twice, a lone node of kind sub, and an unknown kind.
    const char *documents[] = {
        "", "[]", "{\"tree\": 3}",
        "{\"tree\": [{\"kind\": \"top\", \"key\": \"a\", \"text\": \"a\", \"children\": [\"b\", \"b\"]}]}",
        "{\"tree\": [{\"kind\": \"sub\", \"key\": \"a\", \"text\": \"a\"}]}",
        "{\"tree\": [{\"kind\": \"shelf\", \"key\": \"a\", \"text\": \"a\"}]}",
    };
    for (const char *doc : documents) {
        QString error;
        EXPECT_FALSE(CourseCatalogue::fromJson(doc, &error).has_value()) << doc;
        // Rejection alone is not enough: each failure must also come with a message.
        EXPECT_FALSE(error.isEmpty()) << doc;
    }
}
