/*
 * Benchmarks the full-text page on a synthetic lesson of 200 sentences: building the per-word
 * model and laying it out, laying out again with the labels already built while alternating two
 * styles, and painting a 730×500 viewport while scrolling. Every width and height given to the
 * layout is multiplied by 15, and the results are divided by 15 to report pixels. `main` picks the
 * offscreen platform before the `QGuiApplication` exists, because font metrics and painting need
 * that application.
 */
#include "modes/fulltext/fulltextlayout.h"
#include "modes/fulltext/textpagewidgets.h"

#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// A lesson of 200 sentences of 8 to 15 words with their Chinese lines.
QStringList makeLesson()
{
    static const char *const words[] = {"the", "learner", "listens", "to", "every",
                                        "sentence", "again", "and", "writes", "it"};
    QStringList records;
    for (int i = 0; i < 200; ++i) {
        QString english = QStringLiteral("^");
        // Sentences run from 8 to 15 words. For example, i = 13 gives 13 words.
        const int count = 8 + i % 8;
        for (int w = 0; w < count; ++w) {
            // Adding i to the word index moves the starting word along by one for each sentence,
            // so neighbouring sentences differ.
            const QString word = QString::fromLatin1(words[(i + w) % 10]);
            // Words at w = 3 and w = 10 take the other suffix. Sentences of 8 to 10 words get one
            // such word, and sentences of 11 to 15 words get two.
            english += word + u'$' + word + (w % 7 == 3 ? QStringLiteral("$◆$$$$^ ^") : QStringLiteral("$$$$$^ ^"));
        }
        // This drops the separator after the last word, so the full stop comes straight after that
        // word.
        english.chop(2);
        english += QStringLiteral(".^");
        // Times step by 3.25 and each sentence lasts 3. For example, i = 2 gives 6.5 to 9.5. Every
        // ninth record (i = 0, 9, …, 198, which is 23 records) gets the extra "@#" tail.
        records.append(english + QStringLiteral("#学习者一遍又一遍地听每个句子，然后把它写下来。#%1#%2#############")
                                     .arg(i * 3.25)
                                     .arg(i * 3.25 + 3) +
                       (i % 9 == 0 ? QStringLiteral("@#") : QString()));
    }
    return records;
}

fulltext::Measure fontMeasure(const QFont &word, const QFont &chinese)
{
    fulltext::Measure m;
    const QFontMetricsF wm(word), cm(chinese);
    // The bool argument is ignored, and every advance is scaled by 15 like the rest of the layout.
    m.wordWidth = [wm](const QString &c, bool) { return wm.horizontalAdvance(c) * 15; };
    m.chineseWidth = [cm](const QString &c) { return cm.horizontalAdvance(c) * 15; };
    // The recall and speaker widths use the same Chinese metrics.
    m.recallChineseWidth = m.chineseWidth;
    m.speakerWidth = m.chineseWidth;
    m.wordHeight = wm.height() * 15;
    m.chineseHeight = m.recallChineseHeight = cm.height() * 15;
    m.recallEnglishHeight = m.wordHeight;
    return m;
}

fulltext::LayoutInput pageInput()
{
    fulltext::LayoutInput in;
    // This is a 760 px viewport and 730 px of recall content, both in the ×15 layout units.
    in.viewportWidth = 760 * 15;
    in.recallContentWidth = 730 * 15;
    return in;
}

size_t modelBytes(const fulltext::FullTextModel &m)
{
    // Estimates heap use from capacities, not sizes. Element storage is counted once, and each
    // listed string adds 2 bytes per UTF-16 unit. Other allocations inside elements are not
    // counted.
    size_t bytes = sizeof(m) + size_t(m.AllWordTextLabel.capacity()) * sizeof(fulltext::WordLabel) +
                   size_t(m.AllWordLine.capacity()) * sizeof(fulltext::Segment) +
                   size_t(m.sentences.capacity()) * sizeof(fulltext::SentenceItems);
    for (const auto &w : m.AllWordTextLabel)
        bytes += size_t(w.caption.capacity()) * 2;
    for (const auto &s : m.sentences)
        bytes += size_t(s.chineseCaption.capacity() + s.englishCaption.capacity() + s.voiceToolTip.capacity()) * 2;
    return bytes;
}

