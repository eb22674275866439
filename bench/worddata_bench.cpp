// The installed word table (generated/data/SETTING/lib.dll): reading it whole at start-up,
// and the lookup's case-insensitive first-occurrence search of "$" + word + "[" over it,
// for a word near the start (frequent words come first), one in the middle, the last
// entry, and a word that is missing (a full scan). The table size is in every name.
#include "platform/ansitext.h"

#include <QFile>
#include <QString>
#include <QStringMatcher>
#include <benchmark/benchmark.h>

#include <string>

namespace {

const QString &tablePath()
{
    static const QString path = QStringLiteral(TALVENOR_SOURCE_DIR "/generated/data/SETTING/lib.dll");
    return path;
}

const QString &table()
{
    static const QString text = AnsiText::load(tablePath()).text;
    return text;
}

// Headword of the entry whose opening "$" is at `at`.
QString headwordAt(const QString &text, qsizetype at)
{
    return text.mid(at + 1, text.indexOf(u'[', at) - at - 1);
}

void loadTable(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AnsiText::load(tablePath()));
    state.SetBytesProcessed(state.iterations() * QFile(tablePath()).size());
}

void findWord(benchmark::State &state, const QString &word)
{
    const QString &text = table();
    const QString key = u'$' + word + u'[';
    qsizetype at = -1;
    for (auto _ : state) {
        at = text.indexOf(key, 0, Qt::CaseInsensitive);
        benchmark::DoNotOptimize(at);
    }
    state.counters["position"] = static_cast<double>(at);
}

void findWordWithMatcher(benchmark::State &state, const QString &word)
{
    const QString &text = table();
    const QStringMatcher matcher(u'$' + word + u'[', Qt::CaseInsensitive);
    qsizetype at = -1;
    for (auto _ : state) {
        at = matcher.indexIn(text);
        benchmark::DoNotOptimize(at);
    }
    state.counters["position"] = static_cast<double>(at);
}

void noTable(benchmark::State &state)
{
    state.SkipWithError("no generated word data: run scripts/setup");
    for (auto _ : state) {
    }
}

// Registered at start-up so that the names can carry the table's size.
[[maybe_unused]] const bool registered = [] {
    const QString &text = table();
    if (text.size() < 2) {
        benchmark::RegisterBenchmark("WordTable/missing", noTable);
        return false;
    }
    const qsizetype entries = text.count(u'$') - 1;
    const std::string size = "/entries:" + std::to_string(entries)
        + "/bytes:" + std::to_string(QFile(tablePath()).size());
    benchmark::RegisterBenchmark(("WordTable/Load" + size).c_str(), loadTable)
        ->Unit(benchmark::kMillisecond);

    const qsizetype last = text.lastIndexOf(u'$', text.size() - 2);
    const qsizetype middle = text.lastIndexOf(u'$', text.size() / 2);
    const std::pair<const char *, QString> words[] = {
        {"first", headwordAt(text, 0).toUpper()},
        {"middle", headwordAt(text, middle)},
        {"last", headwordAt(text, last)},
        {"missing", QStringLiteral("talvenorx")},
    };
    for (const auto &[where, word] : words) {
        benchmark::RegisterBenchmark(("WordTable/Find/" + std::string(where) + size).c_str(),
                                     findWord, word)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("WordTable/FindMatcher/" + std::string(where) + size).c_str(),
                                     findWordWithMatcher, word)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
