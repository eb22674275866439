#include "realsound.h"
#include "recordingports.h"
#include "samplelesson.h"

#include "audio/deferredplayer.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Skips the test where this machine cannot play the sample's recording headless.
#define SKIP_UNLESS_THE_MACHINE_PLAYS(file)                                                                     \
    do {                                                                                                      \
        QtMediaPlayer probe;                                                                                  \
        probe.setMuted(true);                                                                                 \
        if (!probe.open(file))                                                                                \
            GTEST_SKIP() << "no recording " << QString(file).toStdString();                                  \
        probe.play();                                                                                         \
        if (!realsound::waitFor([&] { return probe.position() > 0; }, 8000, 5))                               \
            GTEST_SKIP() << "this machine cannot play " << QString(file).toStdString() << " headless";       \
    } while (false)

// The first position the learner hears: Qt's own position at the first moment the player
// plays audibly (no seek waiting for the media), sampled every millisecond or so.
std::optional<qint64> firstHeardPosition(QtMediaPlayer &player, int boundMs)
{
    std::optional<qint64> heard;
    realsound::waitFor(
        [&] {
            if (!player.seekQueued() && player.qtPlayer()->playbackState() == QMediaPlayer::PlayingState)
                heard = player.qtPlayer()->position();
            return heard.has_value();
        },
        boundMs, 1);
    return heard;
}

} // namespace

// The real Qt player on a sample lesson's first sentence: played from S1, stopped by the
// watcher once it has passed S2.
TEST(QtMediaPlayerReal, ReadLoopStopsASampleSentencePastItsEnd)
{
    const auto sample = SampleLesson::find();
    if (!sample)
        GTEST_SKIP() << "no sample lesson with a recording in data/ or the lesson fixture";
    SKIP_UNLESS_THE_MACHINE_PLAYS(sample->soundFile);
    Form1State s;
    PortRecorder neighbours;
    SoundSystem sys(s, realsound::mutedQtDevices(), neighbours.ports);
    ASSERT_TRUE(sys.loadVideoForm());
    realsound::readSentencesOnce(s, sample->soundFile);
    s.S1 = sample->sentences[0].first;
    s.S2 = sample->sentences[0].second;
    sys.VoiceSet();
    sys.VoiceOpen();
    sys.SenPlaySound();
    const int bound = int((s.S2.toNumber() - s.S1.toNumber()) * 1000) + 10000;
    ASSERT_TRUE(realsound::waitFor([&] { return s.CurrentReadCount.toNumber() == 1; }, bound, 5)) << "the read never ended";
    EXPECT_FALSE(sys.ReadTimer.isEnabled());
    EXPECT_GT(s.GetCurrentPosition.toNumber(), s.S2.toNumber());
    EXPECT_EQ(sys.WindowsMediaPlayer1()->state(), MediaPlayer::State::Paused);
}

// A lesson just opened, sentence 5 read at once (the recording still loading, its length
// not known yet): the first thing heard is sentence 5's start, not the lesson's lead-in;
// the same after the lesson's file is opened again (a source change), and on players made
// after the read was asked for (the program makes them once its window shows).
TEST(QtMediaPlayerReal, AReadAtOnceAfterAnOpenIsHeardFromItsStart)
{
    const auto sample = SampleLesson::find();
    if (!sample || sample->sentences.size() < 5)
        GTEST_SKIP() << "no sample lesson of five timed sentences";
    SKIP_UNLESS_THE_MACHINE_PLAYS(sample->soundFile);
    const auto [start, end] = sample->sentences[4];
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later ? "players made after the read" : "players made at once");
        Form1State s;
        PortRecorder neighbours;
        SoundDevices devices = realsound::mutedQtDevices();
        devices.makePlayersLater = later;
        SoundSystem sys(s, std::move(devices), neighbours.ports);
        ASSERT_TRUE(sys.loadVideoForm());
        realsound::readSentencesOnce(s, sample->soundFile);
        sys.VoiceSet();
        for (const char *when : {"first open", "opened again"}) {
            SCOPED_TRACE(when);
            sys.VoiceClose();
            sys.VoiceOpen();
            s.S1 = start;
            s.S2 = end;
            s.CurrentReadCount = 0;
            sys.SenPlaySound();
            sys.makePlayers();
            MediaPlayer *p = sys.WindowsMediaPlayer1();
            if (auto *d = qobject_cast<DeferredPlayer *>(p))
                p = d->device();
            auto *qt = qobject_cast<QtMediaPlayer *>(p);
            ASSERT_NE(qt, nullptr);
            const auto heard = firstHeardPosition(*qt, 8000);
            ASSERT_TRUE(heard) << "the read is never heard";
            EXPECT_NEAR(double(*heard), start * 1000, 50.0);
            const int bound = int((end - start) * 1000) + 10000;
            ASSERT_TRUE(realsound::waitFor([&] { return s.CurrentReadCount.toNumber() == 1; }, bound, 5))
                << "the read never ended";
            EXPECT_GT(s.GetCurrentPosition.toNumber(), end);
        }
    }
}
