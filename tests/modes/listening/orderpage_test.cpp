// The word-ordering page on stored controls: the pool, the slots, right and wrong clicks, the
// accuracy written into field 12 and saved, the finish message, the results panel, the pass
// mark and the restart.
#include "listeningfixture.h"

#include <gtest/gtest.h>

namespace {

// Ten tokens with the five words at the odd positions 1 to 9 and the full stop at 10; the two
// "the" tiles differ from "The" only in case.
const QStringList CatSentence{u"The"_qs, u" "_qs, u"cat"_qs, u" "_qs, u"saw"_qs, u" "_qs, u"the"_qs, u" "_qs, u"dog"_qs, u"."_qs};
// Two words, so a finish with no wrong click stores 100.
const QStringList Short{u"Good"_qs, u" "_qs, u"morning"_qs, u"!"_qs};

class OrderPageTest : public ::testing::Test, public ListeningFixture
{
protected:
    // Clicks tiles in the given order; each clickTile fails the test at once if no visible tile
    // shows that text.
    void place(const QStringList &clicks)
    {
        for (const QString &w : clicks)
            clickTile(w);
    }
    QString caption(const char16_t *name) const { return controls.caption(name); }
    bool shown(const char16_t *name) const { return controls.isVisible(name); }
};

} // namespace

TEST_F(OrderPageTest, PoolSlotsAndPointerOfANewSentence)
{
    lesson = {recordOf(CatSentence)};
    // Answering the word-order tab's question true builds the pool in first-letter order, as the
    // expected pool shows; the last test shows the other answer.
    truths << u"Form2.WordOrderTab(0)"_qs;
    makeCurrent(1);
    EXPECT_EQ(order().pool(), (QStringList{u"cat"_qs, u"dog"_qs, u"saw"_qs, u"The"_qs, u"the"_qs}));
    EXPECT_EQ(order().OrderTileList(), u"$cat$dog$saw$The$the$"_qs);
    EXPECT_EQ(order().OrderWordCount(), 5);
    // Word slots are open (underlined, hidden); the full stop and the blanks stand in place.
    for (int k = 1; k <= 10; ++k) {
        // Slot k holds a word when k is odd and below 10; word slots show only their underline,
        // every other token shows its label.
        const bool word = k % 2 == 1 && k < 10;
        EXPECT_EQ(controls.isVisible(element(u"OrderLine", k)), word) << k;
        EXPECT_EQ(controls.isVisible(element(u"OrderLabel", k)), !word) << k;
    }
    EXPECT_EQ(order().OrderSlotIndex(), 1);
    EXPECT_FALSE(shown(u"Picture7(1)"));
    // An empty field 12 shows "-", the unfinished state, no clicks and the word count 5.
    EXPECT_EQ(caption(u"Label1(248)"), u"-"_qs);
    EXPECT_EQ(caption(u"Label1(255)"), u"（未完成）"_qs);
    EXPECT_EQ(caption(u"Label1(247)"), u"0"_qs);
    EXPECT_EQ(caption(u"Label1(246)"), u"5"_qs);
}

