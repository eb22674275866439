// The current word, the fill-in page, the hint card and its steps on plain controls, the
// other subsystems answered by recorders.

#include "modes/hints/hints.h"
#include "modes/hints/hintrules.h"

#include "core/vbtimer.h"
#include "lesson/lessonlogic.h"
#include "modes/controls.h"
#include "recordingports.h"
#include "state/form1state.h"

#include <gtest/gtest.h>

namespace {

// A text box that runs its change handling whenever its text is set, as the window's does.
class BoxControls final : public StoredControls
{
public:
    // Runs after the new caption is stored, so the change handler reads the new text.
    std::function<void()> boxChanged;
    // Filled by the look's selectInBox hook, one (start, length) pair per selection.
    QList<std::pair<int, int>> selections;

    void setCaption(QStringView name, const QString &text) override
    {
        // The change is worked out before storing, because afterwards the caption equals the text.
        // Setting the same text again fires nothing, and only CurrentWordWriteText fires at all.
        const bool changed = name == u"CurrentWordWriteText" && caption(name) != text;
        StoredControls::setCaption(name, text);
        if (changed && boxChanged)
            boxChanged();
    }
};

// The rig inherits PortRecorder, so ports, calls, truths and captions come from the recorder.
// hints is declared after state, controls and clock, which are therefore built before it. It gets
// the controls through a lambda.
struct HintsRig : ::testing::Test, PortRecorder
{
    Form1State state;
    BoxControls controls;
    ManualClock clock;
    Hints hints{state, ports, [this]() -> Controls & { return controls; }, &clock};
    QStringList records;
    QList<std::pair<QString, double>> fonts;

    // Sentence index f starts at 1. basicLabel answers 1-based record numbers and gives an empty
    // string outside 1 to records.size().
    HintsRig()
    {
        state.DpiRatio = 1;
        state.f = 1;
        state.ModeIndex = 9;
        basicLabel = [this](int i) { return i >= 1 && i <= records.size() ? records[i - 1] : QString(); };
        // Whenever Hints asks for the sentence words to be synchronised, they are laid out again
        // from the current records.
        hints.look.syncSentenceWords = [this] { layWords(); };
        hints.look.setFont = [this](QStringView n, const QString &family, double pt, bool) {
            fonts.append({n.toString() + u' ' + family, pt});
        };
        hints.look.selectInBox = [this](int start, int length) { controls.selections.append({start, length}); };
        // Typing into the box, through setCaption, runs the same change handling as the window's
        // text box.
        controls.boxChanged = [this] { hints.CurrentWordWriteText_Change(); };
        controls.setRect(u"SenWordLabel(0)", {0, 0, 150, 300});
        controls.setRect(u"Form1", {0, 0, 12000, 9000});
        controls.setRect(u"Label1(60)", {0, 0, 140, 300});
        controls.setRect(u"CurrentWordModePicture", {0, 0, 9000, 7000});
    }

    // open() does not lay out words. Tests call layWords themselves, or rely on GetWord calling it
    // through syncSentenceWords.
    void open(const QStringList &lesson)
    {
        records = lesson;
        state.AllSenCount = int(lesson.size());
    }
    // The word labels of the current sentence: one per token, 100 twips per character.
    void layWords()
    {
        // value() gives an empty string for an f outside the records, which yields no tokens and a
        // SenWordCount of 0.
        const QList<lesson::SentenceToken> tokens = lesson::sentenceTokens(records.value(int(state.f.toInt()) - 1));
        state.SenWordCount = int(tokens.size());
        // Labels start at 300 twips and are placed edge to edge. For display tokens "We" and
        // "eat", that gives We at 300 with width 200 and eat at 500 with width 300. Both label
        // arrays get the same text and rects.
        double left = 300;
        for (int k = 1; k <= tokens.size(); ++k) {
            const QString text = tokens[k - 1].display;
            const double w = 100.0 * text.size();
            for (const char16_t *a : {u"SenWordLabel", u"CurrentWordSenLabel"}) {
                controls.setCaption(element(a, k), text);
                controls.setRect(element(a, k), {left, 600, w, 300});
            }
            left += w;
        }
    }
    // Changes only the SenWordLabel width. CurrentWordSenLabel keeps the width from layWords.
    void setWidth(int k, double w)
    {
        QRectF r = controls.rect(element(u"SenWordLabel", k));
        r.setWidth(w);
        controls.setRect(element(u"SenWordLabel", k), r);
    }
    QString counter() const { return controls.caption(u"Label1(49)"); }
    bool enabled(const char16_t *n) const { return controls.isEnabled(n); }
    int current() const { return int(state.CurrentWriteIndex.toInt()); }
    // Adds "Form2.<item>" to the recorder's truths, so that menu item reads as checked. Removing
    // it from truths unchecks it again.
    void menuOn(const char *item) { truths.append(QStringLiteral("Form2.") + QLatin1String(item)); }
    // The word card's labels as the lookup fills them.
    void card(const QString &head, const QString &meaning, const QString &phonetic)
    {
        controls.setCaption(u"WordPictureForm.WordEnglishTextLabel", head);
        controls.setCaption(u"WordPictureForm.WordChineseTextLabel", meaning);
        controls.setCaption(u"WordPictureForm.WordPronTextLabel", phonetic);
    }
};

// Sentence records: "w" a plain word, "w*" a new word, "w=form" a word with its dictionary
// form, "," a piece between words.
QString sentence(const QStringList &words)
{
    // A word becomes "shown$form$" followed by its ending, and any other piece stays bare. So
    // "eat*" gives "^eat$eat$◆$$$$^", "studies=study*" gives "^studies$study$◆$$$$^", and "," adds
    // ",^". Without "=", the form is the lower-cased word, so "Dogs" gives form "dogs".
    QString english = u"^"_qs;
    for (QString w : words) {
        const bool marked = w.endsWith(u'*');
        if (marked)
            w.chop(1);
        const QString shown = w.section(u'=', 0, 0);
        const QString form = w.contains(u'=') ? w.section(u'=', 1) : shown.toLower();
        if (hints::startsWithLetter(w) || w.front().isDigit() || w.front() == u'"')
            english += shown + u'$' + form + (marked ? u"$◆$$$$^"_qs : u"$$$$$^"_qs);
        else
            english += w + u'^';
    }
    return english + u"#中文#0#1#############"_qs;
}

} // namespace

