/*
 * Maps the learner's menu items to stored read counts and pause codes, and back again. Captions
 * are built from an item index, and the index functions find an item by its exact value.
 * intervalForCode turns a pause code into timer milliseconds, using the sentence length that
 * readIntervalMs derives. Repeating modes are found by scanning repeatModes, whose row also names,
 * through a member pointer, the read-count field in Form1State.
 */
#include "audio/readsettings.h"

#include "state/form1state.h"

#include "core/values.h"

#include <algorithm>

namespace readsettings {

namespace {

// Compares each int entry with a double by exact equality and returns the first match, so a value
// such as 2.5 or 1999.9 matches no item.
template <std::size_t N>
int indexOf(const std::array<int, N> &table, double value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == value)
            return int(i);
    }
    return -1;
}

} // namespace

// Item 0 has its own caption, and items 1..7 print their count: index 4 gives "5次".
QString countCaption(int index)
{
    if (index == 0)
        return QStringLiteral("不朗读");
    if (index < 0 || index >= int(countItems.size()))
        return {};
    return QStringLiteral("%1次").arg(countItems[index]);
}

QString wordCountCaption(int index)
{
    if (index < 0 || index >= int(wordCountItems.size()))
        return {};
    return QStringLiteral("%1次").arg(wordCountItems[index]);
}

QString pauseCaption(int index)
{
    static const char16_t *const captions[] = {u"无间隔", u"1秒", u"2秒", u"3秒", u"5秒", u"10秒", u"20秒",
                                               u"30秒", u"60秒", u"0.5句长", u"1.0句长", u"1.5句长", u"2.0句长", u"3.0句长"};
    // 14 is the length of both captions and pauseCodes, so a caption and its stored code share
    // each index.
    if (index < 0 || index >= 14)
        return {};
    return QString::fromUtf16(captions[index]);
}

int countIndex(double count) { return indexOf(countItems, count); }
int wordCountIndex(double count) { return indexOf(wordCountItems, count); }
int pauseIndex(double code) { return indexOf(pauseCodes, code); }
int wordPauseIndex(int ms) { return indexOf(wordPauseItems, ms); }

std::optional<int> intervalForCode(double code, double readInterval)
{
    const int i = pauseIndex(code);
    if (i < 0)
        return std::nullopt;
    if (i <= 8)
        return pauseCodes[i];
    // Items 0..8 are fixed codes equal to their milliseconds, and items 9..13 scale the length by
    // factors[i - 9]. Example: code 90000 is item 11 (factor 1.5), so 3000 ms gives 4500 ms, while
    // 5 ms at factor 0.5 gives 2.5, which rounds to 2 and is raised to 10.
    static constexpr double factors[] = {0.5, 1.0, 1.5, 2.0, 3.0};
    // A negative length counts as 0, which ends at the 10 ms floor.
    const double length = std::max(readInterval, 0.0);
    constexpr qint64 shortest = 10;
    return int(qBound<qint64>(shortest, values::roundHalfEven(length * factors[i - 9]), 60000));
}

int repeatRow(int mode)
{
    for (int i = 0; i < int(repeatModes.size()); ++i)
        if (repeatModes[i].mode == mode)
            return i;
    return -1;
}

const RepeatMode *repeatModeOf(int mode)
{
    const int row = repeatRow(mode);
    return row < 0 ? nullptr : &repeatModes[row];
}

std::optional<double> readIntervalMs(const QString &s1, const QString &s2, bool backupEngine)
{
    const std::optional<double> start = values::strictNumber(s1);
    const std::optional<double> end = values::strictNumber(s2);
    if (!start || !end)
        return std::nullopt;
    // Example: under the default engine, "1.5" and "3.0" give 1.5 s, which is 1500 ms. Under the
    // backup engine the difference is already in ms.
    double length = *end - *start;
    if (!backupEngine)
        length *= 1000;
    return std::min(length, 20000.0);
}

Variant *readCountOf(Form1State &s, int mode)
{
    const RepeatMode *m = repeatModeOf(mode);
    // The member pointer selects the field inside s, so the result stays valid only as long as s
    // does.
    return m ? &(s.*m->readCount) : nullptr;
}

} // namespace readsettings
