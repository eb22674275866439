// The program as main() builds it on the real Qt players: restarted at a later sentence of
// the sentence page, the first thing heard is that sentence's start; A-B repeat set with
// the sentence page's button plays the part, and the next sentence ends it.
#include "app/form1.h"
#include "app/form1wiring.h"
#include "audio/deferredplayer.h"
#include "audio/soundsystem.h"
#include "lesson/lessonpages.h"
#include "lesson/lessonsession.h"
#include "lesson/sentencepage.h"
#include "lesson/sentencerecord.h"
#include "platform/qtmediaplayer.h"
#include "programrig.h"
#include "realsound.h"
#include "testenv.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The sample course's first recording, or why the test cannot run here.
std::optional<QString> playableSample(const testenv::TempProgramFolder &folder, std::string &why)
{
    const QString sound = folder.file(QStringLiteral("Sound/日常英语口语入门/1.mp3"));
    if (!QFileInfo::exists(sound)) {
        why = "no sample recording";
        return std::nullopt;
    }
    QtMediaPlayer probe;
    probe.setMuted(true);
    probe.open(sound);
    probe.play();
    if (!realsound::waitFor([&] { return probe.position() > 0; }, 8000, 5)) {
        why = "this machine cannot play mp3 headless";
        return std::nullopt;
    }
    return sound;
}

// Qt's own position while the player plays audibly, else nothing.
std::optional<qint64> heardPosition(QtMediaPlayer &qt)
{
    if (qt.seekQueued() || qt.qtPlayer()->playbackState() != QMediaPlayer::PlayingState)
        return std::nullopt;
    return qt.qtPlayer()->position();
}

} // namespace

TEST(RealStart, ARestartAtALaterSentenceIsHeardFromThatSentence)
{
    testenv::TempProgramFolder folder;
    ASSERT_TRUE(testenv::fillFromInstallData(folder));
    ASSERT_TRUE(testenv::setStartMode(folder, 2));
    ASSERT_TRUE(testenv::setSettingsField(folder, 2, QStringLiteral("5"))); // the sentence to start at
    std::string why;
    if (!playableSample(folder, why))
        GTEST_SKIP() << why;

    Form1Devices devices = Form1Devices::program();
    devices.sound = realsound::mutedQtDevices();
    devices.sound.makePlayersLater = true; // as the program does
    auto form = testenv::startProgram(folder, std::move(devices));
    const Form1State &s = form->state();
    ASSERT_EQ(s.f.toInt(), 5);
    const double start = s.S1.toNumber();
    EXPECT_GT(start, 1.0); // sentence 5 lies well into the recording
    auto *later = qobject_cast<DeferredPlayer *>(form->sound()->sentencePlayer());
    ASSERT_NE(later, nullptr);
    EXPECT_FALSE(later->made()); // nothing of the media framework before the window shows
    form->show();
    ASSERT_TRUE(realsound::waitFor([&] { return later->made(); }, 8000, 5)) << "the players are never made";
    auto *qt = qobject_cast<QtMediaPlayer *>(later->device());
    ASSERT_NE(qt, nullptr);
    std::optional<qint64> heard;
    realsound::waitFor([&] { return (heard = heardPosition(*qt)).has_value(); }, 8000, 1);
    ASSERT_TRUE(heard) << "the start sentence is never heard";
    EXPECT_NEAR(double(*heard), start * 1000, 50.0);
}

// A-B with the mouse on the sentence page while the sentence plays: A, then B; the third
// press plays the part three times (the read count) from A to just past B, and the next
// sentence ends A-B repeat.
TEST(RealStart, ABSetWithTheButtonPlaysThePartThreeTimesAndTheNextSentenceEndsIt)
{
    testenv::TempProgramFolder folder;
    ASSERT_TRUE(testenv::fillFromInstallData(folder));
    ASSERT_TRUE(testenv::setStartMode(folder, 2));
    std::string why;
    if (!playableSample(folder, why))
        GTEST_SKIP() << why;
    Form1Devices devices = Form1Devices::program();
    devices.sound = realsound::mutedQtDevices();
    auto form = testenv::startProgram(folder, std::move(devices));
    form->show();
    Form1State &s = form->state();
    SoundSystem &sound = *form->sound();
    s.PlayMode = 0;         // the page stays on its sentence
    s.SenReadCount = 3;     // each series: three reads
    sound.pauseClicked(2, 0); // "无间隔"
    SentencePage &page = *form->lessonPages()->SenModePicture();
    QPushButton *ab = page.ABReadCommand();
    auto *qt = qobject_cast<QtMediaPlayer *>(sound.sentencePlayer());
    ASSERT_NE(qt, nullptr);
    const double start = s.S1.toNumber(), end = s.S2.toNumber();
    ASSERT_GT(end - start, 1.2) << "the sample's first sentence is too short for A-B";

    page.SenPlayCommand()->click();
    const auto reaches = [&](double seconds) {
        return realsound::waitFor([&] { return heardPosition(*qt).value_or(0) > seconds * 1000; }, 8000, 1);
    };
    ASSERT_TRUE(reaches(start + 0.3)) << "the sentence is never heard";
    ASSERT_TRUE(ab->isEnabled());
    QTest::mousePress(ab, Qt::LeftButton);
    const double a = s.S1.toNumber();
    EXPECT_EQ(ab->text(), QStringLiteral("结束点"));
    ASSERT_TRUE(reaches(a + 0.6));
    QTest::mousePress(ab, Qt::LeftButton);
    const double b = s.S2.toNumber();
    EXPECT_EQ(ab->text(), QStringLiteral("A-B复读"));
    ASSERT_GT(b - a, 0.5);
    QTest::mousePress(ab, Qt::LeftButton); // the part, from a count of 0
    EXPECT_EQ(s.CurrentReadCount.toNumber(), 0);

    std::vector<double> stops;
    qint64 lowest = std::numeric_limits<qint64>::max(), highest = 0;
    double counted = 0;
    ASSERT_TRUE(realsound::waitFor(
        [&] {
            if (const auto p = heardPosition(*qt); p && sound.ReadTimer.isEnabled()) {
                lowest = std::min(lowest, *p);
                highest = std::max(highest, *p);
            }
            if (s.CurrentReadCount.toNumber() != counted) {
                counted = s.CurrentReadCount.toNumber();
                stops.push_back(s.GetCurrentPosition.toNumber());
            }
            return counted >= 3;
        },
        int((b - a) * 3000) + 15000, 1))
        << "the part was not played three times";
    ASSERT_EQ(stops.size(), 3u);
    for (double stop : stops) {
        EXPECT_GT(stop, b);
        EXPECT_LT(stop, b + 0.15);
    }
    EXPECT_GE(double(lowest), a * 1000 - 50); // nothing before A is heard
    EXPECT_LT(double(highest), b * 1000 + 150);
    EXPECT_EQ(ab->text(), QStringLiteral("A-B复读"));

    page.SenNextCommand()->click();
    EXPECT_EQ(s.f.toInt(), 2);
    EXPECT_EQ(sound.controls().ABStep, 0);
    EXPECT_EQ(ab->text(), QStringLiteral("A-B"));
    EXPECT_FALSE(page.abTipBox()->isVisible());
    const SentenceRecord second(form->lessonPages()->session().BasicLabel(2));
    EXPECT_DOUBLE_EQ(s.S1.toNumber(), second.startTime().toDouble());
}
