/*
 * Exercises Keyboard's key handling mode by mode by feeding KeyDown/KeyUp pairs and checking three
 * things: the named actions the handler records in `calls`, the captions, visibility and enabled
 * flags it leaves on `controls`, and the fields it changes on `state`. The keyboard is built on a
 * ModeSwitch that shares the fixture's context and clock. Tests that need timers or held modifiers
 * call KeyDown and KeyUp directly instead of going through `press`. Each test sets up captions,
 * visible pictures, enabled buttons and state fields before the keys go down, since `press` sets
 * only the mode. The pure helpers (actsIn, virtualKey, the hint penalties and letter steps) are
 * checked without any key press.
 */
#include "modes/keyboard.h"
#include "modes/keytable.h"
#include "modes/modeswitch.h"

#include "modesfixture.h"

#include <gtest/gtest.h>

using namespace keys;

namespace {

// Members are initialised in declaration order, so `sw` is fully built before `kb` receives it.
// Declaring `kb` above `sw` would hand the keyboard a switch that has not been constructed yet.
struct KeyboardTest : ::testing::Test, ModesFixture
{
    ModeSwitch sw{ctx, &clock};
    Keyboard kb{ctx, sw};

    // Gives every test a baseline with WriteTestMode 0 and WriteMode 2. The tests that check
    // pass-mark or test-mode branches raise WriteTestMode to 1 themselves.
    KeyboardTest()
    {
        state.WriteTestMode = 0;
        state.WriteMode = 2;
    }
    // The calls of one key press in mode m, the word card hide of the tail left out.
    QStringList press(int m, int vk)
    {
        // Clearing `calls` first means setup calls and earlier presses never reach the result. An
        // empty list therefore shows that the key did nothing beyond the removed hide.
        state.ModeIndex = m;
        calls.clear();
        kb.KeyDown(vk);
        kb.KeyUp(vk);
        calls.removeAll(QStringLiteral("WordPictureForm.Hide"));
        return calls;
    }
};

} // namespace

TEST_F(KeyboardTest, NavigationKeysByMode)
{
    // `expected` is the whole ordered call sequence of one press, not a subset. An empty list
    // asserts that the key is ignored in that mode.
    struct Case { int mode; int vk; bool nextEnabled; bool command1Enabled; QStringList expected; };
    const QStringList next{QStringLiteral("SenNextCommand_Click")};
    const QStringList end{QStringLiteral("SenBegainCommand_Click")};
    const QStringList back{QStringLiteral("SenBackCommand_Click")};
    const QStringList first{QStringLiteral("SenFrist")};
    const QStringList pause{QStringLiteral("VoicePause")};
    const QStringList play{QStringLiteral("SenPlayCommand_Click")};
    // With SenNextCommand disabled, PageDown falls to SenBegainCommand instead of the next
    // sentence. On word page 6, a disabled Command1 turns PageDown into Command6_Click. F9 on page
    // 6 records the play click twice.
    const Case cases[] = {
        // The sentence page (mode 2) and the full text (mode 1).
        {2, PageDown, true, true, next}, {2, PageDown, false, true, end}, {2, PageUp, true, true, back},
        {2, Home, true, true, first}, {2, Pause, true, true, pause}, {2, F9, true, true, play},
        {2, Space, true, true, {}}, {2, Down, true, true, {}}, {2, Up, true, true, {}},
        {1, PageDown, true, true, next}, {1, PageDown, false, true, end}, {1, PageUp, true, true, back},
        {1, Home, true, true, first}, {1, Pause, true, true, pause}, {1, F9, true, true, play},
        {1, Space, true, true, {}}, {1, Left, true, true, {}}, {1, Right, true, true, {}},
        // The word pages step through words.
        {6, PageDown, true, true, {QStringLiteral("Command1_Click")}},
        {6, PageDown, true, false, {QStringLiteral("Command6_Click")}},
        {9, PageUp, true, true, {QStringLiteral("Command5_Click")}},
        {9, Down, true, true, {QStringLiteral("Command1_Click")}},
        {6, Up, true, true, {QStringLiteral("Command5_Click")}},
        {9, Home, true, true, {QStringLiteral("WordFrist")}},
        {9, F9, true, true, {QStringLiteral("Command8_Click")}},
        {6, F9, true, true, {QStringLiteral("SenPlayCommand_Click"), QStringLiteral("SenPlayCommand_Click")}},
        // The dictation pages take the next sentence at once on Down.
        {4, Down, true, true, next}, {11, Down, false, true, end}, {7, Up, true, true, back},
        {11, Left, true, true, {QStringLiteral("OrderPointBack")}},
        {11, Right, true, true, {QStringLiteral("OrderPointNext")}},
        {9, Right, true, true, {QStringLiteral("hmk")}},
        {12, PageDown, true, true, next}, {12, Home, true, true, first},
    };
    // Both enabled flags are written on every pass, so a button disabled for one case never leaks
    // into the next. The streamed mode and key name the failing row.
    for (const Case &c : cases) {
        controls.setEnabled(u"SenNextCommand", c.nextEnabled);
        controls.setEnabled(u"Command1", c.command1Enabled);
        EXPECT_EQ(press(c.mode, c.vk), c.expected) << "mode " << c.mode << " key " << c.vk;
    }
}