// --- The current word ------------------------------------------------------------------------

TEST_F(HintsRig, TheCurrentWordIsTheClickedWordElseTheFirstNewWordElseTheWidestLetterWord)
{
    // Each case lists the words, the clicked word index (0 for none), label widths that replace
    // the default 100 per character, and the expected current word index.
    struct Case
    {
        const char *what;
        QStringList words;
        int clicked;
        QList<std::pair<int, double>> widths; // label widths other than 100 per character
        int expected;
    };
    // In the digits-and-quotes case, words 2 and 3 are widened to 900 but word 1 still wins,
    // because they do not count as letter words. A click on 9 in a two-word sentence falls back to
    // the new word 2.
    const Case cases[] = {
        {"third word new", {u"We"_qs, u"eat"_qs, u"pears*"_qs, u"now"_qs}, 0, {}, 3},
        {"click beats new word", {u"We"_qs, u"eat*"_qs, u"ripe"_qs, u"pears"_qs}, 4, {}, 4},
        {"widest letter word", {u"I"_qs, u"like"_qs, u"apples"_qs}, 0, {}, 3},
        {"equal width: the first", {u"aa"_qs, u"bb"_qs}, 0, {{1, 400}, {2, 400}}, 1},
        {"digits and quotes are passed over", {u"at"_qs, u"1999"_qs, u"\"Hello"_qs}, 0, {{2, 900}, {3, 900}}, 1},
        {"no letter word wider than w", {u"I"_qs, u"a"_qs}, 0, {{1, 90}, {2, 150}}, 1},
        {"no letter word at all", {u"42"_qs, u"7"_qs}, 0, {}, 1},
        {"a stale click beyond the words counts as none", {u"We"_qs, u"eat*"_qs}, 9, {}, 2},
    };
    for (const Case &c : cases) {
        open({sentence(c.words)});
        layWords();
        for (const auto &[k, w] : c.widths)
            setWidth(k, w);
        // With the hook cleared, GetWord cannot run layWords again and undo the widths set for
        // this case. The hook is restored right after.
        hints.look.syncSentenceWords = nullptr; // keep the widths set here
        state.UserWordIndex = c.clicked;
        hints.GetWord();
        hints.look.syncSentenceWords = [this] { layWords(); };
        EXPECT_EQ(current(), c.expected) << c.what;
        EXPECT_TRUE(controls.isVisible(element(u"CurrentWordSenLine", c.expected))) << c.what;
        EXPECT_FALSE(controls.isVisible(element(u"CurrentWordSenLabel", c.expected))) << c.what;
        EXPECT_TRUE(controls.isVisible(u"CurrentWordWriteText")) << c.what;
        // The current word is the written word without its marker, lower-cased: "pears*" gives
        // "pears".
        EXPECT_EQ(state.CurrentWord.toText(), QString(c.words[c.expected - 1]).remove(u'*').toLower()) << c.what;
        // A stale click beyond the words is also cleared back to 0.
        if (c.clicked > c.words.size())
            EXPECT_EQ(state.UserWordIndex.toInt(), 0) << c.what;
    }
}

TEST_F(HintsRig, ASentenceWithoutTokensHasNoCurrentWordAndBreaksNothing)
{
    // The second record has no tokens. With f = 2, GetWord finds no word, so the box, Command9 and
    // FindCurrentWord stay untouched.
    open({sentence({u"We"_qs, u"eat*"_qs}), u"^#空#0#1#############"_qs});
    state.f = 2;
    hints.GetWord();
    EXPECT_EQ(current(), 0);
    EXPECT_FALSE(controls.isVisible(u"CurrentWordWriteText"));
    EXPECT_FALSE(enabled(u"Command9"));
    EXPECT_EQ(counter(), u"1 / 1"_qs); // the lesson's new word lies before this sentence
    EXPECT_FALSE(called(u"FindCurrentWord"_qs));
}

