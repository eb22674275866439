/*
 * Drives EnglishSpeech and ChineseSpeech on a ManualClock with FakeVoice outputs, so every spoken
 * text, stop and completion lands in one log stamped with virtual time. Both speech objects share
 * one Form1State, whose slots the tests set before a call and read after it. Voices come from a
 * factory the speech objects call themselves, and the fixture flags in force at that moment shape
 * each voice. Further tests cover the settings windows Form16 and Form7, and the filtering and
 * ordering of offered voices.
 */
#include "state/form1state.h"
#include "fakevoice.h"
#include "speech/chinesespeech.h"
#include "speech/englishspeech.h"
#include "speech/speechdialog.h"

#include "platform/qtvoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Speech : public ::testing::Test
{
protected:
    // Each hook appends "what@time" to the log, so a test checks both the order and the virtual
    // moment of every completion.
    Speech()
    {
        EnglishSpeech::Hooks h;
        h.sentenceText = [] { return QStringLiteral("Good morning."); };
        h.wordText = [] { return QStringLiteral("morning"); };
        // The flag is read at each call, not captured, so a test can set it after construction.
        h.mainMinimized = [this] { return minimized; };
        h.sentenceDone = [this] { log << QStringLiteral("sentenceDone@%1").arg(clock.now()); };
        h.wordDone = [this] { log << QStringLiteral("wordDone@%1").arg(clock.now()); };
        // The speech object gets a factory rather than a voice; a voice exists only once the
        // object asks for one, and then it shows up in voices.
        en = std::make_unique<EnglishSpeech>(s, [this] { return makeVoice(QStringLiteral("en")); }, h, &clock);
        ChineseSpeech::Hooks c;
        c.chineseText = [] { return QStringLiteral("早上好。"); };
        c.continueMode = [this](int m) { log << QStringLiteral("continue %1@%2").arg(m).arg(clock.now()); };
        zh = std::make_unique<ChineseSpeech>(s, [this] { return makeVoice(QStringLiteral("zh")); }, c, &clock);
    }
    std::unique_ptr<Voice> makeVoice(const QString &name)
    {
        // With voiceAvailable false the factory yields null, standing for a machine with no speech
        // engine.
        if (!voiceAvailable)
            return nullptr;
        auto v = std::make_unique<FakeVoice>(&clock, &log, name);
        // The flags are copied at creation, so a test must set them before the voice is made.
        v->neverFinishes = neverFinishes;
        v->startsLate = startsLate;
        // Keeps the latest voice per name, so a test can reach it, e.g. to set msPerText or call
        // engineUp.
        voices[name] = v.get();
        return v;
    }
    ManualClock clock;
    QStringList log;
    Form1State s;
    bool minimized = false;
    bool voiceAvailable = true;
    bool neverFinishes = false;
    bool startsLate = false;
    QHash<QString, FakeVoice *> voices;
    std::unique_ptr<EnglishSpeech> en;
    std::unique_ptr<ChineseSpeech> zh;
};

} // namespace

TEST_F(Speech, SentenceIsSpokenAndItsEndReportedByTheWatcher)
{
    en->Command2_Click();
    clock.advance(1000);
    // The fake says the text at 0 and reports its end at 700, and the sentence hook runs at 800,
    // 100 ms after the voice's end. Timer3 must be off once the sentence is done.
    EXPECT_EQ(log, (QStringList{QStringLiteral("en say Good morning.@0"), QStringLiteral("en done@700"),
                                QStringLiteral("sentenceDone@800")}));
    EXPECT_FALSE(en->Timer3.isEnabled());
}

TEST_F(Speech, MinimisedWindowSpeaksNothingButTheLoopGoesOn)
{
    minimized = true;
    en->Command2_Click();
    clock.advance(150);
    // A minimised main window speaks nothing, yet the sentence completion still arrives at 100.
    EXPECT_EQ(log, QStringList{QStringLiteral("sentenceDone@100")});
}

TEST_F(Speech, SpeakingFlagFollowsTheVoice)
{
    en->Command1_Click();
    clock.advance(100);
    // TsRead is 1 while the voice speaks and 0 after its end; the word completion may land on
    // either 100 ms tick.
    EXPECT_EQ(s.TsRead.toNumber(), 1);
    clock.advance(700);
    EXPECT_EQ(s.TsRead.toNumber(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("wordDone@700")) || log.contains(QStringLiteral("wordDone@800")));
}