// actsIn agrees with the branch table above. For example, Space acts in mode 4 but not in mode 2,
// where the navigation case records nothing. virtualKey turns a Qt key into the numeric code the
// handler switches on, for example Qt::Key_F9 gives 120.
TEST_F(KeyboardTest, KeyTableMatchesBranches)
{
    EXPECT_TRUE(actsIn(PageUp, 12));
    EXPECT_TRUE(actsIn(Space, 4));
    EXPECT_FALSE(actsIn(Space, 2));
    EXPECT_FALSE(actsIn(F6, 8));
    EXPECT_TRUE(actsIn(F1, 1));
    EXPECT_FALSE(actsIn(W, 11));
    EXPECT_EQ(virtualKey(Qt::Key_F9), 120);
    EXPECT_EQ(virtualKey(Qt::Key_Backslash), 220);
    EXPECT_EQ(virtualKey(Qt::Key_PageDown), 34);
}

TEST_F(KeyboardTest, PageUpAtFirstSentenceDoesNothingButRefocusesSentenceDictation)
{
    // With the back button disabled on page 7, PageUp records nothing and keeps the typed text,
    // but it still moves focus to WriteText. The shown pictures and the WindowNormal truth are the
    // conditions this refocus needs.
    controls.setEnabled(u"SenBackCommand", false);
    controls.setCaption(u"WriteText", QStringLiteral("typed"));
    controls.show(u"WriteModePicture");
    controls.show(u"WriteText");
    truths << QStringLiteral("WindowNormal");
    EXPECT_TRUE(press(7, PageUp).isEmpty());
    EXPECT_EQ(controls.caption(u"WriteText"), QStringLiteral("typed"));
    EXPECT_EQ(controls.focused(), QStringLiteral("WriteText"));
    controls.setEnabled(u"SenBackCommand", true);
    // Once the back button is enabled, the same key clears WriteText's caption.
    press(7, PageUp);
    EXPECT_TRUE(controls.caption(u"WriteText").isEmpty());
}

