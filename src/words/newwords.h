#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

struct WordLists;

// New-word marks on the records of a lesson: the mark of one token, the rows of the
// new-word list, the selector's items and its writing of the ticks, and phrase splitting.
// Records are SentenceRecords; their field 0 is the "^"-delimited token list.
namespace newwords {

// A word token of a record: where its opening "^" is (0-based) and its subfields.
struct TokenAt
{
    qsizetype open = -1; // 0-based position of its opening "^" in the record
    int piece = 0;       // 1-based piece number (GetWordToken's TokenIndex)
    QString text;
    QString form;
    bool marked = false;
};

// The word tokens of a record's field 0, in text order (pieces without "$" left out).
QList<TokenAt> tokens(QStringView record);

// A caption whose first character, lower-cased, is a letter a..z.
bool isLetterWord(QStringView text);

// The mark of the token opened at TokenStart (1-based, as GetWordToken gives it) set or
// cleared. Only a letter token with a dictionary form changes; nullopt when nothing does.
std::optional<QString> setMark(const QString &record, qsizetype TokenStart, bool mark);

// One row of the new-word list: the marked token as the text shows it and the dictionary
// form the list shows for it (that of the first token of the lesson with the same text).
struct ListWord
{
    int sentence = 0; // 1-based record that holds the marked token
    QString text;
    QString form;
};
// The rows in text order, one per marked token.
QList<ListWord> listWords(const QStringList &records);

// The first sentence (1-based) that holds `form` marked, and the first token of that
// sentence with that form (its text and 1-based piece number); sentence 0 when none.
struct WordPlace
{
    int sentence = 0;
    QString text;
    int piece = 0;
};
WordPlace markedPlace(const QStringList &records, const QString &form);

// --- The new-word selector ---------------------------------------------------------------

enum class SelectorSort { Frequency, ExamList };

struct SelectorItem
{
    QString label; // "[三星级]"
    QString form;
    bool checked = false;
    QString text() const { return label + form; }
};

// Every distinct dictionary form of the lesson's tokens (case-sensitive duplicates test),
// ordered by group and then by form, letter case aside; checked when any token of the form
// carries the mark. Empty forms are not listed.
QList<SelectorItem> selectorItems(const QStringList &records, const WordLists &lists, SelectorSort sort);

// The selector's ticks written into records: a ticked form gets its first plain token
// marked unless `onlyWhenUnmarked` and some token of it is marked already; an unticked form
// loses every mark. Whole tokens are compared; empty forms are skipped.
QStringList applySelection(QStringList records, const QList<SelectorItem> &items, bool onlyWhenUnmarked = false);

// --- Phrase splitting --------------------------------------------------------------------

// The parts of a phrase text: cut at its first two separators (a hyphen wins over a space);
// the third part keeps further separators. Empty when the text holds neither.
struct PhraseParts
{
    QChar separator;
    QStringList parts; // two or three
};
PhraseParts phraseParts(QStringView text);

// Every token of the record with this text and form (plain or marked) replaced by plain
// tokens of its parts, their forms from `forms` (the card's rows); a part without a row
// form takes its own text. nullopt when nothing was split.
std::optional<QString> splitPhrase(const QString &record, const QString &text, const QString &form,
                                   const std::array<QString, 3> &forms);

} // namespace newwords