TEST_F(HintsRig, TheCounterAndTheWordButtonsFollowTheNewWordsOfTheLesson)
{
    // The new words are cats in sentence 1, bark in sentence 2 and Birds in sentence 3, so the
    // counter is out of 3. Sentence 2 starts at bark, word 2, which gives "2 / 3".
    open({sentence({u"I"_qs, u"see"_qs, u"cats*"_qs}), sentence({u"Dogs"_qs, u"bark*"_qs, u"loud"_qs, u"now"_qs}),
          sentence({u"Birds*"_qs, u"sing"_qs})});
    state.f = 2;
    hints.GetWord();
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(counter(), u"2 / 3"_qs);
    EXPECT_EQ(controls.caption(u"Label1(147)"), u"2 / 3"_qs);
    EXPECT_TRUE(enabled(u"Command1"));
    EXPECT_TRUE(enabled(u"Command5"));

    // A click on word 4, an ordinary word after the lesson's second new word.
    state.UserWordIndex = 4;
    // Word 4, "now", counts as the second new word's position, because bark is the last new word
    // at or before it.
    hints.GetWord();
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(counter(), u"2 / 3"_qs);
    // The next-word step goes to Birds in sentence 3. Being the last new word, it switches off the
    // forward button and the voice mode button.
    hints.Command1_Click();
    EXPECT_EQ(state.f.toInt(), 3);
    EXPECT_EQ(state.CurrentWord.toText(), u"birds"_qs);
    EXPECT_EQ(counter(), u"3 / 3"_qs);
    EXPECT_FALSE(enabled(u"Command1"));
    EXPECT_FALSE(enabled(u"VoiceModeCommand(2)"));
    EXPECT_TRUE(controls.isVisible(u"Command6")); // "下一课"/"首词" takes the next word's place
    EXPECT_TRUE(controls.isVisible(u"Picture7(17)"));

    // An ordinary word before the first new word: 0 / n, no way back.
    state.f = 1;
    state.UserWordIndex = 2;
    hints.GetWord();
    EXPECT_EQ(counter(), u"0 / 3"_qs);
    EXPECT_FALSE(enabled(u"Command5"));
    EXPECT_FALSE(enabled(u"VoiceModeCommand(1)"));
    EXPECT_TRUE(enabled(u"Command1"));
    EXPECT_FALSE(controls.isVisible(u"Command5"));
    EXPECT_TRUE(controls.isVisible(u"Command7(3)")); // the look-alike stands in its place
}

TEST_F(HintsRig, ALessonWithoutNewWordsCountsNoneAndSwitchesTheWordButtonsOff)
{
    // With no marked word, GetWord takes the widest letter word. "apples" at 600 wins, so the
    // current word is 3.
    open({sentence({u"I"_qs, u"like"_qs, u"apples"_qs})});
    hints.GetWord();
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(counter(), u"0 / 0"_qs);
    EXPECT_EQ(controls.caption(u"WordCountLabel"), u"0"_qs);
    for (const char16_t *n : {u"Command1", u"Command5", u"Command6", u"VoiceModeCommand(0)", u"VoiceModeCommand(1)",
                              u"VoiceModeCommand(2)", u"Command7(3)", u"Command7(4)"})
        EXPECT_FALSE(enabled(n)) << QString::fromUtf16(n).toStdString();
    // The first-word step (the end tip's link runs it too) finds nothing and leaves all as it is.
    calls.clear();
    // None of the three steps changes the word, the fill label or the counter, and no sentence is
    // loaded.
    hints.WordFrist();
    hints.Command1_Click();
    hints.Command5_Click();
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(state.FillWordLabel.toInt(), 3);
    EXPECT_EQ(counter(), u"0 / 0"_qs);
    EXPECT_FALSE(called(u"LoadSentence"_qs));
}

TEST_F(HintsRig, TheFirstWordStepAtALessonsOnlyNewWordShowsTheEndTip)
{
    // From sentence 2, the first-word step goes back to apples in sentence 1. Because that is the
    // only new word, it also shows the end tip and starts Timer25(4).
    open({sentence({u"I"_qs, u"like"_qs, u"apples*"_qs}), sentence({u"Pears"_qs, u"are"_qs, u"sweet"_qs})});
    state.f = 2;
    hints.GetWord();
    calls.clear();
    hints.WordFrist();
    EXPECT_EQ(state.f.toInt(), 1);
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(counter(), u"1 / 1"_qs);
    EXPECT_TRUE(controls.isVisible(u"Picture7(17)"));
    EXPECT_TRUE(called(u"Timer25(4)"_qs));
    EXPECT_TRUE(controls.isVisible(u"Command6"));
}

TEST_F(HintsRig, TheWordButtonsStepThroughTheMarkedWordsAcrossSentences)
{
    // ModeIndex 6 is a mode in which moving to a word in another sentence loads that sentence.
    // Pears is word 1 of sentence 2.
    open({sentence({u"I"_qs, u"like"_qs, u"apples*"_qs}), sentence({u"Pears*"_qs, u"are"_qs, u"sweet"_qs})});
    state.ModeIndex = 6;
    hints.GetWord();
    EXPECT_EQ(current(), 3);
    EXPECT_EQ(counter(), u"1 / 2"_qs);
    calls.clear();
    controls.show(u"Picture7(63)");
    hints.Command1_Click();
    EXPECT_EQ(state.f.toInt(), 2);
    EXPECT_TRUE(called(u"LoadSentence"_qs));
    EXPECT_TRUE(called(u"VoicePause"_qs)); // the new sentence stands at its start, not played
    EXPECT_FALSE(called(u"SenPlaySound"_qs));
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(counter(), u"2 / 2"_qs);
    EXPECT_FALSE(controls.isVisible(u"Picture7(63)")); // a temporary page's banner goes
    EXPECT_TRUE(called(u"WordView"_qs));
    hints.Command5_Click();
    EXPECT_EQ(state.f.toInt(), 1);
    EXPECT_EQ(current(), 3);

    // "首词" back to the first new word, or "下一课" with the option on.
    hints.Command1_Click();
    // Command6 without AutoNextLesson returns to the first new word at "1 / 2". With the menu item
    // on, it asks for the next lesson instead.
    calls.clear();
    hints.Command6_Click();
    EXPECT_EQ(counter(), u"1 / 2"_qs);
    EXPECT_EQ(state.f.toInt(), 1);
    EXPECT_FALSE(called(u"IntoNextLesson"_qs));
    menuOn("AutoNextLesson");
    hints.Command6_Click();
    EXPECT_TRUE(called(u"IntoNextLesson"_qs));
}

