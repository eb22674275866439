/*
 * Reads and edits new-word marks in a lesson's sentence records. tokens is the base of every other
 * function: it scans field 0 for "^"-delimited pieces and keeps those WordToken accepts, with
 * their positions. The other functions work from those positions, handing edits to
 * lesson::markNewWord and lesson::unmarkNewWord or replacing piece text directly. Results are new
 * strings, and applySelection takes its records by value. An edit can shift later positions, so
 * the code rescans after each edit or walks tokens from the end.
 */
#include "words/newwords.h"

#include "lesson/wordtoken.h"
#include "words/wordlists.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace newwords {

namespace {

constexpr QChar pieceSeparator = u'^';
constexpr QChar fieldSeparator = u'#';

// Field 0 ends at the first "#"; a record without one is taken whole.
QStringView englishField(QStringView record)
{
    const qsizetype hash = record.indexOf(fieldSeparator);
    return hash < 0 ? record : record.left(hash);
}

QString plainToken(const QString &text, const QString &form)
{
    return WordToken(text, form).text();
}

} // namespace

// The closing "^" of one piece is the opening of the next. Example: "^a^ ^b^" gives pieces "a", "
// " and "b", numbered 1, 2 and 3. The number counts pieces WordToken rejects too, so numbers match
// places in the field.
QList<TokenAt> tokens(QStringView record)
{
    QList<TokenAt> result;
    const QStringView field = englishField(record);
    qsizetype open = field.indexOf(pieceSeparator);
    int piece = 0;
    while (open >= 0) {
        const qsizetype close = field.indexOf(pieceSeparator, open + 1);
        // Text after the last "^" is not a piece and is dropped.
        if (close < 0)
            break;
        ++piece;
        if (const auto t = WordToken::fromPiece(field.sliced(open + 1, close - open - 1))) {
            TokenAt at;
            at.open = open;
            at.piece = piece;
            at.text = t->word();
            at.form = t->form();
            at.marked = t->isMarked();
            result.append(at);
        }
        open = close;
    }
    return result;
}

bool isLetterWord(QStringView text)
{
    // Empty text is no letter word, so an empty token never takes a mark.
    if (text.isEmpty())
        return false;
    const QChar c = text.front().toLower();
    return c >= u'a' && c <= u'z';
}

std::optional<QString> setMark(const QString &record, qsizetype TokenStart, bool mark)
{
    for (const TokenAt &t : tokens(record)) {
        // TokenStart is one past the opening "^": a "^" at index 4 matches TokenStart 5.
        if (t.open != TokenStart - 1)
            continue;
        // Only one token opens at a position, so a refusal ends the search. A token already in the
        // wanted state also yields nullopt.
        if (!isLetterWord(t.text) || t.form.isEmpty() || t.marked == mark)
            return std::nullopt;
        bool changed = false;
        const QString result = mark ? lesson::markNewWord(record, TokenStart, &changed)
                                    : lesson::unmarkNewWord(record, TokenStart, &changed);
        if (!changed)
            return std::nullopt;
        return result;
    }
    return std::nullopt;
}

QList<ListWord> listWords(const QStringList &records)
{
    // The form shown is that of the lesson's first token with the same text. Two marked "runs"
    // whose own forms differ therefore both show the form of the first "runs".
    QHash<QString, QString> firstForm; // token text -> form of its first token
    QList<ListWord> rows;
    QList<QList<TokenAt>> all;
    all.reserve(records.size());
    for (const QString &r : records) {
        all.append(tokens(r));
        for (const TokenAt &t : all.back())
            if (!firstForm.contains(t.text))
                firstForm.insert(t.text, t.form);
    }
    for (int i = 0; i < all.size(); ++i) {
        for (const TokenAt &t : all[i]) {
            if (t.marked)
                rows.append({i + 1, t.text, firstForm.value(t.text)});
        }
    }
    return rows;
}

WordPlace markedPlace(const QStringList &records, const QString &form)
{
    for (int i = 0; i < records.size(); ++i) {
        const QList<TokenAt> ts = tokens(records[i]);
        const bool holds = std::any_of(ts.begin(), ts.end(), [&](const TokenAt &t) { return t.marked && t.form == form; });
        if (!holds)
            continue;
        // The first token with the form is returned, which may be an unmarked one ahead of the
        // marked token in the same sentence.
        for (const TokenAt &t : ts)
            if (t.form == form)
                return {i + 1, t.text, t.piece};
    }
    return {};
}

// --- The new-word selector ---------------------------------------------------------------

namespace {

struct Group
{
    const char16_t *prefix;
    const char16_t *label;
};

// Frequency: index = level 0 (none), 1..5.
const Group levelGroups[] = {{u":F", u"[其他]"}, {u":A", u"[一星级]"}, {u":B", u"[二星级]"},
                             {u":C", u"[三星级]"}, {u":D", u"[四星级]"}, {u":E", u"[五星级]"}};
// Exam lists: index = list 0 (none), 1..7.
const Group examGroups[] = {{u":H", u"[其他]"}, {u":G", u"[初中]"}, {u":F", u"[高中]"}, {u":E", u"[四级]"},
                            {u":D", u"[六级]"}, {u":C", u"[雅思]"}, {u":B", u"[托福]"}, {u":A", u"[GRE]"}};

// The list's position in examTags plus one; a tag not in examTags gives 0, the "[其他]" group.
int examIndex(const WordLists &lists, QStringView form)
{
    const QString tag = lists.examTag(form);
    const auto &tags = WordLists::examTags();
    for (int i = 0; i < int(tags.size()); ++i)
        if (tags[i] == tag)
            return i + 1;
    return 0;
}

} // namespace