// In mode 4, Space advances only while Picture7(5) is shown, and it also switches timer18 on.
TEST_F(KeyboardTest, SpaceAtCompleteSentenceAndPassMark)
{
    controls.show(u"Picture7(5)");
    EXPECT_EQ(press(4, Space), QStringList{QStringLiteral("SenNextCommand_Click")});
    EXPECT_TRUE(sw.timer18()->isEnabled());

    // In test mode the fraction is compared with SetFraction: 79 is below 80 and goes to
    // WriteToRest, while 80 equals the mark and moves on.
    state.WriteTestMode = 1;
    state.SetFraction = 80;
    controls.setCaption(u"SenFractionLabel", QStringLiteral("79"));
    EXPECT_EQ(press(4, Space), QStringList{QStringLiteral("WriteToRest")});
    controls.setCaption(u"SenFractionLabel", QStringLiteral("80"));
    EXPECT_EQ(press(4, Space), QStringList{QStringLiteral("SenNextCommand_Click")});

    // On page 11 a fraction of 50 sends the learner back, unless Picture7(42) is also shown.
    // Picture7(2) stays visible throughout, so 42 alone decides the second result.
    controls.show(u"Picture7(2)");
    controls.setCaption(u"SenFractionLabel", QStringLiteral("50"));
    EXPECT_EQ(press(11, Space), QStringList{QStringLiteral("BackToRest")});
    controls.show(u"Picture7(42)"); // passed earlier: moves on
    EXPECT_EQ(press(11, Space), QStringList{QStringLiteral("SenNextCommand_Click")});

    // Hiding Picture7(5) makes Space a no-op again in mode 4.
    controls.hide(u"Picture7(5)");
    EXPECT_TRUE(press(4, Space).isEmpty());
}

// Ctrl down sets both CtrlHeld and AllSetWord. Releasing Shift clears Ctrl as well as Shift, and
// resets SenSetWord, so any key up drops every modifier.
TEST_F(KeyboardTest, ModifiersLiveUntilAnyKeyUp)
{
    state.ModeIndex = 2;
    kb.KeyDown(Ctrl);
    EXPECT_TRUE(state.CtrlHeld);
    EXPECT_TRUE(state.AllSetWord);
    kb.KeyDown(Shift);
    EXPECT_TRUE(state.ShiftHeld);
    kb.KeyUp(Shift);
    EXPECT_FALSE(state.CtrlHeld);
    EXPECT_FALSE(state.ShiftHeld);
    EXPECT_FALSE(state.SenSetWord.toFlag());
}

TEST_F(KeyboardTest, AltTakesOneABStepWhileTheButtonIsEnabled)
{
    controls.setEnabled(u"ABReadCommand", true);
    // One Alt press records hms then VoicePause and disables the A-B button. A later Alt down,
    // with the button disabled, only sets AllMiniWord and records nothing.
    EXPECT_EQ(press(8, Alt), (QStringList{QStringLiteral("hms"), QStringLiteral("VoicePause")}));
    EXPECT_FALSE(controls.isEnabled(u"ABReadCommand"));
    state.ModeIndex = 8;
    calls.clear();
    kb.KeyDown(Alt);
    EXPECT_TRUE(state.AllMiniWord);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(KeyboardTest, CtrlF9TogglesTheRateAndUnderTheBackupEngineRefuses)
{
    state.ModeIndex = 2;
    // Ctrl+F9 sets the rate to 0.5 and records both menu checks.
    kb.KeyDown(Ctrl);
    kb.KeyDown(F9);
    EXPECT_DOUBLE_EQ(rate, 0.5);
    EXPECT_TRUE(called(QStringLiteral("check Form2.AllSpeedSet(1)=1")));
    EXPECT_TRUE(called(QStringLiteral("check Form2.VideoSpeedSet(0)=0")));
    // The F9 key up clears the Ctrl flag, as in the modifier test, so the next F9 alone only
    // replays the sentence and leaves the rate at 0.5.
    kb.KeyUp(F9);
    calls.clear();
    kb.KeyDown(F9); // Ctrl no longer known to be held: only replays
    EXPECT_DOUBLE_EQ(rate, 0.5);
    EXPECT_EQ(calls, QStringList{QStringLiteral("SenPlayCommand_Click")});

    // With Option3 set, Ctrl+F9 shows exactly one message and records no call, and the rate stays
    // where it was.
    state.Option3 = true;
    kb.KeyDown(Ctrl);
    calls.clear();
    kb.KeyDown(F9);
    EXPECT_DOUBLE_EQ(rate, 0.5);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("不支持变速播放")));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(KeyboardTest, RightAtTheEndOfASentenceNeedsAReleaseFirst)
{
    // The WriteCommand(5) button is disabled and the mode is 4. The first Right of a run only sets
    // WordStepHeld; its key up clears the flag and starts Timer20. Only a Right pressed after that
    // release advances to the next sentence and sets NextKeyMode to 4.
    controls.setEnabled(u"WriteCommand(5)", false);
    state.ModeIndex = 4;
    kb.KeyDown(Right); // first key of the run: nothing released before
    EXPECT_FALSE(called(QStringLiteral("SenNextCommand_Click")));
    EXPECT_TRUE(state.WordStepHeld);
    kb.KeyUp(Right);
    EXPECT_FALSE(state.WordStepHeld);
    EXPECT_TRUE(timerEvents.contains(QStringLiteral("Timer20 on")));
    kb.KeyDown(Right);
    EXPECT_TRUE(called(QStringLiteral("SenNextCommand_Click")));
    EXPECT_EQ(state.NextKeyMode, 4);
    // In test mode, neither Right nor F8 after the release records any call containing "Sen".
    state.WriteTestMode = 1;
    calls.clear();
    kb.KeyUp(Right);
    kb.KeyDown(Right);
    kb.KeyDown(F8);
    EXPECT_TRUE(calls.filter(QStringLiteral("Sen")).isEmpty());
}

