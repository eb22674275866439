#include "app/form1state.h"
#include "audio/soundsystem.h"
#include "platform/qtmediaplayer.h"
#include "samplelesson.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Runs the event loop until done() holds or the bound passes; false on timeout.
template <typename F>
bool waitFor(F done, int boundMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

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
        if (!waitFor([&] { return probe.position() > 0; }, 8000))
            GTEST_SKIP() << "this machine cannot play " << sample->soundFile.toStdString() << " headless";
        probe.stop();
    }
    Form1State s;
    SoundDevices dev;
    dev.makePlayer = [] {
        auto p = std::make_unique<QtMediaPlayer>();
        p->setMuted(true);
        return p;
    };
    SoundLinks links;
    SoundSystem sys(s, std::move(dev), std::move(links));
    ASSERT_TRUE(sys.loadVideoForm());
    s.ModeIndex = 2;
    s.SenReadCount = 1;
    s.PlayMode = 0;
    s.TM14 = QStringLiteral("0");
    s.TM15 = QStringLiteral("0");
    s.NoteReadSen = true;
    s.GetCurrentPath = sample->soundFile;
    s.S1 = sample->sentences[0].first;
    s.S2 = sample->sentences[0].second;
    sys.VoiceSet();
    sys.VoiceOpen();
    sys.SenPlaySound();
    const int bound = int((s.S2.toNumber() - s.S1.toNumber()) * 1000) + 10000;
    ASSERT_TRUE(waitFor([&] { return s.CurrentReadCount.toNumber() == 1; }, bound)) << "the read never ended";
    EXPECT_FALSE(sys.ReadTimer.isEnabled());
    EXPECT_GT(s.GetCurrentPosition.toNumber(), s.S2.toNumber());
    EXPECT_EQ(sys.WindowsMediaPlayer1()->state(), MediaPlayer::State::Paused);
}
