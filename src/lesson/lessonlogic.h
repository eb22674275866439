#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Pure rules of opening, saving and showing a lesson: text fixes, book lists, study-list
// figures, repeat intervals, masks, wrapping, merged neighbour records, recordings.
namespace lesson {

// --- Opening -----------------------------------------------------------------------------

// The six fixes made to a lesson text in memory after it is read.
QString normaliseLessonText(QString text);

// The lesson titles of a book list ("^" + each title followed by "^"); nullopt when the
// text does not end with "^" or holds no title. The first character is taken as the opening
// "^" whatever it is.
std::optional<QStringList> bookListTitles(QStringView text);

// A new study list from a book list: "*" and one empty entry per title. A book list that
// is malformed gives the titles closed so far (never loops).
QString studyListFromBookList(QStringView bookListText);

// Entries of a results file ("^" + each entry followed by "^"), empty ones included.
QStringList resultsEntries(QStringView text);

// The English line of a record: its pieces joined, each cut before its first "$".
QString englishLine(QStringView record);

// The full-text captions of one sentence: one per piece (word pieces cut before "$"), then
// the sentence-end caption (the record from its first "#" on).
QStringList fullTextCaptions(QStringView record);

// --- Saving ------------------------------------------------------------------------------

struct StudyFigures
{
    int studied = 0; // sentences with a study count of at least 1
    double sum = 0;  // sum of those counts
    int count = 0;   // sentences looked at
};

// Field 13 of the first `count` records (fewer when the list is shorter).
StudyFigures studyFigures(const QStringList &records, int count);
// Mean study count of the studied sentences cut to one decimal, ".0" dropped; "0" when
// none is studied.
QString averageText(const StudyFigures &figures);
// Percentage of studied sentences; "0" for a lesson without sentences.
QString shareText(const StudyFigures &figures);

// --- Show flags, masks, wrapping -------------------------------------------------------------

// Every character "■" except "。", "，", "！" and "？".
QString chineseMask(QStringView chinese);

// Lines of a label `width` wide wrapped within W (1 when it fits): 1 + (width + 45r) \ W.
int wrapLineCount(double width, double W, double r);

// A word label may move to the next line only when the last character of its text,
// lower-cased, is a letter a..z.
bool mayWrap(QStringView text);

// A label's place and size on its page (twips).
struct Box
{
    double left = 0, top = 0, width = 0, height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// Flows labels of the given sizes after the template box (element 0): each against the
// right edge of the one before, on its top; one that crosses `limit` (strictly) moves to the
// next line, `gap` below the previous label, at the left of the first label, when its text
// allows it.
QList<Box> flowLabels(const Box &templateBox, const QList<Box> &sizes, const QStringList &texts,
                      double limit, double gap);

// --- Sentence words ------------------------------------------------------------------------

struct SentenceToken
{
    QString piece;   // the whole piece
    QString display; // before its first "$"
    bool isNew = false;  // holds "$" and "◆"
    bool isWord = false; // display text begins with a letter a..z (either case)
};

// The tokens of field 0 of a record.
QList<SentenceToken> sentenceTokens(QStringView record);

// --- Neighbour records ----------------------------------------------------------------------

// The current record merged with the next / the previous record with the current one.
QString nextMergedRecord(QStringView current, QStringView next);
QString lastMergedRecord(QStringView previous, QStringView current);

// --- Full text -----------------------------------------------------------------------------

// Labels (1-based) of sentence f among the full-text captions (captions[0] is label 1):
// SenWordBase is the previous sentence's end label (0 for sentence 1); first..last are the
// underlined labels. found false when there are fewer than f end labels.
struct FullTextSpan
{
    bool found = false;
    int SenWordBase = 0;
    int first = 0;
    int last = 0;
};
FullTextSpan fullTextSpan(const QStringList &captions, int f);

// --- Notebook ------------------------------------------------------------------------------

struct NoteOrigin
{
    bool found = false;
    QString book;
    QString lesson;
};
// The source book and lesson of a notebook record ("#book~lesson#" after its fields).
NoteOrigin notebookOrigin(QStringView record);

// --- Text typed by the learner ---------------------------------------------------------------

// Record delimiters typed into a field ("#", "*", "^", "$", "@") become their full-width forms.
QString fieldSafeText(QString text);
// The same for a name, which also never holds "/" or "\".
QString nameSafeText(QString text);

} // namespace lesson
