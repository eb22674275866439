/*
 * Tests the recall covers: applyCoverMode sets English and Chinese covers from a mode number, and
 * coverHint gives each mode's hint text. Cover colours are read from settings, where empty, zero
 * or non-numeric values fall back to a default and black becomes (1,1,1).
 */
#include "modes/fulltext/recallcovers.h"

#include <gtest/gtest.h>

using namespace fulltext;

TEST(RecallCovers, modesCoverTheirLines)
{
    FullTextModel m;
    // Index 0 goes unused, and sentences 1 and 2 are the lesson.
    m.sentences.resize(3);
    m.AllSenCount = 2;
    struct Case
    {
        int mode;
        bool english, chinese;
    };
    // Mode 1 covers Chinese, mode 2 English, and mode 3 both. Every mode makes the Chinese text
    // visible.
    for (const Case &c : QList<Case>{{1, false, true}, {2, true, false}, {3, true, true}}) {
        m.sentence(2).englishCovered = !c.english;
        m.sentence(2).chineseCovered = !c.chinese;
        m.sentence(2).chineseTextVisible = false;
        applyCoverMode(m, c.mode);
        EXPECT_EQ(m.sentence(2).englishCovered, c.english) << c.mode;
        EXPECT_EQ(m.sentence(2).chineseCovered, c.chinese) << c.mode;
        EXPECT_TRUE(m.sentence(2).chineseTextVisible);
    }
    m.sentence(1).englishCovered = true;
    applyCoverMode(m, 0);
    // Modes 0 and 7 leave every cover as it was.
    applyCoverMode(m, 7); // acts as 0
    EXPECT_TRUE(m.sentence(1).englishCovered);
    EXPECT_TRUE(coverHint(0).isEmpty());
    EXPECT_EQ(coverHint(1), QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面"));
}

TEST(RecallCovers, coverColoursNeverBlack)
{
    EXPECT_EQ(coverColourFromSetting("", defaultEnglishCover), defaultEnglishCover);
    EXPECT_EQ(coverColourFromSetting("0", defaultChineseCover), defaultChineseCover);
    EXPECT_EQ(coverColourFromSetting("abc", defaultChineseCover), defaultChineseCover);
    // 65793 is 0x010101 and 255 is red, so red is read from the low byte.
    EXPECT_EQ(coverColourFromSetting("65793", defaultEnglishCover), qRgb(1, 1, 1));
    EXPECT_EQ(coverColourFromSetting("255", defaultEnglishCover), qRgb(255, 0, 0));
    EXPECT_EQ(coverColourFromNumber(0, defaultEnglishCover), defaultEnglishCover);
    EXPECT_EQ(chosenCoverColour(qRgb(0, 0, 0)), qRgb(1, 1, 1));
    EXPECT_EQ(chosenCoverColour(qRgb(9, 8, 7)), qRgb(9, 8, 7));
}
