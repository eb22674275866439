#pragma once

#include <QString>

// The phonetic coding of the word data: transcriptions are IPA, and what a learner types
// with the word card's keypad (digits, a few capitals and marks) stands for IPA symbols.
// Only the drawing maps; the stored text stays as typed.
namespace phonetics {

// The text as the labels draw it: every coded character replaced by its IPA symbol.
QString display(const QString &stored);

} // namespace phonetics
