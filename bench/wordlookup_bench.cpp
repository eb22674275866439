// The word lookup on the installed table (generated/data/SETTING/lib.dll): the headword index
// against the whole-text case-insensitive first-occurrence search of "$" + word + "[", in the
// same run on the same words: the dictionary forms of the sample lessons' words, sorted into
// hits, inflected words (no entry of their own, a base form found by the card's candidate
// order) and misses (lesson words that miss, and lesson words with "qx" appended). An
// inflected lookup is the word, then its candidates until one hits.
//
// Per benchmark (argument 0 hits, 1 inflected, 2 misses, 3 all of them): items are lookups;
// the counters give the median and 90th percentile of one lookup in microseconds (each word
// timed alone), and on the index benchmarks the speed-up over the scan (ratio of the
// medians). BM_IndexEntry is a hit with the entry's texts taken out; BM_IndexMemory gives
// what the index adds to the heap, BM_BuildIndex the time to build it at start-up.
#include "dictionary/inflection.h"
#include "dictionary/wordtable.h"
#include "lesson/lessonfile.h"
#include "lesson/sentencerecord.h"
#include "lesson/wordtoken.h"
#include "platform/ansitext.h"
#include "platform/programfolder.h"
#include "platform/richtextstore.h"
#include "state/form1state.h"

#include <QDirIterator>
#include <QSet>
#include <QString>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <vector>

namespace {

const QString kRoot = QStringLiteral(TALVENOR_SOURCE_DIR "/generated/data");

struct Fixture
{
    Form1State state;
    ProgramFolder folder{kRoot};
    WordTable table{state, folder};
    QString text;
    QStringList hits, inflected, misses;

