/*
 * Tests the actions that DelayActions runs when a numbered Timer25 delay fires, on a manual clock,
 * together with the free helpers selectInFullText and clockText. Each test starts a delay with
 * timers->start(i) and advances the clock past its interval. The fired index then reaches
 * Timer25_Timer, which changes the shared state and the fake controls the fixture provides. The
 * tests check those fields, the visibility, rects and captions of controls, and the names recorded
 * in calls. Several actions hand over to ModeSwitch, built on the same context.
 */
#include "modes/delayactions.h"
#include "modes/modeswitch.h"
#include "modes/modetable.h"

#include "modesfixture.h"

#include <gtest/gtest.h>

using modes::FullTextSelection;
using modes::selectInFullText;

namespace {

// Joins the gtest fixture to ModesFixture, which supplies ctx, clock, timers, controls, state,
// calls, route and the other helpers used below.
struct DelayActionsTest : ::testing::Test, ModesFixture
{
    // Members are built in declaration order, and actions takes sw by reference, so sw must stay
    // declared first.
    ModeSwitch sw{ctx, &clock};
    DelayActions actions{ctx, sw};

    DelayActionsTest()
    {
        // Every fired index goes to Timer25_Timer, so any delay a test starts runs its action once
        // the manual clock passes its interval.
        QObject::connect(timers.get(), &Timer25::fired, [this](int i) { actions.Timer25_Timer(i); });
        // Delays 20 and 21 repeat and run from construction; stopping them keeps their ticks out
        // of the calls and state the tests inspect.
        timers->stop(20);
        timers->stop(21);
        // Gives each of the 11 tabs a rect whose left edge is its mode's tabLeft, for actions that
        // lay controls out by a tab.
        for (int m = 1; m <= 11; ++m)
            controls.setRect(element(u"TabImage", m), QRectF(modes::modeInfo(m).tabLeft, 345, 1005, 1095));
        state.WriteMode = 2;
    }
    // A full text of two sentences: "Hello , world ." and "“ Go !".
    void twoSentences()
    {
        // Labels are 1-based: label 2 is the comma and label 7 is "Go". Each "#..#" label closes a
        // sentence, so sentence 2 starts at label 6.
        const QStringList labels{QStringLiteral("Hello"), QStringLiteral(","), QStringLiteral("world"),
                                 QStringLiteral("."), QStringLiteral("#1#2#"), QStringLiteral("“"),
                                 QStringLiteral("Go"), QStringLiteral("!"), QStringLiteral("#3#4#")};
        for (int i = 0; i < labels.size(); ++i)
            controls.setCaption(element(u"AllWordTextLabel", i + 1), labels[i]);
        state.AllWordCount = int(labels.size());
        // The record holds the tokens of sentence 2, the sentence of the held word "Go".
        record = recordOf({QStringLiteral("“"), QStringLiteral("Go"), QStringLiteral("!")});
    }
};

} // namespace

