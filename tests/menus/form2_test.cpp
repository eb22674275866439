/*
 * Checks Form2, the option menus built over a Form1State and an AppHub. Choosing an item with
 * choose writes a value into the state, and some groups mirror each other, so one choice moves the
 * check in several groups; mlt resets groups at start-up and tzb shows or hides word list items by
 * ModeIndex. Items are addressed by name with an optional array index.
 */
#include "state/apphub.h"
#include "state/form1state.h"
#include "menus/form2.h"
#include "menus/optionmenu.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

QString L(const char *t) { return QString::fromLatin1(t); }
QString U(const char16_t *t) { return QString::fromUtf16(t); }

struct Holder
{
    Form1State state;
    AppHub hub;
    // Declared after state and hub, so both exist when the menus are built over them.
    Form2 menus{state, hub};
};

} // namespace

TEST(Form2, FifteenTopMenusInTheirOrder)
{
    Holder h;
    // Fifteen top-level menus, compared in this exact order.
    EXPECT_EQ(h.menus.topMenuNames(),
              QStringList({L("RecordSet"), L("MiniSet"), L("BackSet"), L("OrderSet"), L("RightMenu"),
                           L("Yl"), L("WriteSet"), L("ClickSet"), L("SenModeSet"), L("AllModeSet"),
                           L("PenModeSet"), L("CurrentWordModeSet"), L("WordMenu"),
                           L("VideoModeSet"), L("WordListSet")}));
}

