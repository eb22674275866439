// The time from a right click on a full-text word until the word card is shown with the
// word's entry: the whole program on the installed data (fake players, offscreen), the
// click alternating between two words so that every click fills the card anew; and the
// same for a word whose card is already filled (only placed and counted).
#include "app/form1.h"
#include "dictionary/dictionary.h"
#include "dictionary/wordpictureform.h"
#include "dictionary/wordtable.h"
#include "modes/fulltext/textpages.h"
#include "modes/fulltext/textpagewidgets.h"
#include "programrig.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QApplication &app()
{
    static int argc = 1;
    static char name[] = "wordcard_bench";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the GUI's own statics go first at exit.
    static QApplication *a = new QApplication(argc, argv);
    return *a;
}

struct Program
{
    Program()
    {
        testenv::fillWithWordTables(folder);
        testenv::setStartMode(folder, 1);
        form = testenv::startProgram(folder, testenv::fakeDevices(clock, log));
        form->show();
        exposed = QTest::qWaitForWindowExposed(form.get());
        const auto &m = form->textPages()->model();
        for (int k = 1; k <= m.AllWordCount && words.size() < 2; ++k)
            if (fulltext::beginsWithLetter(m.label(k).caption) && form->wordTable().find(m.label(k).caption)
                && (words.empty() || m.label(k).caption != m.label(words[0]).caption))
                words.push_back(k);
    }

    void rightClick(int k)
    {
        fulltext::TextPages &pages = *form->textPages();
        const QPoint at = pages.look().rect(pages.model().label(k).box).center().toPoint();
        QTest::mouseClick(pages.fullTextContent(), Qt::RightButton, {}, at);
    }

    testenv::TempProgramFolder folder;
    ManualClock clock;
    QStringList log;
    std::unique_ptr<Form1> form;
    std::vector<int> words;
    bool exposed = false;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void clickToCard(benchmark::State &state, bool sameWord)
{
    app();
    Program p;
    if (!p.exposed || p.words.size() < 2) {
        state.SkipWithError("the start lesson has no two words of the table");
        return;
    }
    std::vector<double> us;
    int i = 0;
    for (auto _ : state) {
        const int k = p.words[sameWord ? 0 : size_t(i++ % 2)];
        QElapsedTimer t;
        t.start();
        p.rightClick(k);
        // The second layout pass runs on the next turn of the delay timers.
        p.clock.advance(1);
        const qint64 ns = t.nsecsElapsed();
        if (!p.form->wordPictureForm()->isVisible()) {
            state.SkipWithError("the card did not show");
            return;
        }
        us.push_back(double(ns) / 1000.0);
        p.form->ports().dictionary->hideWordCard();
    }
    state.counters["median_us"] = median(us);
    state.counters["max_us"] = us.empty() ? 0 : *std::max_element(us.begin(), us.end());
}

void BM_ClickToCardNewWord(benchmark::State &state) { clickToCard(state, false); }
void BM_ClickToCardSameWord(benchmark::State &state) { clickToCard(state, true); }

} // namespace

BENCHMARK(BM_ClickToCardNewWord)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_ClickToCardSameWord)->Unit(benchmark::kMicrosecond)->Iterations(200);
