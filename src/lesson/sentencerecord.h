#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One sentence of a lesson: fields separated by "#", field 0 before the first "#",
// field k between the k-th and the (k+1)-th. The standard record has 16 "#" (fields 0 to
// 16, the last one empty); a key sentence ends with "@#" after that.
class SentenceRecord
{
public:
    enum Field : int {
        English = 0,          // the piece list of word tokens (see wordtoken.h)
        Chinese = 1,
        StartTime = 2,        // seconds, "." decimal
        EndTime = 3,
        Annotation = 4,
        Passed = 5,           // "1" when the dictation was passed
        Speaker = 11,
        OrderingAccuracy = 12, // percent, empty until ordered
        StudyCount = 13,      // empty means never
        LastStandardField = 16,
    };

    static constexpr int StandardSeparatorCount = 16;
    // Every reader of the study count needs the 14th "#".
    static constexpr int MinimumSeparatorCount = 14;

    SentenceRecord() = default;
    explicit SentenceRecord(QString text) : m_text(std::move(text)) {}

    // English tokens + "#" + Chinese + "#0#0#############": standard length, untimed.
    static SentenceRecord newRecord(QStringView englishTokens, QStringView chinese);

    const QString &text() const { return m_text; }
    bool operator==(const SentenceRecord &other) const = default;

    // Field k; empty with *found false when the record has fewer than k "#".
    QString field(int k, bool *found = nullptr) const;
    // Rewrites field k in place; false (record unchanged) when the field is missing.
    bool setField(int k, QStringView value);

    QString english() const { return field(English); }
    QString chinese() const { return field(Chinese); }
    QString startTime() const { return field(StartTime); }
    QString endTime() const { return field(EndTime); }
    QString annotation() const { return field(Annotation); }
    QString speaker() const { return field(Speaker); }
    QString orderingAccuracy() const { return field(OrderingAccuracy); }
    QString studyCount() const { return field(StudyCount); }
    bool isPassed() const { return field(Passed) == u"1"; }

    // Fields 4 and 5 rewritten together, as the annotation and dictation writers do.
    bool setAnnotationAndPassed(QStringView annotation, QStringView passed);

    // Start and end both "0": the record contains "#0#0#".
    bool isUntimed() const;

    // The key mark: the record ends with "@#".
    bool hasKeyMark() const;
    // The full-text page shows a record as key when it holds "@" anywhere.
    bool containsKeyMarkChar() const;
    // Appends "@#" unless the record already ends with it.
    void setKeyMark();
    // Deletes every "@#".
    void clearKeyMark();

    // A record without a run of seven "#" is of a shorter layout and gets 13 "#" appended.
    bool needsLengthening() const;
    void lengthen();

    qsizetype separatorCount() const;

private:
    QString m_text;
};

namespace lesson {

// The record lengthened when it needs it (see SentenceRecord::lengthen).
QString lengthenedRecord(QStringView record);

// Outputs of GetLonggestSen: the 1-based slot of the record whose field 0 holds the most
// "^" (at least 2; the first of equal counts), and that count. Both 0 when none wins.
struct LongestSentence
{
    int LongestSenIndex = 0;
    int LongestSenCaretCount = 0;
};

// records[0] is slot 1. Every slot loaded is passed, not only the open lesson's.
LongestSentence GetLonggestSen(const QStringList &records);

} // namespace lesson
