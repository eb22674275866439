// The listen-and-identify page on stored controls: covers, the two variants' clicks, the
// hint card's slots in their order, "全显", the background click and the hint keys' word.
#include "listeningfixture.h"

#include <gtest/gtest.h>

namespace {

const QStringList Sentence{u"The"_qs, u" "_qs, u"cat"_qs, u" "_qs, u"sat"_qs, u"."_qs};
class ListenPageTest : public ::testing::Test, public ListeningFixture
{
protected:
    ListenPageTest()
    {
        lesson = {recordOf(Sentence), recordOf({u"Hi"_qs, u"!"_qs})};
        state.ClickChineseCheck = 1;
        state.ModeIndex = 8;
        makeCurrent(1);
        controls.show(u"ClickWordChineseLabel");
    }
    void click(int i, int button)
    {
        listen().wordDown(i, button);
        listen().wordUp(i, button);
    }
    bool covered(int i) const { return const_cast<ListenPageTest *>(this)->listen().isCovered(i); }
};

} // namespace

TEST_F(ListenPageTest, EveryWordIsCoveredAndPlainTokensAreNot)
{
    EXPECT_TRUE(covered(1));
    EXPECT_TRUE(covered(3));
    EXPECT_TRUE(covered(5));
    EXPECT_FALSE(covered(2));
    EXPECT_FALSE(covered(6));
    EXPECT_TRUE(controls.isVisible(u"ClickWordLine(1)"));
    EXPECT_FALSE(controls.isVisible(u"ClickWordLine(6)"));
    // A press on a plain token does nothing.
    calls.clear();
    listen().wordDown(6, 1);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(ListenPageTest, HintsVariantRightClickStartsACardAndAsksTheNextHintOnTheSameWord)
{
    state.TM27 = QStringLiteral("1");
    click(3, 2);
    EXPECT_TRUE(called(u"resetCard"_qs));
    EXPECT_TRUE(controls.isVisible(u"WordCuePicture"));
    EXPECT_FALSE(called(u"SetClickLabel"_qs));
    EXPECT_EQ(state.CueWordIndex, 3);
    calls.clear();
    click(3, 2);
    EXPECT_EQ(countOf(u"SetClickLabel"_qs), 1);
    EXPECT_FALSE(called(u"resetCard"_qs));
    // Another covered word: a fresh card for it.
    calls.clear();
    click(5, 2);
    EXPECT_TRUE(called(u"resetCard"_qs));
    EXPECT_FALSE(called(u"SetClickLabel"_qs));
    // The card was closed meanwhile: a fresh card again.
    controls.hide(u"WordCuePicture");
    calls.clear();
    click(5, 2);
    EXPECT_TRUE(called(u"resetCard"_qs));
}

TEST_F(ListenPageTest, HintsVariantClickTogglesAndTheLastWordShowsTheTip)
{
    state.TM27 = QStringLiteral("1");
    click(1, 1);
    EXPECT_FALSE(covered(1));
    click(1, 1);
    EXPECT_TRUE(covered(1));
    for (int i : {1, 3, 5})
        click(i, 1);
    EXPECT_TRUE(state.ClickAllShown);
    EXPECT_TRUE(controls.isVisible(u"Picture7(57)"));
    EXPECT_EQ(controls.caption(u"Label1(261)"), u"点击页面空白处可以进入下一句"_qs);
    // Ctrl held: a right click on an uncovered word marks it and opens its card.
    state.SenSetWord = true;
    calls.clear();
    click(3, 2);
    EXPECT_TRUE(called(u"SetSenKeyWord"_qs));
    EXPECT_EQ(state.CurrentWriteIndex, 3);
    EXPECT_TRUE(called(u"ShowWordPicture"_qs));
    EXPECT_FALSE(covered(3));
}

TEST_F(ListenPageTest, ListeningVariantReadsOnArrivalUncoversAndCoversAgain)
{
    listen().wordMove(3);
    EXPECT_EQ(countOf(u"ReadWord"_qs), 1);
    EXPECT_TRUE(state.ClickWordRead);
    EXPECT_TRUE(called(u"VoicePause"_qs));
    EXPECT_EQ(state.CurrentWord, u"cat"_qs);
    listen().wordMove(3); // resting on it: no second reading
    EXPECT_EQ(countOf(u"ReadWord"_qs), 1);
    listen().pageMove();
    EXPECT_FALSE(state.ClickWordRead);
    EXPECT_TRUE(called(u"Timer25(29).Stop"_qs));
    listen().wordMove(3);
    EXPECT_EQ(countOf(u"ReadWord"_qs), 2);

    click(3, 1);
    EXPECT_FALSE(covered(3));
    EXPECT_FALSE(called(u"ShowWordPicture"_qs));
    click(3, 1); // the second click: the card
    EXPECT_TRUE(called(u"ShowWordPicture"_qs));
    calls.clear();
    click(3, 2); // right: covered again and read again
    EXPECT_TRUE(covered(3));
    EXPECT_EQ(countOf(u"ReadWord"_qs), 1);
    EXPECT_TRUE(state.ClickWordRead);
    // The press started the hold, the release stopped it.
    EXPECT_TRUE(called(u"Timer25(28)"_qs));
    EXPECT_TRUE(called(u"Timer25(28).Stop"_qs));
}

TEST_F(ListenPageTest, ShowAllStepsToTheChineseLineAndThenTheNextSentence)
{
    struct Case
    {
        int chinese;
        QStringList tips; // after each press before the step on
    };
    const Case cases[] = {
        {0, {u"继续点击“全显”按钮可以显示中文"_qs, u"继续点击“全显”按钮可以进入下一句"_qs}},
        {1, {u"继续点击“全显”按钮可以进入下一句"_qs}},
    };
    for (const Case &c : cases) {
        state.ClickChineseCheck = c.chinese;
        makeCurrent(1);
        listen().ClickModeRest();
        controls.setVisible(u"ClickWordChineseLabel", c.chinese != 0);
        calls.clear();
        for (const QString &tip : c.tips) {
            listen().commandClick(2);
            EXPECT_EQ(controls.caption(u"Label1(261)"), tip) << c.chinese;
            EXPECT_TRUE(controls.isVisible(u"Picture7(57)"));
            EXPECT_FALSE(called(u"SenNextCommand_Click"_qs));
        }
        EXPECT_FALSE(covered(1));
        EXPECT_TRUE(controls.isVisible(u"ClickWordChineseLabel"));
        EXPECT_FALSE(controls.isVisible(u"Label1(122)"));
        listen().commandClick(2);
        EXPECT_TRUE(called(u"SenNextCommand_Click"_qs)) << c.chinese;
    }
    // At the last sentence the end-of-lesson action.
    controls.setEnabled(u"SenNextCommand", false);
    makeCurrent(1);
    for (int n = 0; n < 2; ++n)
        listen().commandClick(2);
    EXPECT_TRUE(called(u"SenBegainCommand_Click"_qs));
}

TEST_F(ListenPageTest, BackgroundClickMovesOnOnlyOnceEverythingIsShownAndNoCardIsUp)
{
    click(1, 1);
    listen().pageClick();
    EXPECT_FALSE(called(u"SenNextCommand_Click"_qs));
    click(3, 1);
    click(5, 1);
    truths << u"WordPictureForm.Visible"_qs;
    listen().pageClick(); // closes the card only
    EXPECT_FALSE(called(u"SenNextCommand_Click"_qs));
    truths.removeAll(u"WordPictureForm.Visible"_qs);
    listen().pageClick();
    EXPECT_TRUE(called(u"SenNextCommand_Click"_qs));
    // Nothing to cover: the first background click moves on.
    calls.clear();
    lesson[1] = recordOf({u"10"_qs, u"。"_qs});
    makeCurrent(2);
    EXPECT_FALSE(covered(1));
    listen().pageClick();
    EXPECT_TRUE(called(u"SenNextCommand_Click"_qs));
}

TEST_F(ListenPageTest, HintKeysWaitForAWordOfTheCurrentSentence)
{
    click(3, 1);
    EXPECT_EQ(state.CueWordIndex, 3);
    makeCurrent(2);
    EXPECT_EQ(state.CueWordIndex, 0);
}

TEST_F(ListenPageTest, ChoosingAVariantCoversEverythingAgain)
{
    click(1, 1);
    click(3, 1);
    state.TM27 = QStringLiteral("1");
    listening.menuChosen(u"ClickModeNum"_qs, 1);
    EXPECT_TRUE(covered(1));
    EXPECT_TRUE(covered(3));
    EXPECT_TRUE(controls.caption(u"Label1(41)").contains(u"双击"_qs));
    state.TM27 = QStringLiteral("0");
    listening.menuChosen(u"ClickModeNum"_qs, 0);
    EXPECT_TRUE(controls.caption(u"Label1(41)").contains(u"鼠标停在单词上"_qs));
}
