#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The text of a lesson file: "*", then every sentence record followed by "*". Sentence i
// (from 1) is the text between the i-th and the (i+1)-th "*"; a lesson without sentences
// is "*". Text before the first or after the last "*" belongs to no sentence.
class LessonFile
{
public:
    LessonFile() = default;
    explicit LessonFile(QStringList records) : m_records(std::move(records)) {}

    static LessonFile parse(QStringView text);
    static QStringList split(QStringView text);
    static QString join(const QStringList &records);

    QString text() const { return join(m_records); }

    qsizetype sentenceCount() const { return m_records.size(); }
    // Sentence i, 1-based; empty when out of range.
    QString sentence(qsizetype i) const;
    // false when i is out of range.
    bool setSentence(qsizetype i, QString record);
    void append(QString record) { m_records.append(std::move(record)); }

    const QStringList &records() const { return m_records; }
    QStringList &records() { return m_records; }

    bool operator==(const LessonFile &other) const = default;

private:
    QStringList m_records; // sentence i at index i - 1
};
