/*
 * Finds a lesson with a recording that tests can play. It searches the source tree's installation
 * data first and then the lesson fixture. Within each, it walks the book folders in name order and
 * tries lessons 1 to 3 of each. It returns the first lesson whose mp3 and .dat both exist and
 * whose text loads and yields at least one timed sentence.
 */
#pragma once

#include "lesson/lessonfile.h"
#include "lesson/sentencerecord.h"
#include "platform/richtextstore.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <optional>

// A lesson with its recording from the installation data (or the lesson fixture): the
// file and the timed sentences (start, end in seconds).
struct SampleLesson
{
    QString soundFile;
    QList<std::pair<double, double>> sentences;

    static std::optional<SampleLesson> find()
    {
        const QString src = QStringLiteral(TALVENOR_SOURCE_DIR);
        for (const QString &root : {src + QStringLiteral("/data"), src + QStringLiteral("/tests/lesson/fixture")}) {
            const QDir books(root + QStringLiteral("/Book"));
            for (const QString &book : books.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
                for (int n = 1; n <= 3; ++n) {
                    const QString sound = QStringLiteral("%1/Sound/%2/%3.mp3").arg(root, book).arg(n);
                    const QString lesson = QStringLiteral("%1/Book/%2/%3.dat").arg(root, book).arg(n);
                    // A sound file under 1000 bytes is passed over, as is a sound file whose
                    // lesson text is missing.
                    if (!QFileInfo(sound).isFile() || QFileInfo(sound).size() < 1000 || !QFileInfo(lesson).isFile())
                        continue;
                    const ReadResult text = RichText::load(lesson);
                    if (!text)
                        continue;
                    SampleLesson s;
                    s.soundFile = sound;
                    const LessonFile file = LessonFile::parse(text.text);
                    for (const QString &r : file.records()) {
                        const SentenceRecord rec(r);
                        bool a = false, b = false;
                        // Both times must parse as numbers and the end must come after the start;
                        // a record timed 2.5 to 2.5 is dropped.
                        const double start = rec.startTime().toDouble(&a), end = rec.endTime().toDouble(&b);
                        if (a && b && end > start)
                            s.sentences.append({start, end});
                    }
                    // A lesson with no usable sentence falls through to the next lesson number or
                    // book.
                    if (!s.sentences.isEmpty())
                        return s;
                }
            }
        }
        // Neither root held a qualifying lesson.
        return std::nullopt;
    }
};
