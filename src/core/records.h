#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// Delimited records: texts whose fields are separated by one character ("#", "^", "$",
// "*", "/"). Two conventions are in use, named apart:
//
//  - separated fields (sentence records, study-list entries, word tokens, piece lists):
//    field 0 is the text before the first separator, field k (k >= 1) the text between
//    the k-th and the (k+1)-th separator; the last field runs to the end of the text.
//    Field k exists when the text holds at least k separators.
//
//  - terminated fields (the settings text, where each value is followed by "/"):
//    field 1 is the text before the first separator, field k (k >= 2) the text strictly
//    between the (k-1)-th and the k-th. Field k exists only when the k-th separator
//    exists; the text after the last separator is no field.
//
// Searches are exact (case-sensitive). A rewrite never adds or removes a separator.
namespace records {

// Where a field lies in its text (0-based index into the text) and whether it exists.
struct FieldSpan
{
    bool found = false;
    qsizetype start = 0;
    qsizetype length = 0;
};

// Position (0-based) of the n-th separator (n >= 1), or -1 when the text has fewer.
qsizetype nthSeparator(QStringView text, QChar separator, qsizetype n);

// Number of separators in the text.
qsizetype separatorCount(QStringView text, QChar separator);

// --- separated fields (field 0 before the first separator) ---

FieldSpan separatedFieldSpan(QStringView text, QChar separator, qsizetype k);

// Field k; empty with *found false when the text has fewer than k separators.
QString separatedField(QStringView text, QChar separator, qsizetype k, bool *found = nullptr);

// The text with field k replaced by value: the text up to and including its k-th
// separator, the value, and the text from its (k+1)-th separator on (or nothing when
// there is none). When field k is missing the text is returned unchanged and *found is
// false.
QString replaceSeparatedField(QStringView text, QChar separator, qsizetype k,
                              QStringView value, bool *found = nullptr);

// --- terminated fields (field 1 before the first separator) ---

FieldSpan terminatedFieldSpan(QStringView text, QChar separator, qsizetype k);

// Field k (k >= 1); empty with *found false when the text has fewer than k separators.
QString terminatedField(QStringView text, QChar separator, qsizetype k, bool *found = nullptr);

// The text with field k (k >= 1) replaced by value; unchanged with *found false when the
// field is missing.
QString replaceTerminatedField(QStringView text, QChar separator, qsizetype k,
                               QStringView value, bool *found = nullptr);

} // namespace records
