/*
 * Tests layoutPictureBook, which repositions a model that buildModel and layoutFullText have
 * already laid out, for picture-book courses. Marks appended to a record steer it: "|" ends a
 * paragraph, "{" asks for a picture, a "`" after "|" widens the gap, and one before it makes a
 * bold title line. usesPictureLayout chooses the variant from the book name and the lesson index.
 * bookInput supplies the course names and a picture-size callback, and marked builds records
 * carrying marks and a speaker.
 */
#include "modes/fulltext/picturebooklayout.h"

#include "fixturelesson.h"

#include <gtest/gtest.h>

using namespace fulltext;

namespace {

struct Book
{
    FullTextModel model;
    QStringList records;
};

// pictureSize gives 3000 x 1500 for every path, or nothing when pictures is false, so a test can
// make a picture missing.
PictureBookInput bookInput(const QString &name, qint64 lesson = 1, bool pictures = true)
{
    PictureBookInput b;
    b.CurrentBook = name;
    b.course1 = QStringLiteral("绘本一");
    b.course2 = QStringLiteral("绘本二");
    b.evenLessonCourse = QStringLiteral("绘本三");
    b.LessonIndex = lesson;
    b.pictureSize = [pictures](const QString &) -> std::optional<QSizeF> {
        if (!pictures)
            return std::nullopt;
        return QSizeF(3000, 1500);
    };
    return b;
}

Book lay(const QStringList &records, const PictureBookInput &b)
{
    Book book;
    book.records = records;
    BuildOptions options;
    buildModel(book.model, records, options, fixture::pitchMeasure());
    LayoutInput in;
    in.viewportWidth = 6000;
    in.recallContentWidth = 5700;
    // layoutPictureBook expects the full-text positions already in place, so this order matters.
    layoutFullText(book.model, TextStyle::EnglishChinese, in, fixture::pitchMeasure(), records);
    layoutPictureBook(book.model, in, b, fixture::pitchMeasure(), records);
    return book;
}

// Sentence s with the marks appended to its record.
QString marked(const QStringList &pieces, const QString &marks, const QString &speaker = {})
{
    // Every record gets "中" as its Chinese. The marks go after the record's end.
    QString r = fixture::record(pieces, QStringLiteral("中"));
    if (!speaker.isEmpty()) {
        // field 11 is the speaker: replace the empty field after the tenth "#" past field 0.
        qsizetype at = -1;
        // Eleven searches starting from -1 land on the eleventh "#", and the speaker is inserted
        // right after it.
        for (int n = 0; n < 11; ++n)
            at = r.indexOf(u'#', at + 1);
        r.insert(at + 1, speaker);
    }
    return r + marks;
}

} // namespace

TEST(PictureBookLayout, variantByCourseAndLesson)
{
    struct Case
    {
        QString book;
        qint64 lesson;
        bool pictures;
    };
    // Book one uses pictures on lesson 3 and book two on lesson 1. Book three uses them only on
    // the even lesson 2, and any other book never does.
    for (const Case &c : QList<Case>{{QStringLiteral("绘本一"), 3, true},
                                     {QStringLiteral("绘本二"), 1, true},
                                     {QStringLiteral("绘本三"), 2, true},
                                     {QStringLiteral("绘本三"), 3, false},
                                     {QStringLiteral("别的绘本"), 2, false}})
        EXPECT_EQ(usesPictureLayout(bookInput(c.book, c.lesson)), c.pictures) << c.book.toStdString() << c.lesson;
}

TEST(PictureBookLayout, paragraphsIndentTheirFirstLine)
{
    QStringList pieces;
    for (int i = 0; i < 12; ++i)
        pieces << QStringLiteral("word") << QStringLiteral(" ");
    Book b = lay({marked(pieces, QStringLiteral("|")), marked({"Next", "."}, {})}, bookInput(QStringLiteral("别的绘本")));
    const FullTextModel &m = b.model;
    // The paragraph's first line is indented 100 past 855, and continuation lines wrap back to
    // 360.
    EXPECT_DOUBLE_EQ(m.label(1).box.left, 855 + 100);
    // The paragraph wraps to 360.
    bool wrapped = false;
    for (int k = 2; k < 25; ++k)
        wrapped = wrapped || m.label(k).box.left == 360;
    EXPECT_TRUE(wrapped);
    // After "|" the next sentence starts a paragraph one line and 60 below.
    const int next = 26;
    ASSERT_EQ(m.label(next).caption, "Next");
    EXPECT_DOUBLE_EQ(m.label(next).box.left, m.label(1).box.left);
    EXPECT_DOUBLE_EQ(m.label(next).box.top, m.label(next - 1).box.top + 285 + 60);
    EXPECT_FALSE(m.showIndexEnabled);
    // This layout hides Chinese lines and voice icons and puts key icons at -580, left of the
    // page.
    for (int i = 1; i <= m.AllSenCount; ++i) {
        EXPECT_FALSE(m.sentence(i).chineseVisible);
        EXPECT_FALSE(m.sentence(i).voiceVisible);
        EXPECT_DOUBLE_EQ(m.sentence(i).key.left, -580);
    }
}