TEST_F(OrderPageTest, RightTilesFillTheSlotsInOrderAndTheAccuracyIsSaved)
{
    lesson = {recordOf(CatSentence), recordOf(Short)};
    makeCurrent(1);
    // Either "the" tile fills a "the" slot; "The" is no "the".
    place({u"The"_qs, u"cat"_qs, u"saw"_qs});
    // After The, cat and saw the pointer is on slot 7, which wants "the"; tileOf gives the first
    // visible "the" tile, and once it is accepted the pointer moves to the next word slot, 9.
    clickTile(u"the"_qs);
    EXPECT_FALSE(shown(u"Picture7(1)"));
    EXPECT_EQ(order().OrderSlotIndex(), 9);
    clickTile(u"dog"_qs);
    EXPECT_TRUE(shown(u"Picture7(1)"));
    // Five right clicks and no wrong one give 5/5, stored as "100" in field 12 with the separator
    // count unchanged, then saved.
    EXPECT_EQ(field12(1), u"100"_qs);
    EXPECT_EQ(lesson[0].count(u'#'), recordOf(CatSentence).count(u'#'));
    EXPECT_TRUE(called(u"SaveData"_qs));
    EXPECT_EQ(caption(u"Label1(248)"), u"100%"_qs);
    EXPECT_EQ(caption(u"Label1(255)"), u"（已完成）"_qs);
    EXPECT_EQ(caption(u"Label1(61)"), u"本句正确率：100%，您已完成本句排序，请点击页面空白处进入下一句"_qs);
    // One right-answer sound per placed word.
    EXPECT_EQ(countOf(u"sound \\SETTING\\Sound\\WordRight.wav"_qs), 5);
    // The marker stays on the last word's slot.
    EXPECT_EQ(order().OrderSlotIndex(), 9);
    // Sentence 2 has no stored accuracy, so the lesson is not complete and the completion action
    // does not run.
    EXPECT_FALSE(called(u"Form25.Command2_Click"_qs)); // sentence 2 is not ordered yet
}

TEST_F(OrderPageTest, WrongClicksLowerTheAccuracyAndAFailedSentenceIsRedone)
{
    struct Case
    {
        int wrongClicks;
        double pass;
        const char *stored;
        bool passed;
    };
    // Three words: 75 with one wrong click, 60 with two, 50 with three.
    const Case cases[] = {{1, 80, "75", false}, {1, 70, "75", true}, {2, 60, "60", true}, {3, 100, "50", false}};
    // With three words the accuracy is 3 / (3 + wrong): 75, 60 or 50; 60 against a mark of 60
    // passes because the mark is inclusive.
    for (const Case &c : cases) {
        calls.clear();
        // A disabled next-sentence button marks this as the lesson's last sentence, so a passed
        // page release runs the lesson-begin action instead of moving on.
        controls.setEnabled(u"SenNextCommand", false); // the lesson's last sentence
        lesson = {recordOf({u"I"_qs, u" "_qs, u"like"_qs, u" "_qs, u"tea"_qs})};
        state.OrderRightRes = c.pass;
        makeCurrent(1);
        // Slot 1 wants "I", so each "tea" click is refused, plays the wrong sound and leaves the
        // tile in the pool.
        for (int i = 0; i < c.wrongClicks; ++i)
            clickTile(u"tea"_qs); // the open slot wants "I"
        EXPECT_EQ(countOf(u"sound \\SETTING\\Sound\\wrong.wav"_qs), c.wrongClicks);
        place({u"I"_qs, u"like"_qs, u"tea"_qs});
        EXPECT_EQ(field12(1), QString::fromLatin1(c.stored)) << c.wrongClicks;
        // Every click counts, right or wrong: three words plus the wrong ones.
        EXPECT_EQ(caption(u"Label1(247)"), QString::number(3 + c.wrongClicks));
        const QString message = caption(u"Label1(61)");
        EXPECT_EQ(message.contains(u"低于句子完成标准"_qs), !c.passed) << qPrintable(message);
        // A page release: the next step when passed, the sentence again when not.
        order().pageUp();
        if (c.passed) {
            EXPECT_TRUE(called(u"SenBegainCommand_Click"_qs)); // the only sentence is the last
        } else {
            // A failed sentence restarts: the finish panel hides, the wrong count and pointer go
            // back, but field 12 keeps the failing score.
            EXPECT_FALSE(shown(u"Picture7(1)"));
            EXPECT_EQ(order().OrderWrongCount(), 0);
            EXPECT_EQ(order().OrderSlotIndex(), 1);
            EXPECT_EQ(field12(1), QString::fromLatin1(c.stored)); // kept until the next finish
            EXPECT_GT(tileOf(u"tea"_qs), 0);
        }
    }
}

