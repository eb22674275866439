// The read loop on the real Qt player over a sample lesson, two measures per read:
// - stop past S2: the read loop's 10 ms watcher finds the end of a read on the player's
//   position; how far that position lies past S2 when the stop is detected (ms of media);
// - leave S1: the time from the start of a read until the player's position has left S1,
//   that is until the sentence sounds (ms of wall time).
// The first read after an open (the media still loading) and the reads of a file that is
// open already are measured apart.
#include "realsound.h"
#include "recordingports.h"
#include "samplelesson.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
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

double worst(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

struct Measures
{
    std::vector<double> pastS2, leaveS1;
};

// One read of the sentence from S1 to S2 on the open file; false when it never sounds or
// never ends.
bool readOnce(SoundSystem &sys, Form1State &s, double start, double end, Measures &m, benchmark::State &state)
{
    s.S1 = start;
    s.S2 = end;
    s.CurrentReadCount = 0;
    QElapsedTimer t;
    t.start();
    sys.SenPlaySound();
    const qint64 from = qint64(start * 1000);
    if (!realsound::waitFor([&] { return sys.WindowsMediaPlayer1()->position() > from + 5; }, 8000, 1)) {
        state.SkipWithError("the player never left S1");
        return false;
    }
    m.leaveS1.push_back(double(t.nsecsElapsed()) / 1e6);
    const int bound = int((end - start) * 1000) + 8000;
    if (!realsound::waitFor([&] { return s.CurrentReadCount.toNumber() == 1; }, bound, 1)) {
        state.SkipWithError("a read never ended");
        return false;
    }
    m.pastS2.push_back((s.GetCurrentPosition.toNumber() - end) * 1000.0);
    return true;
}

void report(benchmark::State &state, const Measures &m)
{
    state.counters["stop_past_S2_median_ms"] = median(m.pastS2);
    state.counters["stop_past_S2_worst_ms"] = worst(m.pastS2);
    state.counters["leave_S1_median_ms"] = median(m.leaveS1);
    state.counters["leave_S1_worst_ms"] = worst(m.leaveS1);
    state.counters["reads"] = double(m.pastS2.size());
}

struct Rig
{
    Form1State s;
    PortRecorder neighbours;
    SoundSystem sys{s, realsound::mutedQtDevices(), neighbours.ports};
};

// The sound on the real player with the sample lesson's sentences read; nullptr (and the
// benchmark skipped) when the machine has no sample or no player.
std::unique_ptr<Rig> openRig(benchmark::State &state, std::optional<SampleLesson> &sample)
{
    app();
    sample = SampleLesson::find();
    if (!sample) {
        state.SkipWithError("no sample lesson with a recording");
        return nullptr;
    }
    auto rig = std::make_unique<Rig>();
    if (!rig->sys.loadVideoForm()) {
        state.SkipWithError("no player");
        return nullptr;
    }
    realsound::readSentencesOnce(rig->s, sample->soundFile);
    rig->sys.VoiceSet();
    return rig;
}

// The first read of a file just opened: every sentence of the lesson in turn, each from a
// fresh open.
void BM_FirstReadAfterOpen(benchmark::State &state)
{
    std::optional<SampleLesson> sample;
    const std::unique_ptr<Rig> owned = openRig(state, sample);
    if (!owned)
        return;
    Rig &rig = *owned;
    Measures m;
    for (auto _ : state) {
        for (const auto &[start, end] : sample->sentences) {
            rig.sys.VoiceClose();
            rig.sys.VoiceOpen();
            if (!readOnce(rig.sys, rig.s, start, end, m, state))
                return;
        }
    }
    report(state, m);
}

// The reads of a file that is open and loaded: every sentence of the lesson in turn.
void BM_ReadsOfAnOpenFile(benchmark::State &state)
{
    std::optional<SampleLesson> sample;
    const std::unique_ptr<Rig> owned = openRig(state, sample);
    if (!owned)
        return;
    Rig &rig = *owned;
    rig.sys.VoiceOpen();
    Measures warmUp, m;
    // One read first, so that the file has loaded and learnt its length.
    const auto &[start0, end0] = sample->sentences.front();
    if (!readOnce(rig.sys, rig.s, start0, end0, warmUp, state))
        return;
    for (auto _ : state) {
        for (const auto &[start, end] : sample->sentences)
            if (!readOnce(rig.sys, rig.s, start, end, m, state))
                return;
    }
    report(state, m);
}

} // namespace

BENCHMARK(BM_FirstReadAfterOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadsOfAnOpenFile)->Iterations(1)->Unit(benchmark::kMillisecond);