TEST(PictureBookLayout, breaksPicturesAndGaps)
{
    const QStringList records{marked({"One", "."}, QStringLiteral("|{"), QStringLiteral("Ann")),
                              marked({"Two", "."}, QStringLiteral("|")),
                              marked({"Three", "."}, QStringLiteral("|`")),
                              marked({"Four", "."}, QStringLiteral("{"))};
    Book b = lay(records, bookInput(QStringLiteral("绘本一"), 4));
    const FullTextModel &m = b.model;
    // Labels: One . # | Two . # | Three . # | Four . #
    ASSERT_GE(m.LessonImage.size(), 5);
    const PictureSlot &first = m.LessonImage[1];
    EXPECT_TRUE(first.visible);
    // The path is built from lesson 4 and picture number 1.
    EXPECT_EQ(first.programPath, QStringLiteral("\\Picture\\4\\1.gif"));
    EXPECT_DOUBLE_EQ(m.label(4).box.top, first.box.bottom() + 60);
    // Sentence 2 has no "{", so its slot stays hidden.
    EXPECT_FALSE(m.LessonImage[2].visible);
    // A plain "|" leaves 285 + 90 to the next line, and "|`" leaves 285 + 150.
    EXPECT_DOUBLE_EQ(m.label(7).box.top, m.label(6).box.top + 285 + 90);
    EXPECT_DOUBLE_EQ(m.label(10).box.top, m.label(9).box.top + 285 + 150);
    // The closing slot takes the last sentence's "{": the second picture.
    const PictureSlot &closing = m.LessonImage.last();
    EXPECT_TRUE(closing.visible);
    EXPECT_EQ(closing.programPath, QStringLiteral("\\Picture\\4\\2.gif"));
    EXPECT_TRUE(m.sentence(1).speakerVisible);
    // The speaker caption gets a colon.
    EXPECT_EQ(m.sentence(1).speakerCaption, QStringLiteral("Ann:"));
    // The text starts right of the speaker column.
    EXPECT_DOUBLE_EQ(m.label(0).box.left, 500 + m.sentence(1).speaker.width + 30 + m.CharLabelMaxWidth);
}

TEST(PictureBookLayout, missingPictureLeavesTheSlotHidden)
{
    Book b = lay({marked({"One", "."}, QStringLiteral("|{")), marked({"Two", "."}, {})},
                 bookInput(QStringLiteral("绘本一"), 1, false));
    // Without a picture the slot stays hidden and the gap is the plain 90, as if there were no
    // "{".
    EXPECT_FALSE(b.model.LessonImage[1].visible);
    EXPECT_DOUBLE_EQ(b.model.label(4).box.top, b.model.label(3).box.top + 285 + 90);
}

TEST(PictureBookLayout, titleLineAndNoTip)
{
    const QStringList records{marked({"Title", " ", "here"}, QStringLiteral("`|")), marked({"Body", "."}, {})};
    Book b = lay(records, bookInput(QStringLiteral("绘本二")));
    FullTextModel &m = b.model;
    // "`|" makes labels 1 to 4 bold, the three pieces and the marker. Body text stays regular.
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(m.label(k).bold) << k;
    EXPECT_FALSE(m.label(5).bold);
    // Text from 530 + 100; the marker ends the line at 1630 - 15, so w = 985; W = 5700;
    // g = 5 for the second course: 5700 \ 2 - 985 \ 2 - Wd(0) - 5 Wd(0).
    EXPECT_DOUBLE_EQ(m.label(0).box.left, double(2850 - 492) - 100 - 5 * 100);
    // NoTip clears the bold and moves the first label back to the 510 margin.
    NoTip(m, 510, fixture::pitchMeasure(), 1);
    EXPECT_FALSE(m.label(1).bold);
    EXPECT_DOUBLE_EQ(m.label(1).box.left, 510);
}
