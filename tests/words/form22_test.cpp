// The word tooltip window: what it shows for a word, a base form and a miss, its one-line
// strip, its place beside the pointer and when it hides.

#include "core/vbtimer.h"
#include "dictionary/wordtable.h"
#include "platform/programfolder.h"
#include "state/form1state.h"
#include "words/form22.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture that builds a word table over a temporary program folder and a tooltip driven by a
// manual clock. The pointer callback returns the member, so a test moves the pointer by assigning
// to it.
class Form22Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Three entries; "ice cream" has an empty phonetic, so the tooltip's brackets show "[]".
        table.setText(QStringLiteral("$study[ˈstʌdi]v.学习；研究$walk[wɔːk]走$ice cream[]冰淇淋$"));
        tip.setPointer([this] { return pointer; });
        tip.setRatio([] { return 1.0; });
    }

    // Members are built in declaration order, each after those it takes: folder after dir, table
    // after state and folder, tip after owner and clock.
    QTemporaryDir dir;
    ProgramFolder folder{dir.path()};
    Form1State state;
    WordTable table{state, folder};
    ManualClock clock;
    QWidget owner;
    Form22 tip{&owner, &clock};
    QPoint pointer{200, 300};
};

TEST_F(Form22Test, ShowsTheEntryTheBaseFormOrTheMiss)
{
    // Inflected and capitalised words land on their base entry, "studies" and "walked" included. A
    // miss shows the word as typed, with empty brackets and the fixed no-meaning text.
    const struct
    {
        const char16_t *word, *shown, *pron, *meaning;
    } cases[] = {
        {u"Study", u"study", u"[ˈstʌdi]", u"v.学习；研究"},
        {u"studies", u"study", u"[ˈstʌdi]", u"v.学习；研究"},
        {u"walked", u"walk", u"[wɔːk]", u"走"},
        {u"ice cream", u"ice cream", u"[]", u"冰淇淋"},
        // After a hit, a miss does not keep the previous word's phonetic and meaning.
        {u"zebras", u"zebras", u"[]", u"暂无解释"},
        {u"RUNNING", u"RUNNING", u"[]", u"暂无解释"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        tip.FindTipWord(table, QString::fromUtf16(c.word));
        EXPECT_EQ(tip.WordEnglishTextLabel()->text(), QString::fromUtf16(c.shown));
        EXPECT_EQ(tip.WordPronTextLabel()->text(), QString::fromUtf16(c.pron));
        EXPECT_EQ(tip.WordChineseTextLabel()->text(), QString::fromUtf16(c.meaning));
    }
    // The state's word data still equals the table text, so no lookup, hit or miss, wrote to the
    // table.
    EXPECT_EQ(state.WordData.toText(), table.text()); // nothing was added
    EXPECT_FALSE(table.text().contains(QStringLiteral("zebras")));
}

TEST_F(Form22Test, OneLineWithTheLastShownLabelAtItsEnd)
{
    tip.FindTipWord(table, QStringLiteral("study"));
    tip.setStudyCount(std::nullopt, false);
    tip.layoutStrip();
    const auto right = [](QWidget *w) { return w->x() + w->width(); };
    // At 15 twips per pixel, 105 twips is 7 pixels.
    EXPECT_EQ(tip.WordEnglishTextLabel()->x(), 7);                      // 105 twips
    // Labels follow left to right with gaps of 4 and then 2 pixels, and the window ends 4 pixels
    // past the last shown label.
    EXPECT_EQ(tip.WordPronTextLabel()->x(), right(tip.WordEnglishTextLabel()) + 4);
    EXPECT_EQ(tip.WordChineseTextLabel()->x(), right(tip.WordPronTextLabel()) + 2);
    EXPECT_EQ(tip.width(), right(tip.WordChineseTextLabel()) + 4);
    EXPECT_TRUE(tip.Label1()->isHidden());
    EXPECT_TRUE(tip.Label2()->isHidden());
    const int narrow = tip.width();

    // A count shows "[12]" in Label1; passing true also shows Label2 right against it, and the
    // window then ends 4 pixels past Label2.
    tip.setStudyCount(12, true);
    tip.layoutStrip();
    EXPECT_EQ(tip.Label1()->text(), QStringLiteral("[12]"));
    EXPECT_FALSE(tip.Label2()->isHidden());
    EXPECT_EQ(tip.Label2()->x(), right(tip.Label1()));
    EXPECT_EQ(tip.width(), right(tip.Label2()) + 4);
    tip.setStudyCount(3, false);
    tip.layoutStrip();
    EXPECT_TRUE(tip.Label2()->isHidden());
    EXPECT_EQ(tip.width(), right(tip.Label1()) + 4);
    EXPECT_GT(tip.width(), narrow);

    // A long meaning widens the window; nothing wraps.
    table.setText(QStringLiteral("$long[l]") + QString(60, u'长') + QStringLiteral("$"));
    tip.FindTipWord(table, QStringLiteral("long"));
    tip.setStudyCount(std::nullopt, false);
    tip.layoutStrip();
    EXPECT_EQ(tip.width(), right(tip.WordChineseTextLabel()) + 4);
    // Sixty wide characters must still fit on one line: the label stays under two line heights.
    EXPECT_LT(tip.WordChineseTextLabel()->height(), 2 * tip.WordEnglishTextLabel()->height() + 4);
}

TEST_F(Form22Test, PlacedBesideThePointerAndKeptInsideTheScreenOnlyWhenAsked)
{
    tip.FindTipWord(table, QStringLiteral("study"));
    tip.setStudyCount(std::nullopt, false);
    tip.layoutStrip();
    tip.placeAt(QPoint(200, 300), false);
    EXPECT_TRUE(tip.isVisible());
    // Without the screen check, the window sits 10 pixels right of and 10 pixels below the
    // pointer.
    EXPECT_EQ(tip.pos(), QPoint(210, 310));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint edge(screen.right() - 5, screen.bottom() - 5);
    tip.placeAt(edge, false);
    EXPECT_EQ(tip.x(), edge.x() + 10); // the selector's use may pass the edge
    tip.placeAt(edge, true);
    // With the check, it is pulled left so it ends 4 pixels inside the screen's right edge.
    EXPECT_EQ(tip.x(), screen.right() + 1 - tip.width() - 4);
    EXPECT_LE(tip.x() + tip.width(), screen.right() + 1);
}

TEST_F(Form22Test, HidesWhenThePointerMovesUpOrDownOrOntoIt)
{
    tip.FindTipWord(table, QStringLiteral("walk"));
    tip.layoutStrip();
    pointer = {200, 300};
    tip.placeAt(pointer, true);
    // Sideways along a list, and 2 pixels up or down: it stays.
    pointer = {260, 302};
    // Moves of up to 2 pixels up or down keep it shown, however far it goes sideways; the check
    // runs only as the manual clock advances.
    clock.advance(300);
    EXPECT_TRUE(tip.isVisible());
    pointer = {300, 298};
    clock.advance(300);
    EXPECT_TRUE(tip.isVisible());
    // 3 pixels: gone within 300 ms.
    pointer = {300, 303};
    // After a 3-pixel move it is still shown at 299 ms and hidden at 300 ms.
    clock.advance(299);
    EXPECT_TRUE(tip.isVisible());
    clock.advance(1);
    EXPECT_FALSE(tip.isVisible());

    tip.placeAt(QPoint(200, 300), true);
    ASSERT_TRUE(tip.isVisible());
    // Moving the pointer onto the picture inside the window hides it at once, with no clock step.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), QPointF(205, 305), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(tip.Picture1(), &move);
    EXPECT_FALSE(tip.isVisible());
}

} // namespace
