// The tab strip and the text pages' bottom rows on the real main window, at the default, the
// minimum and a large size: the tabs and the current-tab marker stay inside the strip above
// the course tree and the pages, and the buttons of the full-text and recall pages stand in
// the page's bottom row, clear of the text and of each other. The idle scroll bars have no
// gap, and the mini strip stands in front of the tab strip.
#include "app/form1.h"
#include "state/allports.h"
#include "app/form1wiring.h"
#include "fakeplayer.h"
#include "fakerecorder.h"
#include "fakevoice.h"
#include "lesson/lessonpages.h"
#include "lesson/treeview1.h"
#include "modes/modepages.h"
#include "modes/controls.h"
#include "modes/minimode.h"
#include "modes/modeshost.h"
#include "modes/modetable.h"
#include "programrig.h"
#include "testenv.h"
#include "window/controlmap.h"
#include "window/windowlayout.h"
#include "window/windowsubsystem.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A control's rectangle in the window's coordinates.
QRect onWindow(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

class Form1TabStrip : public ::testing::Test
{
protected:
    Form1TabStrip()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        m_form = testenv::startProgram(m_folder, testenv::fakeDevices(m_clock, m_log));
        m_form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    }

    QWidget *control(QStringView name) const { return m_form->windowFrame()->controls().find(name); }
    ModePages &pages() const { return m_form->modes()->pages(); }
    void clickTab(int m) { QTest::mouseClick(pages().tab(m), Qt::LeftButton, {}, QPoint(5, 5)); }
    void layOut(int w, int h)
    {
        m_form->resize(w, h);
        m_form->windowFrame()->layout().WinMax();
    }

    // The tabs and the marker lie between the window's top and the top of the tree and the
    // page of mode m; the page, not a tab, takes a click just inside its top edge.
    void expectStripAbovePage(int m, const char *where)
    {
        SCOPED_TRACE(where);
        SCOPED_TRACE(m);
        const QWidget *tree = m_form->lessonPages()->TreeView1Widget();
        const QWidget *page = pages().page(m);
        ASSERT_TRUE(page && page->isVisible());
        const QRect treeRect = onWindow(tree, m_form.get());
        const QRect pageRect = onWindow(page, m_form.get());
        const int stripBottom = qMin(treeRect.top(), pageRect.top());
        EXPECT_GT(stripBottom, 0);
        QList<const QWidget *> strip{control(u"IconImage(16)"), control(u"ModeShape(18)"), control(u"ModeShape(27)")};
        for (int t = modes::FirstMode; t <= modes::LastTabMode; ++t)
            strip << pages().tab(t);
        for (const QWidget *w : strip) {
            ASSERT_NE(w, nullptr);
            const QRect r = onWindow(w, m_form.get());
            EXPECT_GE(r.top(), 0) << w->objectName().toStdString();
            EXPECT_EQ(r.bottom() + 1, stripBottom) << w->objectName().toStdString() << " does not end on the strip's line";
            EXPECT_FALSE(r.intersects(treeRect)) << w->objectName().toStdString() << " covers the tree";
            EXPECT_FALSE(r.intersects(pageRect)) << w->objectName().toStdString() << " covers the page";
        }
        // The marker stands on the tab of the mode.
        EXPECT_EQ(control(u"IconImage(16)")->x(), pages().tab(m)->x());
        for (int t : {1, 3, 2}) {
            const QPoint inside(pages().tab(t)->geometry().center().x(), pageRect.top() + 2);
            if (!pageRect.contains(inside))
                continue;
            const QWidget *hit = m_form->childAt(inside);
            EXPECT_NE(hit, pages().tab(t)) << "tab " << t << " takes the page's clicks";
        }
    }

    // Two buttons of a text page's bottom row: inside the page, below its viewport, apart,
    // and each the widget the window shows at its centre.
    void expectBottomRow(const char16_t *panel, const char16_t *viewport, const char16_t *left, const char16_t *right,
                         const char *where)
    {
        SCOPED_TRACE(where);
        const QWidget *p = control(panel);
        const QWidget *v = control(viewport);
        ASSERT_TRUE(p && v);
        const QRect pageRect = onWindow(p, m_form.get());
        const QRect textRect = onWindow(v, m_form.get());
        QRect previous;
        for (const char16_t *name : {left, right}) {
            auto *button = qobject_cast<QPushButton *>(control(name));
            ASSERT_NE(button, nullptr) << QString::fromUtf16(name).toStdString();
            ASSERT_TRUE(button->isVisible()) << QString::fromUtf16(name).toStdString();
            const QRect r = onWindow(button, m_form.get());
            EXPECT_TRUE(pageRect.contains(r)) << QString::fromUtf16(name).toStdString() << " outside the page";
            EXPECT_FALSE(r.intersects(textRect)) << QString::fromUtf16(name).toStdString() << " covers the text";
            EXPECT_GE(r.top(), textRect.bottom()) << QString::fromUtf16(name).toStdString();
            EXPECT_EQ(m_form->childAt(r.center()), button) << QString::fromUtf16(name).toStdString() << " is covered";
            if (!previous.isNull()) {
                EXPECT_FALSE(r.intersects(previous));
                EXPECT_GT(r.left(), previous.right()) << "the buttons are out of order";
                EXPECT_EQ(r.top(), previous.top());
            }
            previous = r;
        }
        // The right-hand button ends 350 r inside the page's right edge (whole pixels at r = 1).
        EXPECT_EQ(pageRect.right() - previous.right(), qRound(350 / 15.0));
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
    std::unique_ptr<Form1> m_form;
};

} // namespace

