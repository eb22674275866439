/*
 * Checks the mini-mode strip at two levels: layOutMiniStrip, a pure function from measured word
 * and Chinese-line sizes to positions and strip bounds in twips, and MiniMode driving a ModeSwitch
 * over the stored controls of ModesFixture. The layout tests feed hand-built inputs and trace the
 * arithmetic. The fixture tests enter the strip, run the read loop through MiniNextSen, click menu
 * items and words, drag the strip and close it, then check the state fields, control rects and
 * recorded port calls. MiniModeTest wires sw.enterMiniMode to the MiniMode so ModeSwitch can
 * reopen the strip.
 */
#include "modes/minimode.h"
#include "modes/modeswitch.h"

#include "modesfixture.h"

#include <gtest/gtest.h>

using namespace modes;

namespace {

// Builds a layout input in which every word has the same width and is 285 twips tall, with a 600
// by 210 Chinese line; the screen defaults to 15000 twips.
MiniLayoutInput words(const QStringList &texts, double width, double screen = 15000)
{
    MiniLayoutInput in;
    in.screenWidth = screen;
    in.texts = texts;
    for (int i = 0; i < texts.size(); ++i)
        in.words << QSizeF(width, 285);
    in.chinese = QSizeF(600, 210);
    return in;
}

struct MiniModeTest : ::testing::Test, ModesFixture
{
    ModeSwitch sw{ctx, &clock};
    MiniMode mini{ctx, sw};

    MiniModeTest()
    {
        // The Form1 rect equals TM19..TM22 below, so after closing, the strip can be checked
        // against the bounds saved before entering.
        controls.setRect(u"Screen", QRectF(0, 0, 15000, 12000));
        controls.setRect(u"MiniModePicture", QRectF(500, 500, 3030, 1320));
        controls.setRect(u"Form1", QRectF(1000, 800, 12150, 8700));
        controls.setRect(u"MiniEnglishTextLabel(0)", QRectF(0, 405, 150, 285));
        controls.setCaption(u"Form2.MiniChinese", QStringLiteral("隐藏中文"));
        state.TM19 = 1000;
        state.TM20 = 800;
        state.TM21 = 12150;
        state.TM22 = 8700;
        state.WindowsMode = QStringLiteral("0");
        // Deterministic text measure: 120 twips per English character at 285 high and 150 per
        // Chinese character at 210 high, so "Good" is 480 wide and the blank is 120.
        mini.measure = [](bool chinese, const QString &text) {
            return chinese ? QSizeF(150.0 * text.size(), 210) : QSizeF(120.0 * text.size(), 285);
        };
        state.SenWordCount = 3;
        const QStringList w{QStringLiteral("Good"), QStringLiteral(" "), QStringLiteral("day")};
        senWords = w;
        senChinese = QStringLiteral("日安");
        // Lets ModeSwitch::GoAll re-enter the strip when ReturnMode is 12.
        sw.enterMiniMode = [this] { mini.EnterMiniMode(); };
    }
};

} // namespace

TEST(MiniLayout, ShortSentenceGivesTheMinimumWidth)
{
    // One 300-twip word starting at 137 ends at 437, far below the expected 2990, so the width is
    // the strip's minimum; the Chinese line sits 50 under the word row and the strip adds 90 below
    // it.
    const MiniLayout out = layOutMiniStrip(words({QStringLiteral("Hi")}, 300));
    EXPECT_DOUBLE_EQ(out.words[0].x(), 137);
    EXPECT_DOUBLE_EQ(out.stripWidth, 2990);
    EXPECT_DOUBLE_EQ(out.chinese.left(), 122);
    EXPECT_DOUBLE_EQ(out.chinese.top(), 405 + 285 + 50);
    EXPECT_DOUBLE_EQ(out.stripHeight, 405 + 285 + 50 + 210 + 90);
    EXPECT_DOUBLE_EQ(out.closeLeft, 2990 - 645 - 15);
}

