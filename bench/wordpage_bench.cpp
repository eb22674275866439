// The word page showing a word on the installed data (generated/data): the lookup in the word
// table, the article read from its file, cut and formatted, the formatted article turned into
// the dictionary box's document, and the page's own steps (labels, mask, layout of a sentence
// row of twelve words) on plain controls. BM_ShowWord does all of it for one word, as the
// page does on every new word. Items are words shown; the words are the lesson words that
// have an article.
#include "dictionary/articles.h"
#include "dictionary/articlesdocument.h"
#include "dictionary/wordtable.h"
#include "modes/controls.h"
#include "platform/programfolder.h"
#include "recordingports.h"
#include "state/form1state.h"
#include "words/wordbrowse.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

namespace {

const QString kRoot = QStringLiteral(TALVENOR_SOURCE_DIR "/generated/data");

struct Fixture
{
    Form1State state;
    ProgramFolder folder{kRoot};
    WordTable table{state, folder};
    QStringList words;

    Fixture()
    {
        table.load();
        for (const char *w : {"book", "morning", "good", "think", "excuse", "weather", "ticket", "coffee", "doctor",
                              "station", "bank account", "look"})
            if (QFileInfo::exists(kRoot + QStringLiteral("/Dic/") + QLatin1Char(w[0]) + u'/' + QLatin1String(w) +
                                  QStringLiteral(".txt")))
                words << QString::fromLatin1(w);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_ReadArticle(benchmark::State &st)
{
    Fixture &f = fixture();
    if (f.words.isEmpty())
        return st.SkipWithError("no generated word data (run scripts/setup)");
    qsizetype i = 0;
    for (auto _ : st) {
        const articles::Found found = articles::read(f.folder, f.words[i++ % f.words.size()]);
        benchmark::DoNotOptimize(found.article.text().size());
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_ReadArticle);

void BM_ArticleDocument(benchmark::State &st)
{
    Fixture &f = fixture();
    if (f.words.isEmpty())
        return st.SkipWithError("no generated word data (run scripts/setup)");
    QList<articles::Article> formatted;
    for (const QString &w : f.words)
        formatted << articles::read(f.folder, w).article;
    QTextDocument doc;
    qsizetype i = 0;
    for (auto _ : st) {
        articles::toDocument(formatted[i++ % formatted.size()], doc, 9);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_ArticleDocument);

struct Page : PortRecorder
{
    Form1State &state;
    StoredControls controls;
    WordBrowse page{state, ports, [this]() -> Controls & { return controls; }};

    explicit Page(Form1State &s) : state(s)
    {
        state.ModeIndex = 6;
        state.SenWordCount = 12;
        controls.setRect(u"VoiceModePicture", {0, 0, 9000, 7000});
        controls.setRect(u"RecordWordLabel(0)", {300, 0, 0, 300});
        for (int k = 1; k <= 12; ++k) {
            controls.setCaption(element(u"RecordWordLabel", k), QStringLiteral("word%1 ").arg(k));
            controls.setRect(element(u"RecordWordLabel", k), {0, 0, 900, 300});
        }
    }
};

void BM_ShowWord(benchmark::State &st)
{
    Fixture &f = fixture();
    if (f.words.isEmpty())
        return st.SkipWithError("no generated word data (run scripts/setup)");
    Page p(f.state);
    QTextDocument doc;
    qsizetype i = 0;
    for (auto _ : st) {
        const QString w = f.words[i++ % f.words.size()];
        const std::optional<WordEntry> e = f.table.find(w);
        p.controls.setCaption(u"WordPictureForm.WordPronTextLabel", e ? e->phonetic : QString());
        p.controls.setCaption(u"WordPictureForm.WordChineseTextLabel", e ? e->meaning : QString());
        f.state.TokenWord = w;
        f.state.CurrentWord = w;
        p.calls.clear();
        p.page.WordView();
        articles::toDocument(articles::read(f.folder, w).article, doc, 9);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_ShowWord);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // the document measures its fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