// The sort key is prefix, "\", label, then form, for example ":C\[三星级]apple". The prefixes order
// the groups: level 5 (":E") and GRE (":A") come first, and "[其他]" (":F" or ":H") comes last. The
// case-insensitive compare puts "Apple" beside "apple", and the stable sort keeps text order for
// equal keys.
QList<SelectorItem> selectorItems(const QStringList &records, const WordLists &lists, SelectorSort sort)
{
    struct Keyed
    {
        QString key;
        SelectorItem item;
    };
    QList<Keyed> keyed;
    QSet<QString> seen, marked;
    for (const QString &r : records) {
        for (const TokenAt &t : tokens(r)) {
            // A token without a form is neither listed nor counted as marked.
            if (t.form.isEmpty())
                continue;
            // Marks are collected before the duplicate check, so a form first seen unmarked and
            // marked later still ends up checked; that is why checked is set only after the sort.
            if (t.marked)
                marked.insert(t.form);
            if (seen.contains(t.form))
                continue;
            seen.insert(t.form);
            // A level outside 0..5 falls into the nearest group.
            const Group &g = sort == SelectorSort::Frequency ? levelGroups[std::clamp(lists.level(t.form), 0, 5)]
                                                             : examGroups[examIndex(lists, t.form)];
            SelectorItem item;
            item.label = QString::fromUtf16(g.label);
            item.form = t.form;
            keyed.append({QString::fromUtf16(g.prefix) + u'\\' + item.label + item.form, item});
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed &a, const Keyed &b) {
        return QString::compare(a.key, b.key, Qt::CaseInsensitive) < 0;
    });
    QList<SelectorItem> items;
    items.reserve(keyed.size());
    for (Keyed &k : keyed) {
        k.item.checked = marked.contains(k.item.form);
        items.append(k.item);
    }
    return items;
}

QStringList applySelection(QStringList records, const QList<SelectorItem> &items, bool onlyWhenUnmarked)
{
    for (const SelectorItem &item : items) {
        if (item.form.isEmpty())
            continue;
        if (item.checked) {
            bool anyMarked = false;
            // With the flag, any marked token of the form anywhere in the lesson leaves the
            // records unchanged for this item. Without it, a partly marked form gets one more
            // mark: its first unmarked token.
            if (onlyWhenUnmarked) {
                for (const QString &r : records)
                    for (const TokenAt &t : tokens(r))
                        anyMarked = anyMarked || (t.marked && t.form == item.form);
                if (anyMarked)
                    continue;
            }
            bool done = false;
            for (QString &r : records) {
                for (const TokenAt &t : tokens(r)) {
                    if (!t.marked && t.form == item.form) {
                        // t.open + 1 is the 1-based TokenStart; one mark per ticked item, then
                        // both loops stop, so the stale token list is not used after the edit.
                        r = lesson::markNewWord(r, t.open + 1);
                        done = true;
                        break;
                    }
                }
                if (done)
                    break;
            }
        } else {
            for (QString &r : records) {
                // From the end, so that the positions before each edit stay valid.
                const QList<TokenAt> ts = tokens(r);
                for (auto it = ts.rbegin(); it != ts.rend(); ++it)
                    if (it->marked && it->form == item.form)
                        r = lesson::unmarkNewWord(r, it->open + 1);
            }
        }
    }
    return records;
}

// --- Phrase splitting --------------------------------------------------------------------

PhraseParts phraseParts(QStringView text)
{
    PhraseParts result;
    QChar sep;
    // The hyphen is tested second, so it wins. Example: "well-to do" cuts at the "-" only, giving
    // "well" and "to do".
    if (text.contains(u' '))
        sep = u' ';
    if (text.contains(u'-'))
        sep = u'-';
    if (sep.isNull())
        return result;
    const qsizetype p1 = text.indexOf(sep);
    // A third part keeps the rest: "a b c d" gives "a", "b" and "c d".
    const qsizetype p2 = text.indexOf(sep, p1 + 1);
    result.separator = sep;
    result.parts.append(text.left(p1).toString());
    if (p2 < 0) {
        result.parts.append(text.mid(p1 + 1).toString());
    } else {
        result.parts.append(text.sliced(p1 + 1, p2 - p1 - 1).toString());
        result.parts.append(text.mid(p2 + 1).toString());
    }
    return result;
}

std::optional<QString> splitPhrase(const QString &record, const QString &text, const QString &form,
                                   const std::array<QString, 3> &forms)
{
    const PhraseParts cut = phraseParts(text);
    // A part without text would be a token without a dictionary form.
    if (cut.parts.isEmpty() || cut.parts.contains(QString()))
        return std::nullopt;
    QString pieces;
    for (int i = 0; i < cut.parts.size(); ++i) {
        const QString &part = cut.parts[i];
        if (i > 0)
            pieces += pieceSeparator + QString(cut.separator) + pieceSeparator;
        pieces += plainToken(part, forms[size_t(i)].isEmpty() ? part : forms[size_t(i)]);
    }
    QString result = record;
    bool split = false;
    const QList<TokenAt> ts = tokens(record);
    // From the end, so the positions of earlier tokens stay valid after each longer or shorter
    // replacement.
    for (auto it = ts.rbegin(); it != ts.rend(); ++it) {
        if (it->text != text || it->form != form)
            continue;
        // Searched in the edited string; positions before it->open are not yet touched, so the
        // match is this token's closing "^".
        const qsizetype close = result.indexOf(pieceSeparator, it->open + 1);
        result.replace(it->open + 1, close - it->open - 1, pieces);
        split = true;
    }
    if (!split)
        return std::nullopt;
    return result;
}

} // namespace newwords
