/*
 * Locates fields in texts split by one separator character by counting separator positions, then
 * reads or splices them. separatedFieldSpan and terminatedFieldSpan each turn a field number into
 * a FieldSpan with the help of nthSeparator. spanText and replacedSpan serve both conventions, so
 * the readers and rewriters differ only in which span function they call. A missing field gives a
 * span with found false, which yields an empty text or the input unchanged.
 */
#include "core/records.h"

namespace records {

qsizetype nthSeparator(QStringView text, QChar separator, qsizetype n)
{
    if (n < 1)
        return -1;
    qsizetype position = -1;
    // Each pass searches from just after the previous hit, so "a#b#c" with n = 2 finds positions 1
    // and then 3, and returns 3.
    for (qsizetype found = 0; found < n; ++found) {
        position = text.indexOf(separator, position + 1);
        if (position < 0)
            return -1;
    }
    return position;
}

qsizetype separatorCount(QStringView text, QChar separator)
{
    return text.count(separator);
}

namespace {

// The span from just after `openPosition` (-1 for the start of the text) to the next
// separator or the end of the text.
FieldSpan spanAfter(QStringView text, QChar separator, qsizetype openPosition)
{
    const qsizetype start = openPosition + 1;
    qsizetype end = text.indexOf(separator, start);
    if (end < 0)
        end = text.size();
    // In "a#b" with openPosition 1, start is 2, no separator follows so end is 3, and the length
    // is 1: "b".
    return {true, start, end - start};
}

QString replaceSpan(QStringView text, const FieldSpan &span, QStringView value)
{
    QString result;
    result.reserve(text.size() - span.length + value.size());
    result.append(text.first(span.start));
    result.append(value);
    result.append(text.sliced(span.start + span.length));
    return result;
}

// What both field kinds return once the span is known: the field's text, or the text with
// the field replaced; *found tells whether the field exists.
QString spanText(QStringView text, const FieldSpan &span, bool *found)
{
    if (found)
        *found = span.found;
    return span.found ? text.mid(span.start, span.length).toString() : QString();
}

QString replacedSpan(QStringView text, const FieldSpan &span, QStringView value, bool *found)
{
    if (found)
        *found = span.found;
    // A missing field leaves the text as it was, so a rewrite never adds a separator.
    return span.found ? replaceSpan(text, span, value) : text.toString();
}

} // namespace

FieldSpan separatedFieldSpan(QStringView text, QChar separator, qsizetype k)
{
    if (k < 0)
        return {};
    // Field 0 has no opening separator and starts at the beginning of the text; for "a#b#c" with k
    // = 1 the field opens at the first "#" (1) and gives "b".
    if (k == 0)
        return spanAfter(text, separator, -1);
    const qsizetype open = nthSeparator(text, separator, k);
    if (open < 0)
        return {};
    return spanAfter(text, separator, open);
}

QString separatedField(QStringView text, QChar separator, qsizetype k, bool *found)
{
    return spanText(text, separatedFieldSpan(text, separator, k), found);
}

QString replaceSeparatedField(QStringView text, QChar separator, qsizetype k,
                              QStringView value, bool *found)
{
    return replacedSpan(text, separatedFieldSpan(text, separator, k), value, found);
}

FieldSpan terminatedFieldSpan(QStringView text, QChar separator, qsizetype k)
{
    if (k < 1)
        return {};
    const qsizetype close = nthSeparator(text, separator, k);
    if (close < 0)
        return {};
    // For k >= 2 the field opens at the separator before the k-th, which a backward search from
    // close - 1 finds. In "10/20/" with k = 2, close is 5 and open is 2, giving start 3 and length
    // 2: "20".
    const qsizetype open = k == 1 ? -1 : text.lastIndexOf(separator, close - 1);
    return {true, open + 1, close - open - 1};
}

QString terminatedField(QStringView text, QChar separator, qsizetype k, bool *found)
{
    return spanText(text, terminatedFieldSpan(text, separator, k), found);
}

QString replaceTerminatedField(QStringView text, QChar separator, qsizetype k,
                               QStringView value, bool *found)
{
    return replacedSpan(text, terminatedFieldSpan(text, separator, k), value, found);
}

} // namespace records
