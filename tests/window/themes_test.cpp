/*
 * Checks the themes preset table directly: the caption and packed colours of item 2, the items
 * that map to no preset, and how a saved background is mapped back to a menu item and a header
 * shade at startup.
 */
#include "window/themes.h"

#include <gtest/gtest.h>

TEST(Themes, PresetTable)
{
    const auto *green = themes::presetOfItem(2);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(QString::fromUtf16(green->caption), QStringLiteral("护眼色（标准）"));
    EXPECT_EQ(green->theme.background, qRgb(199, 237, 204));
    EXPECT_EQ(green->theme.englishCover, qRgb(220, 220, 220));
    EXPECT_EQ(green->theme.chineseCover, qRgb(215, 215, 215));
    // Item 3 has no preset entry, and neither has the custom item.
    EXPECT_EQ(themes::presetOfItem(3), nullptr);
    EXPECT_EQ(themes::presetOfItem(themes::CustomItem), nullptr);
}

TEST(Themes, RestoredFromSavedBackground)
{
    struct Case { QRgb background; std::optional<int> item; int shade; };
    const Case cases[] = {
        {qRgb(255, 255, 255), 0, 245},
        // The light grey gets 237 after a restart, although the menu sets 238.
        {qRgb(241, 245, 251), 1, 237},
        {qRgb(199, 237, 204), 2, 227},
        {qRgb(10, 20, 30), std::nullopt, 245},
    };
    for (const Case &c : cases) {
        // A background matching no preset gives no item and the same header shade as white.
        const auto r = themes::restoredFromBackground(c.background);
        EXPECT_EQ(r.item, c.item);
        EXPECT_EQ(r.headerShade, qRgb(c.shade, c.shade, c.shade));
    }
}