TEST_F(Form1TabStrip, TabsAndMarkerStayInTheStripOnEveryPageAndSize)
{
    const struct { int w, h; const char *name; } sizes[] = {
        {14700 / 15, 10200 / 15, "default size"}, {12150 / 15, 8700 / 15, "minimum size"}, {1280, 990, "large size"}};
    for (const auto &size : sizes) {
        layOut(size.w, size.h);
        for (int m : {1, 3, 2, 10, 8, 6, 9}) {
            clickTab(m);
            ASSERT_EQ(m_form->state().ModeIndex, m);
            expectStripAbovePage(m, size.name);
        }
    }
}

TEST_F(Form1TabStrip, RecallButtonsStandInTheBottomRowWhereTheLessonButtonsStand)
{
    const struct { int w, h; const char *name; } sizes[] = {
        {14700 / 15, 10200 / 15, "default size"}, {12150 / 15, 8700 / 15, "minimum size"}, {1280, 990, "large size"}};
    for (const auto &size : sizes) {
        layOut(size.w, size.h);
        clickTab(modes::FullTextMode);
        expectBottomRow(u"AllWordModePicture", u"AllWordTextPicture", u"Command12(24)", u"Command12(25)", size.name);
        const QPoint back = control(u"Command12(24)")->pos();
        const QPoint next = control(u"Command12(25)")->pos();
        clickTab(modes::TextRecallMode);
        EXPECT_FALSE(control(u"Command12(24)")->isVisible());
        expectBottomRow(u"TextModePicture", u"TextPicture", u"OptionCommand", u"ResetCommand", size.name);
        // "模式" takes the previous-lesson button's place and "重置" the next-lesson button's.
        EXPECT_EQ(control(u"OptionCommand")->pos(), back) << size.name;
        EXPECT_EQ(control(u"ResetCommand")->pos(), next) << size.name;
    }
}

TEST_F(Form1TabStrip, TheLessonButtonsOfTheFullTextOpenTheNextAndThePreviousLesson)
{
    clickTab(modes::FullTextMode);
    const int first = int(m_form->state().LessonIndex.toInt());
    QTest::mouseClick(control(u"Command12(25)"), Qt::LeftButton);
    EXPECT_EQ(int(m_form->state().LessonIndex.toInt()), first + 1);
    QTest::mouseClick(control(u"Command12(24)"), Qt::LeftButton);
    EXPECT_EQ(int(m_form->state().LessonIndex.toInt()), first);
}