// Building the per-word data of the lesson and laying out both pages.
void BM_LayoutFullText200(benchmark::State &state)
{
    const QStringList records = makeLesson();
    QFont word(QStringLiteral("Liberation Serif"));
    word.setPointSizeF(14.25);
    QFont chinese(QStringLiteral("Noto Sans CJK SC"));
    chinese.setPointSizeF(10.5);
    const fulltext::Measure measure = fontMeasure(word, chinese);
    fulltext::FullTextModel model;
    for (auto _ : state) {
        // The same model is rebuilt on each iteration, so reusing its storage is part of what is
        // timed.
        fulltext::buildModel(model, records, {}, measure);
        fulltext::layoutFullText(model, fulltext::TextStyle::EnglishChinese, pageInput(), measure, records);
        // The writes to the model count as used (DoNotOptimize on a double lvalue is miscompiled by
        // this GCC and corrupts the value).
        benchmark::ClobberMemory();
    }
    // These counters read the model as the last iteration left it.
    state.counters["labels"] = double(model.AllWordCount);
    state.counters["model_bytes"] = double(modelBytes(model));
    state.counters["content_px"] = model.contentHeight / 15;
}

// A relayout only (window resize, style switch): the labels exist already.
void BM_RelayoutFullText200(benchmark::State &state)
{
    const QStringList records = makeLesson();
    // Default fonts are enough here: this benchmark times relayout only, so the font choice
    // matters less.
    const fulltext::Measure measure = fontMeasure(QFont(), QFont());
    fulltext::FullTextModel model;
    // The model is built once, outside the loop, so the loop times layout alone.
    fulltext::buildModel(model, records, {}, measure);
    bool chinese = true;
    for (auto _ : state) {
        // Switching style on every pass means no layout repeats the one before it.
        fulltext::layoutFullText(model, chinese ? fulltext::TextStyle::EnglishChinese : fulltext::TextStyle::EnglishOnly,
                                 pageInput(), measure, records);
        chinese = !chinese;
        // The writes to the model count as used (DoNotOptimize on a double lvalue is miscompiled by
        // this GCC and corrupts the value).
        benchmark::ClobberMemory();
    }
}

// Painting one viewport of the scrolled text, as a scroll step repaints it.
void BM_PaintViewport200(benchmark::State &state)
{
    const QStringList records = makeLesson();
    fulltext::TextLook look;
    const fulltext::Measure measure = fontMeasure(look.word, look.chinese);
    fulltext::FullTextModel model;
    fulltext::buildModel(model, records, {}, measure);
    fulltext::layoutFullText(model, fulltext::TextStyle::EnglishChinese, pageInput(), measure, records);
    // The image matches the painted clip, 730 by 500 pixels.
    QImage image(730, 500, QImage::Format_ARGB32_Premultiplied);
    int top = 0;
    const int height = int(model.contentHeight / 15);
    for (auto _ : state) {
        QPainter p(&image);
        // After this translation, content row `top` lands on image row 0. The clip rectangle stays
        // in content coordinates.
        p.translate(0, -top);
        fulltext::paintFullText(p, QRect(0, top, 730, 500), model, look);
        // The viewport moves down 33 px at each step and wraps before the last 500 px. For
        // example, 2000 px of content wraps at 1500. `qMax` keeps the divisor at least 1, so
        // content shorter than 500 px keeps `top` at 0.
        top = (top + 33) % qMax(1, height - 500);
    }
}

} // namespace

BENCHMARK(BM_LayoutFullText200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelayoutFullText200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintViewport200)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // This must be set before `QGuiApplication` is constructed, or it has no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
