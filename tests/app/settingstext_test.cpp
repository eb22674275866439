/*
 * Checks the settings text in both directions. SettingsText cuts a slash-terminated text into
 * fields numbered from 1, and fillSlots copies fields 111 onward into the TM slots.
 * defaultMissingSlots gives some absent slots a value. buildSettingsText and refreshSlots turn a
 * Form1State back into a 208-field text. The last test checks Variant's comparison and text rules,
 * which these values pass through.
 */
#include "state/form1state.h"
#include "state/settingstext.h"
#include "state/settingswriter.h"

#include <gtest/gtest.h>

using settings::SettingsText;

namespace {

// A text of `count` values "v1/v2/.../".
QString numberedText(int count)
{
    // Each value is followed by a slash, so numberedText(3) gives "v1/v2/v3/" and every field k
    // holds "vk".
    QStringList values;
    for (int k = 1; k <= count; ++k)
        values << QStringLiteral("v%1").arg(k);
    return settings::joinFields(values);
}

} // namespace

TEST(SettingsText, CutsFieldsBetweenSeparators)
{
    // Field k is the text before the k-th slash. Six slashes make six fields, so field 7 is absent
    // rather than empty.
    const SettingsText text(QStringLiteral("12/3/2/0/0/1/"));
    EXPECT_EQ(text.field(1), QStringLiteral("12"));
    EXPECT_EQ(text.field(2), QStringLiteral("3"));
    EXPECT_EQ(text.field(3), QStringLiteral("2"));
    EXPECT_EQ(text.field(6), QStringLiteral("1"));
    EXPECT_FALSE(text.field(7).has_value());
}

TEST(SettingsText, EdgesOfTheSeparatorRule)
{
    // A leading slash closes an empty first field, so the value 5 becomes field 2.
    const SettingsText leadingSlash(QStringLiteral("/5/"));
    EXPECT_EQ(leadingSlash.field(1), QString());
    EXPECT_EQ(leadingSlash.field(2), QStringLiteral("5"));

    // Two neighbouring slashes close an empty field, so "b" moves to field 3.
    const SettingsText neighbours(QStringLiteral("a//b/"));
    EXPECT_EQ(neighbours.field(2), QString());
    EXPECT_EQ(neighbours.field(3), QStringLiteral("b"));

    // Text after the last slash is not a field, so "b" is lost and "a/b" has one field.
    const SettingsText unclosed(QStringLiteral("a/b"));
    EXPECT_EQ(unclosed.field(1), QStringLiteral("a"));
    EXPECT_FALSE(unclosed.field(2).has_value());

    const SettingsText empty;
    EXPECT_FALSE(empty.field(1).has_value());
    EXPECT_EQ(empty.position(1), 0);
    // Numbering starts at 1, so field 0 never exists. Field 209 lies past both the text and the
    // 208 fields the writer produces.
    EXPECT_FALSE(SettingsText(numberedText(3)).field(0).has_value());
    EXPECT_FALSE(SettingsText(numberedText(3)).field(209).has_value());
}

TEST(SettingsText, RecordsPositionsBeyondTheFields)
{
    // Positions are recorded past field 208 (218 lies beyond 208), and field 208 still reads
    // normally in a longer text.
    const SettingsText text(numberedText(220));
    EXPECT_GT(text.position(218), text.position(208));
    EXPECT_EQ(text.field(208), QStringLiteral("v208"));
}

TEST(SettingsSlots, FieldsGoToSlotsWithoutSlot54)
{
    Form1State state;
    // Slot k takes field 110+k up to TM53 (TM1 = 111, TM53 = 163). Slot 54 does not exist, so from
    // TM55 on the field is 109+k (TM55 = 164, TM99 = 208).
    SettingsText(numberedText(208)).fillSlots(state);
    EXPECT_EQ(state.TM1, u"v111");
    EXPECT_EQ(state.TM53, u"v163");
    EXPECT_EQ(state.TM55, u"v164");
    EXPECT_EQ(state.TM99, u"v208");
    EXPECT_EQ(state.slot(54), nullptr);
}

TEST(SettingsSlots, ShortTextStopsAtTheFirstMissingField)
{
    Form1State state;
    // With 163 fields the copy ends at TM53, and every later slot stays empty. It does not take a
    // default.
    SettingsText(numberedText(163)).fillSlots(state);
    EXPECT_EQ(state.TM53, u"v163");
    EXPECT_TRUE(state.TM55.isEmpty());
    EXPECT_TRUE(state.TM99.isEmpty());

    Form1State none;
    // Without a slash there is no field at all, so not even TM1 is set.
    SettingsText(QStringLiteral("no separators")).fillSlots(none);
    EXPECT_TRUE(none.TM1.isEmpty());
}

