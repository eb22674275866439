// The word-browsing page on its controls: the spelling box, showing a word, the layout and
// the automatic step to the next word.

#include "words/wordbrowse.h"

#include "modes/controls.h"
#include "recordingports.h"
#include "state/form1state.h"

#include <gtest/gtest.h>

namespace {

// Fixture that is both a gtest test and a PortRecorder, so `ports`, `calls`, `truths`, `messages`
// and `timerEvents` come from the recorder. The page is built over the fixture's state, the
// recording ports and a getter that hands back the stored controls.
struct WordPage : ::testing::Test, PortRecorder
{
    Form1State state;
    StoredControls controls;
    // Members are built in declaration order, so `state` and `controls` exist before the page
    // captures them. The lambda returns `controls` by reference on every call, so the page always
    // sees the fixture's current captions.
    WordBrowse page{state, ports, [this]() -> Controls & { return controls; }};

    // DpiRatio 1 keeps the expected sizes in plain units. WordCountLabel "3" selects the
    // right-spelling message that asks for Space (the test at 98 switches it to "0"). Label1(148)
    // is 3000 wide, which the width check at 91 builds on.
    WordPage()
    {
        state.DpiRatio = 1;
        controls.setCaption(u"WordCountLabel", QStringLiteral("3"));
        controls.setRect(u"Text1(3)", {1000, 500, 1060, 300});
        controls.setRect(u"Label1(148)", {0, 0, 3000, 200});
    }

    // The page compares what is typed against the caption of Label1(142).
    void setWord(const QString &w) { controls.setCaption(u"Label1(142)", w); }
    // Acts like the user editing the box: the caption changes first, then the change handler runs,
    // as the control would trigger it.
    void type(const QString &text)
    {
        controls.setCaption(u"Text1(3)", text);
        page.spellChanged();
    }
    QString box() const { return controls.caption(u"Text1(3)"); }
    // The right-spelling mark is the visibility of Picture7(10).
    bool right() const { return controls.isVisible(u"Picture7(10)"); }
    int spelled() const { return int(state.WriteWordCount.toInt()); }
};

} // namespace

TEST_F(WordPage, SpellingJudgesFinishedAttempts)
{
    // `box` is the caption expected after the handler runs. `selStart` and `selLength` give the
    // selected wrong tail, and `wnt` is what `state.wnt` should become.
    struct Case
    {
        QString word, typed, box;
        bool right;
        int selStart, selLength; // -1: no wrong tail
        int wnt;
    };
    // Worked rows: "cot " against "cat" drops the space, selects "ot" (start 1, length 2) and sets
    // wnt to 1. "cats." keeps "cats" and selects the extra "s" at 3. "Cat" against "cat" shows
    // that case is ignored. In every row with a wrong tail, wnt equals the selection start.
    const Case cases[] = {
        {u"Cat"_qs, u"cat"_qs, u"cat"_qs, true, -1, 0, 0},
        {u"cat"_qs, u"cot "_qs, u"cot"_qs, false, 1, 2, 1},
        {u"cat"_qs, u"cats."_qs, u"cats"_qs, false, 3, 1, 3},
        // Too short to be judged: the terminator stays as typed.
        {u"cat"_qs, u"ca "_qs, u"ca "_qs, false, -1, 0, 0},
        {u"look at"_qs, u"look "_qs, u"look "_qs, false, -1, 0, 0},
        {u"look at"_qs, u"look at"_qs, u"look at"_qs, true, -1, 0, 0},
        {u"cat"_qs, u"cat."_qs, u"cat"_qs, true, -1, 0, 0},
        // An empty word is never spelled right.
        {QString(), QString(), QString(), false, -1, 0, 0},
        {QString(), u"a "_qs, u"a"_qs, false, 0, 1, 0},
    };
    // Counters and recorded calls are reset for each row, so the expected count of 0 or 1 holds
    // regardless of the earlier rows.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word.toStdString() + " / " + c.typed.toStdString());
        calls.clear();
        state.wnt = 0;
        state.WriteWordCount = 0;
        setWord(c.word);
        type(c.typed);
        EXPECT_EQ(box(), c.box);
        EXPECT_EQ(right(), c.right);
        EXPECT_EQ(spelled(), c.right ? 1 : 0);
        // The wrong sound plays exactly when a wrong tail is selected.
        EXPECT_EQ(called(u"sound \\SETTING\\Sound\\Wrong.wav"_qs), c.selStart >= 0);
        if (c.selStart >= 0) {
            EXPECT_EQ(page.spellSelection().start, c.selStart);
            EXPECT_EQ(page.spellSelection().length, c.selLength);
            EXPECT_EQ(state.wnt.toInt(), c.wnt);
        } else {
            // With no wrong tail the caret sits at the end of the box and nothing is selected.
            EXPECT_EQ(page.spellSelection().start, c.box.size());
            EXPECT_EQ(page.spellSelection().length, 0);
        }
    }
}