TEST(FullTextSelection, StepsOffNonWordsOnce)
{
    // Index 0 is empty so that the 1-based presses index directly. The "#" labels at 5, 8 and 10
    // close three sentences, the last made only of "42".
    const QStringList caps{QString(), QStringLiteral("“"), QStringLiteral("Hi"), QStringLiteral(","),
                           QStringLiteral("you"), QStringLiteral("#a#"), QStringLiteral("\""),
                           QStringLiteral("Go"), QStringLiteral("#b#"), QStringLiteral("42"), QStringLiteral("#c#")};
    // In every valid case the expected token equals nzc − base: pressing 6 gives nzc 7 and base 5,
    // which is token 2.
    struct Case { int pressed; bool valid; int nzc; int sentence; int base; int token; };
    const Case cases[] = {
        {1, true, 2, 1, 0, 2},   // the first label of the text opens its sentence: the next word
        {2, true, 2, 1, 0, 2},
        {3, true, 2, 1, 0, 2},   // a comma after a word selects that word
        {4, true, 4, 1, 0, 4},
        {6, true, 7, 2, 5, 2},   // an opening quotation mark selects the word after it
        {7, true, 7, 2, 5, 2},
        {9, false, 0, 0, 0, 0},  // a sentence whose only token is no word: nothing is selected
        {0, false, 0, 0, 0, 0},
        {11, false, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const FullTextSelection s = selectInFullText(caps, c.pressed);
        EXPECT_EQ(s.valid, c.valid) << c.pressed;
        // An invalid selection is checked only for its flag.
        if (!c.valid)
            continue;
        EXPECT_EQ(s.nzc, c.nzc) << c.pressed;
        EXPECT_EQ(s.sentence, c.sentence) << c.pressed;
        EXPECT_EQ(s.base, c.base) << c.pressed;
        EXPECT_EQ(s.tokenIndex(), c.token) << c.pressed;
    }
}

TEST(ClockText, TwoDigitParts)
{
    EXPECT_EQ(modes::clockText(0), QStringLiteral("00:00:00"));
    // The argument is seconds: 3725 = 1 h 2 min 5 s.
    EXPECT_EQ(modes::clockText(3725), QStringLiteral("01:02:05"));
    // 360000 s is 100 hours: the hour part grows past two digits.
    EXPECT_EQ(modes::clockText(360000), QStringLiteral("100:00:00"));
}

TEST_F(DelayActionsTest, HoldOpensTheWordPageOnlyAfter300ms)
{
    twoSentences();
    sw.TabImage_Click(1);
    // A press released after 299 ms is a click: the page stays.
    state.nzc = 7;
    // Delay 39 is a 300 ms one-shot; stopping it at 299 ms cancels it, and the extra 1000 ms
    // proves nothing fires late.
    timers->start(39);
    clock.advance(299);
    timers->stop(39);
    clock.advance(1000);
    EXPECT_EQ(state.ModeIndex, 1);
    EXPECT_FALSE(controls.isVisible(u"Picture7(63)"));
    // Held for 300 ms: the word page opens as a temporary page.
    calls.clear();
    timers->start(39);
    clock.advance(300);
    // Mode 6 is entered with ReturnMode 1, the page GoAll returns to at the end.
    EXPECT_EQ(state.ModeIndex, 6);
    EXPECT_EQ(state.ReturnMode, 1);
    EXPECT_TRUE(controls.isVisible(u"VoiceModePicture"));
    EXPECT_TRUE(controls.isVisible(u"Picture7(63)"));
    EXPECT_DOUBLE_EQ(controls.rect(u"IconImage(16)").left(), 5850);
    EXPECT_EQ(state.f, 2);
    // Token 2 of sentence 2 is label 7 minus base 5, and the word is kept in lower case.
    EXPECT_EQ(state.TokenIndex, 2);
    EXPECT_EQ(state.CurrentWord, QStringLiteral("go"));
    EXPECT_TRUE(controls.isVisible(u"AllWordLine(7)"));
    EXPECT_FALSE(controls.isVisible(u"AllWordLine(3)"));
    // The sentence must be loaded before the current word is looked up in it.
    EXPECT_LT(calls.indexOf(QStringLiteral("LoadSentence")), calls.indexOf(QStringLiteral("FindCurrentWord")));
    // The word is pronounced and the dictionary step follows, after the action.
    EXPECT_FALSE(called(QStringLiteral("FindDic")));
    // The sound and the dictionary lookup come on a later 10 ms step, not inside the hold action.
    clock.advance(10);
    EXPECT_TRUE(called(QStringLiteral("WordSoundOpen")));
    EXPECT_TRUE(called(QStringLiteral("FindDic")));
    // A release on the blank page goes back.
    sw.GoAll();
    EXPECT_EQ(state.ModeIndex, 1);
}

TEST_F(DelayActionsTest, AltHoldOpensTheFillInPageWithoutReadingUnlessTicked)
{
    twoSentences();
    sw.TabImage_Click(1);
    // After the hold nzc becomes 1: the comma selects the word before it, as in selectInFullText.
    state.nzc = 2; // the comma after "Hello"
    timers->start(34);
    clock.advance(300);
    EXPECT_EQ(state.ModeIndex, 9);
    EXPECT_TRUE(controls.isVisible(u"Picture7(59)"));
    EXPECT_EQ(state.nzc, 1);
    // Even 20 ms later nothing is read aloud or looked up, since the reading option is not ticked
    // here.
    clock.advance(20);
    EXPECT_FALSE(called(QStringLiteral("WordSoundOpen")));
    EXPECT_FALSE(called(QStringLiteral("FindDic")));
}

TEST_F(DelayActionsTest, HoldOnALoneNonWordOpensNothing)
{
    // A sentence of only "42" has no word, so the hold must neither change page nor load a
    // sentence.
    controls.setCaption(u"AllWordTextLabel(1)", QStringLiteral("42"));
    controls.setCaption(u"AllWordTextLabel(2)", QStringLiteral("#x#"));
    state.AllWordCount = 2;
    sw.TabImage_Click(1);
    state.nzc = 1;
    calls.clear();
    timers->start(39);
    clock.advance(300);
    EXPECT_EQ(state.ModeIndex, 1);
    EXPECT_FALSE(called(QStringLiteral("LoadSentence")));
}

TEST_F(DelayActionsTest, SentencePageHoldDoesNotReadButTheCardHoldDoes)
{
    sw.TabImage_Click(2);
    timers->start(42);
    // 320 ms passes the 300 ms interval of both delay 42 and delay 41.
    clock.advance(320);
    EXPECT_EQ(state.ModeIndex, 6);
    EXPECT_FALSE(called(QStringLiteral("WordSoundOpen")));
    EXPECT_TRUE(called(QStringLiteral("sck")));
    calls.clear();
    timers->start(41);
    clock.advance(320);
    EXPECT_TRUE(called(QStringLiteral("WordSoundOpen")));
    EXPECT_EQ(state.ReturnMode, 2);
}

TEST_F(DelayActionsTest, WordFillRepeatStopsItselfWhenTheButtonIsDisabled)
{
    controls.setEnabled(u"WriteCommand(5)", true);
    int steps = 0;
    // route sees each routed call; the third WritWordNext disables the button, which the repeat
    // must notice.
    route = [&](const QString &p) {
        if (p == u"WritWordNext" && ++steps == 3)
            controls.setEnabled(u"WriteCommand(5)", false);
    };
    timers->start(31);
    clock.advance(299);
    EXPECT_FALSE(timers->isRunning(32));
    clock.advance(1);
    // Delay 31 starts the 50 ms repeating delay 32 at 300 ms. Its ticks at 350, 400 and 450 ms
    // give the three steps.
    EXPECT_TRUE(timers->isRunning(32));
    clock.advance(150);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(state.WordStepHeld);
    // The tick at 500 ms finds the button disabled, stops delay 32 and clears WordStepHeld. No
    // step follows in the next 500 ms.
    clock.advance(50);
    EXPECT_FALSE(timers->isRunning(32));
    EXPECT_FALSE(state.WordStepHeld);
    clock.advance(500);
    EXPECT_EQ(steps, 3);
}

TEST_F(DelayActionsTest, HeldFillButtonAddsLettersUntilTheWordIsComplete)
{
    state.ModeIndex = 9;
    state.CurrentWriteIndex = 2;
    controls.setCaption(u"CurrentWordSenLabel(2)", QStringLiteral("cat"));
    route = [&](const QString &) {
        if (controls.caption(u"CurrentWordWriteText") == QStringLiteral("cat"))
            controls.show(u"Picture7(0)");
    };
    // The page's own change handler shows the answer panel when the word is complete.
    timers->start(43);
    // The 300 ms hold itself types nothing; letters follow every 50 ms: "c" at 350 ms and "cat" at
    // 450 ms.
    clock.advance(300);
    EXPECT_TRUE(controls.caption(u"CurrentWordWriteText").isEmpty());
    clock.advance(50);
    EXPECT_EQ(controls.caption(u"CurrentWordWriteText"), QStringLiteral("c"));
    EXPECT_TRUE(state.HoldRepeated);
    EXPECT_EQ(state.NextKeyMode, 6);
    clock.advance(100);
    EXPECT_EQ(controls.caption(u"CurrentWordWriteText"), QStringLiteral("cat"));
    controls.show(u"Picture7(0)");
    // Once the answer panel is shown, 200 ms more add no letter, and the count stays at the word's
    // three letters.
    clock.advance(200);
    EXPECT_EQ(controls.caption(u"CurrentWordWriteText"), QStringLiteral("cat"));
    EXPECT_EQ(state.FillLetterCount, 3);
    EXPECT_TRUE(controls.isEnabled(u"Command7(2)"));
}

TEST_F(DelayActionsTest, WordPageLoopReadsTheWordThenTheSentence)
{
    state.ModeIndex = 6;
    state.WordReadCount = 3;
    state.WordAutoMode = true;
    // With WordReadCount 3, the first two rounds read the word and PlayStateNum counts 1 then 2.
    // The third round resets it to 0 and plays the sentence.
    for (int read = 1; read <= 2; ++read) {
        calls.clear();
        timers->start(11);
        clock.advance(2000);
        clock.advance(10);
        EXPECT_TRUE(called(QStringLiteral("WordSoundOpen"))) << read;
        EXPECT_EQ(state.PlayStateNum, read);
    }
    calls.clear();
    timers->start(11);
    clock.advance(2000);
    EXPECT_EQ(state.PlayStateNum, 0);
    EXPECT_TRUE(called(QStringLiteral("SenPlayCommand_Click")));
    EXPECT_TRUE(state.PickReadSen);
    EXPECT_TRUE(controls.isVisible(u"RichTextBox5"));
    // "不朗读": the next word at once.
    truths << QStringLiteral("Form2.RecordModeReadSet(0)");
    state.PlayStateNum = 2;
    calls.clear();
    controls.setEnabled(u"Command1", true);
    timers->start(11);
    clock.advance(2000);
    // With that item checked, exactly these two calls follow, in this order, and nothing is read.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("Command1_Click"), QStringLiteral("WordView")}));
}

TEST_F(DelayActionsTest, SentenceLoopRepeatsThenMovesOnOrReadsChinese)
{
    state.RecordReadCount = 2;
    state.CurrentReadCount = 1;
    // CurrentReadCount 1 is below RecordReadCount 2, so the sentence plays again and the read
    // timer is switched on.
    timers->start(12);
    clock.advance(2000);
    EXPECT_TRUE(called(QStringLiteral("VoicePlay")));
    EXPECT_TRUE(timerEvents.contains(QStringLiteral("ReadTimer on")));
    state.CurrentReadCount = 2;
    state.TM14 = QStringLiteral("0");
    calls.clear();
    timers->start(12);
    clock.advance(2000);
    // At the last read, TM14 chooses the single call: "0" gives WordNextSen and "1" gives
    // Form16.Command1_Click.
    EXPECT_EQ(calls, QStringList{QStringLiteral("WordNextSen")});
    state.TM14 = QStringLiteral("1");
    calls.clear();
    timers->start(12);
    clock.advance(2000);
    EXPECT_EQ(calls, QStringList{QStringLiteral("Form16.Command1_Click")});
}

TEST_F(DelayActionsTest, CountersAndTips)
{
    timers->start(20);
    // Delay 20 repeats every 1000 ms: three ticks in 3000 ms give StudyTime 3, shown as
    // clockText(3).
    clock.advance(3000);
    EXPECT_EQ(state.StudyTime, 3);
    EXPECT_EQ(controls.caption(u"Label1(66)"), QStringLiteral("00:00:03"));
    controls.show(u"Picture7(17)");
    timers->start(7);
    // The tip delay 7 is 1500 ms: the picture is still shown at 1499 ms and hidden at 1500 ms.
    clock.advance(1499);
    EXPECT_TRUE(controls.isVisible(u"Picture7(17)"));
    clock.advance(1);
    EXPECT_FALSE(controls.isVisible(u"Picture7(17)"));
    state.WordEditMode = true;
    // Delay 26 hides the card only outside word-edit mode.
    timers->start(26);
    clock.advance(200);
    EXPECT_FALSE(called(QStringLiteral("WordPictureForm.Hide")));
    state.WordEditMode = false;
    timers->start(26);
    clock.advance(200);
    EXPECT_TRUE(called(QStringLiteral("WordPictureForm.Hide")));
}

TEST_F(DelayActionsTest, ListenIdentifyWholeSentenceOnlyInItsMode)
{
    state.SenWordCount = 2;
    state.ModeIndex = 2;
    timers->start(28);
    // Delay 28 (400 ms) shows the whole-sentence panel only when ModeIndex is 8.
    clock.advance(400);
    EXPECT_FALSE(controls.isVisible(u"Picture7(57)"));
    state.ModeIndex = 8;
    timers->start(28);
    clock.advance(400);
    EXPECT_TRUE(controls.isVisible(u"Picture7(57)"));
    EXPECT_EQ(controls.caption(u"Label1(261)"), QStringLiteral("点击页面空白处可以进入下一句"));
    state.ClickAllShown = true;
    timers->start(1);
    clock.advance(200);
    EXPECT_TRUE(called(QStringLiteral("ClickModeRest")));
}

TEST_F(DelayActionsTest, CardLayoutWidensAndKeepsInsideTheScreen)
{
    controls.setRect(u"Screen", QRectF(0, 0, 12000, 9000));
    controls.setRect(u"WordPictureForm", QRectF(10000, 0, 3000, 1500));
    controls.setRect(u"WordPictureForm.IconImage(60)", QRectF(2500, 100, 300, 200));
    controls.setRect(u"WordPictureForm.Picture7(64)", QRectF(0, 0, 600, 200));
    controls.setCaption(u"WordPictureForm.WordEnglishTextLabel", QStringLiteral("cat"));
    state.CardCharCount = 2;
    controls.setRect(u"WordPictureForm.Label5(1)", QRectF(100, 800, 200, 200));
    controls.setRect(u"WordPictureForm.Label5(2)", QRectF(300, 800, 200, 200));
    controls.setRect(u"WordPictureForm.WordPronTextLabel", QRectF(100, 400, 500, 200));
    timers->start(33);
    // Delay 33 has a 1 ms interval.
    clock.advance(1);
    const QRectF card = controls.rect(u"WordPictureForm");
    // The width is the icon's right edge 2500 + 300, plus 120, plus the 600 of Picture7(64): 3520.
    EXPECT_DOUBLE_EQ(card.width(), 2500 + 300 + 120 + 600);
    EXPECT_TRUE(called(QStringLiteral("bmr")));
    // The pronunciation label moves from 400 down to 430, and Label5(2) from 800 down to 845.
    EXPECT_DOUBLE_EQ(controls.rect(u"WordPictureForm.WordPronTextLabel").top(), 430);
    EXPECT_DOUBLE_EQ(controls.rect(u"WordPictureForm.Label5(2)").top(), 845);
    // The height is 845 + 200 + 180 = 1225.
    EXPECT_DOUBLE_EQ(card.height(), 845 + 200 + 180);
    // The card at 10000 would end past the 12000 screen, so it is moved to 12000 − 3520 − 60 =
    // 8420.
    EXPECT_DOUBLE_EQ(card.left(), 12000 - card.width() - 60);
}
