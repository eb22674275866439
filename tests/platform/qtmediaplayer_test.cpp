#include "realsound.h"
#include "recordingports.h"
#include "samplelesson.h"

#include <gtest/gtest.h>

// The real Qt player on a sample lesson's first sentence: played from S1, stopped by the
// watcher once it has passed S2.
TEST(QtMediaPlayerReal, ReadLoopStopsASampleSentencePastItsEnd)
{
    const auto sample = SampleLesson::find();
    if (!sample)
        GTEST_SKIP() << "no sample lesson with a recording in data/ or the lesson fixture";
    {
        QtMediaPlayer probe;
        probe.setMuted(true);
        ASSERT_TRUE(probe.open(sample->soundFile));
        probe.play();
        if (!realsound::waitFor([&] { return probe.position() > 0; }, 8000, 5))
            GTEST_SKIP() << "this machine cannot play " << sample->soundFile.toStdString() << " headless";
        probe.stop();
    }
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
