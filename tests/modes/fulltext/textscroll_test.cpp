/*
 * Tests the pure scroll arithmetic on a page geometry: when the bars appear, 500-unit up and down
 * steps clamped at both ends, thumb placement in whole-percent steps, thumb drags stopped at the
 * track ends, and centring a content point in the viewport. With a 3000-high viewport and 10000 of
 * content, the scroll range is 7000 and the thumb travels 1935 from a top of 255.
 */
#include "modes/fulltext/textscroll.h"

#include <QList>

#include <gtest/gtest.h>

using namespace fulltext;

namespace {
// Viewport 3000 high, text 10000: travel = 2745 - 555 - 255 = 1935.
ScrollGeometry geometry(double contentH = 10000) { return pageGeometry(3000, contentH, 1); }
} // namespace

TEST(TextScroll, barsOnlyForTallerText)
{
    // Bars appear only when the content is strictly taller than the viewport: 3000 in 3000 shows
    // none, and 3001 shows them.
    EXPECT_FALSE(geometry(3000).barsVisible());
    EXPECT_TRUE(geometry(3001).barsVisible());
}

TEST(TextScroll, steps)
{
    const ScrollGeometry g = geometry();
    struct Case
    {
        double from, up, down;
    };
    // Each step moves 500 from the current offset, with no snapping to a multiple. The result is
    // clamped to 0 at the top and to -7000 at the bottom, so -6600 steps down to -7000 and -250
    // steps up to 0.
    for (const Case &c : QList<Case>{{-500, 0, -1000}, {-250, 0, -750}, {-1000, -500, -1500},
                                     {-6500, -6000, -7000}, {-6600, -6100, -7000}, {0, 0, -500}}) {
        EXPECT_DOUBLE_EQ(stepUp(c.from, g), c.up) << c.from;
        EXPECT_DOUBLE_EQ(stepDown(c.from, g), c.down) << c.from;
    }
}

TEST(TextScroll, thumbAtWholePercentages)
{
    const ScrollGeometry g = geometry();
    EXPECT_DOUBLE_EQ(thumbTopFor(0, g), 255);
    // The thumb moves in whole percents of the 7000 range: -69 is under 1 % and stays at 255,
    // while -70 is exactly 1 % and moves 19.35.
    EXPECT_DOUBLE_EQ(thumbTopFor(-69, g), 255); // below 1 % of 7000
    EXPECT_DOUBLE_EQ(thumbTopFor(-70, g), 255 + 1935 / 100.0);
    EXPECT_DOUBLE_EQ(thumbTopFor(-7000, g), 255 + 1935);
}

TEST(TextScroll, dragStopsAtTheEnds)
{
    const ScrollGeometry g = geometry();
    // A drag that would lift the thumb above the track stops it at 255 with the content at 0. One
    // that would pass the bottom stops it at downTop - thumbH with the content at -7000.
    DragResult top = dragThumb(300, 100, 0, g);
    EXPECT_DOUBLE_EQ(top.thumbTop, 255);
    EXPECT_DOUBLE_EQ(top.contentTop, 0);
    DragResult bottom = dragThumb(300, 0, 5000, g);
    EXPECT_DOUBLE_EQ(bottom.thumbTop, g.downTop - g.thumbH);
    EXPECT_DOUBLE_EQ(bottom.contentTop, -7000);
    // Half of the 1935 travel from the track top is 50 %, which gives 50 × -7000 / 100 = -3500.
    DragResult middle = dragThumb(255, 0, 1935 / 2.0, g);
    EXPECT_DOUBLE_EQ(middle.contentTop, 50 * -7000 / 100.0);
}

TEST(TextScroll, centring)
{
    const ScrollGeometry g = geometry();
    // Centring puts the point at the viewport's middle: 1500 - 5000 = -3500. Point 9500 would give
    // -8000 and is clamped to -7000. Point 600 would give +900 and is clamped to 0.
    CentreResult mid = centreOn(0, 255, 5000, g, false);
    EXPECT_DOUBLE_EQ(mid.contentTop, 1500 - 5000);
    EXPECT_DOUBLE_EQ(mid.thumbTop, thumbTopFor(-3500, g));
    CentreResult nearEnd = centreOn(0, 255, 9500, g, false);
    EXPECT_DOUBLE_EQ(nearEnd.contentTop, -7000);
    CentreResult nearStart = centreOn(-2000, 255, 600, g, false);
    EXPECT_DOUBLE_EQ(nearStart.contentTop, 0);
    // With the last flag set, the result is 0 here even though the point is 5000. Content of 2000
    // inside the 3000 viewport also yields 0 and leaves the thumb unmoved.
    CentreResult first = centreOn(-2000, 900, 5000, g, true);
    EXPECT_DOUBLE_EQ(first.contentTop, 0);
    CentreResult fits = centreOn(-20, 255, 5000, geometry(2000), true);
    EXPECT_DOUBLE_EQ(fits.contentTop, 0);
    EXPECT_FALSE(fits.thumbMoved);
}
