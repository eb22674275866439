/*
 * Checks the static mode table: how a clicked tab resolves to the mode shown, which control each
 * mode focuses, each tab's left in twips, and the marker offsets derived from a tab's left and a
 * scale.
 */
#include "modes/modetable.h"

#include <gtest/gtest.h>

using namespace modes;

TEST(ModeTable, ResolvesDictationAndVideo)
{
    struct Case { int asked; int writeMode; bool video; int expected; };
    // Dictation tabs 4, 7 and 11 resolve by WriteMode (1 to 7, 2 to 4, 5 to 11), video tab 5 falls
    // back to 1 without video, and other modes pass through unchanged.
    const Case cases[] = {
        {4, 1, false, 7}, {7, 2, false, 4}, {11, 2, true, 4}, {4, 5, false, 11},
        {7, 0, false, 7},  // no sub-mode chosen yet: the clicked dictation image holds
        {5, 2, false, 1}, {5, 2, true, 5}, {2, 1, false, 2}, {12, 1, false, 12},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resolvedMode(c.asked, c.writeMode, c.video), c.expected) << c.asked << " " << c.writeMode;
}

TEST(ModeTable, FocusTargets)
{
    struct Case { int mode; bool visible; const char16_t *target; };
    // The visible flag matters only for modes 4 and 9; modes 8, 10 and 12 have no target.
    const Case cases[] = {
        {1, false, u"Combo2"}, {2, false, u"SenModePicture"}, {3, false, u"Combo1"},
        {4, true, u"WriteWordText"}, {4, false, nullptr}, {5, false, u"VideoModePicture"},
        {6, false, u"Text1(3)"}, {7, false, u"WriteText"}, {8, true, nullptr},
        {9, true, u"CurrentWordWriteText"}, {9, false, nullptr}, {10, true, nullptr},
        {11, false, u"BackText"}, {12, true, nullptr},
    };
    for (const Case &c : cases) {
        const char16_t *t = focusTargetFor(c.mode, c.visible);
        if (!c.target)
            EXPECT_EQ(t, nullptr) << c.mode;
        else
            EXPECT_EQ(QString::fromUtf16(t), QString::fromUtf16(c.target)) << c.mode;
    }
}

TEST(ModeTable, TabsInStripOrder)
{
    // Left to right as the strip shows them; the three dictation images share a place.
    const int order[] = {1, 3, 2, 10, 8, 6, 9, 4, 5};
    const int lefts[] = {150, 1305, 2430, 3585, 4710, 5850, 6960, 8070, 9165};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(modeInfo(order[i]).tabLeft, lefts[i]);
    EXPECT_EQ(modeInfo(7).tabLeft, modeInfo(4).tabLeft);
    EXPECT_EQ(modeInfo(11).tabLeft, modeInfo(4).tabLeft);
    EXPECT_EQ(QString::fromUtf16(modeInfo(8).tabCaption), QStringLiteral("听辨句子"));
    EXPECT_EQ(QString::fromUtf16(modeInfo(12).tabCaption), QString());
}

TEST(ModeTable, MarkerFollowsTabAndScale)
{
    const MarkerLefts at1 = markerLefts(150, 1.0);
    EXPECT_DOUBLE_EQ(at1.icon, 150);
    EXPECT_DOUBLE_EQ(at1.outer, 120);
    EXPECT_DOUBLE_EQ(at1.inner, 135);
    // The offsets scale with the factor: 30 and 15 twips at 1.0 become 24 and 12 at 0.8.
    const MarkerLefts scaled = markerLefts(1000, 0.8);
    EXPECT_DOUBLE_EQ(scaled.outer, 1000 - 24);
    EXPECT_DOUBLE_EQ(scaled.inner, 1000 - 24 + 12);
}
