/*
 * Stateless functions over strings, so they can be called in any order. Book lists, study lists
 * and results files share the "^"-walk of caretEntries; sentence records are read by their
 * "#"-separated fields, with field 0 split into pieces for words and captions; the other functions
 * turn study counts into figures, text into masks and label sizes into positions.
 */
#include "lesson/lessonlogic.h"

#include "core/records.h"
#include "core/values.h"
#include "lesson/wordtoken.h"

#include <array>

namespace lesson {

namespace {

constexpr QChar caret = u'^';
constexpr QChar hash = u'#';

// The "^"-walk shared by book lists, study lists and results files: the first character
// counts as the opening "^"; each entry runs to the next "^". Stops at the last "^".
QStringList caretEntries(QStringView text)
{
    QStringList entries;
    if (text.isEmpty())
        return entries;
    qsizetype p = 0;
    // Trace for "^a^^b^x": the entries are "a", "" and "b"; the trailing "x" finds no closing "^"
    // and is dropped.
    while (p < text.size() - 1) {
        const qsizetype q = text.indexOf(caret, p + 1);
        if (q < 0)
            break;
        entries.append(text.sliced(p + 1, q - p - 1).toString());
        p = q;
    }
    return entries;
}

QString cutBeforeDollar(QStringView piece)
{
    const qsizetype dollar = piece.indexOf(u'$');
    return (dollar < 0 ? piece : piece.first(dollar)).toString();
}

// Fields 0 to 4 of a record, cut by its first five "#"; missing ones are empty.
std::array<QString, 5> firstFields(QStringView record)
{
    std::array<QString, 5> fields;
    for (int k = 0; k < 5; ++k)
        fields[k] = records::separatedField(record, hash, k);
    return fields;
}

QString mergedTail(const std::array<QString, 5> &a, const std::array<QString, 5> &b)
{
    // Field 1 of both records joined by a space, field 2 of the first, field 3 of the second and
    // field 4 of both run together; the thirteen "#" after them leave every later field empty.
    return QStringLiteral("#") + a[1] + u' ' + b[1] + u'#' + a[2] + u'#' + b[3] + u'#' + a[4]
           + b[4] + QString(13, hash);
}

QString mapChars(QString text, QStringView from, QStringView to)
{
    // `from` and `to` must be the same length; the text is walked once, so a character already
    // replaced is never mapped again.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype k = from.indexOf(text[i]);
        if (k >= 0)
            text[i] = to[k];
    }
    return text;
}

} // namespace

QString normaliseLessonText(QString text)
{
    // Each step works on the result of the one before: "^ $ ^" becomes "^＄ ^", because the fourth
    // step takes the "$" before the fifth can match it.
    text.replace(QString::fromUtf16(u"^\uFF1F^"), QString::fromUtf16(u"^?^"));
    text.replace(QString::fromUtf16(u"^\u3002^"), QString::fromUtf16(u"^.^"));
    text.replace(QChar(0xFFE5), QChar(0xFF04));
    text.replace(QString::fromUtf16(u"^ $"), QString::fromUtf16(u"^\uFF04"));
    text.replace(QString::fromUtf16(u"$ ^"), QString::fromUtf16(u"^\uFF04"));
    text.replace(QString::fromUtf16(u"^   ^"), QString::fromUtf16(u"^, ^"));
    return text;
}

std::optional<QStringList> bookListTitles(QStringView text)
{
    if (text.size() < 2 || !text.endsWith(caret))
        return std::nullopt;
    return caretEntries(text);
}

QString studyListFromBookList(QStringView bookListText)
{
    QString list = QStringLiteral("*");
    // "^A^B^" gives "*A##########*B##########*"; no end check is made, so "^A^B" keeps only "A".
    for (const QString &title : caretEntries(bookListText))
        list += title + QStringLiteral("##########*");
    return list;
}

QStringList resultsEntries(QStringView text)
{
    return caretEntries(text);
}

QString englishLine(QStringView record)
{
    QString line;
    for (const QString &piece : pieces(record))
        line += cutBeforeDollar(piece);
    return line;
}

QStringList fullTextCaptions(QStringView record)
{
    QStringList captions;
    for (const QString &piece : pieces(record))
        captions.append(piece.contains(u'$') ? cutBeforeDollar(piece) : piece);
    // The end caption always begins with "#", even for a record with none, which is the test
    // fullTextSpan uses to find end labels.
    const qsizetype first = record.indexOf(hash);
    captions.append(first < 0 ? QStringLiteral("#") : record.sliced(first).toString());
    return captions;
}

StudyFigures studyFigures(const QStringList &records, int count)
{
    StudyFigures figures;
    // count keeps the asked-for number even when fewer records exist, and shareText divides by it:
    // count 10 with 4 records, 2 of them studied, gives 20.
    figures.count = qMax(0, count);
    const int n = qMin<qsizetype>(figures.count, records.size());
    for (int i = 0; i < n; ++i) {
        const double studyCount =
            values::numberFromText(records::separatedField(records[i], hash, 13));
        if (studyCount >= 1) {
            ++figures.studied;
            figures.sum += studyCount;
        }
    }
    return figures;
}

QString averageText(const StudyFigures &figures)
{
    if (figures.studied == 0 || figures.sum == 0)
        return QStringLiteral("0");
    QString text = values::numberText(figures.sum / figures.studied);
    // Digits past the first decimal are cut, not rounded: "2.666" becomes "2.6", and "3.0" becomes
    // "3".
    const qsizetype dot = text.indexOf(u'.');
    if (dot >= 0)
        text.truncate(dot + 2);
    text.remove(QStringLiteral(".0"));
    return text;
}