TEST_F(KeyboardTest, BackspaceKeepsLetterCountsAndChargesOnAnyOrderDictation)
{
    // On page 9 Backspace lowers FillLetterCount by one but stops at zero: 0 stays 0, while 3
    // becomes 2.
    state.FillLetterCount = 0;
    press(9, Backspace);
    EXPECT_EQ(state.FillLetterCount, 0);
    state.FillLetterCount = 3;
    press(9, Backspace);
    EXPECT_EQ(state.FillLetterCount, 2);

    // On page 11 each Backspace takes one point off the fraction label and appends BackWordIndex
    // and a star to Label1(153). Two presses give 100→99→98 and "*"→"*3*"→"*3*3*".
    controls.setCaption(u"SenFractionLabel", QStringLiteral("100"));
    controls.setCaption(u"Label1(153)", QStringLiteral("*"));
    state.BackWordIndex = 3;
    press(11, Backspace);
    press(11, Backspace);
    EXPECT_EQ(controls.caption(u"SenFractionLabel"), QStringLiteral("98"));
    EXPECT_EQ(controls.caption(u"Label1(153)"), QStringLiteral("*3*3*"));

    // In mode 4 with WriteCommand(6) enabled, Backspace becomes the word-back action.
    controls.setEnabled(u"WriteCommand(6)", true);
    EXPECT_EQ(press(4, Backspace), QStringList{QStringLiteral("WritWordBack")});
}

TEST_F(KeyboardTest, TailHidesTheCardAndClosesTheShowEnglishBox)
{
    // With Text1(2) shown in mode 4, F10 alone does not return to writing, but a following Shift
    // down does.
    controls.show(u"Text1(2)");
    state.ModeIndex = 4;
    calls.clear();
    kb.KeyDown(F10);
    EXPECT_FALSE(called(QStringLiteral("ReturnWrite")));
    kb.KeyDown(Shift);
    EXPECT_TRUE(called(QStringLiteral("ReturnWrite")));
    // In mode 11 the word card is hidden on the letter key (65), not on Ctrl.
    state.ModeIndex = 11;
    calls.clear();
    kb.KeyDown(Ctrl);
    EXPECT_FALSE(called(QStringLiteral("WordPictureForm.Hide")));
    kb.KeyDown(65);
    EXPECT_TRUE(called(QStringLiteral("WordPictureForm.Hide")));
}