    Fixture()
    {
        table.load();
        text = table.text();
        QStringList words;
        QSet<QString> seen;
        QDirIterator it(QStringLiteral(TALVENOR_SOURCE_DIR "/data/Book"), {QStringLiteral("*.dat")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const ReadResult read = RichText::load(it.next());
            if (!read)
                continue;
            for (const QString &record : LessonFile::split(read.text))
                for (const QString &piece : lesson::pieces(SentenceRecord(record).english()))
                    if (const auto token = WordToken::fromPiece(piece)) {
                        const QString w = token->form().trimmed().isEmpty() ? token->word().trimmed() : token->form().trimmed();
                        if (!w.isEmpty() && !seen.contains(w)) {
                            seen.insert(w);
                            words.append(w);
                        }
                    }
        }
        for (const QString &w : words) {
            if (table.find(w))
                hits.append(w);
            else if (inflection::findWinWord(table, w).found)
                inflected.append(w);
            else
                misses.append(w);
            // Inflected forms the lessons may lack: the word with a suffix that has a base.
            for (const char16_t *suffix : {u"s", u"ed", u"ing"}) {
                const QString form = w + QString::fromUtf16(suffix);
                if (inflected.size() < 400 && !table.find(form) && inflection::findWinWord(table, form).found)
                    inflected.append(form);
            }
        }
        for (qsizetype i = 0; misses.size() < 300 && i < words.size(); ++i)
            misses.append(words[i] + QStringLiteral("qx"));
        if (hits.size() > 400)
            hits = hits.mid(0, 400);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// One lookup the card makes: where the word's entry is, then for a miss where the first
// inflection candidate's entry is. Both sides find positions, as the search does.
bool indexLookup(const WordTable &table, const QString &word)
{
    if (table.locate(word) >= 0)
        return true;
    for (const QString &c : inflection::candidates(word, inflection::Order::Card))
        if (table.locate(c) >= 0)
            return true;
    return false;
}

bool scanLookup(const QString &text, const QString &word)
{
    if (WordTable::scanPosition(text, word) >= 0)
        return true;
    for (const QString &c : inflection::candidates(word, inflection::Order::Card))
        if (WordTable::scanPosition(text, c) >= 0)
            return true;
    return false;
}

template <typename F>
std::vector<double> perWordMicros(const QStringList &words, F lookup, int repeats)
{
    std::vector<double> out;
    out.reserve(size_t(words.size()));
    for (const QString &w : words) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i)
            benchmark::DoNotOptimize(lookup(w));
        const auto end = std::chrono::steady_clock::now();
        out.push_back(std::chrono::duration<double, std::micro>(end - start).count() / repeats);
    }
    std::sort(out.begin(), out.end());
    return out;
}

double quantile(const std::vector<double> &sorted, double q)
{
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
}

const QStringList &category(int which)
{
    Fixture &f = fixture();
    static const QStringList all = f.hits + f.inflected + f.misses;
    return which == 0 ? f.hits : which == 1 ? f.inflected : which == 2 ? f.misses : all;
}

const char *categoryName(int which)
{
    return which == 0 ? "hit" : which == 1 ? "inflected" : which == 2 ? "miss" : "all";
}

double scanMedian(int which)
{
    static double medians[4] = {-1, -1, -1, -1};
    if (medians[which] < 0) {
        const Fixture &f = fixture();
        medians[which] = quantile(perWordMicros(category(which), [&](const QString &w) { return scanLookup(f.text, w); }, 1), 0.5);
    }
    return medians[which];
}

void BM_Scan(benchmark::State &state)
{
    const int which = int(state.range(0));
    const Fixture &f = fixture();
    const QStringList &words = category(which);
    if (words.isEmpty() || f.text.isEmpty()) {
        state.SkipWithError("no installed word table (run scripts/setup)");
        return;
    }
    for (auto _ : state)
        for (const QString &w : words)
            benchmark::DoNotOptimize(scanLookup(f.text, w));
    state.SetItemsProcessed(state.iterations() * words.size());
    const auto each = perWordMicros(words, [&](const QString &w) { return scanLookup(f.text, w); }, 1);
    state.counters["median_us"] = quantile(each, 0.5);
    state.counters["p90_us"] = quantile(each, 0.9);
    state.counters["words"] = double(words.size());
    state.SetLabel(categoryName(which));
}

void BM_Index(benchmark::State &state)
{
    const int which = int(state.range(0));
    const Fixture &f = fixture();
    const QStringList &words = category(which);
    if (words.isEmpty() || f.text.isEmpty()) {
        state.SkipWithError("no installed word table (run scripts/setup)");
        return;
    }
    for (auto _ : state)
        for (const QString &w : words)
            benchmark::DoNotOptimize(indexLookup(f.table, w));
    state.SetItemsProcessed(state.iterations() * words.size());
    const auto each = perWordMicros(words, [&](const QString &w) { return indexLookup(f.table, w); }, 200);
    const double median = quantile(each, 0.5);
    state.counters["median_us"] = median;
    state.counters["p90_us"] = quantile(each, 0.9);
    state.counters["words"] = double(words.size());
    state.counters["speedup"] = median > 0 ? scanMedian(which) / median : 0;
    state.SetLabel(categoryName(which));
}

// A hit with its entry's fields taken out (what the card shows).
void BM_IndexEntry(benchmark::State &state)
{
    const Fixture &f = fixture();
    if (f.hits.isEmpty()) {
        state.SkipWithError("no installed word table (run scripts/setup)");
        return;
    }
    for (auto _ : state)
        for (const QString &w : f.hits)
            benchmark::DoNotOptimize(f.table.find(w));
    state.SetItemsProcessed(state.iterations() * f.hits.size());
    const auto each = perWordMicros(f.hits, [&](const QString &w) { return f.table.find(w).has_value(); }, 200);
    state.counters["median_us"] = quantile(each, 0.5);
    state.counters["p90_us"] = quantile(each, 0.9);
}

// The heap the index adds over the text (measured around building it), and its own estimate.
void BM_IndexMemory(benchmark::State &state)
{
    const Fixture &f = fixture();
    double added = 0;
    double estimate = 0;
    qsizetype words = 0;
    for (auto _ : state) {
        Form1State s;
        s.WordData = f.text; // shared: the text itself costs nothing here
        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        WordTable table(s, f.folder);
        const size_t after = mallinfo2().uordblks;
        added = double(after) - double(before);
        estimate = double(table.indexBytes());
        words = table.indexedWords();
        benchmark::DoNotOptimize(table.find(u"the"));
    }
    state.counters["heap_MiB"] = added / (1024.0 * 1024.0);
    state.counters["estimate_MiB"] = estimate / (1024.0 * 1024.0);
    state.counters["headwords"] = double(words);
    state.counters["text_MiB"] = double(f.text.size()) * 2 / (1024.0 * 1024.0);
}

// Building the index when the table is read at start-up.
void BM_BuildIndex(benchmark::State &state)
{
    const Fixture &f = fixture();
    for (auto _ : state) {
        Form1State s;
        s.WordData = f.text;
        WordTable table(s, f.folder);
        benchmark::DoNotOptimize(table.indexedWords());
    }
}

} // namespace

BENCHMARK(BM_Scan)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Index)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexEntry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);
