/*
 * Cuts a lesson, held as records between '*' marks, down to its key records and maps them back to
 * their places in the whole lesson. build keeps the whole lesson, plus the zero-based indexes of
 * the records ending in "@#"; sourceOf and copyBack use that map to write an edit back into the
 * whole lesson. copyText joins caption sets into clipboard text.
 */
#include "modes/fulltext/keysentences.h"

namespace fulltext {

QStringList KeySentenceView::lessonRecords(const QString &text)
{
    QStringList records;
    // Each closing '*' also opens the next record, so "*a*b*" gives "a" and "b"; text before the
    // first '*' and after the last is dropped.
    qsizetype open = text.indexOf(u'*');
    while (open >= 0) {
        const qsizetype close = text.indexOf(u'*', open + 1);
        if (close < 0)
            break;
        records.append(text.mid(open + 1, close - open - 1));
        open = close;
    }
    return records;
}

QString KeySentenceView::lessonText(const QStringList &records)
{
    QString text = QStringLiteral("*");
    for (const QString &r : records)
        text += r + u'*';
    return text;
}

std::optional<KeySentenceView> KeySentenceView::build(const QStringList &wholeLesson)
{
    // The check accepts '@' anywhere, but key records must end in "@#", so the view can exist with
    // no shown records.
    bool anyMark = false;
    for (const QString &r : wholeLesson)
        anyMark = anyMark || r.contains(u'@');
    if (!anyMark)
        return std::nullopt;
    KeySentenceView view;
    view.m_whole = wholeLesson;
    for (int i = 0; i < wholeLesson.size(); ++i)
        if (isKeyRecord(wholeLesson[i]))
            view.m_source.append(i);
    return view;
}

QString KeySentenceView::PointSenText() const { return lessonText(shownRecords()); }

QStringList KeySentenceView::shownRecords() const
{
    QStringList shown;
    for (int i : m_source)
        shown.append(m_whole[i]);
    return shown;
}

int KeySentenceView::sourceOf(int f) const
{
    // m_source holds zero-based indexes: with m_source [2, 5], sourceOf(2) is 6.
    return f >= 1 && f <= m_source.size() ? m_source[f - 1] + 1 : 0;
}

bool KeySentenceView::copyBack(int f, const QString &record)
{
    const int entry = sourceOf(f);
    if (entry == 0)
        return false;
    m_whole[entry - 1] = record;
    return true;
}

QString copyText(const QList<CopySentence> &sentences, bool numbersShown, bool chineseShown)
{
    static const QString crlf = QStringLiteral("\r\n");
    QString text;
    // Every sentence ends with an empty CRLF line, and its number, when shown, goes before the
    // English text on the same line.
    for (const CopySentence &s : sentences) {
        if (numbersShown)
            text += s.number;
        text += s.english + crlf;
        if (chineseShown)
            text += s.chinese + crlf;
        text += crlf;
    }
    return text;
}

} // namespace fulltext
