/*
 * Tests the font book's rules. Derived sizes are computed from a base size, and each carrier's
 * name and size live in Form1State fields. Stepping a view changes its English and Chinese sizes
 * together and can be undone exactly. A step that would leave the bounds is refused for both
 * carriers.
 */
#include "state/form1state.h"
#include "window/fontbook.h"

#include <gtest/gtest.h>

using fontbook::Carrier;
using fontbook::View;

TEST(FontBook, DerivedSizes)
{
    // The expected values are linear in the base: headword 1.458 × base (18 → 26.244, 12 → 17.496)
    // and record word 0.79 × base (18 → 14.22, 12 → 9.48).
    EXPECT_DOUBLE_EQ(fontbook::headwordSize(18), 26.244);
    EXPECT_DOUBLE_EQ(fontbook::headwordPronSize(18), 9.9);
    EXPECT_DOUBLE_EQ(fontbook::recordWordSize(18), 14.22);
    EXPECT_DOUBLE_EQ(fontbook::headwordSize(12), 17.496);
    EXPECT_DOUBLE_EQ(fontbook::recordWordSize(12), 9.48);
    // These products are not exact in binary floating point, so a tolerance replaces the exact
    // double comparison.
    EXPECT_NEAR(fontbook::noteSize(10.5), 8.9985, 1e-12);
    EXPECT_NEAR(fontbook::listMeaningSize(12), 8.88, 1e-12);
    EXPECT_NEAR(fontbook::listPronSize(12), 8.208, 1e-12);
    EXPECT_NEAR(fontbook::listMeaningSize(14.25), 10.545, 1e-12);
}

TEST(FontBook, CarriersLiveInTheState)
{
    Form1State s;
    // The carrier is written straight into the state's MiniChineseFontName and MiniChineseFontSize
    // fields, and carrier() reads it back from them.
    fontbook::setCarrier(s, Carrier::MiniChinese, {QStringLiteral("仿宋"), 12});
    EXPECT_EQ(s.MiniChineseFontName, QStringLiteral("仿宋"));
    EXPECT_DOUBLE_EQ(s.MiniChineseFontSize, 12);
    EXPECT_EQ(fontbook::carrier(s, Carrier::MiniChinese), (fontbook::FontSpec{QStringLiteral("仿宋"), 12}));
}

TEST(FontBook, StepUpThenDownGivesTheSameSizes)
{
    for (View v : {View::Sentence, View::FullText, View::Mini, View::Subtitle}) {
        Form1State s;
        // Each view pairs an English carrier with a Chinese one. A step of +1 raises both by one
        // point (14.25 → 15.25, 10.5 → 11.5).
        fontbook::setCarrier(s, fontbook::englishOf(v), {QStringLiteral("Arial"), 14.25});
        fontbook::setCarrier(s, fontbook::chineseOf(v), {QStringLiteral("新宋体"), 10.5});
        ASSERT_TRUE(fontbook::stepView(s, v, 1));
        EXPECT_DOUBLE_EQ(fontbook::carrier(s, fontbook::englishOf(v)).size, 15.25);
        EXPECT_DOUBLE_EQ(fontbook::carrier(s, fontbook::chineseOf(v)).size, 11.5);
        ASSERT_TRUE(fontbook::stepView(s, v, -1));
        // Exact equality holds because 14.25, 10.5 and 1 are all exact in binary.
        EXPECT_EQ(fontbook::carrier(s, fontbook::englishOf(v)).size, 14.25);
        EXPECT_EQ(fontbook::carrier(s, fontbook::chineseOf(v)).size, 10.5);
    }
}

TEST(FontBook, StepBeyondTheBoundsIsRefusedWhole)
{
    Form1State s;
    fontbook::setCarrier(s, Carrier::SenWord, {QStringLiteral("Arial"), 72});
    fontbook::setCarrier(s, Carrier::SenChinese, {QStringLiteral("新宋体"), 10.5});
    // With the English size at 72 the step up is refused, and the Chinese size stays at 10.5
    // although it alone could grow.
    EXPECT_FALSE(fontbook::stepView(s, View::Sentence, 1));
    EXPECT_EQ(s.SenWordFontSize, 72);
    EXPECT_EQ(s.SenChineseFontSize, 10.5);
    // At 6.5 the step down is refused in the same way.
    fontbook::setCarrier(s, Carrier::SenWord, {QStringLiteral("Arial"), 6.5});
    EXPECT_FALSE(fontbook::stepView(s, View::Sentence, -1));
    EXPECT_EQ(s.SenChineseFontSize, 10.5);
}

TEST(FontBook, Defaults)
{
    EXPECT_EQ(fontbook::defaultOf(Carrier::SenWord), (fontbook::FontSpec{QStringLiteral("Arial"), 18}));
    EXPECT_EQ(fontbook::defaultOf(Carrier::AllWord), (fontbook::FontSpec{QStringLiteral("Times New Roman"), 14.25}));
    EXPECT_EQ(fontbook::defaultOf(Carrier::SubtitleChinese), (fontbook::FontSpec{QStringLiteral("新宋体"), 21.75}));
}
