/*
 * Reads and rewrites the "#"-separated fields of one sentence record, which is held as a single
 * string. The records helpers find the field positions. Each mutator edits m_text in place, and a
 * field write leaves the text unchanged when the field is missing. The trailing "@#" key mark and
 * the lengthening of short records are plain text tests, not field reads. Two free functions work
 * on raw record strings: one returns a lengthened copy, and the other scans a list of records for
 * the English field with the most "^".
 */
#include "lesson/sentencerecord.h"

#include "core/records.h"

namespace {

constexpr QChar fieldSeparator = u'#';
constexpr QStringView keyMark = u"@#";
constexpr QStringView untimedMark = u"#0#0#";
constexpr QStringView standardRun = u"#######";            // seven "#"
constexpr QStringView lengthening = u"#############";      // thirteen "#"

} // namespace

// The separators add up to the standard 16: one after the English, two inside "#0#0", then
// thirteen more. So fields 2 and 3 are "0", fields 4 to 16 are empty, and the run of thirteen
// keeps needsLengthening false.
SentenceRecord SentenceRecord::newRecord(QStringView englishTokens, QStringView chinese)
{
    QString text = englishTokens.toString();
    text += u'#';
    text += chinese;
    text += u"#0#0#############";
    return SentenceRecord(std::move(text));
}

QString SentenceRecord::field(int k, bool *found) const
{
    return records::separatedField(m_text, fieldSeparator, k, found);
}

bool SentenceRecord::setField(int k, QStringView value)
{
    bool found = false;
    QString text = records::replaceSeparatedField(m_text, fieldSeparator, k, value, &found);
    if (found)
        m_text = std::move(text);
    return found;
}

bool SentenceRecord::setAnnotationAndPassed(QStringView annotation, QStringView passed)
{
    // Both fields must exist, so that neither write lands alone.
    if (records::nthSeparator(m_text, fieldSeparator, Passed) < 0)
        return false;
    // The Annotation write runs first, and the && skips the Passed write if that first write
    // fails.
    return setField(Annotation, annotation) && setField(Passed, passed);
}

bool SentenceRecord::isUntimed() const
{
    // This is a substring search over the whole text rather than a read of fields 2 and 3, so
    // "#0#0#" in any adjacent pair of fields matches.
    return m_text.contains(untimedMark);
}

bool SentenceRecord::hasKeyMark() const
{
    return m_text.endsWith(keyMark);
}

bool SentenceRecord::containsKeyMarkChar() const
{
    return m_text.contains(u'@');
}

void SentenceRecord::setKeyMark()
{
    if (!hasKeyMark())
        m_text.append(keyMark);
}

void SentenceRecord::clearKeyMark()
{
    // Removes every occurrence, not only a trailing one; setKeyMark guards only the end, so that
    // repeated calls never stack a second mark.
    m_text.remove(keyMark.toString());
}

bool SentenceRecord::needsLengthening() const
{
    // Example: "a#b#1#2#" has no run of seven "#", so lengthen appends thirteen and the record
    // then holds 17 separators.
    return !m_text.contains(standardRun);
}

void SentenceRecord::lengthen()
{
    if (needsLengthening())
        m_text.append(lengthening);
}

qsizetype SentenceRecord::separatorCount() const
{
    return records::separatorCount(m_text, fieldSeparator);
}

namespace lesson {

QString lengthenedRecord(QStringView record)
{
    // Wrapping the raw string applies the same seven-"#" rule that SentenceRecord::lengthen uses.
    SentenceRecord result(record.toString());
    result.lengthen();
    return result.text();
}

LongestSentence GetLonggestSen(const QStringList &records)
{
    LongestSentence result;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Only the span of field 0 is viewed, so "^" in the Chinese or the annotation is never
        // counted.
        const QStringView english = QStringView(records[i]).first(
            records::separatedFieldSpan(records[i], fieldSeparator, 0).length);
        const int carets = int(english.count(u'^'));
        // The strict ">" keeps the first of equal counts. Example: caret counts 3, 5, 5 give index
        // 2 with count 5. Counts below 2 never win, so a list of such records leaves both outputs
        // at 0.
        if (carets >= 2 && carets > result.LongestSenCaretCount) {
            result.LongestSenIndex = int(i) + 1;
            result.LongestSenCaretCount = carets;
        }
    }
    return result;
}

} // namespace lesson