// --- The fill-in page --------------------------------------------------------------------------

TEST_F(HintsRig, TheFillInPageShowsTheWordsHintLinesAndReadsIt)
{
    // All four hint-line options are on, but the letters line stays empty because CurrentWordFrist
    // is not among them. The filled lines end in two or three spaces.
    for (const char *on : {"CurrentWordChinese", "CurrentWordRead", "CurrentWordPron", "CurrentWordEnglish"})
        menuOn(on);
    card(u"apple"_qs, u"苹果"_qs, u"'æpl"_qs);
    open({sentence({u"An"_qs, u"apple*"_qs})});
    hints.GetWord();
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(1)"), u"苹果  "_qs);
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(2)"), u"'æpl   "_qs);
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(3)"), QString());
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(0)"), u"apple  "_qs);
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(4)"), u"复读"_qs);
    EXPECT_TRUE(called(u"ReadWord"_qs));
    EXPECT_EQ(state.wnp.toInt(), 0);
    // The box stands over the word.
    EXPECT_EQ(controls.rect(u"CurrentWordWriteText"), controls.rect(u"SenWordLabel(2)"));

    // The ordered hint: the letters first (one letter), then the answer into the box.
    hints.TextCueOrder();
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(3)"), u"a   "_qs);
    EXPECT_EQ(state.pmo.toInt(), 2);
    hints.TextCueOrder();
    EXPECT_EQ(controls.caption(u"CurrentWordWriteText"), u"apple"_qs);
    EXPECT_TRUE(controls.isVisible(u"Picture7(0)"));
    EXPECT_EQ(state.pmo.toInt(), 0);
}

TEST_F(HintsRig, TheLettersHintShowsOneMoreLetterAndStartsAgainAfterTheWord)
{
    // With CurrentWordFrist on, the letters line starts with one letter, "a".
    menuOn("CurrentWordFrist");
    card(u"apple"_qs, u"苹果"_qs, QString());
    open({sentence({u"apple*"_qs})});
    hints.GetWord();
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(3)"), u"a   "_qs);
    state.pmk = 1;
    QStringList shown;
    // With pmk = 1, each call adds a letter. After the whole "apple" it wraps back to "a".
    for (int i = 0; i < 5; ++i) {
        hints.TextWordMenu();
        shown << controls.caption(u"CurrentWordTextLabel(3)").trimmed();
    }
    EXPECT_EQ(shown, (QStringList{u"ap"_qs, u"app"_qs, u"appl"_qs, u"apple"_qs, u"a"_qs}));
    // "单词(F5)" with the word line shown fills the word in.
    state.pmk = 4;
    hints.TextWordMenu();
    EXPECT_EQ(controls.caption(u"CurrentWordTextLabel(0)"), u"apple  "_qs);
    hints.TextWordMenu();
    EXPECT_EQ(controls.caption(u"CurrentWordWriteText"), u"apple"_qs);
}

TEST_F(HintsRig, AllHintOptionsOffLeaveTheRowEmptyAndTheAnswerPanelOnTheChineseLine)
{
    // With every option off, the three hint lines shrink to width 15. Picture7(0) takes the
    // Chinese line's top of 1200, IconImage(66) takes Label1(118)'s left of 420, and no word is
    // read.
    controls.setRect(u"SenChineseLabel", {300, 1200, 3000, 300});
    controls.setRect(u"Label1(118)", {420, 1500, 3000, 300});
    open({sentence({u"An"_qs, u"apple*"_qs})});
    hints.GetWord();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(controls.rect(element(u"CurrentWordTextLabel", i)).width(), 15) << i;
    EXPECT_EQ(controls.rect(u"Picture7(0)").top(), 1200);
    EXPECT_EQ(controls.rect(u"IconImage(66)").left(), 420);
    EXPECT_FALSE(called(u"ReadWord"_qs));
}

