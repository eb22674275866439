#include "state/form1state.h"
#include "fakevoice.h"
#include "speech/chinesespeech.h"
#include "speech/englishspeech.h"
#include "speech/speechdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Speech : public ::testing::Test
{
protected:
    Speech()
    {
        EnglishSpeech::Hooks h;
        h.sentenceText = [] { return QStringLiteral("Good morning."); };
        h.wordText = [] { return QStringLiteral("morning"); };
        h.mainMinimized = [this] { return minimized; };
        h.sentenceDone = [this] { log << QStringLiteral("sentenceDone@%1").arg(clock.now()); };
        h.wordDone = [this] { log << QStringLiteral("wordDone@%1").arg(clock.now()); };
        en = std::make_unique<EnglishSpeech>(s, [this] { return makeVoice(QStringLiteral("en")); }, h, &clock);
        ChineseSpeech::Hooks c;
        c.chineseText = [] { return QStringLiteral("早上好。"); };
        c.continueMode = [this](int m) { log << QStringLiteral("continue %1@%2").arg(m).arg(clock.now()); };
        zh = std::make_unique<ChineseSpeech>(s, [this] { return makeVoice(QStringLiteral("zh")); }, c, &clock);
    }
    std::unique_ptr<Voice> makeVoice(const QString &name)
    {
        if (!voiceAvailable)
            return nullptr;
        return std::make_unique<FakeVoice>(&clock, &log, name);
    }
    ManualClock clock;
    QStringList log;
    Form1State s;
    bool minimized = false;
    bool voiceAvailable = true;
    std::unique_ptr<EnglishSpeech> en;
    std::unique_ptr<ChineseSpeech> zh;
};

} // namespace

TEST_F(Speech, SentenceIsSpokenAndItsEndReportedByTheWatcher)
{
    en->Command2_Click();
    clock.advance(1000);
    EXPECT_EQ(log, (QStringList{QStringLiteral("en say Good morning.@0"), QStringLiteral("en done@700"),
                                QStringLiteral("sentenceDone@800")}));
    EXPECT_FALSE(en->Timer3.isEnabled());
}

TEST_F(Speech, MinimisedWindowSpeaksNothingButTheLoopGoesOn)
{
    minimized = true;
    en->Command2_Click();
    clock.advance(150);
    EXPECT_EQ(log, QStringList{QStringLiteral("sentenceDone@100")});
}

TEST_F(Speech, SpeakingFlagFollowsTheVoice)
{
    en->Command1_Click();
    clock.advance(100);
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
    EXPECT_EQ(s.TsRead.toNumber(), 1);
    zh->Command1_Click();
    s.ModeIndex = 2;
    s.TM13 = 2;
    clock.advance(2500);
    EXPECT_TRUE(log.contains(QStringLiteral("continue 2@2300")));
}

TEST_F(Speech, UnloadEndsSpeechAndItsCompletionNeverRuns)
{
    en->Command2_Click();
    clock.advance(300);
    en->TsPause();
    en->unload();
    clock.advance(2000);
    EXPECT_FALSE(log.join(u'|').contains(QStringLiteral("sentenceDone")));
}

TEST_F(Speech, VoiceAndRateSlotsAreReadAtLoadAndWrittenOnChoice)
{
    s.TM2 = QStringLiteral("1");
    s.TM3 = 4;
    en->load();
    EXPECT_EQ(en->selectedVoice(), 1);
    EXPECT_EQ(en->rate(), 4);
    en->chooseRate(15);
    EXPECT_EQ(s.TM3.toNumber(), 10); // what the voice reports
    en->chooseVoice(0);
    EXPECT_EQ(s.TM2.toNumber(), 0);
}

TEST_F(Speech, ChineseCountFromTheListAndOutOfRange)
{
    s.TM13 = 7;
    zh->load();
    EXPECT_EQ(zh->selectedCount(), -1);
    EXPECT_EQ(s.TM13.toNumber(), 7);
    zh->chooseCount(2);
    EXPECT_EQ(s.TM13.toNumber(), 3);
}

TEST_F(Speech, ChineseRequestDuringAReadingStartsTheCountAgain)
{
    s.ModeIndex = 12;
    s.TM13 = 2;
    zh->Command1_Click();
    clock.advance(1200);
    zh->Command1_Click(); // text queued behind the one in progress
    EXPECT_EQ(zh->ChineseReadCount, 0);
    clock.advance(10000);
    EXPECT_EQ(log.filter(QStringLiteral("continue")).size(), 1);
}

TEST_F(Speech, SettingsWindowsDriveTheSpeech)
{
    Form16 w(*zh, QString(), {});
    w.refresh();
    EXPECT_EQ(w.VoiceCB()->count(), 2);
    w.RateSldr()->triggerAction(QSlider::SliderSingleStepAdd);
    EXPECT_EQ(s.TM12.toNumber(), 1);
    QTest::mouseClick(w.Check1(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.TM23.toNumber(), 1);
    w.Check1()->setChecked(false); // not a mouse release: the slot keeps its value
    EXPECT_EQ(s.TM23.toNumber(), 1);
    EXPECT_FALSE(zh->autoShow());
    Form7 f7(*en, QString(), {});
    f7.refresh();
    EXPECT_EQ(f7.Text1()->toPlainText(), QStringLiteral("please input words here"));
}