TEST_F(KeyboardTest, WWritesOnlyTheWrongWordsAgain)
{
    state.ModeIndex = 4;
    // W needs a complete sentence (Picture7(5) shown). When Label1(89) lists no word numbers, W
    // reports that there are no wrong words.
    kb.KeyDown(W); // sentence not complete
    EXPECT_TRUE(messages.isEmpty());
    controls.show(u"Picture7(5)");
    controls.setCaption(u"Label1(89)", QStringLiteral("*"));
    kb.KeyDown(W);
    EXPECT_EQ(messages, QStringList{QStringLiteral("提示|本次拼写没有错词")});

    // Label1(89) "*2*5*" marks words 2 and 5. Those labels take the picture's back colour 0xEEEEEE
    // as their text colour and show their lines, while the others get colour 0 and hidden lines.
    controls.setCaption(u"Label1(89)", QStringLiteral("*2*5*"));
    state.SenWordCount = 6;
    for (int k = 1; k <= 6; ++k)
        truths << QStringLiteral("IsWordToWrite(%1)").arg(k);
    controls.setColour(u"AllWordTextPicture", Controls::Colour::Back, 0xEEEEEE);
    kb.KeyDown(W);
    for (int k = 1; k <= 6; ++k) {
        const bool again = k == 2 || k == 5;
        EXPECT_EQ(controls.colour(element(u"WriteWordLabel", k), Controls::Colour::Fore), again ? 0xEEEEEE : 0) << k;
        EXPECT_EQ(controls.isVisible(element(u"WriteWordLine", k)), again) << k;
    }
    // After the redraw W searches for the next word to write, resets WriteWordIndex to 0 and
    // disables WriteCommand(6).
    EXPECT_TRUE(called(QStringLiteral("FindNextWrite")));
    EXPECT_EQ(state.WriteWordIndex, 0);
    EXPECT_FALSE(controls.isEnabled(u"WriteCommand(6)"));
}

TEST_F(KeyboardTest, HintPenaltiesByBlanks)
{
    struct Case { int blanks; int partial; int whole; int english; };
    // The penalties change in bands of blank counts: 1–5 gives 3/15/70, 6–10 gives 2/10/50, and 11
    // gives 1/5/30.
    const Case cases[] = {{1, 3, 15, 70}, {5, 3, 15, 70}, {6, 2, 10, 50}, {10, 2, 10, 50}, {11, 1, 5, 30}};
    for (const Case &c : cases) {
        EXPECT_EQ(partialHintPenalty(c.blanks), c.partial) << c.blanks;
        EXPECT_EQ(wholeWordPenalty(c.blanks), c.whole) << c.blanks;
        EXPECT_EQ(showEnglishPenalty(c.blanks), c.english) << c.blanks;
    }
    // letterStep counts shown letters 1 to 4 and then wraps back to 1. fillLetterStep from 0
    // reveals two letters of a five-letter word but only one of a one-letter word.
    int shown = 0;
    QList<int> seen;
    for (int i = 0; i < 5; ++i)
        seen << (shown = letterStep(shown, 4));
    EXPECT_EQ(seen, (QList<int>{1, 2, 3, 4, 1}));
    EXPECT_EQ(fillLetterStep(0, 5, true), 2);
    EXPECT_EQ(fillLetterStep(0, 1, true), 1);
}