TEST_F(HintsRig, TypedEntriesAreJudgedLetterByLetter)
{
    // The first new word is studies (word 2, dictionary form study). Apple (word 4) is the
    // lesson's last new word.
    open({sentence({u"He"_qs, u"studies=study*"_qs, u"now"_qs, u"Apple*"_qs})});
    hints.GetWord();
    const auto type = [this](const QString &text) {
        state.NextKeyMode = 2;
        controls.setCaption(u"CurrentWordWriteText", text);
    };
    struct Case
    {
        QString entry;
        bool right;
        int wnp;          // -1: not judged wrong
        int selectStart;  // of the wrong tail
    };
    // The shown form, any letter case and the dictionary form all count as right. "stu" is an
    // unfinished prefix and only clicks the typing sound. "studiez" gives wnp 4, the index where
    // it first differs from "study", and the selection from 4 covers the 3-character tail.
    // "xtudies" is wrong at 0.
    const Case cases[] = {
        {u"studies"_qs, true, -1, 0},  {u"STUDIES"_qs, true, -1, 0}, {u"study"_qs, true, -1, 0},
        {u"stu"_qs, false, -1, 0},     {u"studiez"_qs, false, 4, 4},  {u"xtudies"_qs, false, 0, 0},
    };
    for (const Case &c : cases) {
        // The box is emptied first so that each entry is a real change. The box fires only when
        // its text differs.
        type(QString());
        calls.clear();
        controls.selections.clear();
        // Setting wnp to -1 first makes an entry that is not judged wrong show up as -1.
        state.wnp = -1;
        type(c.entry);
        EXPECT_EQ(controls.isVisible(u"Picture7(0)"), c.right) << c.entry.toStdString();
        EXPECT_EQ(called(u"sound \\SETTING\\Sound\\WordRight.wav"_qs), c.right) << c.entry.toStdString();
        EXPECT_EQ(state.wnp.toInt(), c.wnp) << c.entry.toStdString();
        if (c.wnp >= 0) {
            EXPECT_TRUE(called(u"sound \\SETTING\\Sound\\wrong.wav"_qs));
            ASSERT_FALSE(controls.selections.isEmpty());
            EXPECT_EQ(controls.selections.last(), (std::pair<int, int>{c.selectStart, int(c.entry.size()) - c.selectStart}));
        }
        if (!c.right && c.wnp < 0)
            EXPECT_TRUE(called(u"sound \\SETTING\\Sound\\type.wav"_qs)) << c.entry.toStdString();
    }
    // A right word typed counts; one character too many is taken back, and the word stays right.
    type(QString());
    const double before = state.WriteWordCount.toNumber();
    // The extra character is taken back to "studies". The word stays right, and WriteWordCount
    // grows by exactly one.
    type(u"studiess"_qs);
    EXPECT_EQ(controls.caption(u"CurrentWordWriteText"), u"studies"_qs);
    EXPECT_TRUE(controls.isVisible(u"Picture7(0)"));
    EXPECT_EQ(state.WriteWordCount.toNumber(), before + 1);
    EXPECT_EQ(controls.caption(u"Label1(46)"), u"拼写正确，请按空格键进入下一词，或按删除键重写"_qs);
    // Space goes on to the next new word.
    EXPECT_TRUE(hints.CurrentWordWriteText_KeyPress(u' '));
    EXPECT_EQ(current(), 4);
    EXPECT_EQ(controls.caption(u"CurrentWordWriteText"), QString());
    // The lesson's last new word: the message names the end step.
    type(u"apple"_qs);
    EXPECT_EQ(controls.caption(u"Label1(46)"), u"拼写正确，当前单词为最后一词，按空格键将返回首词，按删除键可以重写"_qs);
    // "=" fills the word without counting it.
    type(QString());
    const double counted = state.WriteWordCount.toNumber();
    // "=" fills in the word as shown, "Apple", and leaves WriteWordCount unchanged.
    EXPECT_TRUE(hints.CurrentWordWriteText_KeyPress(u'='));
    EXPECT_EQ(controls.caption(u"CurrentWordWriteText"), u"Apple"_qs);
    EXPECT_EQ(state.WriteWordCount.toNumber(), counted);
}

TEST_F(HintsRig, TheLetterFillAddsOneLetterAndCompletesTheShownWord)
{
    open({sentence({u"They"_qs, u"walked=walk*"_qs})});
    hints.GetWord();
    // The letter fill discards the wrong "xyz" rather than extending it.
    controls.setCaption(u"CurrentWordWriteText", u"xyz"_qs);
    QStringList boxes;
    for (int i = 0; i < 4; ++i) {
        hints.hmc();
        boxes << controls.caption(u"CurrentWordWriteText");
    }
    // The fourth letter completes the dictionary form: the box shows the word as written.
    EXPECT_EQ(boxes, (QStringList{u"w"_qs, u"wa"_qs, u"wal"_qs, u"walked"_qs}));
    EXPECT_TRUE(controls.isVisible(u"Picture7(0)"));
}

// --- The hint card -----------------------------------------------------------------------------

TEST_F(HintsRig, TheHintOrderPlacesTheRowsAndABlankOrderMeansTheFirst)
{
    struct Case
    {
        Variant mode;
        std::array<int, 5> ah;
    };
    // Order 1 and a blank order, whether null or an empty string, give rows 1 to 5. Order 2 gives
    // 4,2,1,3,5. Each CueOrderPicture slot sits at RowTops of its row, so with order 2, slot 1
    // gets RowTops[3].
    const Case cases[] = {{Variant(1), {1, 2, 3, 4, 5}}, {Variant(2), {4, 2, 1, 3, 5}}, {Variant(), {1, 2, 3, 4, 5}},
                          {Variant(u""_qs), {1, 2, 3, 4, 5}}};
    for (const Case &c : cases) {
        state.CueOrderMode = c.mode;
        hints.WriteCueOrder();
        const std::array<int, 5> ah{int(state.ah1.toInt()), int(state.ah2.toInt()), int(state.ah3.toInt()),
                                    int(state.ah4.toInt()), int(state.ah5.toInt())};
        EXPECT_EQ(ah, c.ah);
        for (int slot = 1; slot <= 5; ++slot)
            EXPECT_EQ(controls.rect(element(u"CueOrderPicture", slot)).top(), hints::RowTops[c.ah[slot - 1] - 1]);
    }
    // Another order changes nothing.
    state.CueOrderMode = 3;
    hints.WriteCueOrder();
    EXPECT_EQ(state.ah1.toInt(), 1);
    EXPECT_TRUE(called(u"check Form2.CueOrderNum(1)=1"_qs));
    EXPECT_TRUE(called(u"check Form2.BackOrderNum(0)=1"_qs));
}

