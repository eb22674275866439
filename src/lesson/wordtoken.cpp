/*
 * Reads and edits word tokens inside field 0 of a sentence record, the "^"-delimited piece list,
 * without parsing the other fields. englishField cuts off field 0, and pieceAt finds a piece from
 * the position of its opening "^". markPosition turns a 1-based TokenStart into the index where
 * the new-word mark goes. GetWordToken hands out that TokenStart, so markNewWord and unmarkNewWord
 * can later edit the same piece in the full record. Field 0 starts the record, so offsets in it
 * are also offsets in the record.
 */
#include "lesson/wordtoken.h"

#include "state/form1state.h"

#include "core/records.h"

namespace {

constexpr QChar pieceSeparator = u'^';
constexpr QChar subfieldSeparator = u'$';

// Field 0 of a record: the piece list.
QStringView englishField(QStringView record)
{
    // Without "#", the whole record is field 0.
    const qsizetype hash = record.indexOf(u'#');
    return hash < 0 ? record : record.first(hash);
}

// The piece whose opening "^" is at `open` (0-based), or a null view when no "^" closes
// it within field 0.
QStringView pieceAt(QStringView english, qsizetype open)
{
    if (open < 0 || open >= english.size() || english[open] != pieceSeparator)
        return {};
    const qsizetype close = english.indexOf(pieceSeparator, open + 1);
    if (close < 0)
        return {};
    return english.sliced(open + 1, close - open - 1);
}

// 0-based position in the record of the mark subfield of the token opened at TokenStart
// (1-based), or -1 when there is no word token there.
qsizetype markPosition(QStringView record, qsizetype TokenStart)
{
    const QStringView english = englishField(record);
    const qsizetype open = TokenStart - 1;
    const QStringView piece = pieceAt(english, open);
    if (piece.isNull())
        return -1;
    const qsizetype second = records::nthSeparator(piece, subfieldSeparator, 2);
    if (second < 0)
        return -1;
    // For "^go$go$$$$$$^" and TokenStart 1: open is 0 and the piece is "go$go$$$$$$". Its second
    // "$" is at 5, so the slot is 0+1+5+1 = 7, right after that "$" in the record.
    return open + 1 + second + 1;
}

} // namespace

std::optional<WordToken> WordToken::fromPiece(QStringView piece)
{
    if (!piece.contains(subfieldSeparator))
        return std::nullopt;
    return WordToken(records::separatedField(piece, subfieldSeparator, 0),
                     records::separatedField(piece, subfieldSeparator, 1),
                     records::separatedField(piece, subfieldSeparator, 2) == QString(NewWordMark));
}

QString WordToken::text() const
{
    QString result = m_word + subfieldSeparator + m_form + subfieldSeparator;
    if (m_marked)
        result += NewWordMark;
    // Two "$" plus these four make six separators, so the seven subfields are word, form, mark and
    // four empty ones.
    result += u"$$$$";
    return result;
}

namespace lesson {

QStringList pieces(QStringView english)
{
    QStringList result;
    const QStringView field = englishField(english);
    qsizetype open = field.indexOf(pieceSeparator);
    while (open >= 0) {
        const qsizetype close = field.indexOf(pieceSeparator, open + 1);
        if (close < 0)
            break;
        result.append(field.sliced(open + 1, close - open - 1).toString());
        // The closing "^" of one piece opens the next, so "^a^b^" yields "a" and "b".
        open = close;
    }
    return result;
}

WordTokenResult GetWordToken(QStringView record, qsizetype TokenNumber)
{
    WordTokenResult result;
    const QStringView english = englishField(record);
    // Piece k is opened by the k-th "^"; a position that is not "^", or is -1, gives a null piece.
    const qsizetype open = records::nthSeparator(english, pieceSeparator, TokenNumber);
    const QStringView piece = pieceAt(english, open);
    if (piece.isNull() || !piece.contains(subfieldSeparator))
        return result;
    result.found = true;
    // 1-based, so markPosition gets the "^" back with TokenStart - 1.
    result.TokenStart = open + 1;
    result.TokenForm = records::separatedField(piece, subfieldSeparator, 1);
    result.bmf = records::separatedField(piece, subfieldSeparator, 2);
    return result;
}

QString markNewWord(QStringView record, qsizetype TokenStart, bool *changed)
{
    const qsizetype position = markPosition(record, TokenStart);
    // The size check keeps the read inside the record. An already marked token gives change false,
    // and the record is returned as it was.
    const bool marked = position >= 0 && position < record.size()
                        && record[position] == WordToken::NewWordMark;
    const bool change = position >= 0 && !marked;
    if (changed)
        *changed = change;
    QString result = record.toString();
    // "^go$go$$$$$$^" becomes "^go$go$◆$$$$^".
    if (change)
        result.insert(position, WordToken::NewWordMark);
    return result;
}

QString unmarkNewWord(QStringView record, qsizetype TokenStart, bool *changed)
{
    const qsizetype position = markPosition(record, TokenStart);
    // Only a mark at exactly that slot is removed; any other character there leaves the record as
    // it was.
    const bool change = position >= 0 && position < record.size()
                        && record[position] == WordToken::NewWordMark;
    if (changed)
        *changed = change;
    QString result = record.toString();
    if (change)
        result.remove(position, 1);
    return result;
}

qsizetype newWordCount(QStringView text)
{
    // Counts every mark in the text, whichever field it is in.
    return text.count(WordToken::NewWordMark);
}

bool takeWordToken(Form1State &s, QStringView record, int k)
{
    // TokenIndex is set even when piece k is no word token; TokenWord and bmf then keep their
    // earlier values.
    s.TokenIndex = k;
    const WordTokenResult t = GetWordToken(record, k);
    if (t.found) {
        s.TokenWord = t.TokenForm;
        s.bmf = t.bmf;
    }
    return t.found;
}

} // namespace lesson