TEST(MiniLayout, LongSentenceWrapsOnlyBeforeLowerCaseWords)
{
    // maxW = 3000 - 150: words of 1000 twips from 137.
    const MiniLayout out = layOutMiniStrip(words({QStringLiteral("one"), QStringLiteral("two"),
                                                  QStringLiteral("USA"), QStringLiteral("four")}, 1000, 3000));
    // Each 1000-twip word starts where the previous one ends: 137, 1137, 2137.
    EXPECT_DOUBLE_EQ(out.words[1].x(), 1137);
    EXPECT_DOUBLE_EQ(out.words[2].x(), 2137); // ends in a capital: never starts a line
    EXPECT_DOUBLE_EQ(out.words[2].y(), 405);
    // "four" starts lower-case and would begin at 3137, beyond maxW 2850, so it wraps to 137 one
    // row (285) lower.
    EXPECT_DOUBLE_EQ(out.words[3].x(), 137);
    EXPECT_DOUBLE_EQ(out.words[3].y(), 405 + 285);
    // A wrapped strip takes the full maxW.
    EXPECT_DOUBLE_EQ(out.stripWidth, 2850);
    EXPECT_DOUBLE_EQ(out.windowLeft, 60);
    EXPECT_DOUBLE_EQ(out.stripHeight, 690 + 285 + 50 + 210 + 90);
}

TEST(MiniLayout, HiddenChineseAndWideChinese)
{
    MiniLayoutInput in = words({QStringLiteral("Hi")}, 300);
    in.chineseHidden = true;
    // Hidden Chinese drops both the 50 gap and the 210 line, leaving 405 + 285 + 90.
    EXPECT_DOUBLE_EQ(layOutMiniStrip(in).stripHeight, 405 + 285 + 90);
    EXPECT_FALSE(layOutMiniStrip(in).chineseVisible);
    in.chineseHidden = false;
    in.screenWidth = 3150; // maxW 3000
    in.chinese = QSizeF(7000, 210);
    const MiniLayout out = layOutMiniStrip(in);
    EXPECT_FALSE(out.chineseAutoSize);
    EXPECT_DOUBLE_EQ(out.chinese.width(), 3000 - 122);
    // 7045 / 2878 is integer division giving 2, so the boxed line is three rows, 630 twips.
    EXPECT_DOUBLE_EQ(out.chinese.height(), 210 * (7045 / 2878 + 1));
}

TEST(MiniLayout, RightEdgeMovesTheWindowLeft)
{
    MiniLayoutInput in = words({QStringLiteral("Hi")}, 300, 5000);
    in.windowLeft = 4000;
    // A left of 4000 plus a width of 2990 passes the 5000 screen, so the window moves to 5000 -
    // 2990 - 60 = 1950.
    EXPECT_DOUBLE_EQ(layOutMiniStrip(in).windowLeft, 5000 - 2990 - 60);
}

TEST_F(MiniModeTest, OpensReadsOnAndClosesBackToTheOldModeAndBounds)
{
    sw.TabImage_Click(2);
    calls.clear();
    // Entered from the sentence tab (mode 2), the strip becomes mode 12, ReturnMode becomes 12
    // too, and the old mode is kept in MiniBackMode for closing.
    mini.MiniLabel_MouseUp();
    EXPECT_EQ(state.ModeIndex, 12);
    EXPECT_EQ(state.ReturnMode, 12);
    EXPECT_EQ(state.MiniBackMode, 2);
    EXPECT_TRUE(controls.isVisible(u"MiniModePicture"));
    EXPECT_TRUE(controls.isVisible(u"SenModePicture")); // the old page stays under the strip
    EXPECT_TRUE(called(QStringLiteral("SenPlayCommand_Click")));
    EXPECT_TRUE(called(QStringLiteral("Form1.Topmost")));
    const QRectF strip = controls.rect(u"Form1");
    EXPECT_DOUBLE_EQ(strip.left(), 90);
    EXPECT_DOUBLE_EQ(strip.width(), 2990);
    // Word 3 follows "Good" (480) and the blank (120), counted from 137.
    EXPECT_DOUBLE_EQ(controls.rect(u"MiniEnglishTextLabel(3)").left(), 137 + 480 + 120);

    // Reading goes on: after the last reading the next sentence comes.
    state.MiniReadCount = 2;
    state.CurrentReadCount = 2;
    state.f = 1;
    controls.setCaption(u"SenCountLabel", QStringLiteral("5"));
    calls.clear();
    // MiniReadCount equals CurrentReadCount and sentence 1 of 5 is not the last, so the loop only
    // advances to the next sentence.
    mini.MiniNextSen();
    EXPECT_EQ(calls, QStringList{QStringLiteral("SenNextCommand_Click")});

    calls.clear();
    // Closing returns ModeIndex and ReturnMode to MiniBackMode and Form1 to TM19..TM22.
    mini.closeButton();
    EXPECT_EQ(state.ModeIndex, 2);
    EXPECT_EQ(state.ReturnMode, 2);
    EXPECT_FALSE(controls.isVisible(u"MiniModePicture"));
    EXPECT_EQ(controls.rect(u"Form1"), QRectF(1000, 800, 12150, 8700));
    EXPECT_TRUE(called(QStringLiteral("Form1.NotTopmost")));
    EXPECT_TRUE(called(QStringLiteral("VoicePause")));
    EXPECT_TRUE(timerEvents.contains(QStringLiteral("Timer12 off")));
}

