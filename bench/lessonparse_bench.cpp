/*
 * Benchmarks lesson parsing on a text of 200 records. The text is built with `WordToken` and
 * `SentenceRecord` and joined by `LessonFile::join`. One benchmark times `LessonFile::parse` plus
 * lengthening every record and finding the longest sentence. The other times parsing plus reading
 * each record's times, study count and the token form of each of its pieces.
 */
#include "lesson/lessonfile.h"
#include "lesson/sentencerecord.h"
#include "lesson/wordtoken.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// A lesson of 200 sentences of 8 to 15 words, shaped as the sample courses are.
QString makeLessonText()
{
    static const char16_t *const words[] = {u"the", u"learner", u"listens", u"to", u"every",
                                            u"sentence", u"again", u"and", u"writes", u"it"};
    QStringList records;
    for (int i = 0; i < 200; ++i) {
        QString english = QStringLiteral("^");
        // Records have 8 to 15 words, one more for each step of i up to 7, then the pattern
        // repeats.
        const int count = 8 + i % 8;
        for (int w = 0; w < count; ++w) {
            const QString word = QString::fromUtf16(words[(i + w) % 10]);
            // The third argument is true for words at w = 3 and w = 10, so the longer sentences
            // carry two flagged words.
            english += WordToken(word, word, w % 7 == 3).text() + u"^ ^"_qs;
        }
        english.chop(2);
        english += u".^"_qs;
        SentenceRecord record = SentenceRecord::newRecord(english, u"学习者一遍又一遍地听每个句子。");
        record.setField(SentenceRecord::StartTime, QString::number(i * 3.25));
        record.setField(SentenceRecord::EndTime, QString::number(i * 3.25 + 3));
        // The study count cycles through 0 to 4.
        record.setField(SentenceRecord::StudyCount, QString::number(i % 5));
        records.append(record.text());
    }
    return LessonFile::join(records);
}

void BM_ParseLesson(benchmark::State &state)
{
    const QString text = makeLessonText();
    for (auto _ : state) {
        LessonFile lesson = LessonFile::parse(text);
        // Records are replaced in place, which is why `lesson` is not const here.
        for (QString &record : lesson.records())
            record = lesson::lengthenedRecord(record);
        benchmark::DoNotOptimize(lesson::GetLonggestSen(lesson.records()));
    }
    // Bytes are the text's length times 2, the size of a `QChar`, for each iteration.
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}
BENCHMARK(BM_ParseLesson);

// Parsing plus what opening a lesson reads of every record: times, study count and the
// dictionary form of every piece.
void BM_ParseLessonAndReadFields(benchmark::State &state)
{
    const QString text = makeLessonText();
    for (auto _ : state) {
        const LessonFile lesson = LessonFile::parse(text);
        qsizetype sum = 0;
        for (const QString &recordText : lesson.records()) {
            const SentenceRecord record(recordText);
            sum += record.startTime().size() + record.endTime().size() + record.studyCount().size();
            const qsizetype pieceCount = lesson::pieces(recordText).size();
            // Pieces are numbered from 1 through `pieceCount` inclusive.
            for (qsizetype k = 1; k <= pieceCount; ++k)
                sum += lesson::GetWordToken(recordText, k).TokenForm.size();
        }
        // The sum of the read sizes keeps every field read from being optimised away.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ParseLessonAndReadFields);

} // namespace
