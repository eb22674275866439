// The real voices (Qt TextToSpeech, speech-dispatcher when installed), three measures:
// - switch click: the program's menu item "开启中文朗读" chosen half a second after the
//   window shows, while the engines are still being made: the time until the handler
//   returns (ms of wall time, per click);
// - first read-aloud: what loading the Chinese read-aloud and its first request cost the
//   window's thread on a fresh voice (ms of wall time, per call);
// - engine ready: the time from asking for the engine until its voice list is known
//   (ms of wall time), spent on the voice's own thread; the window's thread stays free.
// Offscreen unless a platform is set; run with HOME on a scratch folder (speech-dispatcher
// and GStreamer write below it). speech-dispatcher keeps its daemon between iterations.
#include "app/form1.h"
#include "app/startup.h"
#include "menus/form2.h"
#include "platform/programfolder.h"
#include "platform/qtvoice.h"
#include "speech/chinesespeech.h"
#include "state/form1state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QApplication &app()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "speech_bench";
    static char *argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    return a;
}

void runEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_ChineseSwitchClick(benchmark::State &state)
{
    app();
    QTemporaryDir home;
    qputenv("TALVENOR_HOME", home.path().toUtf8());
    const ProgramFolder folder(home.path());
    folder.ensureFilled(startup::installDataDirs());
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<Form1>(folder.root());
        form->load();
        form->show();
        runEvents(500);
        state.ResumeTiming();
        form->form2()->choose(QStringLiteral("bjk"), 2);
        state.PauseTiming();
        for (QMessageBox *box : form->findChildren<QMessageBox *>())
            box->close();
        form->form2()->choose(QStringLiteral("bjk"), 2); // off again, for the next start
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ChineseSwitchClick)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstChineseReadAloud(benchmark::State &state)
{
    app();
    for (auto _ : state) {
        Form1State s;
        s.TM13 = 1;
        ChineseSpeech::Hooks hooks;
        hooks.chineseText = [] { return QStringLiteral("早上好。"); };
        auto zh = std::make_unique<ChineseSpeech>(s, [] { return std::make_unique<QtVoice>(true); }, hooks);
        zh->load();
        zh->Command1_Click();
        state.PauseTiming();
        zh.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstChineseReadAloud)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_EngineReady(benchmark::State &state)
{
    app();
    qint64 voices = 0;
    for (auto _ : state) {
        QtVoice voice(true);
        QEventLoop wait;
        QObject::connect(&voice, &Voice::voicesReady, &wait, &QEventLoop::quit);
        QTimer::singleShot(20000, &wait, &QEventLoop::quit);
        voice.prepare();
        wait.exec();
        voices = voice.voiceNames().size();
    }
    state.counters["voices"] = double(voices);
}
BENCHMARK(BM_EngineReady)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
