// The assembled program on fake devices: the speech engines start once the window shows,
// a Chinese voice that never finishes does not stall the sentence page, and "录音" is
// offered only with a microphone.
#include "app/form1.h"
#include "app/form1wiring.h"
#include "audio/soundsystem.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "programrig.h"
#include "speech/chinesespeech.h"
#include "speech/englishspeech.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SpeechFlow : public ::testing::Test
{
protected:
    SpeechFlow()
    {
        EXPECT_TRUE(testenv::fillFromInstallData(m_folder));
        EXPECT_TRUE(testenv::setStartMode(m_folder, 2));
    }

    // The program with voices named "en" and "zh"; chineseHangs: the Chinese voice never
    // reports its end.
    std::unique_ptr<Form1> start(bool chineseHangs = false)
    {
        Form1Devices d = testenv::fakeDevices(m_clock, m_log);
        d.sound.makeVoice = [this, chineseHangs](bool chinese) -> std::unique_ptr<Voice> {
            auto v = std::make_unique<FakeVoice>(&m_clock, &m_log, QString::fromLatin1(chinese ? "zh" : "en"));
            v->neverFinishes = chinese && chineseHangs;
            m_voices.push_back(v.get());
            return v;
        };
        d.captureDevicePresent = [this] { return m_microphone; };
        return testenv::startProgram(m_folder, std::move(d));
    }

    static int f(Form1 &form) { return int(form.state().f.toInt()); }

    void runUntilSentence(Form1 &form, int to, int seconds)
    {
        for (int i = 0; i < seconds * 100 && f(form) != to; ++i)
            m_clock.advance(10);
    }

    testenv::TempProgramFolder m_folder;
    ManualClock m_clock;
    QStringList m_log;
    std::vector<FakeVoice *> m_voices;
    bool m_microphone = true;
};

} // namespace

TEST_F(SpeechFlow, SpeechEnginesStartOnceTheWindowShowsWithoutLoadingTheWindows)
{
    auto form = start();
    EXPECT_TRUE(m_voices.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(m_voices.size(), 2u);
    for (FakeVoice *v : m_voices)
        EXPECT_EQ(v->prepared, 1);
    EXPECT_FALSE(form->sound()->Form7().isLoaded());
    EXPECT_FALSE(form->sound()->Form16().isLoaded());
}

// With the Chinese read-aloud on, the page reads the sentence, then its Chinese; a voice
// that hangs counts as finished after its bound and the page goes on to sentence 2.
TEST_F(SpeechFlow, AChineseVoiceThatNeverFinishesLetsThePageGoOn)
{
    ASSERT_TRUE(testenv::setSettingsField(m_folder, 124, QStringLiteral("1"))); // TM14
    auto form = start(true);
    ASSERT_EQ(f(*form), 1);
    const QString chinese = form->lessonPages()->senChineseText();
    ASSERT_FALSE(chinese.isEmpty());
    runUntilSentence(*form, 2, 120);
    EXPECT_EQ(f(*form), 2);
    EXPECT_TRUE(m_log.filter(QStringLiteral("zh say %1@").arg(chinese)).size() == 1) << m_log.join(u'\n').toStdString();
    EXPECT_EQ(m_log.filter(QStringLiteral("zh stop@")).size(), 1);
}

TEST_F(SpeechFlow, RecordIsOfferedOnlyWithAMicrophone)
{
    m_microphone = false;
    auto form = start();
    QCoreApplication::processEvents();
    QPushButton *record = form->lessonPages()->SenModePicture()->RecordCommand();
    EXPECT_FALSE(record->isEnabled());
    EXPECT_TRUE(record->toolTip().contains(QStringLiteral("麦克风")));
    // Plugged in: the next sentence offers it.
    m_microphone = true;
    form->lessonPages()->session().SenNextCommand_Click();
    EXPECT_TRUE(record->isEnabled());
    EXPECT_TRUE(record->toolTip().isEmpty());
}