TEST_F(Speech, WithoutAnEngineEveryRequestEndsAtOnceAndTheFlagStaysUp)
{
    voiceAvailable = false;
    en->Command2_Click();
    clock.advance(100);
    EXPECT_EQ(log, QStringList{QStringLiteral("sentenceDone@100")});
    // With no engine, the sentence completes at 100 but TsRead is left at 1.
    EXPECT_EQ(s.TsRead.toNumber(), 1);
    zh->Command1_Click();
    s.ModeIndex = 2;
    s.TM13 = 2;
    clock.advance(2500);
    // The Chinese request with ModeIndex 2 and count 2 must still hand mode 2 to continueMode, at
    // 2300.
    EXPECT_TRUE(log.contains(QStringLiteral("continue 2@2300")));
}

TEST_F(Speech, UnloadEndsSpeechAndItsCompletionNeverRuns)
{
    en->Command2_Click();
    clock.advance(300);
    // Paused and unloaded mid-sentence, nothing may report the sentence as done, even 2 s later.
    en->TsPause();
    en->unload();
    clock.advance(2000);
    EXPECT_FALSE(log.join(u'|').contains(QStringLiteral("sentenceDone")));
}

TEST_F(Speech, VoiceAndRateSlotsAreReadAtLoadAndWrittenOnChoice)
{
    // TM2 is stored as text and TM3 as a number; load must read both as numbers.
    s.TM2 = QStringLiteral("1");
    s.TM3 = 4;
    en->load();
    EXPECT_EQ(en->selectedVoice(), 1);
    EXPECT_EQ(en->rate(), 4);
    en->chooseRate(15);
    // chooseRate stores the rate the voice accepted, so a request of 15 ends up as 10.
    EXPECT_EQ(s.TM3.toNumber(), 10); // what the voice reports
    en->chooseVoice(0);
    EXPECT_EQ(s.TM2.toNumber(), 0);
}

TEST_F(Speech, ChineseCountFromTheListAndOutOfRange)
{
    s.TM13 = 7;
    zh->load();
    // A stored count of 7 has no list entry: nothing is selected and the slot keeps 7.
    EXPECT_EQ(zh->selectedCount(), -1);
    EXPECT_EQ(s.TM13.toNumber(), 7);
    zh->chooseCount(2);
    // Choosing list index 2 stores the count 3, one more than the index.
    EXPECT_EQ(s.TM13.toNumber(), 3);
}

TEST_F(Speech, ChineseRequestDuringAReadingStartsTheCountAgain)
{
    s.ModeIndex = 12;
    s.TM13 = 2;
    zh->Command1_Click();
    clock.advance(1200);
    zh->Command1_Click(); // text queued behind the one in progress
    // A second request during a reading resets ChineseReadCount to 0, and only one continuation
    // follows in the next 10 s.
    EXPECT_EQ(zh->ChineseReadCount, 0);
    clock.advance(10000);
    EXPECT_EQ(log.filter(QStringLiteral("continue")).size(), 1);
}