TEST_F(WordPage, RightSpellingCountsEveryTimeAndTellsWhereMoreWordsComeFrom)
{
    setWord(u"cat"_qs);
    type(u"cat"_qs);
    EXPECT_EQ(controls.caption(u"Label1(148)"), u"拼写正确，请按空格继续，或按删除键重写"_qs);
    // Once the word is right, Picture7(10) stretches to Label1(148)'s 3000 plus 145.
    EXPECT_EQ(controls.rect(u"Picture7(10)").width(), 3000 + 145);
    // Typing a shorter text takes the mark away, and typing the word again counts a second time.
    // The daily and current counters move together with WriteWordCount.
    type(u"ca"_qs);
    EXPECT_FALSE(right());
    type(u"cat"_qs);
    EXPECT_EQ(spelled(), 2);
    EXPECT_EQ(state.TodayWordCount.toInt(), 2);
    EXPECT_EQ(state.CurrentWriteCount.toInt(), 2);
    // With WordCountLabel at "0" the message no longer asks for Space but points to where more
    // words can be set.
    controls.setCaption(u"WordCountLabel", QStringLiteral("0"));
    type(u"cat"_qs);
    EXPECT_EQ(controls.caption(u"Label1(148)"),
              u"拼写正确，使用更多单词请在“全文浏览”界面Ctrl+鼠标右键点击设置生词"_qs);
}

// Backslash and a mouse-up in the box each reveal one more letter. Three reveals spell "cat" and
// count it as right, and each reveal plays the type sound once.
TEST_F(WordPage, BackslashAndClicksRevealLettersThenGoOn)
{
    setWord(u"cat"_qs);
    EXPECT_TRUE(page.spellKey(u'\\'));
    EXPECT_EQ(box(), u"c"_qs);
    page.spellMouseUp();
    EXPECT_EQ(box(), u"ca"_qs);
    EXPECT_FALSE(right());
    EXPECT_TRUE(page.spellKey(u'\\'));
    EXPECT_EQ(box(), u"cat"_qs);
    EXPECT_TRUE(right());
    EXPECT_EQ(spelled(), 1);
    EXPECT_EQ(calls.count(u"sound \\SETTING\\Sound\\type.wav"_qs), 3);

    // Right: Space goes on, to the next word or else the next lesson.
    calls.clear();
    // With Command1 disabled, Space falls back to Command6_Click and then plays the right sound.
    // With Command6 also disabled, a click plays only the sound.
    controls.setEnabled(u"Command1", false);
    EXPECT_TRUE(page.spellKey(u' '));
    EXPECT_EQ(calls, (QStringList{u"Command6_Click"_qs, u"sound \\SETTING\\Sound\\WordRight.wav"_qs}));
    calls.clear();
    controls.setEnabled(u"Command6", false);
    page.spellMouseUp();
    EXPECT_EQ(calls, QStringList{u"sound \\SETTING\\Sound\\WordRight.wav"_qs});
    // Other keys go into the box.
    type(u"c"_qs);
    EXPECT_FALSE(page.spellKey(u'a'));
    EXPECT_FALSE(page.spellKey(u' '));
}

