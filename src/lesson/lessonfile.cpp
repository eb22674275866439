/*
 * Converts between a lesson's text and its list of sentence records: split takes each stretch
 * between consecutive "*", parse wraps that list, join writes "*" then each record followed by
 * "*", and the accessors index the list from 1. For text that starts and ends with "*",
 * join(split(text)) gives the same text back.
 */
#include "lesson/lessonfile.h"

namespace {

constexpr QChar recordSeparator = u'*';

} // namespace

QStringList LessonFile::split(QStringView text)
{
    QStringList result;
    // Text before the first "*" is skipped and a trailing stretch with no closing "*" is dropped,
    // so "x*a*b" gives only "a"; text without any "*" gives an empty list.
    qsizetype open = text.indexOf(recordSeparator);
    while (open >= 0) {
        const qsizetype close = text.indexOf(recordSeparator, open + 1);
        if (close < 0)
            break;
        result.append(text.sliced(open + 1, close - open - 1).toString());
        open = close;
    }
    return result;
}

LessonFile LessonFile::parse(QStringView text)
{
    return LessonFile(split(text));
}

QString LessonFile::join(const QStringList &records)
{
    qsizetype size = 1;
    for (const QString &record : records)
        size += record.size() + 1;
    QString text;
    text.reserve(size);
    text.append(recordSeparator);
    for (const QString &record : records) {
        text.append(record);
        text.append(recordSeparator);
    }
    return text;
}

QString LessonFile::sentence(qsizetype i) const
{
    return i >= 1 && i <= m_records.size() ? m_records[i - 1] : QString();
}

bool LessonFile::setSentence(qsizetype i, QString record)
{
    if (i < 1 || i > m_records.size())
        return false;
    m_records[i - 1] = std::move(record);
    return true;
}