TEST_F(MiniModeTest, ClosingMaximisedRestoresTheWorkArea)
{
    state.WindowsMode = QStringLiteral("1");
    controls.setRect(u"WorkArea", QRectF(0, 0, 15000, 11400));
    state.ModeIndex = 1;
    mini.EnterMiniMode();
    mini.MiniExit_Click();
    EXPECT_EQ(controls.rect(u"Form1"), QRectF(0, 0, 15000, 11400));
}

TEST_F(MiniModeTest, APageOpenedFromTheStripReturnsIntoIt)
{
    sw.TabImage_Click(1);
    mini.EnterMiniMode();
    // MiniClose(true) leaves ReturnMode at 12, so GoAll from the temporary word page reopens the
    // strip and records 6 as MiniBackMode.
    mini.MiniClose(true); // a hold opens the word page
    state.ModeIndex = 6;
    controls.show(u"Picture7(63)");
    EXPECT_EQ(state.ReturnMode, 12);
    sw.GoAll();
    EXPECT_EQ(state.ModeIndex, 12);
    EXPECT_EQ(state.MiniBackMode, 6);
    // The learner leaves the strip: later temporary pages return to the tab's mode.
    mini.closeButton();
    EXPECT_EQ(state.ModeIndex, 6);
    EXPECT_EQ(state.ReturnMode, 1);
}