TEST_F(Form1TabStrip, TheHintLinesOfTheTextPagesStandInTheirBottomRowsUnderNoText)
{
    const struct { int w, h; const char *name; } sizes[] = {{14700 / 15, 10200 / 15, "default size"},
                                                           {12150 / 15, 8700 / 15, "minimum size"}};
    // The recall page's covers show their hint; the full text without Chinese shows its tip.
    clickTab(modes::TextRecallMode);
    m_form->ports().textPages->PointChinese();
    clickTab(modes::FullTextMode);
    ASSERT_EQ(m_form->state().AllChineseCheck.toInt(), 1);
    m_form->ports().textPages->kmb();
    for (const auto &size : sizes) {
        SCOPED_TRACE(size.name);
        layOut(size.w, size.h);
        const struct { int mode; const char16_t *hint, *viewport, *button; } rows[] = {
            {modes::FullTextMode, u"Picture7(8)", u"AllWordTextPicture", u"Command12(24)"},
            {modes::TextRecallMode, u"Label1(8)", u"TextPicture", u"OptionCommand"},
        };
        for (const auto &row : rows) {
            clickTab(row.mode);
            const QWidget *hint = control(row.hint);
            ASSERT_TRUE(hint && hint->isVisible()) << QString::fromUtf16(row.hint).toStdString();
            const QRect r = onWindow(hint, m_form.get());
            const QRect text = onWindow(control(row.viewport), m_form.get());
            EXPECT_TRUE(onWindow(pages().page(row.mode), m_form.get()).contains(r));
            EXPECT_GE(r.top(), text.bottom()) << QString::fromUtf16(row.hint).toStdString() << " over the text";
            // The row's button is what the window shows all over it.
            const QWidget *button = control(row.button);
            const QRect b = onWindow(button, m_form.get()).adjusted(1, 1, -1, -1);
            for (const QPoint &at : {b.center(), b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()})
                EXPECT_EQ(m_form->childAt(at), button) << QString::fromUtf16(row.hint).toStdString() << " covers it";
        }
    }
    EXPECT_FALSE(control(u"AllChineseCheckLabel")->isVisible());
}

TEST_F(Form1TabStrip, TheIdleScrollBarOfATextPageHasNoGapAfterALayoutWhileItWasHidden)
{
    // Laid out large on another page; the short lesson then fits both text pages.
    for (int m : {modes::FullTextMode, modes::TextRecallMode}) {
        SCOPED_TRACE(m);
        clickTab(modes::SentenceStudyMode);
        layOut(14700 / 15, 10200 / 15);
        layOut(1280, 990);
        clickTab(m);
        const bool recall = m == modes::TextRecallMode;
        const QWidget *viewport = control(recall ? u"TextPicture" : u"AllWordTextPicture");
        const QWidget *track = control(recall ? u"IconImage(12)" : u"IconImage(9)");
        const QWidget *end = control(recall ? u"IconImage(11)" : u"IconImage(10)");
        ASSERT_TRUE(track->isVisible() && end->isVisible()) << "the text does not fit the page";
        EXPECT_EQ(track->y(), 0);
        EXPECT_GE(track->geometry().bottom(), end->y()) << "a gap between the track and its end";
        EXPECT_EQ(end->geometry().bottom() + 2, viewport->height());
        EXPECT_EQ(track->x(), end->x());
        EXPECT_GE(track->x(), control(recall ? u"MainPicture" : u"AllWordMainPicture")->geometry().right());
    }
}

TEST_F(Form1TabStrip, TheMiniStripStandsInFrontOfTheTabStrip)
{
    clickTab(modes::FullTextMode);
    m_form->modes()->miniMode().EnterMiniMode();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    QWidget *strip = pages().miniStrip();
    ASSERT_TRUE(strip->isVisible());
    const QRect stripRect = strip->geometry();
    QList<const QWidget *> tabStrip{control(u"IconImage(16)"), control(u"ModeShape(18)"), control(u"ModeShape(27)")};
    for (int m : {1, 3, 2})
        tabStrip << control(element(u"Label1", modes::modeInfo(m).captionLabel));
    for (const QWidget *w : tabStrip) {
        ASSERT_NE(w, nullptr);
        const QRect shared = onWindow(w, m_form.get()) & stripRect;
        if (shared.isEmpty())
            continue;
        // The strip parts let the mouse through, so their stacking order tells what is seen:
        // the later sibling is drawn over the earlier.
        const QObjectList &order = m_form->children();
        EXPECT_LT(order.indexOf(w), order.indexOf(strip)) << w->objectName().toStdString() << " over the mini strip";
    }
    // The title of the strip is wide enough for its bold text.
    const auto *title = qobject_cast<const QLabel *>(control(u"Label1(77)"));
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->width(), title->sizeHint().width());
}