QString shareText(const StudyFigures &figures)
{
    if (figures.count <= 0)
        return QStringLiteral("0");
    return values::numberText(100.0 * figures.studied / figures.count);
}

QString chineseMask(QStringView chinese)
{
    static constexpr QStringView kept = u"\u3002\uFF0C\uFF01\uFF1F"; // 。，！？
    QString mask;
    mask.reserve(chinese.size());
    for (qsizetype i = 0; i < chinese.size(); ++i) {
        const QChar c = chinese[i];
        if (c.isHighSurrogate() && i + 1 < chinese.size() && chinese[i + 1].isLowSurrogate())
            ++i;
        mask += kept.contains(c) ? c : QChar(0x25A0);
    }
    return mask;
}

int wrapLineCount(double width, double W, double r)
{
    if (!(width > W))
        return 1;
    return int(1 + values::intDiv(width + 45 * r, W));
}

bool mayWrap(QStringView text)
{
    if (text.isEmpty())
        return false;
    const QChar last = text.back().toLower();
    return last >= u'a' && last <= u'z';
}

QList<Box> flowLabels(const Box &templateBox, const QList<Box> &sizes, const QStringList &texts,
                      double limit, double gap)
{
    QList<Box> boxes;
    boxes.reserve(sizes.size());
    for (qsizetype k = 0; k < sizes.size(); ++k) {
        // The template box only gives the starting place and is not returned. Template left 0
        // width 100, widths 50 and 80, limit 200: the first label spans 100..150; the second spans
        // 150..230, crosses 200 and, if its text ends in a letter, moves under the first at left
        // 100.
        const Box &previous = k == 0 ? templateBox : boxes[k - 1];
        Box box = sizes[k];
        box.top = previous.top;
        box.left = previous.right();
        // A label past the end of texts counts as empty text and never wraps.
        if (box.right() > limit && mayWrap(k < texts.size() ? texts[k] : QString())) {
            box.top = previous.bottom() + gap;
            box.left = k == 0 ? box.left : boxes[0].left;
        }
        boxes.append(box);
    }
    return boxes;
}

QList<SentenceToken> sentenceTokens(QStringView record)
{
    QList<SentenceToken> tokens;
    for (const QString &piece : pieces(record)) {
        SentenceToken token;
        token.piece = piece;
        token.display = cutBeforeDollar(piece);
        token.isNew = piece.contains(u'$') && piece.contains(WordToken::NewWordMark);
        if (!token.display.isEmpty()) {
            const QChar first = token.display.front().toLower();
            token.isWord = first >= u'a' && first <= u'z';
        }
        tokens.append(token);
    }
    return tokens;
}

QString nextMergedRecord(QStringView current, QStringView next)
{
    const auto c = firstFields(current);
    const auto n = firstFields(next);
    // When the first field 0 ends with "^" and the second starts with "^", this and
    // lastMergedRecord build the same text, one dropping the next record's leading "^" and the
    // other chopping the previous record's closing "^": "^a^" with "^b^" gives "^a^b^", and "^a$^"
    // with "^b^" gives "^a$^ ^b^".
    QString english = c[0];
    if (english.endsWith(u"$^"))
        english += QStringLiteral(" ^");
    english += QStringView(n[0]).mid(1);
    return english + mergedTail(c, n);
}

QString lastMergedRecord(QStringView previous, QStringView current)
{
    const auto p = firstFields(previous);
    const auto c = firstFields(current);
    QString english = p[0];
    english.chop(1);
    if (english.endsWith(u'$'))
        english += QStringLiteral("^ ");
    english += c[0];
    return english + mergedTail(p, c);
}

FullTextSpan fullTextSpan(const QStringList &captions, int f)
{
    FullTextSpan span;
    int ends = 0;
    // Captions beginning with "#" are sentence ends. With "a", "b", "#1", "c", "#2": f = 1 gives
    // first 1, last 2, SenWordBase 0; f = 2 gives SenWordBase 3, first 3, last 4. An f of 0 or
    // less never matches.
    for (int i = 1; i <= int(captions.size()); ++i) {
        if (!captions[i - 1].startsWith(hash))
            continue;
        if (++ends != f)
            continue;
        span.found = true;
        span.last = i - 1;
        span.first = 1;
        for (int j = i - 1; j >= 1; --j) {
            if (captions[j - 1].startsWith(hash)) {
                span.SenWordBase = j;
                span.first = j;
                break;
            }
        }
        break;
    }
    return span;
}

NoteOrigin notebookOrigin(QStringView record)
{
    NoteOrigin origin;
    // Only the record's first "~" is used; the book runs from the last "#" before it, the lesson
    // to the first "#" after it, so "x#Book~3#" gives "Book" and "3". A "~" at position 0, or none
    // at all, leaves found false.
    const qsizetype p = record.indexOf(u'~');
    if (p <= 0)
        return origin;
    const qsizetype q = record.first(p).lastIndexOf(hash);
    const qsizetype r = record.indexOf(hash, p + 1);
    if (q < 0 || r < 0)
        return origin;
    origin.found = true;
    origin.book = record.sliced(q + 1, p - q - 1).toString();
    origin.lesson = record.sliced(p + 1, r - p - 1).toString();
    return origin;
}

QString fieldSafeText(QString text)
{
    return mapChars(std::move(text), u"#*^$@", u"\uFF03\uFF0A\uFF3E\uFF04\uFF20");
}

QString nameSafeText(QString text)
{
    return mapChars(fieldSafeText(std::move(text)), u"/\\", u"\uFF0F\uFF3C");
}

} // namespace lesson