TEST_F(MiniModeTest, EndOfLessonByPlayMode)
{
    state.MiniReadCount = 1;
    state.CurrentReadCount = 1;
    state.f = 5;
    controls.setCaption(u"SenCountLabel", QStringLiteral("5"));
    state.MiniNextLesson = 0;
    // On the last sentence (f equals the count of 5) with MiniNextLesson 0, the loop goes back to
    // the first sentence.
    mini.MiniNextSen();
    EXPECT_EQ(calls, QStringList{QStringLiteral("SenFrist")});

    state.MiniNextLesson = 1;
    state.LessonIndex = 3;
    state.NodeIndex = 13; // book node 10
    controls.setCaption(u"BookLessonCountLabel", QStringLiteral("4"));
    truths << QStringLiteral("LessonFileExists(4)");
    calls.clear();
    // With MiniNextLesson 1 and a lesson 4 file present, the node moves from 13 to 14, reading
    // starts at sentence 1, the data reloads and the focus timer is armed.
    mini.MiniNextSen();
    EXPECT_EQ(state.NodeIndex, 14);
    EXPECT_EQ(state.StartSenIndex, 1);
    EXPECT_TRUE(called(QStringLiteral("LoadData")));
    EXPECT_TRUE(sw.setFocusTimer()->isEnabled());

    state.CurrentReadCount = 1;
    // Now past lesson 4 of 4 with no lesson 5 file, the node falls back to book node 10 plus
    // lesson 1, giving 11.
    mini.MiniNextSen(); // lesson 5 does not exist: lesson 1
    EXPECT_EQ(state.LessonIndex, 5);
    EXPECT_EQ(state.NodeIndex, 11);

    state.CurrentReadCount = 0;
    calls.clear();
    // A read count of 0 never equals MiniReadCount 1, so nothing is called.
    mini.MiniNextSen();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MiniModeTest, MenuCaptionsAndChineseToggle)
{
    controls.setCaption(u"Form2.MiniNext", QStringLiteral("首句"));
    mini.MiniNext_Click();
    controls.setCaption(u"Form2.MiniNext", QStringLiteral("下一课"));
    mini.MiniNext_Click();
    // The MiniNext caption chooses the call: the first caption maps to SenFrist and the other to
    // SenBegainCommand_Click.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("SenFrist"), QStringLiteral("SenBegainCommand_Click")}));
    controls.setCaption(u"Form2.MiniPause", QStringLiteral("暂停"));
    // MiniPause flips its caption on each click, and VoicePlay is among the calls the two clicks
    // make.
    mini.MiniPause_Click();
    EXPECT_EQ(controls.caption(u"Form2.MiniPause"), QStringLiteral("继续"));
    mini.MiniPause_Click();
    EXPECT_EQ(controls.caption(u"Form2.MiniPause"), QStringLiteral("暂停"));
    EXPECT_TRUE(called(QStringLiteral("VoicePlay")));

    state.ModeIndex = 1;
    mini.EnterMiniMode();
    const double shown = controls.rect(u"Form1").height();
    // Hiding Chinese sets MiniShowChinese to 1 and shortens Form1; a second click gives back the
    // same height.
    mini.MiniChinese_Click();
    EXPECT_EQ(controls.caption(u"Form2.MiniChinese"), QStringLiteral("显示中文"));
    EXPECT_EQ(state.MiniShowChinese, 1);
    EXPECT_LT(controls.rect(u"Form1").height(), shown);
    mini.MiniChinese_Click();
    EXPECT_DOUBLE_EQ(controls.rect(u"Form1").height(), shown);

    // The read-count index is 0-based, so item 4 gives MiniReadCount 5, while LessonReturnSet
    // stores its index as given.
    mini.MiniModeReadSet_Click(4);
    EXPECT_EQ(state.MiniReadCount, 5);
    mini.LessonReturnSet_Click(1);
    EXPECT_EQ(state.MiniNextLesson, 1);
}

TEST_F(MiniModeTest, WordsAndDrag)
{
    record = recordOf({QStringLiteral("Good"), QStringLiteral(" "), QStringLiteral("day")});
    state.ModeIndex = 1;
    mini.EnterMiniMode();
    calls.clear();
    // The first argument is the word index and the second the button; button 1 opens the settings
    // menu.
    mini.wordMouseUp(1, 1);
    EXPECT_EQ(calls, QStringList{QStringLiteral("popup Form2.MiniSet")});
    // Button 2 on word 3 looks up "day" and shows the word card.
    mini.wordMouseUp(3, 2);
    EXPECT_EQ(state.CurrentWord, QStringLiteral("day"));
    EXPECT_TRUE(called(QStringLiteral("WordPictureForm.Show")));
    calls.clear();
    mini.wordMouseUp(2, 2); // the blank between the words
    EXPECT_EQ(state.SenCurrentWord, 2);
    EXPECT_FALSE(called(QStringLiteral("FindCurrentWord")));

    // Entering a word starts Timer25 element 26; moving again within word 1 leaves it stopped.
    mini.wordMouseMove(1);
    EXPECT_TRUE(timers->isRunning(26));
    timers->stop(26);
    mini.wordMouseMove(1); // within the same word
    EXPECT_FALSE(timers->isRunning(26));

    mini.dragMouseDown(1, 100, 50);
    const QRectF before = controls.rect(u"Form1");
    // Dragging with button 1 moves Form1 by the pointer delta (300, 200); moves with button 2 are
    // ignored.
    mini.dragMouseMove(1, 400, 250);
    EXPECT_EQ(controls.rect(u"Form1").topLeft(), before.topLeft() + QPointF(300, 200));
    mini.dragMouseMove(2, 900, 900);
    EXPECT_EQ(controls.rect(u"Form1").topLeft(), before.topLeft() + QPointF(300, 200));
    calls.clear();
    // Button 2 pressed on the strip opens the menu instead of starting a drag.
    mini.dragMouseDown(2, 0, 0);
    EXPECT_EQ(calls, QStringList{QStringLiteral("popup Form2.MiniSet")});
}