TEST(SettingsSlots, MissingSlotsWithADefaultReadAsZero)
{
    Form1State state;
    const SettingsText text(numberedText(120));
    text.fillSlots(state);
    // 120 fields reach TM10 (field 120). TM26 and TM42 are missing and have a default, so they
    // become "0". TM47 and TM99 are missing without a default and stay empty.
    settings::defaultMissingSlots(text, state);
    EXPECT_EQ(state.TM10, u"v120");  // present: unchanged
    EXPECT_EQ(state.TM26, u"0");     // missing, has a default
    EXPECT_EQ(state.TM42, u"0");
    EXPECT_TRUE(state.TM47.isEmpty()); // no default
    EXPECT_TRUE(state.TM99.isEmpty());
}

TEST(SettingsNames, SlashNeverReachesTheFile)
{
    // safeName swaps '/' for the full-width slash, so a book name cannot split a field.
    EXPECT_EQ(settings::safeName(QStringLiteral("[自建]A/B")), QStringLiteral("[自建]A／B"));
    Form1State state;
    state.NewBook2 = QStringLiteral("[自建]1/2");
    state.GraLesson = QStringLiteral("时态/现在时");
    // The names hold slashes, but the text still counts exactly 208 slashes, one closing each
    // field.
    const QString text = settings::buildSettingsText(state, {});
    EXPECT_EQ(text.count(QLatin1Char('/')), 208);
    const SettingsText back(text);
    EXPECT_EQ(back.field(117), QStringLiteral("[自建]1／2"));
    // The lesson name in field 110 gets a backslash, not the full-width slash used for the book
    // name in field 117.
    EXPECT_EQ(back.field(110), QStringLiteral("时态\\现在时"));
}

TEST(SettingsWriter, FreshStateGivesACompleteText)
{
    Form1State state;
    const QString text = settings::buildSettingsText(state, {});
    // Even the last field is closed by a slash, so field 208 is present and not dropped as
    // unclosed text.
    EXPECT_TRUE(text.endsWith(QLatin1Char('/')));
    const SettingsText back(text);
    EXPECT_TRUE(back.hasField(208));
    EXPECT_EQ(back.field(7), QStringLiteral("1"));       // AllChineseCheck start value
    EXPECT_EQ(back.field(46), QStringLiteral("0"));
    EXPECT_EQ(back.field(29), QStringLiteral("True"));
    EXPECT_EQ(back.field(67), QStringLiteral("False"));
    EXPECT_EQ(back.field(69), QStringLiteral("2000"));
    EXPECT_EQ(back.field(89), QStringLiteral("14.25"));
    EXPECT_EQ(back.field(93), QStringLiteral("新宋体"));
    EXPECT_EQ(back.field(94), QStringLiteral("18"));
    EXPECT_EQ(back.field(107), QStringLiteral("16711680"));
    EXPECT_EQ(back.field(139), QStringLiteral("1"));    // TM29: video closed caption
    EXPECT_EQ(back.field(158), QString());              // carried slot never set
}

TEST(SettingsWriter, FirstDayIsWrittenWithDashesAndNoTime)
{
    Form1State state;
    // Writing rewrites FristDay in the state as well as in the text. The time is dropped and
    // slashes become dashes.
    state.FristDay = QStringLiteral("2026/3/4 10:00:00");
    const SettingsText back(settings::buildSettingsText(state, {}));
    EXPECT_EQ(back.field(87), QStringLiteral("2026-3-4"));
    EXPECT_EQ(state.FristDay, u"2026-3-4");
}

TEST(SettingsWriter, RefreshesSlotsFromLiveValues)
{
    Form1State state;
    state.PickIndex = 3;
    state.OrderRightRes = 80;
    state.VideoSizeCloseCaption = QStringLiteral("关闭视频");
    state.OrderPassCount = 2;
    settings::MenuMarks marks;
    marks.nlf3 = false;
    // refreshSlots copies live values into their slots. PickIndex goes to TM1, OrderRightRes to
    // TM26 and OrderPassCount to TM47. The false nlf3 mark becomes TM28 "False", and this caption
    // becomes TM29 "0".
    settings::refreshSlots(state, marks);
    EXPECT_EQ(state.TM1, u"3");
    EXPECT_EQ(state.TM26, 80);
    EXPECT_EQ(state.TM28, u"False");
    EXPECT_EQ(state.TM29, u"0");
    EXPECT_EQ(state.TM47, 2);
}

TEST(Variant, ComparisonRules)
{
    // Number and text compare by value. An empty Variant equals 0 and "" but not "0". Text that is
    // not a number never equals 0. true equals -1 and writes as "True". toNumber reads the leading
    // number of " 3x" as 3.
    EXPECT_TRUE(Variant(1) == u"1");
    EXPECT_TRUE(Variant(QStringLiteral("1")) == 1);
    EXPECT_TRUE(Variant() == 0);
    EXPECT_TRUE(Variant() == u"");
    EXPECT_FALSE(Variant() == u"0");
    EXPECT_FALSE(Variant(QStringLiteral("abc")) == 0);
    EXPECT_TRUE(Variant(true) == -1);
    EXPECT_EQ(Variant(true).toText(), QStringLiteral("True"));
    EXPECT_EQ(Variant(QStringLiteral(" 3x")).toNumber(), 3);
    EXPECT_EQ(Variant(0.5).toText(), QStringLiteral("0.5"));
}