TEST_F(Speech, SettingsWindowsDriveTheSpeech)
{
    Form16 w(*zh, QString(), {});
    w.refresh();
    // refresh fills the voice list with the fake's two voices.
    EXPECT_EQ(w.VoiceCB()->count(), 2);
    w.RateSldr()->triggerAction(QSlider::SliderSingleStepAdd);
    // One slider step up writes 1 to TM12.
    EXPECT_EQ(s.TM12.toNumber(), 1);
    QTest::mouseClick(w.Check1(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Only a click by the user writes TM23; the processEvents call lets the click's signals run
    // before the check.
    EXPECT_EQ(s.TM23.toNumber(), 1);
    w.Check1()->setChecked(false); // not a mouse release: the slot keeps its value
    EXPECT_EQ(s.TM23.toNumber(), 1);
    // After the checkbox is cleared in code, autoShow reports false even though TM23 still holds
    // 1.
    EXPECT_FALSE(zh->autoShow());
    Form7 f7(*en, QString(), {});
    f7.refresh();
    // Form7 shows its prompt text when nothing has been entered.
    EXPECT_EQ(f7.Text1()->toPlainText(), QStringLiteral("please input words here"));
}

// A speech output that hangs (seen without a sound device) never reports its end: once
// the bound of the text has passed the text counts as spoken and the voice is stopped.
TEST_F(Speech, AVoiceThatNeverFinishesCountsAsDoneAfterTheBoundOfItsText)
{
    neverFinishes = true;
    en->Command2_Click();
    // The bound depends on the text and the rate slot, here rate 0. Just before it, nothing is
    // done and TsRead is 1; 100 ms past it, the sentence counts as done once and the voice is
    // stopped once. TsRead drops 100 ms later.
    const qint64 bound = SpeechWindow::speechBudgetMs(QStringLiteral("Good morning."), 0);
    clock.advance(bound - 100);
    EXPECT_TRUE(log.filter(QStringLiteral("sentenceDone")).isEmpty());
    EXPECT_EQ(s.TsRead.toNumber(), 1);
    clock.advance(200);
    EXPECT_EQ(log.filter(QStringLiteral("sentenceDone")).size(), 1);
    EXPECT_EQ(log.filter(QStringLiteral("en stop")).size(), 1);
    clock.advance(100);
    EXPECT_EQ(s.TsRead.toNumber(), 0);
}

TEST_F(Speech, ChineseReadAloudGoesOnWhenItsVoiceNeverFinishes)
{
    neverFinishes = true;
    s.ModeIndex = 2;
    s.TM13 = 2;
    zh->Command1_Click();
    clock.advance(60000);
    // With count 2 and a voice that hangs, both readings are still said and one continuation
    // follows within 60 s.
    EXPECT_EQ(log.filter(QStringLiteral("zh say")).size(), 2);
    EXPECT_EQ(log.filter(QStringLiteral("continue 2")).size(), 1);
}

// The bound grows with a slow rate: a slow reading that ends is not cut off.
TEST_F(Speech, ASlowReadingIsNotCutOff)
{
    // At rate -10 the bound must exceed the voice's 6000 ms. The reading ends without a stop, and
    // the sentence completes at 6100, 100 ms after the voice's end.
    s.TM3 = -10;
    en->load();
    voices[QStringLiteral("en")]->msPerText = 6000;
    en->Command2_Click();
    clock.advance(7000);
    EXPECT_TRUE(log.filter(QStringLiteral("en stop")).isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("sentenceDone@6100")));
}

// The engine takes seconds to come up: the window's voice slot is applied when it is up,
// the settings list fills then with the stored voice selected, and a text said before
// waits for the engine instead of being cut off.
TEST_F(Speech, TheVoiceSlotAndTheFirstTextWaitForTheEngine)
{
    // startsLate keeps the voice's engine down until engineUp, and TM11 holds the stored Chinese
    // voice index.
    startsLate = true;
    s.TM11 = 1;
    Form16 w(*zh, QString(), {});
    w.show();
    w.refresh();
    // Before the engine is up, the list is empty and no voice is selected.
    EXPECT_EQ(w.VoiceCB()->count(), 0);
    EXPECT_EQ(zh->selectedVoice(), -1);
    s.ModeIndex = 3; // nothing follows the reading
    zh->Command1_Click();
    clock.advance(4000);
    voices[QStringLiteral("zh")]->engineUp();
    // Once the engine is up at 4000, the stored index 1 is applied and the open window fills with
    // it selected.
    EXPECT_EQ(zh->selectedVoice(), 1);
    EXPECT_EQ(s.TM11.toNumber(), 1);
    EXPECT_EQ(w.VoiceCB()->count(), 2);
    EXPECT_EQ(w.VoiceCB()->currentIndex(), 1);
    clock.advance(4000);
    // The text asked for at 0 is said only when the engine comes up, and ends 700 ms later at 4700
    // without a stop.
    EXPECT_TRUE(log.contains(QStringLiteral("zh done@4700")));
    EXPECT_TRUE(log.filter(QStringLiteral("zh stop")).isEmpty());
}

TEST_F(Speech, PrepareStartsTheEngineWithoutLoadingTheWindow)
{
    s.TM2 = 1;
    // prepare makes the voice and calls its prepare once, but applies no voice slot and starts no
    // Timer2; load later reuses the same voice and applies TM2.
    en->prepare();
    ASSERT_TRUE(voices.contains(QStringLiteral("en")));
    FakeVoice *v = voices[QStringLiteral("en")];
    EXPECT_EQ(v->prepared, 1);
    EXPECT_FALSE(en->isLoaded());
    EXPECT_EQ(v->voiceIndex(), -1);
    EXPECT_FALSE(en->Timer2.isEnabled());
    en->load();
    EXPECT_EQ(voices.size(), 1); // the same voice
    EXPECT_EQ(v->voiceIndex(), 1);
}

TEST_F(Speech, HelpLinksOpenTheHelp)
{
    int opened = 0;
    // Each window gets a counting help callback.
    Form16 cn(*zh, QString(), [&] { ++opened; });
    Form7 english(*en, QString(), [&] { ++opened; });
    for (QWidget *w : {static_cast<QWidget *>(&cn), static_cast<QWidget *>(&english)}) {
        for (QPushButton *b : w->findChildren<QPushButton *>()) {
            if (b->text().startsWith(QStringLiteral("下载")))
                b->click();
        }
    }
    // Clicking every button with that caption in both windows must call a help callback twice in
    // all.
    EXPECT_EQ(opened, 2);
}

// Only the window's language, in an order of its own: the best voice first (the one a
// fresh settings file names), plain voices before their variants, each by name.
TEST(OfferedVoices, OnlyTheWindowsLanguageInAStableOrder)
{
    using E = QtVoice::VoiceEntry;
    // Some entries carry the C locale, as voices without a known locale do; for those, the names
    // alone tell the languages apart.
    const QLocale c = QLocale::c();
    const QList<E> all{{QStringLiteral("Korean"), QLocale(QStringLiteral("ko_KR"))},
                       {QStringLiteral("English (Great Britain)"), QLocale(QStringLiteral("en_GB"))},
                       {QStringLiteral("English (America)+Annie"), QLocale(QStringLiteral("en_US"))},
                       {QStringLiteral("Chinese (Mandarin, latin as English)"), c},
                       {QStringLiteral("English (America)"), QLocale(QStringLiteral("en_US"))},
                       {QStringLiteral("Bishnupriya Manipuri"), c},
                       {QStringLiteral("Chinese (Mandarin, latin as Pinyin)"), c},
                       {QStringLiteral("Chinese (Cantonese)"), QLocale(QStringLiteral("yue_HK"))},
                       {QStringLiteral("Chinese (Mandarin, latin as Pinyin)+Adam"), c},
                       {QStringLiteral("English (Caribbean)"), QLocale(QStringLiteral("en_US"))}};
    auto names = [](const QList<E> &list, bool chinese) {
        QStringList out;
        // offeredVoices returns indices into the list it was given; they are mapped back to names
        // here.
        for (int i : QtVoice::offeredVoices(list, chinese))
            out << list[i].name;
        return out;
    };
    EXPECT_EQ(names(all, false), (QStringList{QStringLiteral("English (America)"), QStringLiteral("English (Caribbean)"),
                                              QStringLiteral("English (Great Britain)"),
                                              QStringLiteral("English (America)+Annie")}));
    EXPECT_EQ(names(all, true), (QStringList{QStringLiteral("Chinese (Mandarin, latin as Pinyin)"),
                                             QStringLiteral("Chinese (Mandarin, latin as English)"),
                                             QStringLiteral("Chinese (Cantonese)"),
                                             QStringLiteral("Chinese (Mandarin, latin as Pinyin)+Adam")}));
    const QList<E> reversed(all.rbegin(), all.rend());
    // Reversed input must give the same order, so the order depends on the entries, not on their
    // positions.
    EXPECT_EQ(names(reversed, true), names(all, true));
    EXPECT_EQ(names(reversed, false), names(all, false));
    EXPECT_FALSE(QtVoice::localeOffered(QLocale(QStringLiteral("ko_KR")), true));
    EXPECT_TRUE(QtVoice::localeOffered(QLocale(QStringLiteral("yue_HK")), true));
    EXPECT_FALSE(QtVoice::localeOffered(QLocale(QStringLiteral("yue_HK")), false));
    // The C locale passes localeOffered for English, yet no C-locale entry is in the English list,
    // so offeredVoices filters further than localeOffered.
    EXPECT_TRUE(QtVoice::localeOffered(c, false));
}
