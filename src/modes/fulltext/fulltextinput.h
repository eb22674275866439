#pragma once

#include "modes/fulltext/fulltextmodel.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Pure rules of the mouse input of the two text pages: which control lies under the
// pointer, which sentence a word label belongs to, which word a lookup takes, and the
// letter run under a hit in a recall line.
namespace fulltext {

// The visible word label at (x, y) in content coordinates; 0 when none.
int wordLabelAt(const FullTextModel &model, double x, double y);
// Sentence whose visible speaker icon / annotation icon / Chinese line / key icon lies at
// (x, y); 0 when none.
int voiceIconAt(const FullTextModel &model, double x, double y);
int noteIconAt(const FullTextModel &model, double x, double y);
int chineseLineAt(const FullTextModel &model, double x, double y);

// Locating the sentence of label p: E its SentenceEndMarker, S the marker before it (0 for
// the first sentence), f its number. Shows the underlines from S to E and hides the rest.
struct SentenceSpan
{
    int E = 0;
    int S = 0;
    int f = 0;
};
SentenceSpan locateSentence(FullTextModel &model, int p);

// The label a lookup takes from label p: p when it begins with a letter; otherwise the
// label after it at the start of a sentence, else the one before it. 0 when that label is
// not a piece of p's sentence (a sentence whose only piece is not a word): nothing is
// looked up then.
int wordPick(const FullTextModel &model, int p);

// Underlines sentence f as the current sentence (its labels from its last word down to the
// marker before it) and returns SenLabelStart, the marker before it (0 for sentence 1).
int underlineSentence(FullTextModel &model, int f);

// InstrText: the letter run around 1-based position p of `text`: word start s (0 when
// none) and word end e (length + 1 when none); the run is characters s+1 .. e-1.
struct LetterRun
{
    int s = 0;
    int e = 0;
    QString run;
};
LetterRun InstrText(QStringView text, int p);

// The 1-based hit position in a recall line from the zero-based character index the text
// box gives at the pointer: 0 becomes 1; a position on no letter steps back to the nearest
// letter before it (1 when there is none).
int recallHitPosition(QStringView text, int characterIndex);

// The sentence label (1-based) for a letter run: the first caption equal to it, else the
// first containing it (both case-sensitive); 0 when none.
int sentenceLabelFor(const QStringList &captions, QStringView run);

} // namespace fulltext