// ModeIndex 6 is the mode in which WordView also reads the word. The WordLate truth makes the page
// hold the meaning back.
TEST_F(WordPage, ShowingAWordMasksItsMeaningAndNamesItsKind)
{
    state.ModeIndex = 6;
    state.TokenWord = u"look at"_qs;
    state.CurrentWord = u"look at"_qs;
    state.TokenIndex = 2;
    state.WordColor = 255;
    controls.setCaption(u"WordPictureForm.WordChineseTextLabel", u"看，注视"_qs);
    controls.setCaption(u"WordPictureForm.WordPronTextLabel", QString());
    controls.setColour(u"Label1(221)", Controls::Colour::Back, 0xC0C0C0);
    truths.append(u"Form2.WordLate"_qs);
    // The mask has one square per character of "看，注视" (four). Its fore colour is Label1(221)'s
    // back colour, so the squares take the background's colour. An empty pronunciation still shows
    // as "[]".
    page.WordView();
    EXPECT_EQ(controls.caption(u"Label1(142)"), u"look at"_qs);
    EXPECT_EQ(controls.caption(u"Label1(143)"), u"[]"_qs);
    EXPECT_EQ(state.WordChineseCover.toText(), u"■■■■"_qs);
    EXPECT_EQ(controls.caption(u"Label1(144)"), u"■■■■"_qs);
    EXPECT_EQ(controls.colour(u"Label1(144)", Controls::Colour::Fore), 0xC0C0C0);
    EXPECT_FALSE(controls.isVisible(u"RichTextBox5"));
    EXPECT_TRUE(controls.isVisible(u"Label1(151)"));
    EXPECT_EQ(controls.caption(u"Label1(150)"), u"系统指定"_qs);
    // A phrase fills the card before its article is read.
    const qsizetype card = calls.indexOf(u"WordPictureSet"_qs);
    ASSERT_GE(card, 0);
    EXPECT_EQ(calls.indexOf(u"FindDic"_qs), card + 1);
    EXPECT_EQ(state.CurrentDic.toText(), u"look at"_qs);
    EXPECT_TRUE(called(u"ReadWord"_qs));

    // Shown: the meaning, the box and the Chinese line; a new word and a picked one.
    truths.removeAll(u"Form2.WordLate"_qs);
    calls.clear();
    state.TokenWord = u"cat"_qs;
    controls.setColour(u"SenWordLabel(2)", Controls::Colour::Fore, 255);
    controls.setCaption(u"WordPictureForm.WordChineseTextLabel", QString());
    page.WordView();
    EXPECT_EQ(controls.caption(u"Label1(150)"), u"生词"_qs);
    EXPECT_EQ(state.WordChineseCover.toText(), QString());
    EXPECT_TRUE(controls.isVisible(u"RichTextBox5"));
    EXPECT_TRUE(controls.isVisible(u"VoiceChineseTextLabel"));
    EXPECT_FALSE(controls.isVisible(u"Label1(151)"));
    EXPECT_FALSE(called(u"WordPictureSet"_qs));
    // A UserWordIndex of 2 switches the kind label to the user-specified text.
    state.UserWordIndex = 2;
    page.WordView();
    EXPECT_EQ(controls.caption(u"Label1(150)"), u"用户指定"_qs);

    // Other modes: the labels only.
    calls.clear();
    state.ModeIndex = 1;
    page.WordView();
    EXPECT_FALSE(called(u"FindDic"_qs));
    EXPECT_FALSE(called(u"ReadWord"_qs));
}

// WordNextSen goes on only when WordAutoMode is on and CurrentReadCount has reached
// RecordReadCount. It then calls Command1_Click if Command1 is enabled, or else Command6_Click,
// and ends with SetFoc.
TEST_F(WordPage, TheNextWordFollowsOnlyTheLastSentenceReadInAutomaticMode)
{
    struct Case
    {
        bool automatic;
        int done, wanted;
        bool command1;
        QString expected; // empty: nothing happens
    };
    const Case cases[] = {
        {true, 2, 2, true, u"Command1_Click"_qs},
        {true, 2, 2, false, u"Command6_Click"_qs},
        {true, 1, 2, true, QString()},
        {false, 2, 2, true, QString()},
    };
    for (const Case &c : cases) {
        calls.clear();
        state.WordAutoMode = c.automatic;
        state.CurrentReadCount = c.done;
        state.RecordReadCount = c.wanted;
        controls.setEnabled(u"Command1", c.command1);
        page.WordNextSen();
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(calls.isEmpty()) << calls.join(u',').toStdString();
        } else {
            ASSERT_FALSE(calls.isEmpty());
            EXPECT_EQ(calls.first(), c.expected);
            EXPECT_EQ(calls.last(), u"SetFoc"_qs);
        }
    }
}