TEST_F(OrderPageTest, FinishingTheLessonCountsOnePassAndThenLocksTheTiles)
{
    // Sentence 1 already holds 95, above the fixture's mark of 90, so finishing sentence 2
    // completes the whole lesson.
    lesson = {recordOf(Short, u"95"_qs), recordOf(Short)};
    makeCurrent(2);
    place({u"Good"_qs, u"morning"_qs});
    EXPECT_EQ(caption(u"Label1(61)"), u"本句正确率：100%，恭喜您已完成本句和本课全部句子的排序"_qs);
    // Completing the lesson shows the pass dialog once and counts one pass through its command.
    EXPECT_EQ(countOf(u"show Form25"_qs), 1);
    EXPECT_EQ(countOf(u"Form25.Command2_Click"_qs), 1);
    EXPECT_TRUE(shown(u"IconImage(59)"));
    EXPECT_TRUE(shown(u"Label1(295)"));
    EXPECT_FALSE(hiddenItems.contains(u"Form2.OrderRightSet(2)"_qs));
    // Redone after a reset: the tiles refuse and nothing is counted; a right click looks up.
    order().RestOrder();
    calls.clear();
    messages.clear();
    const QString clicks = caption(u"Label1(247)");
    clickTile(u"Good"_qs);
    EXPECT_EQ(messageTexts(), QStringList{u"请重新开始"_qs});
    EXPECT_EQ(caption(u"Label1(247)"), clicks);
    EXPECT_FALSE(called(u"sound \\SETTING\\Sound\\WordRight.wav"_qs));
    EXPECT_GT(tileOf(u"Good"_qs), 0);
    // A right click still looks the word up, with the current word lower-cased.
    clickTile(u"Good"_qs, 2);
    EXPECT_TRUE(called(u"FindCurrentWord"_qs));
    EXPECT_TRUE(called(u"ShowWordPicture"_qs));
    EXPECT_EQ(state.CurrentWord, u"good"_qs);
}

TEST_F(OrderPageTest, NoPassIsCountedWhenTheLessonFileWasNotWritten)
{
    lesson = {recordOf(Short)};
    // With the save failing, the finish still shows, one message reports the file was not saved,
    // and the pass dialog opens without its pass being counted.
    truths << u"SaveFails"_qs;
    makeCurrent(1);
    place({u"Good"_qs, u"morning"_qs});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"未能保存"_qs)) << qPrintable(messages[0]);
    EXPECT_TRUE(called(u"show Form25"_qs));
    EXPECT_FALSE(called(u"Form25.Command2_Click"_qs));
}

TEST_F(OrderPageTest, PanelReadsTheStoredAccuracies)
{
    struct Case
    {
        const char *field;
        double pass;
        const char *accuracy, *state, *clicks;
        bool mark;
    };
    // Short has two words, so a stored accuracy implies a click count: 90% gives 2 and 66% gives
    // 200 / 66 ≈ 3, while "0" implies none.
    const Case cases[] = {
        {"", 90, "-", "（未完成）", "0", false},
        {"90", 90, "90%", "（已完成）", "2", true},
        {"89", 90, "89%", "（未完成）", "2", false},
        {"100", 100, "100%", "（已完成）", "2", true},
        {"66", 50, "66%", "（已完成）", "3", true},
        // A stored "0" implies no click count: the label keeps its text.
        {"0", 50, "0%", "（未完成）", "keep", false},
    };
    for (const Case &c : cases) {
        lesson = {recordOf(Short, QString::fromLatin1(c.field))};
        state.OrderRightRes = c.pass;
        // Preset so the "0" case can show that the label is left untouched.
        controls.setCaption(u"Label1(247)", u"keep"_qs);
        makeCurrent(1);
        EXPECT_EQ(caption(u"Label1(248)"), QString::fromUtf8(c.accuracy)) << c.field;
        EXPECT_EQ(caption(u"Label1(255)"), QString::fromUtf8(c.state)) << c.field;
        EXPECT_EQ(caption(u"Label1(247)"), QString::fromLatin1(c.clicks)) << c.field;
        // The mark icon follows the finished state in every case.
        EXPECT_EQ(shown(u"IconImage(58)"), c.mark) << c.field;
    }
}

