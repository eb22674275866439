#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The rules of the dictation pages that need no page: the letter test, the charges, the
// first wrong letter, the messages and the records and results the pages write.
namespace dictation {

// A text the learner writes: its first character, lower-cased, lies from "a" to "z".
bool isWritable(QStringView text);
// Whether two texts are the same word (case is ignored).
bool sameWord(QStringView a, QStringView b);

// Points off by the words to write of the sentence: at most 5, 6 to 10, more than 10.
int wrongWordPenalty(int blanks);      // 10, 5, 3
int showEnglishPenalty(int blanks);    // 70, 50, 30

// The first 1-based position at which the typed text and the dictionary form differ (case
// ignored; past the end of the form every position differs); length + 1 when none does.
int firstWrongPosition(QStringView typed, QStringView form);

// The number a counter label holds ("" and other non-numbers are 0), and its text.
double labelNumber(const QString &caption);
QString numberText(double n);

// The completion message of the word-by-word page for the input used last (NextKeyMode),
// the sentence page's "下一句" state, the end-of-lesson phrase and whether a word was wrong.
QString completionMessage(int nextKeyMode, bool nextSentence, const QString &lastSenAction, bool wrongWords);

// The score messages of a finished test sentence; s the score text, p the pass mark.
QString failMessage(const QString &s, const QString &p);
QString nextMessage(const QString &s);
QString lastMessage(const QString &s, const QString &lastSenAction);
QString completeMessage(const QString &s);

// The end-of-lesson phrase by "自动跳转下一课".
QString lastSenAction(bool autoNextLesson);

// The record with its note (field 4) and its passed mark (field 5, "1"); nullopt when the
// record has fewer fields than a sentence record holds.
std::optional<QString> passedRecord(const QString &record, const QString &note);
// Records whose field 5 is exactly "1".
int passedCount(const QStringList &records);

// The results text with the open lesson's entry marked done: the entry between "^"
// separators whose text is exactly "☆" + title becomes "★" + title; every other entry
// (a longer title that begins with this one too) stays. nullopt when there is no such entry.
std::optional<QString> markLessonDone(const QString &results, const QString &title);

// Where the fill of the progress strip stands: bar width × n / N − fill width; the bar is
// empty (−fill width) when the list has no sentence.
double progressFillLeft(double barWidth, double fillWidth, int passed, int count);

} // namespace dictation
