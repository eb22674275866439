/*
 * Tests ModeSwitch on the stored controls of ModesFixture: tab clicks, ModeSelect, the focus rule,
 * GoAll leaving temporary pages, and the one-shot focus timer. The fixture places every tab image
 * at its mode-table left and shows all eleven pages and every input control. So each switch must
 * hide the other pages, and focus can land on any target. WriteMode 2 makes dictation tabs 7 and
 * 11 resolve to mode 4 unless a test changes it.
 */
#include "modes/modeswitch.h"
#include "modes/modetable.h"

#include "modesfixture.h"

#include <gtest/gtest.h>

namespace {

struct ModeSwitchTest : ::testing::Test, ModesFixture
{
    ModeSwitch sw{ctx, &clock};

    ModeSwitchTest()
    {
        for (int m = 1; m <= 11; ++m) {
            controls.setRect(element(u"TabImage", m), QRectF(modes::modeInfo(m).tabLeft, 345, 1005, 1095));
            controls.show(modes::panelName(m));
        }
        for (const char16_t *input : {u"Combo2", u"Combo1", u"WriteText", u"BackText", u"Text1(3)",
                                      u"SenModePicture", u"VideoModePicture"})
            controls.show(input);
        state.WriteMode = 2;
    }
    // Counts the visible pages among modes 1 to 11; a correct switch leaves exactly one.
    int visiblePages() const
    {
        int n = 0;
        for (int m = 1; m <= 11; ++m)
            n += controls.isVisible(modes::panelName(m));
        return n;
    }
};

} // namespace

TEST_F(ModeSwitchTest, EachTabShowsItsPageAndMovesTheMarker)
{
    truths << QStringLiteral("IsVideoBook");
    for (int n = 1; n <= 11; ++n) {
        sw.TabImage_Click(n);
        const int shown = modes::resolvedMode(n, 2, true);
        EXPECT_EQ(state.ModeIndex, shown) << n;
        // ReturnMode keeps the tab clicked, not the resolved mode: tab 7 with WriteMode 2 shows
        // page 4 yet stores 7.
        EXPECT_EQ(state.ReturnMode, n) << n;
        EXPECT_EQ(visiblePages(), 1) << n;
        EXPECT_TRUE(controls.isVisible(modes::panelName(shown))) << n;
        EXPECT_DOUBLE_EQ(controls.rect(u"IconImage(16)").left(), modes::modeInfo(n).tabLeft) << n;
        // The marker follows the clicked tab: the icon at its left, the outer shape 30 twips left
        // of it and the inner one 15 twips left.
        EXPECT_DOUBLE_EQ(controls.rect(u"ModeShape(18)").left(), modes::modeInfo(n).tabLeft - 30) << n;
        EXPECT_DOUBLE_EQ(controls.rect(u"ModeShape(27)").left(), modes::modeInfo(n).tabLeft - 15) << n;
        // Sentences are noted for reading on every page except 9.
        EXPECT_EQ(state.NoteReadSen, n != 9) << n;
    }
}

TEST_F(ModeSwitchTest, TabSwitchStopsTimersPausesAndEntersWordPages)
{
    // Entering the word page (6) records, pauses the voice, stops Timer12 and ReadTimer, and
    // focuses Text1(3).
    sw.TabImage_Click(6);
    EXPECT_TRUE(called(QStringLiteral("IntoRecord")));
    EXPECT_TRUE(called(QStringLiteral("VoicePause")));
    EXPECT_TRUE(timerEvents.contains(QStringLiteral("Timer12 off")));
    EXPECT_TRUE(timerEvents.contains(QStringLiteral("ReadTimer off")));
    // The page comes before the pause.
    EXPECT_LT(calls.indexOf(QStringLiteral("SetCnTop")), calls.indexOf(QStringLiteral("VoicePause")));
    EXPECT_EQ(controls.focused(), QStringLiteral("Text1(3)"));
    calls.clear();
    sw.TabImage_Click(9);
    EXPECT_TRUE(called(QStringLiteral("IntoWordMode")));
    EXPECT_FALSE(state.NoteReadSen);
}

TEST_F(ModeSwitchTest, VideoTabOnBookWithoutVideoShowsFullText)
{
    // With no IsVideoBook truth, the video tab shows the full text (mode 1) while ReturnMode stays
    // 5, and the marker sits at tab 1's left, 150.
    sw.TabImage_Click(5);
    EXPECT_EQ(state.ModeIndex, 1);
    EXPECT_EQ(state.ReturnMode, 5);
    EXPECT_TRUE(controls.isVisible(u"AllWordModePicture"));
    EXPECT_FALSE(controls.isVisible(u"TabImage(5)"));
    EXPECT_DOUBLE_EQ(controls.rect(u"IconImage(16)").left(), 150);
}

TEST_F(ModeSwitchTest, DictationTabFollowsSubMode)
{
    state.WriteMode = 5;
    // With WriteMode 5 the dictation tab resolves to 11, and of the three images sharing that
    // place only image 11 is shown.
    sw.TabImage_Click(4);
    EXPECT_EQ(state.ModeIndex, 11);
    EXPECT_TRUE(controls.isVisible(u"TabImage(11)"));
    EXPECT_FALSE(controls.isVisible(u"TabImage(4)"));
    EXPECT_FALSE(controls.isVisible(u"TabImage(7)"));
}

