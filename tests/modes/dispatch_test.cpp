/*
 * Tests the help texts and the LabelDispatch and IconDispatch handlers. Each handler is driven
 * with a control index, button and coordinates, and the test then reads what the ModesFixture
 * recorded: the calls it received, the messages, and the captions, rectangles, colours and
 * visibility of named controls. Both dispatchers share one ModeSwitch and the fixture's ctx, so
 * one test's state settings affect every later handler call in that test.
 */
#include "modes/helptexts.h"
#include "modes/icondispatch.h"
#include "modes/labeldispatch.h"
#include "modes/modeswitch.h"

#include "modesfixture.h"

#include <gtest/gtest.h>

using namespace modes;

namespace {

struct DispatchTest : ::testing::Test, ModesFixture
{
    // Members are initialised in declaration order, so sw must stay above labels and icons, which
    // receive it during their own construction.
    ModeSwitch sw{ctx, &clock};
    LabelDispatch labels{ctx, sw};
    IconDispatch icons{ctx, sw};
};

} // namespace

TEST(HelpTexts, TitlesLinesAndExactCharacters)
{
    struct Case { int label; int test; const char16_t *title; int lines; };
    // Each text is split on "\r\n" to count its lines. The same label can give a different text
    // depending on the second argument.
    const Case cases[] = {{267, 0, u"快捷键 & 操作说明", 23}, {74, 0, u"操作说明 & 快捷键", 19},
                          {74, 1, u"操作说明 & 快捷键", 13}, {155, 1, u"操作说明 & 快捷键", 15},
                          {85, 1, u"操作说明 & 快捷键", 10}, {109, 0, u"操作说明 & 快捷键", 18},
                          {109, 2, u"操作说明 & 快捷键", 15}};
    for (const Case &c : cases) {
        const HelpMessage h = helpMessage(c.label, c.test);
        EXPECT_EQ(h.title, QString::fromUtf16(c.title)) << c.label;
        EXPECT_EQ(h.text.split(QStringLiteral("\r\n")).size(), c.lines) << c.label << " " << c.test;
        EXPECT_FALSE(h.text.endsWith(u'\n'));
    }
    // The list is 0-based, so b1[8] is the ninth line of the text.
    const QStringList b1 = helpMessage(74, 0).text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(b1[8], QStringLiteral("F9： 朗读句子"));
    EXPECT_EQ(b1[16], QStringLiteral("“\\”键：逐字母填写单词"));
    const QString a = helpMessage(267, 0).text;
    EXPECT_TRUE(a.startsWith(QStringLiteral("【主要快捷键/操作说明】\r\n\r\n点击句子：选择并朗读句子")));
    EXPECT_FALSE(a.contains(QStringLiteral("F9： ")));
    EXPECT_FALSE(helpMessage(109, 1).text.contains(QStringLiteral("鼠标点击拼写框")));
    // An index with no help text returns an empty title.
    EXPECT_TRUE(helpMessage(1, 0).title.isEmpty());
}

TEST_F(DispatchTest, MoreLabelPausesThenShowsTheHelp)
{
    state.WriteTestMode = 1;
    labels.Label1_Click(74);
    // The voice is paused before the help is shown. The recorded message carries the title and the
    // text joined by '|'.
    EXPECT_EQ(calls, QStringList{QStringLiteral("VoicePause")});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("操作说明 & 快捷键|鼠标右键点击光标处的单词")));
}

TEST_F(DispatchTest, PassCountersMatchTheWholeTitle)
{
    // Entries are separated by '*', and each starts with a title followed by '#' fields. "Lesson
    // 11" comes first, so a prefix match would pick the wrong counter.
    state.StudyListData = QStringLiteral("*Lesson 11#1#2#3##7#4####*Lesson 1#1#2#3##2######*");
    lessonTitle = QStringLiteral("Lesson 1");
    state.ModeIndex = 4;
    labels.Label1_Click(297);
    EXPECT_EQ(controls.caption(u"Label1(296)"), QStringLiteral("[第1遍]"));
    // The click also resets progress in this fixed order: clear the results, go to the first
    // sentence, then rewrite.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ClearToResults"), QStringLiteral("SenFrist"),
                                  QStringLiteral("WriteToRest")}));
    labels.Label1_Click(295);
    EXPECT_EQ(controls.caption(u"Label1(294)"), QStringLiteral("[第3遍]"));
    lessonTitle = QStringLiteral("Lesson 11");
    labels.Label1_Click(297);
    EXPECT_EQ(controls.caption(u"Label1(296)"), QStringLiteral("[第5遍]"));
    lessonTitle = QStringLiteral("Missing");
    labels.Label1_Click(297);
    // An unknown title falls back to the first pass.
    EXPECT_EQ(controls.caption(u"Label1(296)"), QStringLiteral("[第1遍]"));
}