TEST_F(HintsRig, TheOrderedHintOpensTheSlotsInOrderThenCompletesTheWord)
{
    // Both orders start from a freshly reset card. CueStep, wnt and LastWord are cleared so that
    // the requests open the slots from the start.
    for (int order : {1, 2}) {
        state.ModeIndex = 8; // listen-and-identify completes in either mode
        state.CueOrderMode = order;
        hints.WriteCueOrder();
        open({sentence({u"Cats"_qs, u"purr"_qs})});
        layWords();
        card(u"purr"_qs, u"发出呼噜声"_qs, u"pə:"_qs);
        hints.resetCard();
        state.CueWordIndex = 2;
        state.CueStep = 0;
        state.wnt = 0;
        state.LastWord = QString();
        QList<int> opened;
        for (int request = 1; request <= 5; ++request) {
            calls.clear();
            hints.SetClickLabel();
            // A slot counts as opened when its caption no longer shows its key text. Each slot is
            // recorded once, in the order it opened.
            for (int slot = 1; slot <= 5; ++slot)
                if (controls.caption(QString::fromUtf16(std::array{u"CueChineseLabel", u"CueFristLabel", u"WordReadLabel",
                                                                    u"CuePronLabel", u"CueWordTextLabel"}[slot - 1]))
                        != hints::keyText(slot) && !opened.contains(slot))
                    opened << slot;
            // Slot 3, WordReadLabel, reads the word aloud on the request that opens it.
            if (opened.last() == 3)
                EXPECT_TRUE(called(u"ReadWord"_qs)) << order;
        }
        // Order 2 opens the slots by row: row 1 is slot 3, row 2 slot 2, row 3 slot 4, row 4 slot
        // 1 and row 5 slot 5, which gives 3,2,4,1,5.
        EXPECT_EQ(opened, order == 1 ? (QList<int>{1, 2, 3, 4, 5}) : (QList<int>{3, 2, 4, 1, 5})) << order;
        EXPECT_EQ(controls.caption(u"CueFristLabel"), u"p"_qs);
        EXPECT_TRUE(controls.isVisible(u"WordCuePicture"));
        // A sixth request, after all five slots are open, hides the card and sets the sentence
        // word label's fore colour to 0.
        hints.SetClickLabel();
        EXPECT_FALSE(controls.isVisible(u"WordCuePicture")) << order; // the sixth uncovers the word
        EXPECT_EQ(controls.colour(u"ClickWordLabel(2)", Controls::Colour::Fore), 0);
    }
}

TEST_F(HintsRig, HintsCostByTheWordsToWriteInTestMode)
{
    struct Case
    {
        int words;
        int partial;
        int whole;
    };
    // The cost falls as the sentence has more words: 5 words cost 3 and 15, 8 cost 2 and 10, 11
    // cost 1 and 5. In each row the whole word costs five times the partial hint.
    for (const Case &c : {Case{5, 3, 15}, Case{8, 2, 10}, Case{11, 1, 5}}) {
        QStringList words;
        for (int i = 0; i < c.words; ++i)
            words << u"word"_qs;
        // The comma and the number are pieces that are not counted among the words to write, so
        // the cost depends only on c.words.
        words << u","_qs << u"42"_qs; // never written
        open({sentence(words)});
        layWords();
        card(u"word"_qs, u"词"_qs, u"wə:d"_qs);
        state.ModeIndex = 4;
        state.WriteWordIndex = 1;
        state.CueOrderMode = 1;
        hints.WriteCueOrder();
        const auto score = [this] { return controls.caption(u"SenFractionLabel").toInt(); };
        for (bool test : {false, true}) {
            state.WriteTestMode = test ? 1 : 0;
            controls.setCaption(u"SenFractionLabel", u"100"_qs);
            hints.resetCard();
            hints.CueChineseClick();
            // In practice mode, SenFractionLabel stays at 100 after both direct hints. In test
            // mode, the Chinese hint takes the partial cost and the word hint the whole cost.
            EXPECT_EQ(score(), test ? 100 - c.partial : 100) << c.words;
            hints.CueWordClick();
            EXPECT_EQ(score(), test ? 100 - c.partial - c.whole : 100) << c.words;
            // The ordered whole-word step charges in practice mode too.
            controls.setCaption(u"SenFractionLabel", u"100"_qs);
            state.CueStep = state.ah5;
            hints.tbm();
            EXPECT_EQ(score(), 100 - c.whole) << c.words;
        }
    }
}