TEST_F(OrderPageTest, FinishedCountBarAndThePassMarkJudgingEverySentenceAgain)
{
    // At the fixture's mark of 90 only 100 and 95 pass, so 2 of 5 are finished and the bar is 2/5
    // of the 1335-wide track set in the fixture.
    lesson = {recordOf(Short, u"100"_qs), recordOf(Short, u"60"_qs), recordOf(Short, u"95"_qs),
              recordOf(Short), recordOf(Short, u"80"_qs)};
    makeCurrent(1);
    EXPECT_EQ(caption(u"Label1(249)"), u"2"_qs);
    EXPECT_EQ(caption(u"Label1(251)"), u"5"_qs);
    EXPECT_DOUBLE_EQ(controls.rect(u"Label1(257)").width(), 1335.0 * 2 / 5);
    EXPECT_TRUE(shown(u"Label1(257)"));
    EXPECT_FALSE(shown(u"IconImage(59)"));

    state.OrderRightRes = 60;
    // Choosing a mark from the menu judges every stored accuracy again: at 60 all but the empty
    // record pass.
    listening.menuChosen(u"RightNum"_qs, 4);
    EXPECT_EQ(caption(u"Label1(249)"), u"4"_qs);
    // Once the empty record holds 70, all five pass and the lesson-complete icon and label appear.
    lesson[3] = recordOf(Short, u"70"_qs);
    listening.menuChosen(u"RightNum"_qs, 4);
    EXPECT_EQ(caption(u"Label1(249)"), u"5"_qs);
    EXPECT_TRUE(shown(u"IconImage(59)"));
    EXPECT_TRUE(shown(u"Label1(295)"));
    // A higher mark makes the lesson incomplete again at once.
    state.OrderRightRes = 100;
    listening.menuChosen(u"RightNum"_qs, 0);
    EXPECT_EQ(caption(u"Label1(249)"), u"1"_qs);
    EXPECT_FALSE(shown(u"IconImage(59)"));
    EXPECT_FALSE(shown(u"Label1(295)"));
    EXPECT_TRUE(hiddenItems.contains(u"Form2.OrderRightSet(2)"_qs));
    // None finished: no fill.
    state.OrderRightRes = 100;
    // With none finished the bar is hidden rather than drawn at zero width.
    lesson = {recordOf(Short)};
    makeCurrent(1);
    EXPECT_FALSE(shown(u"Label1(257)"));
}

TEST_F(OrderPageTest, ClearingEmptiesFieldTwelveOnlyWhenTheFileTakesIt)
{
    lesson = {recordOf(Short, u"100"_qs), recordOf(Short, u"75"_qs)};
    const QStringList before = lesson;
    makeCurrent(1);
    // With the save failing, clearing leaves every record as it was and reports once; the finished
    // count still reflects 100 passing and 75 failing at 90.
    truths << u"SaveFails"_qs;
    listening.menuChosen(u"OrderRightSet"_qs, 2);
    EXPECT_EQ(lesson, before);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(caption(u"Label1(249)"), u"1"_qs);

    truths.removeAll(u"SaveFails"_qs);
    messages.clear();
    // Once the save works, field 12 is emptied in each record with its separators kept, and the
    // finished count drops to 0.
    listening.menuChosen(u"OrderRightSet"_qs, 2);
    EXPECT_TRUE(messages.isEmpty());
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(field12(i), QString()) << i;
        EXPECT_EQ(lesson[i - 1].count(u'#'), before[i - 1].count(u'#'));
    }
    EXPECT_EQ(caption(u"Label1(249)"), u"0"_qs);

    // The key-sentence view: the message, nothing changes.
    lesson = before;
    // In the key-sentence view clearing is refused with a message asking to switch back to the
    // full text, and no record changes.
    state.ShowLessonMode = 1;
    listening.ClearToOrder();
    EXPECT_EQ(lesson, before);
    EXPECT_EQ(messageTexts(), QStringList{u"请切换回“显示全文”模式后再进行清除。"_qs});
}