TEST(Form2, ItemsStandAtTheirMenuPositions)
{
    Holder h;
    const struct {
        const char *top;
        int position;
        const char *name;
        int index;
    } cases[] = {
        {"WriteSet", 10, "WriteSet0", -1},  {"WriteSet", 14, "WriteModeRead", -1},
        {"WriteSet", 19, "SetFillMode", -1}, {"AllModeSet", 26, "WordStudyMode", -1},
        {"AllModeSet", 24, "hwt", 0},       {"AllModeSet", 18, "PlayRate", -1},
        {"WordListSet", 13, "ClickListWord", 0}, {"BackSet", 7, "SetBackPass", 1},
        {"ClickSet", 7, "SetReadInt", -1},  {"MiniSet", 5, "MiniPlayMode", -1},
        {"OrderSet", 7, "OrderRightSet", 1}, {"CurrentWordModeSet", 7, "SetTheWord", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto actions = h.menus.topMenu(L(c.top))->actions();
        ASSERT_GT(actions.size(), c.position);
        // position is the 0-based place in the top menu's action list; index -1 is used for names
        // that are read without an index.
        EXPECT_EQ(actions[c.position], h.menus.item(L(c.name), c.index));
    }
}

TEST(Form2, ResetAtStartUpClearsGroupsAndPutsSpeedsOnNormal)
{
    Holder h;
    // Before mlt, item 5 of SenModeReadSet is checked.
    EXPECT_TRUE(h.menus.checked(L("SenModeReadSet"), 5)); // start state
    h.menus.mlt();
    // After the reset no item of SenModeReadSet is checked, and none of the fourteen
    // AllReadTimeSet items, 0 to 13.
    EXPECT_EQ(h.menus.checkedIndex(L("SenModeReadSet")), -1);
    for (int i = 0; i <= 13; ++i)
        EXPECT_FALSE(h.menus.checked(L("AllReadTimeSet"), i));
    EXPECT_EQ(h.menus.checkedIndex(L("VideoSpeedSet")), 0);
    EXPECT_EQ(h.menus.checkedIndex(L("AllSpeedSet")), 0);
    EXPECT_TRUE(h.menus.checked(L("RSW"), 0)); // untouched by the reset
    EXPECT_FALSE(h.menus.checked(L("CurrentWordChinese")));
}

TEST(Form2, RadioGroupsStoreTheirValues)
{
    Holder h;
    h.menus.mlt();
    h.menus.choose(L("SenModeReadSet"), 4);
    // The stored count is the index plus one: item 4 gives 5.
    EXPECT_EQ(h.state.SenReadCount, 5);
    EXPECT_EQ(h.menus.checkedIndex(L("SenModeReadSet")), 4);
    // Choosing an already checked radio item keeps its check instead of clearing it.
    h.menus.choose(L("SenModeReadSet"), 4); // the checked item again keeps its mark
    EXPECT_EQ(h.menus.checkedIndex(L("SenModeReadSet")), 4);
    h.menus.choose(L("AllReadTimeSet"), 0);
    EXPECT_EQ(h.state.Timer5Interval, 10);
    h.menus.choose(L("WordIntTimeSet"), 8);
    EXPECT_EQ(h.state.WordIntervalMs, 60000);
    h.menus.choose(L("CurrentNoteIndex"), 4);
    EXPECT_EQ(h.state.NoteBookIndex, 5);
    h.menus.choose(L("ReadEnd"), 2);
    EXPECT_EQ(h.state.TM10, 2);
}

TEST(Form2, MirroredGroupsAgree)
{
    Holder h;
    h.menus.choose(L("BackWriteModeSet"), 2);
    // BackWriteModeSet and LookWriteModeSet stay on the same index, which also lands in
    // WriteModeChoice.
    EXPECT_EQ(h.menus.checkedIndex(L("LookWriteModeSet")), 2);
    EXPECT_EQ(h.menus.WriteModeChoice, 2);
    h.menus.choose(L("SetPass"), 4);
    EXPECT_EQ(h.menus.checkedIndex(L("WriteFraSet")), 4);
    EXPECT_EQ(h.state.SetFraction, 100);
    h.menus.choose(L("PenStudySet"), 0);
    EXPECT_EQ(h.menus.checkedIndex(L("BackTestSet")), 0);
    // PenStudySet 0 also checks BackTestSet 0 and hides WriteSet0 and item 3 of SetBackPass.
    EXPECT_FALSE(h.menus.isItemVisible(L("WriteSet0")));
    EXPECT_FALSE(h.menus.isItemVisible(L("SetBackPass"), 3));
    h.menus.choose(L("AutoNextLesson"));
    EXPECT_EQ(h.menus.checked(L("htm"), 1), h.menus.checked(L("AutoNextLesson")));
}

TEST(Form2, SpeedChoiceReachesEveryGroupUnderTheDefaultEngine)
{
    Holder h;
    h.menus.mlt();
    h.menus.choose(L("MiniSpeedSet"), 1);
    // Under the default engine one speed choice is copied into the other speed groups.
    EXPECT_EQ(h.menus.checkedIndex(L("VideoSpeedSet")), 1);
    EXPECT_EQ(h.menus.checkedIndex(L("PlaySpeedSet")), 1);
    h.menus.choose(L("SenSpeedSet"), 0);
    EXPECT_EQ(h.menus.checkedIndex(L("MiniSpeedSet")), 0);
}

TEST(Form2, TogglesNameTheActionTheyOffer)
{
    Holder h;
    h.state.SenChineseCheck = 1;
    h.menus.choose(L("SenModeChinese"));
    EXPECT_EQ(h.state.SenChineseCheck, 0);
    // The caption after the toggle names what the next choice would do: with the Chinese now off
    // it reads "显示中文".
    EXPECT_EQ(h.menus.caption(L("SenModeChinese")), U(u"显示中文"));
    h.menus.choose(L("OpenAutoCue"));
    EXPECT_EQ(h.state.AutoCueMode, 1);
    EXPECT_TRUE(h.menus.isItemVisible(L("CueOption")));
    h.menus.setCaption(L("MiniChinese"), -1, U(u"显示中文"));
    h.menus.choose(L("MiniChinese"));
    EXPECT_EQ(h.state.MiniShowChinese, 0);
    h.menus.choose(L("bjk"), 5);
    EXPECT_EQ(h.state.TM24, u"1");
    // Choosing item 5 of bjk enables item 0 of hwt.
    EXPECT_TRUE(h.menus.isItemEnabled(L("hwt"), 0));
    h.menus.choose(L("ClickModeNum"), 1);
    EXPECT_EQ(h.state.TM27, u"1");
    EXPECT_FALSE(h.menus.isItemVisible(L("CueWordPlay")));
}

TEST(Form2, NotebookNamesAndTheWordListMenu)
{
    Holder h;
    // Names are taken between "^" characters: an empty name stays empty, spaces are kept, and the
    // fourth notebook, absent from the text, gets "第4笔记本".
    h.menus.loadNotebookNames(U(u"^生活^^ 工作 ^"));
    EXPECT_EQ(h.menus.caption(L("CurrentNoteIndex"), 0), U(u"生活"));
    EXPECT_EQ(h.menus.caption(L("CurrentNoteIndex"), 1), QString());
    EXPECT_EQ(h.menus.caption(L("CurrentNoteIndex"), 2), U(u" 工作 "));
    EXPECT_EQ(h.menus.caption(L("CurrentNoteIndex"), 3), U(u"第4笔记本"));
    h.state.ModeIndex = 2;
    h.menus.tzb();
    // With ModeIndex 2 tzb hides item 2 of ClickListWord and item 5 of WebListWord; ModeIndex 1
    // shows item 2 again.
    EXPECT_FALSE(h.menus.isItemVisible(L("ClickListWord"), 2));
    EXPECT_FALSE(h.menus.isItemVisible(L("WebListWord"), 5));
    h.state.ModeIndex = 1;
    h.menus.tzb();
    EXPECT_TRUE(h.menus.isItemVisible(L("ClickListWord"), 2));
}

TEST(Form2, VolumeItemRefusesUnderTheBackupEngine)
{
    Holder h;
    QString shown;
    // Replaces the message box with a capture so the refusal text can be checked.
    h.menus.showMessage = [&](const QString &, const QString &text) { shown = text; };
    h.state.Option3 = true;
    // With Option3 set, item 1 of ytg shows a message naming "备用发音引擎".
    h.menus.choose(L("ytg"), 1);
    EXPECT_TRUE(shown.contains(U(u"备用发音引擎")));
}