TEST_F(KeyboardTest, WholeWordHintChargesOnceThenCompletes)
{
    // Word index 3 names "morning". Six blanks put the whole-word penalty at 10, so the fraction
    // goes from 100 to 90. `route` stands in for the SetCueWordTextLabel step by copying the
    // card's English into the cue label.
    record = recordOf({QStringLiteral("Good"), QStringLiteral(" "), QStringLiteral("morning")});
    state.SenWordCount = 3;
    state.WriteWordIndex = 3;
    state.WriteBlankCount = 6;
    controls.setCaption(u"SenFractionLabel", QStringLiteral("100"));
    controls.setCaption(u"WordCueCountLabel", QStringLiteral("0"));
    controls.setCaption(u"WordPictureForm.WordEnglishTextLabel", QStringLiteral("morning"));
    route = [this](const QString &p) {
        if (p == u"SetCueWordTextLabel")
            controls.setCaption(u"CueWordTextLabel", controls.caption(u"WordPictureForm.WordEnglishTextLabel"));
    };
    press(4, F5);
    EXPECT_EQ(state.CurrentWord, QStringLiteral("morning"));
    EXPECT_EQ(controls.caption(u"SenFractionLabel"), QStringLiteral("90"));
    EXPECT_EQ(controls.caption(u"WordCueCountLabel"), QStringLiteral("1"));
    EXPECT_EQ(state.NextKeyMode, 8);
    EXPECT_TRUE(controls.isVisible(u"WordCuePicture"));
    // A second F5 on the completed word only goes on to the next word, and the fraction stays at
    // 90.
    EXPECT_EQ(press(4, F5), QStringList{QStringLiteral("WritWordNext")});
    EXPECT_EQ(controls.caption(u"SenFractionLabel"), QStringLiteral("90"));
}

TEST_F(KeyboardTest, HintWordOutsideTheSentenceDoesNothing)
{
    record = recordOf({QStringLiteral("Hi"), QStringLiteral("!")});
    state.SenWordCount = 2;
    // An index past the two pieces of the record makes F1 and F5 do nothing on page 8.
    state.CueWordIndex = 7; // left by a click in a longer sentence
    controls.setCaption(u"WordCueCountLabel", QStringLiteral("0"));
    EXPECT_TRUE(press(8, F1).isEmpty());
    EXPECT_TRUE(press(8, F5).isEmpty());
    // The page-9 label pair likewise names no word of this sentence, so F1 does nothing.
    state.FillWordLabel = 12;
    state.SenLabelBase = 2;
    EXPECT_TRUE(press(9, F1).isEmpty());
    // Piece 2 is punctuation, so F2 does nothing. Piece 1 is a word, and F2 fills the first-letter
    // slot.
    state.CueWordIndex = 2; // the "!" piece is no word
    EXPECT_TRUE(press(8, F2).isEmpty());
    state.CueWordIndex = 1;
    EXPECT_TRUE(press(8, F2).contains(QStringLiteral("SetCueFristLabel")));
}

TEST_F(KeyboardTest, FullTextSelectorsAndFillPageHints)
{
    // In full-text mode, F1 opens Form18. F2 opens Form20 only when ShowLessonMode is 0; otherwise
    // it shows a message and records no call.
    EXPECT_EQ(press(1, F1), QStringList{QStringLiteral("show Form18")});
    state.ShowLessonMode = 1;
    EXPECT_TRUE(press(1, F2).isEmpty());
    EXPECT_EQ(messages, QStringList{QStringLiteral("提示|请在显示全文模式下使用重点句管理器")});
    state.ShowLessonMode = 0;
    EXPECT_EQ(press(1, F2), QStringList{QStringLiteral("show Form20")});

    // With CurrentWordFrist true, F2 on the fill page writes the first two letters padded with
    // spaces into label 3 and leaves NoteReadSen false. F5 writes the whole word into label 0, and
    // a further F5 records only hmk.
    record = recordOf({QStringLiteral("apple")});
    state.FillWordLabel = 1;
    state.SenLabelBase = 0;
    controls.setCaption(u"WordPictureForm.WordEnglishTextLabel", QStringLiteral("apple"));
    truths << QStringLiteral("Form2.CurrentWordFrist");
    press(9, F2);
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(3)"), QStringLiteral("ap   "));
    EXPECT_FALSE(state.NoteReadSen);
    press(9, F5);
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(0)"), QStringLiteral("apple  "));
    EXPECT_EQ(press(9, F5), QStringList{QStringLiteral("hmk")});
}