// Word labels start at RecordWordLabel(0)'s left (100), are each 1000 wide and advance one after
// another.
TEST_F(WordPage, SentenceRowWrapsOnlyAfterWordsEndingInLetters)
{
    controls.setRect(u"VoiceModePicture", {0, 0, 2500, 6000});
    controls.setRect(u"Label1(144)", {0, 600, 1000, 325});
    controls.setRect(u"Picture7(11)", {0, 0, 2000, 300});
    controls.setRect(u"RecordWordLabel(0)", {100, 0, 0, 200});
    const QStringList words{u"One"_qs, u"two,"_qs, u"three"_qs, u"Four"_qs, u"5."_qs};
    state.SenWordCount = int(words.size());
    for (int i = 1; i <= words.size(); ++i) {
        controls.setCaption(element(u"RecordWordLabel", i), words[i - 1]);
        controls.setRect(element(u"RecordWordLabel", i), {0, 0, 1000, 200});
    }
    // Trace with the edge at 2000: "two," runs 1100..2100 but ends in a comma and stays. "three"
    // would run 2100..3100 and ends in a letter, so it moves to 100 one row down. "Four" would run
    // 1100..2100, so it moves down again. "5." runs 1100..2100 and stays.
    page.SetCnTop();
    // The spelling frame 75 below the meaning, the row 60 below the frame. The edge is at
    // 2500 - 500: "two," passes it but ends in a comma and stays; "three" wraps, "Four"
    // (a capital counts as a letter) wraps again; "5." passes the edge and stays.
    EXPECT_EQ(controls.rect(u"Picture7(11)").top(), 925 + 75);
    // Picture7(11) spans 1000..1300 (top 925 + 75, height 300), and the first row is 60 below it.
    const double row = 1300 + 60;
    struct Place
    {
        int i;
        double left, top;
    };
    for (const Place &p : {Place{1, 100, row}, Place{2, 1100, row}, Place{3, 100, row + 200}, Place{4, 100, row + 400},
                           Place{5, 1100, row + 400}}) {
        EXPECT_EQ(controls.rect(element(u"RecordWordLabel", p.i)).left(), p.left) << p.i;
        EXPECT_EQ(controls.rect(element(u"RecordWordLabel", p.i)).top(), p.top) << p.i;
    }
    // The Chinese line sits 90 below the bottom of the last row: top row + 400, plus the label
    // height 200.
    EXPECT_EQ(controls.rect(u"VoiceChineseTextLabel").top(), row + 400 + 200 + 90);
}

// With all four truths set, checking WordLate gives the two advices in this order. The meaning box
// is hidden, the voice is paused first, and the word is read last.
TEST_F(WordPage, HoldingTheMeaningBackAndRevealingItFromTheMenu)
{
    state.ModeIndex = 6;
    state.WordAutoMode = true;
    controls.setCaption(u"WordPictureForm.WordChineseTextLabel", u"猫"_qs);
    // Checked just now, automatic mode, "无间隔", "1次" and "不朗读": both advices, in order.
    truths << u"Form2.WordLate"_qs << u"Form2.WordIntTimeSet(0)"_qs << u"Form2.WordReadNumSet(0)"_qs
           << u"Form2.RecordModeReadSet(0)"_qs;
    page.menuChosen(u"WordLate"_qs, -1);
    EXPECT_EQ(messageTexts(), (QStringList{u"如需调整词义缓出时间，请增加单词的朗读次数或间隔时间"_qs,
                                           u"使用词义自动缓出功能，句子朗读至少1次"_qs}));
    EXPECT_FALSE(controls.isVisible(u"RichTextBox5"));
    EXPECT_EQ(calls.first(), u"VoicePause"_qs);
    EXPECT_EQ(calls.last(), u"ReadWord"_qs);
    // Unchecked: shown again, no advice.
    messages.clear();
    truths.removeAll(u"Form2.WordLate"_qs);
    page.menuChosen(u"WordLate"_qs, -1);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(controls.isVisible(u"RichTextBox5"));
    EXPECT_EQ(controls.caption(u"Label1(144)"), u"猫"_qs);
}

