// How far past a sentence's end the real player is stopped by the read loop's 10 ms
// watcher, and how long a sentence change takes to sound, over a sample lesson.
#include "realsound.h"
#include "recordingports.h"
#include "samplelesson.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

QCoreApplication &app()
{
    static int argc = 1;
    static char name[] = "readstop_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_ReadStopPastS2(benchmark::State &state)
{
    app();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto sample = SampleLesson::find();
    if (!sample) {
        state.SkipWithError("no sample lesson with a recording");
        return;
    }
    Form1State s;
    PortRecorder neighbours;
    SoundSystem sys(s, realsound::mutedQtDevices(), neighbours.ports);
    if (!sys.loadVideoForm()) {
        state.SkipWithError("no player");
        return;
    }
    realsound::readSentencesOnce(s, sample->soundFile);
    sys.VoiceSet();
    sys.VoiceOpen();
    std::vector<double> overshoot, toSound;
    for (auto _ : state) {
        for (const auto &[start, end] : sample->sentences) {
            s.S1 = start;
            s.S2 = end;
            QElapsedTimer t;
            t.start();
            sys.SenPlaySound();
            // Sound: the player runs and its position has left the seek target.
            const qint64 from = qint64(start * 1000);
            if (!realsound::waitFor([&] { return sys.WindowsMediaPlayer1()->position() > from + 5; }, 5000, 1)) {
                state.SkipWithError("the player never started");
                return;
            }
            toSound.push_back(double(t.elapsed()));
            const int bound = int((end - start) * 1000) + 5000;
            if (!realsound::waitFor([&] { return s.CurrentReadCount.toNumber() == 1; }, bound, 1)) {
                state.SkipWithError("a read never ended");
                return;
            }
            overshoot.push_back((s.GetCurrentPosition.toNumber() - end) * 1000.0);
        }
    }
    state.counters["past_S2_median_ms"] = median(overshoot);
    state.counters["past_S2_worst_ms"] = overshoot.empty() ? 0 : *std::max_element(overshoot.begin(), overshoot.end());
    state.counters["to_sound_median_ms"] = median(toSound);
    state.counters["to_sound_worst_ms"] = toSound.empty() ? 0 : *std::max_element(toSound.begin(), toSound.end());
    state.counters["sentences"] = double(overshoot.size());
}

} // namespace

BENCHMARK(BM_ReadStopPastS2)->Iterations(1)->Unit(benchmark::kMillisecond);