TEST_F(OrderPageTest, ResetBringsTheTilesBackAndKeepsCountsOfTheLesson)
{
    lesson = {recordOf(CatSentence, u"80"_qs)};
    makeCurrent(1);
    const QStringList pool = order().pool();
    // A wrong first click: slot 1 wants "The".
    clickTile(u"dog"_qs); // wrong
    place({u"The"_qs, u"cat"_qs});
    // Reset zeroes the wrong count and the pointer but keeps the click count, 3 here (one wrong,
    // two right), and rebuilds the pool in the same order with every tile visible and slot 1 open.
    order().commandClick(4); // "重置"
    EXPECT_EQ(order().OrderWrongCount(), 0);
    EXPECT_EQ(order().OrderClickCount(), 3);
    EXPECT_EQ(order().OrderSlotIndex(), 1);
    EXPECT_EQ(order().pool(), pool);
    for (const QString &w : pool)
        EXPECT_GT(tileOf(w), 0) << qPrintable(w);
    EXPECT_TRUE(controls.isVisible(u"OrderLine(1)"));
    EXPECT_FALSE(controls.isVisible(u"OrderLabel(1)"));
    // Reset leaves the stored 80 untouched.
    EXPECT_EQ(field12(1), u"80"_qs);
}

TEST_F(OrderPageTest, SentencesWithoutWordsOrWithoutFieldTwelve)
{
    // Nothing to order: no finish, no save.
    lesson = {recordOf({u"10"_qs, u"。"_qs})};
    // A number and a full stop give no word tiles: the tile list is the bare "$", with no finish
    // and no save.
    makeCurrent(1);
    EXPECT_EQ(order().OrderTileList(), u"$"_qs);
    EXPECT_FALSE(shown(u"Picture7(1)"));
    EXPECT_FALSE(called(u"SaveData"_qs));
    // A record too short for field 12 keeps its text; the sentence is still finished on the page.
    const QString shortRecord = u"^Hi$hi$$$$$^#你好#1#2#########"_qs;
    lesson = {shortRecord};
    makeCurrent(1);
    clickTile(u"Hi"_qs);
    EXPECT_TRUE(shown(u"Picture7(1)"));
    EXPECT_EQ(lesson[0], shortRecord);
    EXPECT_EQ(caption(u"Label1(248)"), u"-"_qs);
}

TEST_F(OrderPageTest, WordOrderFromTheMenuResetsThenSortsThePoolAsItStands)
{
    lesson = {recordOf({u"We"_qs, u" "_qs, u"go"_qs, u" "_qs, u"to"_qs, u" "_qs, u"it"_qs, u"."_qs})};
    truths << u"Form2.WordOrderTab(0)"_qs;
    makeCurrent(1);
    EXPECT_EQ(order().pool(), (QStringList{u"go"_qs, u"it"_qs, u"to"_qs, u"We"_qs}));
    // After one word is placed, the menu choice (its question now false) resets first and then
    // sorts the pool as it stands; all four tiles have length 2, so "go it to We" keeps its order
    // and "We" is back in the pool.
    clickTile(u"We"_qs);
    truths.removeAll(u"Form2.WordOrderTab(0)"_qs);
    listening.menuChosen(u"WordOrderTab"_qs, 1);
    EXPECT_EQ(order().pool(), (QStringList{u"go"_qs, u"it"_qs, u"to"_qs, u"We"_qs}));
    EXPECT_GT(tileOf(u"We"_qs), 0);
    EXPECT_EQ(order().OrderSlotIndex(), 1);
    // The next sentence built in length order starts from sentence order.
    makeCurrent(1);
    EXPECT_EQ(order().pool(), (QStringList{u"We"_qs, u"go"_qs, u"to"_qs, u"it"_qs}));
}
