#include "state/form1state.h"
#include "window/windowbounds.h"

#include <gtest/gtest.h>

using winbounds::Screen;

namespace {

// 1280 x 1024 with a 40-pixel taskbar at the bottom.
const Screen Bottom{QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 984)};
const Screen TopBar{QRect(0, 0, 1280, 1024), QRect(0, 40, 1280, 984)};

Form1State freshState()
{
    Form1State s;
    s.DpiRatio = 1;
    s.TM19 = u"0";
    s.TM20 = u"0";
    s.TM21 = u"0";
    s.TM22 = u"0";
    return s;
}

} // namespace

TEST(WindowBounds, TaskbarHeightByPlace)
{
    EXPECT_EQ(winbounds::taskbarHeight(Bottom), 40);
    EXPECT_EQ(winbounds::taskbarHeight(TopBar), 0);
    EXPECT_EQ(winbounds::maximisedBounds(Bottom), QRect(0, 0, 1280, 984));
    // With the taskbar at the top the maximised window covers the whole screen.
    EXPECT_EQ(winbounds::maximisedBounds(TopBar), QRect(0, 0, 1280, 1024));
}

TEST(WindowBounds, FirstRestoreTakesDefaultsAndKeepsThem)
{
    Form1State s = freshState();
    const QRect r = winbounds::normalBounds(s, Bottom, {Bottom});
    EXPECT_EQ(r.size(), QSize(980, 680));
    // Centred horizontally on the screen, vertically on the screen less the taskbar.
    EXPECT_EQ(r.topLeft(), QPoint(150, 152));
    EXPECT_DOUBLE_EQ(s.TM21.toNumber(), 14700);
    EXPECT_DOUBLE_EQ(s.TM22.toNumber(), 10200);
    EXPECT_DOUBLE_EQ(s.TM19.toNumber(), 150 * 15);
    EXPECT_DOUBLE_EQ(s.TM20.toNumber(), 152 * 15);
    // A second restore uses the kept values unchanged.
    EXPECT_EQ(winbounds::normalBounds(s, Bottom, {Bottom}), r);
}

TEST(WindowBounds, SavedBoundsAreUsedAsTheyAre)
{
    Form1State s = freshState();
    s.TM19 = u"1500";
    s.TM20 = u"300";
    s.TM21 = u"15000";
    s.TM22 = u"9000";
    EXPECT_EQ(winbounds::normalBounds(s, Bottom, {Bottom}), QRect(100, 20, 1000, 600));
}

TEST(WindowBounds, NonNumberSlotReadsAsZero)
{
    Form1State s = freshState();
    s.TM19 = u"abc";
    s.TM20 = u"xyz";
    s.TM21 = u"15000";
    s.TM22 = u"9000";
    EXPECT_EQ(winbounds::normalBounds(s, Bottom, {Bottom}).topLeft(), QPoint(0, 0));
}

// A window saved on a screen that is gone comes back onto the one that is left.
TEST(WindowBounds, OffScreenWindowComesBack)
{
    struct Case { const char *what; int x, y; QPoint expected; };
    const Case cases[] = {
        {"far right", 5000, 100, {300, 100}},
        {"far left", -3000, 100, {0, 100}},
        {"below", 100, 3000, {100, 304}},
        {"above", 100, -900, {100, 0}},
        {"title band just visible", 1180, 100, {1180, 100}},
    };
    for (const Case &c : cases) {
        Form1State s = freshState();
        s.TM19 = c.x * 15;
        s.TM20 = c.y * 15;
        s.TM21 = 980 * 15;
        s.TM22 = 680 * 15;
        const QRect r = winbounds::normalBounds(s, Bottom, {Bottom});
        EXPECT_EQ(r.topLeft(), c.expected) << c.what;
        EXPECT_DOUBLE_EQ(s.TM19.toNumber(), c.expected.x() * 15.0) << c.what;
        EXPECT_DOUBLE_EQ(s.TM20.toNumber(), c.expected.y() * 15.0) << c.what;
    }
}

TEST(WindowBounds, SecondScreenKeepsItsWindow)
{
    const Screen right{QRect(1280, 0, 1920, 1080), QRect(1280, 0, 1920, 1040)};
    const QRect w(2000, 100, 980, 680);
    EXPECT_EQ(winbounds::broughtOntoScreen(w, {Bottom, right}), w);
    // Without the second screen it goes to the nearest remaining one.
    EXPECT_EQ(winbounds::broughtOntoScreen(w, {Bottom}).topLeft(), QPoint(300, 100));
}

TEST(WindowBounds, MinimumAndWorkAreaSize)
{
    EXPECT_EQ(winbounds::atLeastMinimum(QSize(100, 100), 1), QSize(810, 580));
    EXPECT_EQ(winbounds::atLeastMinimum(QSize(900, 700), 1), QSize(900, 700));
    EXPECT_EQ(winbounds::atLeastMinimum(QSize(810, 580), 1), QSize(810, 580));
    // At 120 dpi the ratio is 0.8: the minimum stays the same number of logical pixels.
    EXPECT_EQ(winbounds::atLeastMinimum(QSize(100, 100), 0.8), QSize(810, 580));
    EXPECT_TRUE(winbounds::isWorkAreaSize(QSize(1280, 984), Bottom));
    EXPECT_FALSE(winbounds::isWorkAreaSize(QSize(1280, 1024), Bottom));
}
