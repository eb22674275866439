// The rules of the word-ordering page that need no widget.
#include "modes/listening/ordering.h"

#include <gtest/gtest.h>

using namespace ordering;

namespace {

// Splits on single spaces and drops empty parts, so an empty text gives an empty list, which the
// empty-pool case below depends on.
QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// Order ignores case ("go it to We"), and "don't" before "done" shows the comparison looks past
// the first letter; "The" staying ahead of "the" and the equal-length rows show that equal keys
// keep their input order.
TEST(OrderingTest, PoolOrderIsAscendingAndTiesKeepTheirOrder)
{
    struct Case
    {
        const char *tiles;
        PoolOrder order;
        const char *pool;
    };
    const Case cases[] = {
        {"The cat saw the dog", PoolOrder::FirstLetter, "cat dog saw The the"},
        {"The cat saw the dog", PoolOrder::Length, "The cat saw the dog"},
        {"We go to it", PoolOrder::FirstLetter, "go it to We"},
        // The menu re-sorts the pool as it stands: equal lengths keep the pool's order.
        {"go it to We", PoolOrder::Length, "go it to We"},
        {"done don't", PoolOrder::FirstLetter, "don't done"},
        {"elephant I am", PoolOrder::Length, "I am elephant"},
        {"", PoolOrder::FirstLetter, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sortTiles(words(c.tiles), c.order), words(c.pool)) << c.tiles;
    // tileList puts a "$" before every tile and one after the last, so an empty list still gives
    // the lone "$".
    EXPECT_EQ(tileList(words("cat dog the")), QStringLiteral("$cat$dog$the$"));
    EXPECT_EQ(tileList({}), QStringLiteral("$"));
}

TEST(OrderingTest, WordsAreTokensThatStartWithALetter)
{
    for (const char *w : {"I'm", "OK", "dog", "Zoo"})
        EXPECT_TRUE(isWordText(QString::fromUtf8(w))) << w;
    // Only the first character decides: a number, punctuation, a blank, the empty text and
    // "'cause", which starts with an apostrophe, are not words.
    for (const char *w : {"10", "。", ",", " ", "", "'cause"})
        EXPECT_FALSE(isWordText(QString::fromUtf8(w))) << w;
    EXPECT_TRUE(endsInLetter(u"TV"));
    EXPECT_FALSE(endsInLetter(u"dog,"));
}

TEST(OrderingTest, AccuracyDividesFirstThenTakesTheWholePercent)
{
    struct Case
    {
        int words, wrong, accuracy;
    };
    // The result is words / (words + wrong) times 100, cut to a whole number: 5 and 1 give 5/6, so
    // 83. For 29 and 21, the double 29/50 is a hair under 0.58, so multiplying after the division
    // yields 57, not 58.
    const Case cases[] = {{5, 1, 83}, {4, 0, 100}, {29, 21, 57}, {3, 1, 75}, {1, 2, 33}, {2, 2, 50}};
    for (const Case &c : cases)
        EXPECT_EQ(accuracy(c.words, c.wrong), c.accuracy) << c.words << "/" << c.wrong;
}

TEST(OrderingTest, FieldTwelveIsReplacedInPlace)
{
    // Split on "#", field 12 is the one after "Tom", which is field 11; the six "#" after field
    // 5's "1" leave fields 6 to 10 empty.
    const QString record = QStringLiteral("^a$a$$$$$^#中#1#2#note#1######Tom#77#5###");
    EXPECT_EQ(field12(record), QStringLiteral("77"));
    const auto written = withField12(record, QStringLiteral("100"));
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, QStringLiteral("^a$a$$$$$^#中#1#2#note#1######Tom#100#5###"));
    // Replacing never adds or drops a separator, even when the new value is empty.
    EXPECT_EQ(written->count(u'#'), record.count(u'#'));
    EXPECT_EQ(withField12(record, QString())->count(u'#'), record.count(u'#'));
    // Fewer than 13 "#": no field 12 to take the accuracy.
    const QString shortRecord = QStringLiteral("^a$a$$$$$^#中#1#2#########");
    // With exactly 12 "#" the text ends where field 12 would start, yet both calls give nothing,
    // so field 12 counts only when a "#" closes it.
    ASSERT_EQ(shortRecord.count(u'#'), 12);
    EXPECT_FALSE(field12(shortRecord));
    EXPECT_FALSE(withField12(shortRecord, QStringLiteral("90")));
}

TEST(OrderingTest, StoredAccuracyJudgedAgainstThePassMark)
{
    struct Case
    {
        std::optional<QString> field;
        double pass;
        bool finished;
    };
    // A leading number is read and the rest ignored ("75x" passes 70, "x75" does not pass 50), and
    // the mark is inclusive (90 against 90 passes); an empty or absent field never passes.
    const Case cases[] = {
        {QStringLiteral("90"), 90, true},   {QStringLiteral("89"), 90, false}, {QStringLiteral("100"), 100, true},
        {QStringLiteral("99"), 100, false}, {QString(), 50, false},            {std::nullopt, 50, false},
        {QStringLiteral("75x"), 70, true},  {QStringLiteral("x75"), 50, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(finished(c.field, c.pass), c.finished) << qPrintable(c.field.value_or(u"<none>"_qs)) << " " << c.pass;
}

TEST(OrderingTest, ClicksImpliedByAStoredAccuracy)
{
    // Ten words at 66% give 1000 / 66 ≈ 15.2, so 15 clicks; three words at 75% give exactly 4.
    EXPECT_EQ(impliedClicks(10, 66), 15);
    EXPECT_EQ(impliedClicks(4, 100), 4);
    EXPECT_EQ(impliedClicks(3, 75), 4);
    // A stored "0" implies no count.
    EXPECT_FALSE(impliedClicks(5, 0));
}

TEST(OrderingTest, FinishMessages)
{
    // The last argument picks the end-of-lesson wording; below the mark the message names the mark
    // and asks for a redo.
    EXPECT_EQ(finishMessage(100, 90, false), QStringLiteral("本句正确率：100%，您已完成本句排序，请点击页面空白处进入下一句"));
    EXPECT_EQ(finishMessage(90, 90, true), QStringLiteral("本句正确率：90%，恭喜您已完成本句和本课全部句子的排序"));
    EXPECT_EQ(finishMessage(75, 80, false),
              QStringLiteral("本句正确率：75%，低于句子完成标准（正确率80%），您未能完成本句排序，请点击页面空白处重做"));
    EXPECT_EQ(passCaption(2), QStringLiteral("[第2遍]"));
}

TEST(OrderingTest, PoolRowsWrapOnlyAfterATileEndingInALetter)
{
    // Tiles 1000 wide on a page 4000 wide: the limit is 3700.
    const QRectF anchor(300, 2000, 0, 0);
    // Each tile steps x by its width plus 180 (390, 1570, 2750) and a new row starts 360 lower;
    // the third tile at 2750 would end at 3750, past the 3700 limit, so it wraps.
    const QList<QSizeF> sizes(4, QSizeF(1000, 300));
    const auto boxes = layoutPool(anchor, sizes, {u"aa"_qs, u"bb"_qs, u"cc"_qs, u"dd"_qs}, 390, 4000, 1);
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(boxes[0].topLeft(), QPointF(390, 2000));
    EXPECT_EQ(boxes[1].topLeft(), QPointF(1570, 2000));
    EXPECT_EQ(boxes[2].topLeft(), QPointF(390, 2360)); // 2750 + 1000 > 3700: a new row
    EXPECT_EQ(boxes[3].topLeft(), QPointF(1570, 2360));
    // The same tile ending in "," stays on its row, past the limit.
    const auto kept = layoutPool(anchor, sizes, {u"aa"_qs, u"bb"_qs, u"cc,"_qs, u"dd"_qs}, 390, 4000, 1);
    EXPECT_EQ(kept[2].topLeft(), QPointF(2750, 2000));
    EXPECT_EQ(kept[3].topLeft(), QPointF(390, 2360));
}
