// Loading a 1 MB rich-text document: the minimal form we write, and the same
// text as another writer stores it (\'hh code-page bytes).
#include "platform/richtextstore.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Lesson-like text: records of English word tokens, Chinese and times.
QString lessonText(qsizetype documentBytes)
{
    // A single record, repeated, makes up the text. It contains backslash, braces and non-ASCII
    // characters, so every escaping path of the writer and the readers is exercised.
    const QString record = QStringLiteral(
        "^It$It$$$$$^ ^is$be$◆$$$$^ ^going$go$$$$$^.^#它要去了。#12.5#15.25#"
        "注释 {a} \\b#1#####李雷######@#*\r\n");
    // This measures how many document bytes one record adds, by subtracting the size of an empty
    // document's framing.
    const qsizetype perRecord = RichText::toDocument(record).size() - RichText::toDocument(QString()).size();
    // Repeating one time more than the quotient makes the written form reach at least
    // `documentBytes`, plus the leading "*".
    return QStringLiteral("*") + record.repeated(documentBytes / perRecord + 1);
}

QByteArray foreignDocument(const QString &text)
{
    QStringEncoder gbk("GBK");
    QByteArray body;
    for (QChar c : text) {
        // Carriage returns are dropped, and each line feed becomes a paragraph mark.
        if (c == u'\r')
            continue;
        if (c == u'\n')
            body += "\\par\r\n";
        else if (c == u'\\' || c == u'{' || c == u'}')
            body += '\\' + QByteArray(1, c.toLatin1());
        else if (c.unicode() < 0x80)
            body += c.toLatin1();
        else
            for (char b : QByteArray(gbk.encode(QString(c))))
                body += "\\'" + QByteArray::number(static_cast<unsigned char>(b), 16);
    }
    // The header declares code page 936 and a single font. The body ends with a paragraph mark,
    // the closing brace and a trailing NUL byte.
    return "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}"
           "{\\colortbl ;\\red0\\green0\\blue0;}\\viewkind4\\uc1\\pard\\f0\\fs18 "
        + body + "\\par\r\n}\r\n" + QByteArray(1, '\0');
}

void BM_ParseMinimalDocument(benchmark::State &state)
{
    // 1 << 20 is 1,048,576 bytes of target document size.
    const QByteArray doc = RichText::toDocument(lessonText(1 << 20));
    for (auto _ : state)
        benchmark::DoNotOptimize(RichText::toPlainText(doc));
    state.SetBytesProcessed(state.iterations() * doc.size());
}
BENCHMARK(BM_ParseMinimalDocument)->Unit(benchmark::kMillisecond);

void BM_ParseForeignDocument(benchmark::State &state)
{
    const QByteArray doc = foreignDocument(lessonText(1 << 20));
    for (auto _ : state)
        benchmark::DoNotOptimize(RichText::toPlainText(doc));
    state.SetBytesProcessed(state.iterations() * doc.size());
}
BENCHMARK(BM_ParseForeignDocument)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.dat"));
    // If the write fails, the benchmark is skipped. The temporary folder and its file go away when
    // `dir` leaves scope.
    if (!RichText::save(path, lessonText(1 << 20))) {
        state.SkipWithError("cannot write the document");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RichText::load(path));
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

void BM_WriteDocument(benchmark::State &state)
{
    // The text is built once, outside the loop, so only writing the document is timed.
    const QString text = lessonText(1 << 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(RichText::toDocument(text));
}
BENCHMARK(BM_WriteDocument)->Unit(benchmark::kMillisecond);

} // namespace