TEST_F(DispatchTest, CoversRevealAndPairsToggle)
{
    controls.show(u"Label1(114)");
    labels.Label1_Click(114);
    EXPECT_FALSE(controls.isVisible(u"Label1(114)"));
    EXPECT_TRUE(controls.isVisible(u"SenNoteText"));
    EXPECT_TRUE(controls.isVisible(u"NoneNotePicture"));
    controls.show(u"Label1(118)");
    labels.Label1_Click(118);
    EXPECT_TRUE(controls.isVisible(u"Label1(119)"));
    labels.Label1_Click(119);
    EXPECT_TRUE(controls.isVisible(u"Label1(118)"));
    EXPECT_FALSE(controls.isVisible(u"Label1(119)"));
    calls.clear();
    // Index 3 has no handler for click, press or move, so nothing is recorded.
    labels.Label1_Click(3);
    labels.Label1_MouseDown(3, 1, 0, 0);
    labels.Label1_MouseMove(3, 1, 0, 0);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(DispatchTest, TakingAPointWritesOnlyValidTimes)
{
    playerPosition = 2.5;
    record = QStringLiteral("^Hi$hi$$$$$^#你好#3#4#x##3##");
    controls.setCaption(u"Text1(0)", QStringLiteral("3"));
    controls.setCaption(u"Text1(1)", QStringLiteral("4"));
    // Pressing on 124 writes the player position into the start field of the record, mirrors it
    // into SenStartTime, and saves.
    labels.Label1_MouseDown(124, 1, 0, 0);
    EXPECT_EQ(record, QStringLiteral("^Hi$hi$$$$$^#你好#2.5#4#x##3##"));
    EXPECT_DOUBLE_EQ(state.SenStartTime, 2.5);
    EXPECT_TRUE(called(QStringLiteral("SaveData")));
    // A typed end that is no number is refused and the old value comes back.
    controls.setCaption(u"Text1(1)", QStringLiteral("4,x"));
    playerPosition = 3.25;
    // Button 2 also takes a point. Even a take of the start validates the end box: the unparsable
    // "4,x" is put back to the stored 4.
    labels.Label1_MouseDown(124, 2, 0, 0);
    EXPECT_EQ(record, QStringLiteral("^Hi$hi$$$$$^#你好#3.25#4#x##3##"));
    EXPECT_EQ(controls.caption(u"Text1(1)"), QStringLiteral("4"));
    controls.setCaption(u"Text1(1)", QStringLiteral("-1"));
    playerPosition = 5.0;
    // Label 123 writes the end field from the player position; a box holding "-1" does not stop
    // the take.
    labels.Label1_MouseDown(123, 1, 0, 0);
    EXPECT_EQ(record, QStringLiteral("^Hi$hi$$$$$^#你好#3.25#5#x##3##"));
    playerPosition.reset();
    calls.clear();
    // Without a player position there is no time to write, so the handler does nothing at all.
    labels.Label1_MouseDown(123, 1, 0, 0);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(timeBoxValue(QStringLiteral(".5")), 0.5);
    // Leading-dot decimals parse, but exponent notation is refused.
    EXPECT_FALSE(timeBoxValue(QStringLiteral("1e3")));
    EXPECT_EQ(secondsText(2.5), QStringLiteral("2.5"));
    // Output is rounded, so the binary error in 0.1 + 0.2 does not show.
    EXPECT_EQ(secondsText(0.1 + 0.2), QStringLiteral("0.3"));
}

TEST_F(DispatchTest, MeaningToggleAndExamTip)
{
    controls.setColour(u"Label1(221)", Controls::Colour::Back, 255);
    controls.setColour(u"Label1(144)", Controls::Colour::Fore, 255);
    controls.setCaption(u"WordPictureForm.WordChineseTextLabel", QStringLiteral("猫"));
    state.WordChineseCover = QStringLiteral("■");
    // Each click on 144 swaps the caption between the meaning from WordPictureForm and the cover
    // string, showing or hiding RichTextBox5 to match.
    labels.Label1_Click(144);
    EXPECT_EQ(controls.caption(u"Label1(144)"), QStringLiteral("猫"));
    EXPECT_TRUE(controls.isVisible(u"RichTextBox5"));
    labels.Label1_Click(144);
    EXPECT_EQ(controls.caption(u"Label1(144)"), QStringLiteral("■"));
    EXPECT_FALSE(controls.isVisible(u"RichTextBox5"));

    controls.setCaption(u"Label1(272)", QStringLiteral("(GRE)"));
    controls.setRect(u"Picture7(64)", QRectF(100, 200, 500, 250));
    controls.show(u"Picture7(74)");
    labels.Label1_MouseMove(272, 0, 0, 0);
    EXPECT_EQ(controls.caption(u"Label1(276)"), QStringLiteral("GRE词汇"));
    // 480 is 30 below the bottom of Picture7(64), whose top of 200 plus height of 250 gives 450.
    EXPECT_DOUBLE_EQ(controls.rect(u"Picture7(68)").top(), 480);
    EXPECT_FALSE(controls.isVisible(u"Picture7(74)"));
    // The parentheses are stripped from the level, and with no level only the bare suffix remains.
    EXPECT_EQ(examTipText(QString()), QStringLiteral("词汇"));
    labels.Label1_Click(272);
    EXPECT_EQ(state.CurrentWordLevel, QStringLiteral("(GRE)"));
    EXPECT_TRUE(called(QStringLiteral("msl")));
}

TEST_F(DispatchTest, EdgeSizingKeepsAMinimumAndStoresTheSize)
{
    controls.setRect(u"Form1", QRectF(0, 0, 600, 600));
    state.WindowsMode = QStringLiteral("0");
    // The new width must be above 500, so 600 - 100 = 500 is refused and the width stays put.
    labels.Label1_MouseMove(237, 1, -100, 0); // 600 - 100 is not above 500
    EXPECT_DOUBLE_EQ(controls.rect(u"Form1").width(), 600);
    EXPECT_TRUE(called(QStringLiteral("SkinTiles.Hide")));
    labels.Label1_MouseMove(237, 1, -99, 0);
    EXPECT_DOUBLE_EQ(controls.rect(u"Form1").width(), 501);
    labels.Label1_MouseMove(238, 1, 0, 300);
    // Dragging the lower edge by 300 makes the height 900. Releasing the mouse stores both sizes
    // and calls WinMax.
    labels.Label1_MouseUp(238, 1, 0, 0);
    EXPECT_EQ(state.TM21, 501);
    EXPECT_EQ(state.TM22, 900);
    EXPECT_TRUE(called(QStringLiteral("WinMax")));
}

TEST_F(DispatchTest, StarAndStatusTips)
{
    EXPECT_EQ(starTipText(43), QStringLiteral(">=10000分"));
    // Indices 43 and 49 share one threshold; the shown indices map to thresholds that are not in
    // index order.
    EXPECT_EQ(starTipText(49), QStringLiteral(">=10000分"));
    EXPECT_EQ(starTipText(44), QStringLiteral(">=1000分"));
    EXPECT_EQ(starTipText(53), QStringLiteral(">=1000000分"));
    // true appends the mastered suffix to the study-count text.
    EXPECT_EQ(statusTipText(QStringLiteral("3"), true), QStringLiteral("当前单词为生词（已学习3次）已掌握"));
    EXPECT_EQ(statusTipText(QStringLiteral("0"), false), QStringLiteral("当前单词为生词（已学习0次）"));
    controls.setRect(u"Frame1(2)", QRectF(100, 100, 0, 0));
    controls.setRect(u"IconImage(40)", QRectF(300, 50, 200, 200));
    icons.IconImage_MouseMove(40, 0, 0, 0);
    EXPECT_TRUE(controls.isVisible(u"Picture7(21)"));
    EXPECT_DOUBLE_EQ(controls.rect(u"Picture7(21)").left(), 550);
    EXPECT_DOUBLE_EQ(controls.rect(u"Picture7(21)").top(), 380);
    controls.setCaption(u"Label1(162)", QStringLiteral("2"));
    controls.show(u"Picture7(68)");
    icons.Picture7_MouseMove(48, 0, 0, 0);
    // The count comes from Label1(162), and the hover hides Picture7(68).
    EXPECT_EQ(controls.caption(u"Label1(304)"), QStringLiteral("当前单词为生词（已学习2次）"));
    EXPECT_FALSE(controls.isVisible(u"Picture7(68)"));
}

TEST_F(DispatchTest, IconsAndPanels)
{
    icons.IconImage_MouseDown(35, 1, 0, 0);
    EXPECT_EQ(calls, QStringList{QStringLiteral("show Form25")});
    // The pressed icon is drawn offset by 15 in each axis, and releasing it puts it back.
    EXPECT_EQ(controls.rect(u"IconImage(35)").topLeft(), QPointF(15, 15));
    icons.IconImage_MouseUp(35, 1, 0, 0);
    EXPECT_EQ(controls.rect(u"IconImage(35)").topLeft(), QPointF(0, 0));

    calls.clear();
    icons.IconImage_MouseDown(55, 1, 0, 0);
    // Pressing 55 on a completed sentence gives a notice, then shows the results.
    EXPECT_EQ(messages, QStringList{QStringLiteral("提示|该句已拼写完成")});
    EXPECT_EQ(calls, QStringList{QStringLiteral("ShowResults")});

    // Ordering result panel: at the pass mark on, below it again.
    controls.show(u"Picture7(1)");
    state.OrderRightRes = QStringLiteral("90");
    state.OrderSenRate = 90;
    calls.clear();
    // OrderSenRate is compared with OrderRightRes: 90 against "90" reaches the pass mark and moves
    // on, while 89 restarts the ordering.
    icons.Picture7_Click(55);
    EXPECT_EQ(calls.first(), QStringLiteral("SenNextCommand_Click"));
    state.OrderSenRate = 89;
    calls.clear();
    icons.Picture7_Click(55);
    EXPECT_EQ(calls.first(), QStringLiteral("RestOrder"));
    truths << QStringLiteral("WordPictureForm.Visible");
    calls.clear();
    // While WordPictureForm is visible, the click only hides it.
    icons.Picture7_Click(55);
    EXPECT_EQ(calls, QStringList{QStringLiteral("WordPictureForm.Hide")});

    // Panels drag with the left button alone.
    controls.setRect(u"Picture7(46)", QRectF(1000, 1000, 100, 100));
    icons.Picture7_MouseDown(46, 1, 10, 10);
    // A move with button 3 does not drag. With button 1 the panel shifts by the offset from the
    // press point: (60 - 10, -90 - 10) = (50, -100), giving 1050, 900.
    icons.Picture7_MouseMove(46, 3, 500, 500);
    EXPECT_EQ(controls.rect(u"Picture7(46)").topLeft(), QPointF(1000, 1000));
    icons.Picture7_MouseMove(46, 1, 60, -90);
    EXPECT_EQ(controls.rect(u"Picture7(46)").topLeft(), QPointF(1050, 900));

    // The title icon of a maximised window places the video window only.
    controls.setRect(u"Form1", QRectF(300, 300, 1000, 1000));
    state.WindowsMode = QStringLiteral("1");
    state.ModeIndex = 2;
    // In WindowsMode "1" the drag leaves Form1 where it is and places VideoForm.
    icons.IconImage_MouseDown(20, 1, 0, 0);
    icons.IconImage_MouseMove(20, 1, 100, 100);
    EXPECT_EQ(controls.rect(u"Form1").topLeft(), QPointF(300, 300));
    EXPECT_EQ(controls.rect(u"VideoForm").topLeft(), QPointF(330, 1320));
    state.WindowsMode = QStringLiteral("0");
    // In WindowsMode "0" the form moves by the full (100, 100) from a press at (0, 0), and its new
    // left edge is stored in TM19.
    icons.IconImage_MouseMove(20, 1, 100, 100);
    EXPECT_EQ(controls.rect(u"Form1").topLeft(), QPointF(400, 400));
    EXPECT_EQ(state.TM19, 400);

    // The clear icon of any-order dictation needs its tip.
    controls.setCaption(u"BackText", QStringLiteral("ab"));
    // Releasing icon 13 clears BackText only while Picture7(6) is shown.
    icons.IconImage_MouseUp(13, 1, 0, 0);
    EXPECT_EQ(controls.caption(u"BackText"), QStringLiteral("ab"));
    controls.show(u"Picture7(6)");
    icons.IconImage_MouseUp(13, 1, 0, 0);
    EXPECT_TRUE(controls.caption(u"BackText").isEmpty());
}

TEST_F(DispatchTest, WordInputFrameGoesOnOnlyWithTheMeaningShown)
{
    truths << QStringLiteral("Form2.WordLate");
    controls.setCaption(u"WordPictureForm.WordChineseTextLabel", QStringLiteral("猫"));
    controls.setCaption(u"Label1(144)", QStringLiteral("■"));
    controls.setEnabled(u"Command1", false);
    controls.setEnabled(u"Command6", true);
    // With the cover still shown in Label1(144), the click must not reach Command6_Click. Once the
    // caption equals the meaning, it does.
    icons.Picture7_Click(11);
    EXPECT_FALSE(called(QStringLiteral("Command6_Click")));
    controls.setCaption(u"Label1(144)", QStringLiteral("猫"));
    icons.Picture7_Click(11);
    EXPECT_TRUE(called(QStringLiteral("Command6_Click")));
}