TEST_F(ModeSwitchTest, NotesCarryAcrossFullTextAndSentencePages)
{
    controls.setCaption(u"SenNoteText", QStringLiteral("note"));
    // The note text is copied into the page being entered, in both directions.
    sw.TabImage_Click(1);
    EXPECT_EQ(controls.caption(u"AllNoteText"), QStringLiteral("note"));
    controls.setCaption(u"AllNoteText", QStringLiteral("other"));
    sw.TabImage_Click(2);
    EXPECT_EQ(controls.caption(u"SenNoteText"), QStringLiteral("other"));
    EXPECT_FALSE(controls.isVisible(u"NoneNotePicture"));
}

TEST_F(ModeSwitchTest, ModeSelectResetsTipsHintCardAndModifiers)
{
    controls.show(u"Picture7(17)");
    controls.show(u"WordCuePicture");
    state.AllMiniWord = true;
    state.CtrlHeld = true;
    state.ModeIndex = 2;
    // ModeSelect hides the tips and the hint card, sets the card's width to 1935, clears the
    // AllMiniWord and CtrlHeld flags, and resets the A-B caption.
    sw.ModeSelect();
    EXPECT_FALSE(controls.isVisible(u"Picture7(17)"));
    EXPECT_FALSE(controls.isVisible(u"WordCuePicture"));
    EXPECT_DOUBLE_EQ(controls.rect(u"WordCuePicture").width(), 1935);
    EXPECT_TRUE(called(QStringLiteral("SetCueStart")));
    EXPECT_FALSE(state.AllMiniWord);
    EXPECT_FALSE(state.CtrlHeld);
    EXPECT_EQ(controls.caption(u"ABReadCommand"), QStringLiteral("A-B"));
}

TEST_F(ModeSwitchTest, FocusRule)
{
    state.ModeIndex = 4;
    sw.SetFoc();
    // Mode 4 targets WriteWordText only while it is visible; while it is hidden, no control gets
    // focus.
    EXPECT_TRUE(controls.focused().isEmpty()); // the word box is hidden
    controls.show(u"WriteWordText");
    sw.SetFoc();
    EXPECT_EQ(controls.focused(), QStringLiteral("WriteWordText"));
    truths.clear(); // minimised
    state.ModeIndex = 1;
    // With truths emptied, SetFoc leaves the focus where it was instead of moving it to Combo2.
    sw.SetFoc();
    EXPECT_EQ(controls.focused(), QStringLiteral("WriteWordText"));
}

TEST_F(ModeSwitchTest, GoAllReturnsOnlyFromATemporaryPage)
{
    sw.TabImage_Click(1);
    state.ModeIndex = 6; // opened by a hold
    controls.show(u"Picture7(63)");
    state.VideoWrite = true;
    state.WordEditMode = true;
    // The first GoAll on a temporary page only clears VideoWrite and WordEditMode; the second
    // returns to ReturnMode 1.
    sw.GoAll();
    EXPECT_EQ(state.ModeIndex, 6); // refused once
    EXPECT_FALSE(state.VideoWrite);
    EXPECT_FALSE(state.WordEditMode);
    sw.GoAll();
    EXPECT_EQ(state.ModeIndex, 1);
    EXPECT_TRUE(controls.isVisible(u"AllWordModePicture"));
    EXPECT_DOUBLE_EQ(controls.rect(u"IconImage(16)").left(), 150);

    controls.hide(u"Picture7(63)");
    state.ModeIndex = 6;
    // Without Picture7(63) showing, page 6 is not temporary, so GoAll stays there.
    sw.GoAll();
    EXPECT_EQ(state.ModeIndex, 6);
}

TEST_F(ModeSwitchTest, GoAllWithReturnModeTwelveEntersMiniMode)
{
    int entered = 0;
    sw.enterMiniMode = [&] { ++entered; };
    state.ReturnMode = 12;
    state.ModeIndex = 6;
    controls.show(u"Picture7(63)");
    // ReturnMode 12 makes GoAll call the enterMiniMode hook once instead of showing a page.
    sw.GoAll();
    EXPECT_EQ(entered, 1);
}

TEST_F(ModeSwitchTest, FocusTimersAreOneShot)
{
    state.ModeIndex = 3;
    sw.startSetFocusTimer();
    // A second start does not add a second firing: at 500 ms focus goes to mode 3's Combo1 and
    // SetMovieSize is called once, and 5000 ms more add nothing.
    sw.startSetFocusTimer();
    clock.advance(499);
    EXPECT_TRUE(controls.focused().isEmpty());
    clock.advance(1);
    EXPECT_EQ(controls.focused(), QStringLiteral("Combo1"));
    EXPECT_EQ(calls.count(QStringLiteral("SetMovieSize")), 1);
    clock.advance(5000);
    EXPECT_EQ(calls.count(QStringLiteral("SetMovieSize")), 1);
}
