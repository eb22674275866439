/*
 * Keeps a study list as one string and reads or rewrites single entries in place. entrySpan finds
 * an entry by its title, and contains, entry, field and setField all build on that span;
 * appendEntry, removeReviewMarks and titles work on the whole text. No parsed copy is kept, so
 * each call searches m_text afresh and sees every earlier change.
 */
#include "lesson/studylistfile.h"

namespace {

constexpr QChar entrySeparator = u'*';
constexpr QChar fieldSeparator = u'#';

} // namespace

QString StudyListFile::newEntry(QStringView title)
{
    // With EntrySeparatorCount 10, newEntry("Intro") gives "Intro##########": the title, then ten
    // empty fields numbered 1 to 10.
    return title.toString() + QString(EntrySeparatorCount, fieldSeparator);
}

records::FieldSpan StudyListFile::entrySpan(QStringView title) const
{
    // An empty title finds nothing rather than searching for a bare "#".
    if (title.isEmpty())
        return {};
    const QString key = title.toString() + fieldSeparator;
    // The first entry may also stand at the very start of a text that lost its "*".
    qsizetype start = m_text.startsWith(key) ? 0 : -1;
    if (start < 0) {
        const qsizetype boundary = m_text.indexOf(entrySeparator + key);
        if (boundary < 0)
            return {};
        // The +1 skips the "*" so the span starts at the title; for "*A##*B##*" and title "B" the
        // boundary is 4 and start is 5.
        start = boundary + 1;
    }
    // Continuing that example, the next "*" is at 8, so the span is (5, 3), "B##"; a last entry
    // without a closing "*" runs to the end of the text.
    qsizetype end = m_text.indexOf(entrySeparator, start);
    if (end < 0)
        end = m_text.size();
    return {true, start, end - start};
}

QString StudyListFile::entry(QStringView title, bool *found) const
{
    const records::FieldSpan span = entrySpan(title);
    if (found)
        *found = span.found;
    return span.found ? m_text.mid(span.start, span.length) : QString();
}

QString StudyListFile::field(QStringView title, int k, bool *found) const
{
    bool entryFound = false;
    const QString text = entry(title, &entryFound);
    if (!entryFound) {
        if (found)
            *found = false;
        return {};
    }
    return records::separatedField(text, fieldSeparator, k, found);
}

bool StudyListFile::setField(QStringView title, int k, QStringView value)
{
    if (k < 1 || k > LastField)
        return false;
    const records::FieldSpan span = entrySpan(title);
    if (!span.found)
        return false;
    QString text = m_text.mid(span.start, span.length);
    // For an entry "A###" the count is 3 and missing is 7, so seven "#" are appended and fields 1
    // to 10 all exist before field k is replaced.
    const qsizetype missing = EntrySeparatorCount - records::separatorCount(text, fieldSeparator);
    if (missing > 0)
        text.append(QString(missing, fieldSeparator));
    text = records::replaceSeparatedField(text, fieldSeparator, k, value);
    // Only the span is replaced, and the new text may be longer, so the rest of the list is
    // untouched.
    m_text.replace(span.start, span.length, text);
    return true;
}

void StudyListFile::appendEntry(QStringView title)
{
    if (contains(title))
        return;
    // On an empty text this adds the leading "*", so appendEntry("A") gives "*A##########*".
    if (!m_text.endsWith(entrySeparator))
        m_text.append(entrySeparator);
    m_text.append(newEntry(title));
    m_text.append(entrySeparator);
}

bool StudyListFile::hasReviewMark(QStringView title) const
{
    return entry(title).contains(u'$');
}

void StudyListFile::removeReviewMarks()
{
    m_text.remove(u'$');
}

QStringList StudyListFile::titles() const
{
    QStringList result;
    // Splitting on "*" gives empty pieces at both ends; those and any piece without "#" are
    // skipped, and the title is the text before the first "#".
    const QStringList entries = m_text.split(entrySeparator);
    for (const QString &entry : entries) {
        if (entry.contains(fieldSeparator))
            result.append(entry.first(entry.indexOf(fieldSeparator)));
    }
    return result;
}
