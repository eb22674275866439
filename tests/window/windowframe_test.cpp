/*
 * Tests the frame and layout that WindowSubsystem puts around a WindowFixture. Each WindowFrame
 * test gets a fresh fixture, then sets the window geometry or sends mouse events straight to named
 * controls. Positions are read back in pixels through inWindow or in twips through the layout's
 * TwipView. The frame's own controls (buttons, grip, background, tiles) are looked up in the same
 * control map as the fixture's pages, although the fixture does not make them. The slots TM19 to
 * TM22 hold twips at 15 per pixel, so checks multiply pixels by 15.
 */
#include "windowfixture.h"

#include "window/contextmenuguard.h"
#include "window/skin.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMenu>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// A widget's rectangle in window coordinates, found by mapping its origin up through the parent
// chain.
QRect inWindow(QWidget *w, QWidget *window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// Sends a mouse event to target synchronously; the global point is mapped from the local one, so
// code reading either position sees consistent values.
void mouse(QWidget *target, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF global = target->mapToGlobal(QPointF(local));
    QMouseEvent e(type, QPointF(local), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// Every visible control of a page lies inside its page, and every page inside the window.
void expectInside(WindowFixture &f, const QString &page)
{
    QWidget *p = f.controls().find(page);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(f.window.rect().contains(inWindow(p, &f.window))) << page.toStdString();
    for (QWidget *child : p->findChildren<QWidget *>()) {
        // Skips children hidden directly or through a hidden ancestor below the page.
        if (!child->isVisibleTo(p) || child->isHidden())
            continue;
        // Designed out of sight until the layout brings it in; the layout must have done so.
        EXPECT_TRUE(p->rect().contains(QRect(child->mapTo(p, QPoint(0, 0)), child->size())))
            << page.toStdString() << " " << child->metaObject()->className();
    }
}

// Checks each unordered pair once; a failed ASSERT returns only from this helper, and the test
// goes on.
void expectNoOverlap(WindowFixture &f, const QStringList &names)
{
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j) {
            QWidget *a = f.controls().find(names[i]);
            QWidget *b = f.controls().find(names[j]);
            ASSERT_TRUE(a && b);
            EXPECT_FALSE(inWindow(a, &f.window).intersects(inWindow(b, &f.window)))
                << names[i].toStdString() << " / " << names[j].toStdString();
        }
}

} // namespace

class WindowFrame : public ::testing::Test
{
protected:
    WindowFixture f;
};

// The layout at the default size and at the minimum size keeps every control of the built
// pages inside the window, and the text areas apart.
TEST_F(WindowFrame, LayoutAtDefaultAndMinimumSize)
{
    // Includes a size above the default, so growth is checked as well as the minimum.
    for (QSize size : {QSize(980, 680), QSize(810, 580), QSize(1200, 900)}) {
        f.window.setGeometry(QRect(QPoint(0, 0), size));
        // Layout is run explicitly after each setGeometry.
        f.sub->layout().WinMax();
        SCOPED_TRACE(size.width());
        expectInside(f, QStringLiteral("SenModePicture"));
        // The recall page is shown only for its own check, then hidden again so the next size
        // starts with the fixture's visibility.
        f.controls().find(u"TextModePicture")->show();
        expectInside(f, QStringLiteral("TextModePicture"));
        f.controls().find(u"TextModePicture")->hide();
        expectNoOverlap(f, {QStringLiteral("TreeView1"), QStringLiteral("SenEnglishTextLabel"),
                            QStringLiteral("SenChineseLabel"), QStringLiteral("SenNoteText")});
        expectNoOverlap(f, {QStringLiteral("TreeView1"), QStringLiteral("SenModePicture")});
        // Frame controls that the subsystem provides and the fixture does not make.
        for (auto n : {u"ExitCommand", u"MaxCommand", u"MiniCommand", u"Image9(1)", u"Label1(52)", u"Picture7(7)"})
            EXPECT_TRUE(f.window.rect().contains(f.controls().find(n)->geometry())) << QString::fromUtf16(n).toStdString();
        // The sentence page ends 90 r inside the right edge and 400 r above the bottom.
        QWidget *sen = f.controls().find(u"SenModePicture");
        // 90 twips is 6 pixels. geometry().right() is the last pixel inside, hence the + 1.
        EXPECT_EQ(sen->geometry().right() + 1, size.width() - 6);
        // 400 twips is 26.67 pixels, which the layout turns into 27.
        EXPECT_EQ(sen->geometry().bottom() + 1, size.height() - 27);
        // The tree reaches down to 415 r above the bottom.
        EXPECT_EQ(f.controls().find(u"TreeView1")->geometry().bottom() + 1, size.height() - 28);
    }
}

TEST_F(WindowFrame, TilesFollowTheSize)
{
    f.window.setGeometry(0, 0, 980, 680);
    f.sub->layout().WinMax();
    // Held by reference and read again after the second WinMax.
    const TwipView &v = f.sub->layout().view();
    // The last title tile is the first past the right edge; the strip is pinned 400 r
    // above the bottom.
    int last = 0;
    // Counts from 1 up until find returns null; last ends as the highest consecutive index
    // present.
    while (f.controls().find(ControlMap::element(u"FaceImage", last + 1)))
        ++last;
    // In twips, the last tile starts past 980 * 15 and the one before it does not.
    EXPECT_GT(v.L(ControlMap::element(u"FaceImage", last)), 980 * 15);
    EXPECT_LE(v.L(ControlMap::element(u"FaceImage", last - 1)), 980 * 15);
    int strip = 0;
    while (f.controls().find(ControlMap::element(u"Image6", strip + 1)))
        ++strip;
    const QString lastStrip = ControlMap::element(u"Image6", strip);
    EXPECT_NEAR(v.bottom(lastStrip), 680 * 15 - 400, 15);  // within the pixel the twips round to
    // Narrower again: surplus title tiles stay beyond the edge, the strip gets shorter.
    f.window.setGeometry(0, 0, 810, 580);
    f.sub->layout().WinMax();
    // Shrinking keeps tiles that already exist.
    EXPECT_TRUE(f.controls().find(ControlMap::element(u"FaceImage", last)));
    for (int i = 0; f.controls().find(ControlMap::element(u"Image6", i)); ++i)
        EXPECT_LE(v.bottom(ControlMap::element(u"Image6", i)), 580 * 15 - 400 + 15) << i;
}

TEST_F(WindowFrame, WrapsTheSentenceLine)
{
    f.window.setGeometry(0, 0, 810, 580);
    auto *line = f.controls().findAs<QLabel>(u"SenEnglishTextLabel");
    // Sixty words, 300 characters, long enough to wrap at the minimum width.
    line->setText(QString(QStringLiteral("word ")).repeated(60));
    f.sub->layout().WinMax();
    const TwipView &v = f.sub->layout().view();
    // The wrapped label takes the line width kept in state, to within one pixel.
    EXPECT_NEAR(v.W(u"SenEnglishTextLabel"), f.state.SenLineWidth, 15);
    // Wrapped text is at least two reference line heights tall.
    EXPECT_GE(v.H(u"SenEnglishTextLabel"), 2 * v.H(u"Label1(57)"));
    // A short line returns to one line when the window grows.
    line->setText(QStringLiteral("Hello."));
    f.sub->layout().WinMax();
    // A short line is narrower than the kept line width, so the width is not forced up to it.
    EXPECT_LT(v.W(u"SenEnglishTextLabel"), f.state.SenLineWidth);
    EXPECT_LT(v.H(u"SenEnglishTextLabel"), 2 * v.H(u"Label1(57)"));
}

TEST_F(WindowFrame, MaximiseAndRestoreGiveBackTheBounds)
{
    // WinSize applies the fixture's saved slots: position (10, 20), size 810 x 580 pixels.
    f.sub->frame().WinSize();
    const QRect normal = f.window.geometry();
    EXPECT_EQ(normal, QRect(10, 20, 810, 580));
    // Maximising moves the window to the screen's top-left and shows the Normal button in place of
    // Max.
    f.sub->frame().MaxCommand_Click();
    EXPECT_EQ(f.state.WindowsMode, u"1");
    EXPECT_TRUE(f.controls().find(u"NormalCommand")->isVisibleTo(&f.window));
    EXPECT_EQ(f.window.pos(), f.window.screen()->geometry().topLeft());
    f.sub->frame().NormalCommand_Click();
    EXPECT_EQ(f.state.WindowsMode, u"0");
    EXPECT_EQ(f.window.geometry(), normal);
    // The width slot keeps its twips value through maximise and restore, so the normal size
    // survives.
    EXPECT_DOUBLE_EQ(f.state.TM21.toNumber(), 12150);
    EXPECT_TRUE(f.controls().find(u"MaxCommand")->isVisibleTo(&f.window));
}

TEST_F(WindowFrame, DragMovesOnlyWithTheLeftButtonAlone)
{
    f.sub->frame().WinSize();
    f.window.show();
    QWidget *back = f.controls().find(u"FrameBackground");
    // A press at (300, 10) and a move to (340, 25) shift the window by (40, 15), from (10, 20) to
    // (50, 35), and the slots store that position in twips.
    mouse(back, QEvent::MouseButtonPress, {300, 10}, Qt::LeftButton, Qt::LeftButton);
    mouse(back, QEvent::MouseMove, {340, 25}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.window.pos(), QPoint(50, 35));
    EXPECT_DOUBLE_EQ(f.state.TM19.toNumber(), 50 * 15);
    EXPECT_DOUBLE_EQ(f.state.TM20.toNumber(), 35 * 15);
    // Moves with any other button held, even together with the left one, leave the window where it
    // is.
    mouse(back, QEvent::MouseMove, {360, 25}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    mouse(back, QEvent::MouseMove, {360, 25}, Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(f.window.pos(), QPoint(50, 35));
    // A maximised window stays where it is and keeps its slots.
    f.sub->frame().MaxCommand_Click();
    const QPoint maxPos = f.window.pos();
    mouse(back, QEvent::MouseMove, {400, 40}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(f.window.pos(), maxPos);
    EXPECT_DOUBLE_EQ(f.state.TM19.toNumber(), 50 * 15);
}

TEST_F(WindowFrame, GripResizesAndStoresTheSize)
{
    f.sub->frame().WinSize();
    f.window.show();
    QWidget *grip = f.controls().find(u"Image9(1)");
    const QPoint corner = grip->geometry().topLeft();
    // The grip starts with its bottom-right on the window's last pixel, (809, 579).
    EXPECT_EQ(grip->geometry().bottomRight(), QPoint(809, 579));
    mouse(grip, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    // Dragging by (40, 20) grows 810 x 580 to 850 x 600.
    mouse(grip, QEvent::MouseMove, {45, 25}, Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.size(), QSize(850, 600));
    EXPECT_EQ(f.controls().find(u"Image9(1)")->geometry().bottomRight(), QPoint(849, 599));
    // Image5(0) is hidden while the grip drag is in progress and shown again on release.
    EXPECT_FALSE(f.controls().find(u"Image5(0)")->isVisibleTo(&f.window));
    mouse(grip, QEvent::MouseButtonRelease, {45, 25}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(f.controls().find(u"Image5(0)")->isVisibleTo(&f.window));
    // After release the size slots hold 850 and 600 pixels in twips.
    EXPECT_DOUBLE_EQ(f.state.TM21.toNumber(), 850 * 15);
    EXPECT_DOUBLE_EQ(f.state.TM22.toNumber(), 600 * 15);
    (void)corner;
}

TEST_F(WindowFrame, MinimumSizeOutsideMiniModeOnly)
{
    f.window.show();
    // A resize below 810 x 580 is raised to that minimum once pending events are processed.
    f.window.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.size(), QSize(810, 580));
    // With ModeIndex 12 the minimum no longer applies.
    f.state.ModeIndex = 12;
    f.window.resize(300, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window.size(), QSize(300, 100));
}

TEST_F(WindowFrame, OptionStripKeepsToTheRightEdge)
{
    for (int width : {810, 1000}) {
        f.window.setGeometry(0, 0, width, 600);
        f.sub->layout().WinMax();
        // 160 twips is 10.67 pixels, counted as 11 from the right edge.
        QWidget *strip = f.controls().find(u"Picture7(7)");
        EXPECT_EQ(strip->geometry().right() + 1, width - 11);  // 160 twips, in whole pixels
        EXPECT_EQ(f.controls().findAs<QLabel>(u"MiniLabel")->text(), QStringLiteral("迷你模式"));
    }
}

TEST_F(WindowFrame, HintLabelTakesTheChineseLineRectangle)
{
    f.window.setGeometry(0, 0, 980, 680);
    f.sub->layout().WinMax();
    // The hint label lies exactly over the Chinese line.
    EXPECT_EQ(f.controls().find(u"Label1(114)")->geometry(), f.controls().find(u"SenChineseLabel")->geometry());
    // The Chinese line stands 135 r under the last word label.
    QWidget *last = f.words.back();
    // 135 twips is 9 pixels below the bottom of the last word label.
    EXPECT_EQ(f.controls().find(u"SenChineseLabel")->y(), last->y() + last->height() + 9);
}

TEST(ContextMenuGuard, SwallowsOnlyTheContextMenu)
{
    QLineEdit box;
    // A second call on the same widget must not break the guard or the box.
    contextmenu::suppress(&box);
    contextmenu::suppress(&box);
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
    // The guard eats the event before the box: no menu is created.
    QCoreApplication::sendEvent(&box, &e);
    // No QMenu child means the box never built its own context menu.
    EXPECT_TRUE(box.findChildren<QMenu *>().isEmpty());
    // The box still takes text normally with the guard installed.
    box.setText(QStringLiteral("abc"));
    EXPECT_EQ(box.text(), QStringLiteral("abc"));
}
