#pragma once

#include "audio/soundport.h"
#include "state/form1state.h"

#include <QString>

#include <array>
#include <optional>

// The read counts and pauses the learner chooses per mode, as tables.
namespace readsettings {

// A mode that repeats its sentence: its read count and pause code (state), the timer that
// waits the pause, and the name of its menu holder groups ("All" for "AllModeReadSet" and
// "AllReadTimeSet").
struct RepeatMode
{
    int mode;
    const char *menu;
    Variant Form1State::*readCount;
    Variant Form1State::*pauseCode;
    SoundTimer timer;
};

// The nine repeating modes in the order of their menus' rows: 1, 2, 4, 6, 7, 8, 10, 11, 12.
inline constexpr std::array<RepeatMode, 9> repeatModes{{
    {1, "All", &Form1State::AllReadCount, &Form1State::Timer5Interval, SoundTimer::Timer5},
    {2, "Sen", &Form1State::SenReadCount, &Form1State::Timer3Interval, SoundTimer::Timer3},
    {4, "Write", &Form1State::WriteReadCount, &Form1State::Timer4Interval, SoundTimer::Timer4},
    {6, "Record", &Form1State::RecordReadCount, &Form1State::RecordInterval, SoundTimer::Timer25_12},
    {7, "Pen", &Form1State::PenReadCount, &Form1State::Timer7Interval, SoundTimer::Timer7},
    {8, "Click", &Form1State::ClickReadCount, &Form1State::Timer6Interval, SoundTimer::Timer6},
    {10, "Order", &Form1State::OrderReadCount, &Form1State::Timer9Interval, SoundTimer::Timer9},
    {11, "Back", &Form1State::BackReadCount, &Form1State::Timer10Interval, SoundTimer::Timer10},
    {12, "Mini", &Form1State::MiniReadCount, &Form1State::Timer12Interval, SoundTimer::Timer12},
}};
// The row of a mode in repeatModes; -1 for a mode that does not repeat.
int repeatRow(int mode);
const RepeatMode *repeatModeOf(int mode);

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
// 2, 3 times the length rounded half to even, never below 10 ms (a timer of 0 would never
// fire) nor above 60000. nullopt for a code that is in no table.
std::optional<int> intervalForCode(double code, double readInterval);

// Sentence length in ms from the start and end times as stored (seconds under the default
// engine, milliseconds under the backup engine), at most 20000; nullopt when either is no
// number.
std::optional<double> readIntervalMs(const QString &s1, const QString &s2, bool backupEngine);

// The read-count variable of a repeating mode (1, 2, 4, 6, 7, 8, 10, 11, 12), else nullptr.
Variant *readCountOf(Form1State &s, int mode);

} // namespace readsettings