// A page press always pauses the voice and leaves edit mode. It goes on with Command1_Click only
// when WordLate holds and Label1(144) already shows the meaning rather than its mask.
TEST_F(WordPage, APressOnThePageGoesOnOnlyWhenAHeldBackMeaningIsShown)
{
    struct Case
    {
        bool held;
        QString meaningShown; // caption of the meaning label
        QString expected;     // the step taken, empty for none
    };
    const Case cases[] = {
        {true, u"猫"_qs, u"Command1_Click"_qs},
        {true, u"■"_qs, QString()},
        {false, u"猫"_qs, QString()},
        // An empty meaning has an empty mask: it counts as shown.
        {true, QString(), u"Command1_Click"_qs},
    };
    for (const Case &c : cases) {
        calls.clear();
        truths.removeAll(u"Form2.WordLate"_qs);
        if (c.held)
            truths << u"Form2.WordLate"_qs;
        // In the mask row the real meaning stays "猫", so Label1(144) differs from the meaning, as
        // it does while the mask is shown.
        controls.setCaption(u"WordPictureForm.WordChineseTextLabel", c.meaningShown == u"■" ? u"猫"_qs : c.meaningShown);
        controls.setCaption(u"Label1(144)", c.meaningShown);
        state.WordEditMode = true;
        page.pagePressed(1);
        EXPECT_EQ(called(u"Command1_Click"_qs), !c.expected.isEmpty()) << c.meaningShown.toStdString();
        EXPECT_TRUE(called(u"VoicePause"_qs));
        EXPECT_FALSE(state.WordEditMode);
    }
}

// From ModeIndex 12, with CurrentWordRead true, the word menu switches to mode 6. Its first five
// calls come in this order, Picture7(63) is shown and Timer25(38) is started.
TEST_F(WordPage, TheWordMenuOpensTheWordPageAsATemporaryPage)
{
    state.ModeIndex = 12;
    truths << u"Form2.CurrentWordRead"_qs;
    page.menuChosen(u"WordAction"_qs, 2);
    EXPECT_EQ(state.ModeIndex.toInt(), 6);
    const QStringList expected{u"MiniClose"_qs, u"ReadWord"_qs, u"ModeSelect"_qs, u"SetFoc"_qs, u"SetTabMarker"_qs};
    EXPECT_EQ(calls.mid(0, expected.size()), expected) << calls.join(u',').toStdString();
    EXPECT_TRUE(controls.isVisible(u"Picture7(63)"));
    EXPECT_TRUE(timerEvents.contains(u"Timer25(38) on"_qs)) << timerEvents.join(u',').toStdString();

    // From the list: entered with IntoRecord, no full-screen or mini steps.
    calls.clear();
    timerEvents.clear();
    state.ModeIndex = 1;
    // Entering from the list (ModeIndex 1) finds the current word instead of running MiniClose,
    // and still starts Timer25(38).
    page.menuChosen(u"ToRecordMode"_qs, -1);
    EXPECT_FALSE(called(u"MiniClose"_qs));
    EXPECT_TRUE(called(u"FindCurrentWord"_qs));
    EXPECT_TRUE(timerEvents.contains(u"Timer25(38) on"_qs));
    // The fill-in page from the list.
    calls.clear();
    // ListToWrite switches to mode 9 through IntoWordMode and shows Picture7(59).
    page.menuChosen(u"ListToWrite"_qs, -1);
    EXPECT_EQ(state.ModeIndex.toInt(), 9);
    EXPECT_TRUE(called(u"IntoWordMode"_qs));
    EXPECT_TRUE(controls.isVisible(u"Picture7(59)"));
}