TEST_F(HintsRig, TheCardWidensToFitAndStandsUnderItsWordInsideTheWindow)
{
    open({sentence({u"An"_qs, u"apple"_qs})});
    layWords();
    hints.resetCard();
    // resetCard sets the card's width back to 1935.
    EXPECT_EQ(controls.rect(u"WordCuePicture").width(), 1935);
    controls.setRect(u"CueOrderPicture(1)", {525, 60, 1935 - 538, 390});
    controls.setRect(u"CueChineseLabel", {165, 45, 3000, 300});
    hints.SetCueWidth();
    // The card widens to the first row's left plus the Chinese label's left, width and a 185
    // margin, plus 15: 525 + 165 + 3000 + 185 + 15 = 3890. Each row becomes 3350.
    EXPECT_EQ(controls.rect(u"WordCuePicture").width(), 525 + 3000 + 165 + 185 + 15);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(controls.rect(element(u"CueOrderPicture", k)).width(), 3000 + 165 + 185) << k;
    const double wide = controls.rect(u"WordCuePicture").width();
    controls.setRect(u"CueChineseLabel", {165, 45, 200, 300});
    hints.SetCueWidth();
    EXPECT_EQ(controls.rect(u"WordCuePicture").width(), wide); // only the reset narrows it

    // The card's left is BackModePicture's left 3045 plus the word label's left. Its top is the
    // label's top 600 and height 300 plus 1045, which is 1945.
    controls.setRect(u"BackModePicture", {3045, 1020, 8985, 7065});
    state.CueWordIndex = 2;
    hints.SetCueTop();
    EXPECT_EQ(controls.rect(u"WordCuePicture").left(), 3045 + controls.rect(u"SenWordLabel(2)").left());
    EXPECT_EQ(controls.rect(u"WordCuePicture").top(), 600 + 300 + 1045);
    EXPECT_TRUE(controls.isVisible(u"WordCuePicture"));
    // Near the right edge: 180 twips inside it.
    controls.setRect(u"Form1", {0, 0, 5000, 9000});
    hints.SetCueTop();
    EXPECT_EQ(controls.rect(u"WordCuePicture").left(), 5000 - wide - 180);
    // While the sentence-complete panel is up the card moves but does not show.
    controls.hide(u"WordCuePicture");
    controls.show(u"Picture7(5)");
    hints.SetCueTop();
    EXPECT_FALSE(controls.isVisible(u"WordCuePicture"));
    // A card that serves no word of the sentence stays where it is.
    controls.hide(u"Picture7(5)");
    const QRectF before = controls.rect(u"WordCuePicture");
    // Index 0 and index 3, one past the sentence's two words, are both treated as no word. The
    // card does not move, no word lookup runs, and a test-mode hint leaves the slot closed and the
    // score at 100.
    for (int stale : {0, 3}) {
        state.CueWordIndex = stale;
        hints.SetCueTop();
        calls.clear();
        hints.SetClickLabel();
        EXPECT_EQ(controls.rect(u"WordCuePicture"), before) << stale;
        EXPECT_FALSE(called(u"FindCurrentWord"_qs)) << stale;
        // A direct hint for a blank word outside the sentence gives nothing and costs nothing.
        state.ModeIndex = 4;
        state.WriteTestMode = 1;
        state.WriteWordIndex = stale;
        controls.setCaption(u"SenFractionLabel", u"100"_qs);
        hints.CueChineseLabelF1();
        hints.CueChineseClick();
        EXPECT_EQ(controls.caption(u"CueChineseLabel"), u"(F1)"_qs) << stale;
        EXPECT_EQ(controls.caption(u"SenFractionLabel"), u"100"_qs) << stale;
    }
}

TEST_F(HintsRig, SlotsShowTheirKeysClosedAndTheirHintsOpen)
{
    card(u"apple"_qs, u"苹果"_qs, u"'æpl"_qs);
    state.WinOrder = 1;
    // SetCueStart closes every slot to its key text. Closing slot 5 sets its font to 9 pt and
    // counts exactly one WordStudyAdd.
    hints.SetCueStart();
    EXPECT_EQ(controls.caption(u"CueChineseLabel"), u"(F1)"_qs);
    EXPECT_EQ(controls.caption(u"CueWordTextLabel"), u"(F5)"_qs);
    EXPECT_EQ(fonts.last(), (std::pair<QString, double>{u"CueWordTextLabel 微软雅黑"_qs, 9}));
    EXPECT_EQ(calls.count(u"WordStudyAdd"_qs), 1); // closing slot 5 counts a study
    // wnt is the number of letters shown. 0 gives empty, 3 gives "app", and 9 is past the word's
    // end, so it gives the whole word.
    for (int wnt : {0, 3, 9}) {
        state.wnt = wnt;
        hints.SetCueFristLabel();
        EXPECT_EQ(controls.caption(u"CueFristLabel"), u"apple"_qs.left(wnt)) << wnt;
    }
    // Opening the word slot shows IconImage(68) and sets the word's level.
    hints.SetCueWordTextLabel();
    EXPECT_TRUE(controls.isVisible(u"IconImage(68)"));
    EXPECT_TRUE(called(u"SetWordLevel"_qs));
    hints.CueFristLabel_Click(); // a click on the letters shows exactly one letter
    EXPECT_EQ(controls.caption(u"CueFristLabel"), u"a"_qs);
}

TEST_F(HintsRig, AutomaticHintsComeTenMillisecondsLaterInPracticeOnly)
{
    open({sentence({u"Cats"_qs, u"purr"_qs})});
    layWords();
    card(u"purr"_qs, u"发出呼噜声"_qs, QString());
    state.ModeIndex = 4;
    state.WriteWordIndex = 2;
    // The auto-cue menu caption is set to its "off" wording, and the Chinese and read options are
    // checked.
    captions[u"Form2.OpenAutoCue"_qs] = u"关闭自动提示"_qs;
    menuOn("CueChinese");
    menuOn("CueRead");
    for (bool test : {true, false}) {
        state.WriteTestMode = test ? 1 : 0;
        hints.SetCueStart();
        calls.clear();
        hints.startAutoCue();
        // At 9 ms nothing is open yet. At 10 ms, practice mode opens the checked slots, while test
        // mode opens none.
        clock.advance(9);
        EXPECT_EQ(controls.caption(u"CueChineseLabel"), u"(F1)"_qs);
        clock.advance(1);
        EXPECT_EQ(controls.caption(u"CueChineseLabel"), test ? u"(F1)"_qs : u"发出呼噜声"_qs);
        EXPECT_EQ(controls.caption(u"WordReadLabel"), test ? u"(F3)"_qs : u"复读"_qs);
        // In practice the reading is deferred through Timer25(10), so ReadWord is not called at
        // the moment the hint opens.
        EXPECT_EQ(called(u"Timer25(10)"_qs), !test); // the word is read 250 ms later
        EXPECT_FALSE(called(u"ReadWord"_qs));
        EXPECT_EQ(controls.isVisible(u"WordCuePicture"), !test);
        // The score label was never set in this test, so its staying empty shows no hint was
        // charged.
        EXPECT_EQ(controls.caption(u"SenFractionLabel"), QString()); // nothing charged
    }
}

