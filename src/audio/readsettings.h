#pragma once

#include <QString>

struct Form1State;
class Variant;

#include <array>
#include <optional>

// The read counts and pauses the learner chooses per mode, as tables.
namespace readsettings {

// Count groups: item index 0..7 -> 0, 1, 2, 3, 5, 8, 10, 20 ("不朗读" is 0).
inline constexpr std::array<int, 8> countItems{0, 1, 2, 3, 5, 8, 10, 20};
// Word count group: item index 0..6 -> 1, 2, 3, 5, 8, 10, 20.
inline constexpr std::array<int, 7> wordCountItems{1, 2, 3, 5, 8, 10, 20};
// Pause groups: item index 0..13 -> stored code.
inline constexpr std::array<int, 14> pauseCodes{10,    1000,  2000,  3000,  5000,  10000, 20000,
                                                30000, 60000, 70000, 80000, 90000, 100000, 110000};
// Word pause group: item index 0..8 -> milliseconds.
inline constexpr std::array<int, 9> wordPauseItems{10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};

QString countCaption(int index);      // "不朗读", "1次", ...
QString wordCountCaption(int index);  // "1次", ...
QString pauseCaption(int index);      // "无间隔", "1秒", ..., "3.0句长"

// The item of a table that holds the value; -1 when none.
int countIndex(double count);
int wordCountIndex(double count);
int pauseIndex(double code);
int wordPauseIndex(int ms);

// The repeat timer's interval for a stored pause code and the sentence length in ms
// (readInterval, at most 20000): fixed codes give their ms, 70000..110000 give 0.5, 1, 1.5,
// 2, 3 times the length rounded half to even. A negative length counts as 0. nullopt for a
// code that is in no table.
std::optional<int> intervalForCode(double code, double readInterval);

// Sentence length in ms from start and end in the engine's unit (seconds when
// backupEngine is false), capped at 20000.
double readIntervalOf(double s1, double s2, bool backupEngine);

// The read-count variable of a repeating mode (1, 2, 4, 6, 7, 8, 10, 11, 12), else nullptr.
Variant *readCountOf(Form1State &s, int mode);

} // namespace readsettings