TEST_F(HintsRig, ReadSentencePlaysWhateverTheOptionAndItsRightPressOffersTheSpeedMenu)
{
    controls.show(u"CurrentWordWriteText");
    hints.Command8_Click();
    // The option is turned on for the play and off again.
    const qsizetype on = calls.indexOf(u"check Form2.ReadWordSen=1"_qs);
    const qsizetype play = calls.indexOf(u"SenPlayCommand_Click"_qs);
    const qsizetype off = calls.indexOf(u"check Form2.ReadWordSen=0"_qs);
    EXPECT_TRUE(on >= 0 && on < play && play < off) << calls.join(u", "_qs).toStdString();
    EXPECT_TRUE(state.NoteReadSen);
    EXPECT_TRUE(state.PickReadSen);
    EXPECT_TRUE(called(u"SetFoc"_qs));
    // A right press (button 2) pops up the speed menu only while Option3 is off.
    for (bool backup : {false, true}) {
        calls.clear();
        state.Option3 = backup;
        hints.Command8_MouseDown(2);
        EXPECT_EQ(called(u"popup Form2.RightMenu"_qs), !backup);
    }
}

TEST_F(HintsRig, TheFillInOptionsChangeTheHintLinesAndTheChineseLine)
{
    card(u"apple"_qs, u"苹果"_qs, u"'æpl"_qs);
    open({sentence({u"An"_qs, u"apple*"_qs})});
    hints.GetWord();
    struct Case
    {
        const char *item;
        int line;
        QString on;
    };
    // Each menu item turns its line on with the text shown, then off again. Turning it off empties
    // the line and narrows it to width 15.
    for (const Case &c : {Case{"CurrentWordChinese", 1, u"苹果  "_qs}, Case{"CurrentWordFrist", 3, u"a   "_qs},
                          Case{"CurrentWordPron", 2, u"'æpl   "_qs}, Case{"CurrentWordEnglish", 0, u"apple  "_qs}}) {
        const QString line = element(u"CurrentWordTextLabel", c.line);
        menuOn(c.item);
        hints.menuChosen(QString::fromLatin1(c.item), -1);
        EXPECT_EQ(controls.caption(line), c.on) << c.item;
        truths.removeAll(QStringLiteral("Form2.") + QLatin1String(c.item));
        hints.menuChosen(QString::fromLatin1(c.item), -1);
        EXPECT_EQ(controls.caption(line), QString()) << c.item;
        EXPECT_EQ(controls.rect(line).width(), 15) << c.item;
    }
    EXPECT_EQ(state.wnp.toInt(), 1); // "提示字母" leaves one letter counted either way
    // GetChineseCheck 1 shows Label1(118) and hides Label1(119). A value of 0 does the opposite.
    for (int check : {0, 1}) {
        state.GetChineseCheck = check;
        hints.menuChosen(u"GetChinese"_qs, -1);
        EXPECT_EQ(controls.isVisible(u"Label1(118)"), check == 1);
        EXPECT_EQ(controls.isVisible(u"Label1(119)"), check == 0);
    }
}

TEST_F(HintsRig, ThePointerOverThePageHidesTheEndTipOnceItsOwnTimeIsUp)
{
    // Each case says whether the pointer is over a sentence word or the background, whether the
    // tip's timer Timer25(7) runs, and whether the card is being edited. It then gives the
    // expected tip visibility and whether Timer25(26) starts.
    struct Case
    {
        const char *what;
        bool overWord; // over a word of the sentence, else the page's background
        bool tipTimerRunning;
        bool editing;
        bool tipHidden;
        bool cardTimer;
    };
    const Case cases[] = {
        {"background, tip's time up", false, false, false, true, true},
        {"background, tip's time running", false, true, false, false, true},
        {"background while editing the card", false, false, true, true, false},
        {"word, tip's time up", true, false, false, true, false},
        {"word, tip's time running", true, true, false, false, false},
    };
    for (const Case &c : cases) {
        calls.clear();
        // Timer25(7) is reported as running only while its entry is in truths, so the entry is
        // cleared before each case and added back only when needed.
        truths.removeAll(u"Timer25(7) running"_qs);
        if (c.tipTimerRunning)
            truths.append(u"Timer25(7) running"_qs);
        state.WordEditMode = c.editing;
        state.ski = true;
        for (const char16_t *tip : {u"Picture7(17)", u"Picture7(69)", u"Picture7(70)", u"Picture7(73)"})
            controls.show(tip);
        if (c.overWord)
            hints.CurrentWordSenLabel_MouseMove();
        else
            hints.CurrentWordModePicture_MouseMove();
        // The end tip Picture7(17) hides only when its own timer is not running. The card timer
        // starts only over the background while the card is not being edited.
        EXPECT_EQ(controls.isVisible(u"Picture7(17)"), !c.tipHidden) << c.what;
        EXPECT_EQ(called(u"Timer25(26)"_qs), c.cardTimer) << c.what;
        // Over the background, Picture7(70) hides and ski is cleared. Over a word, both stay as
        // set.
        EXPECT_EQ(controls.isVisible(u"Picture7(70)"), c.overWord) << c.what; // the level tips
        EXPECT_EQ(state.ski, c.overWord) << c.what;
    }
}
