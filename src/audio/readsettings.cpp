#include "audio/readsettings.h"

#include "state/form1state.h"

#include "core/values.h"

#include <algorithm>

namespace readsettings {

namespace {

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
    static constexpr double factors[] = {0.5, 1.0, 1.5, 2.0, 3.0};
    const double length = std::max(readInterval, 0.0);
    return int(values::roundHalfEven(length * factors[i - 9]));
}

double readIntervalOf(double s1, double s2, bool backupEngine)
{
    double length = s2 - s1;
    if (!backupEngine)
        length *= 1000;
    return std::min(length, 20000.0);
}

Variant *readCountOf(Form1State &s, int mode)
{
    switch (mode) {
    case 1: return &s.AllReadCount;
    case 2: return &s.SenReadCount;
    case 4: return &s.WriteReadCount;
    case 6: return &s.RecordReadCount;
    case 7: return &s.PenReadCount;
    case 8: return &s.ClickReadCount;
    case 10: return &s.OrderReadCount;
    case 11: return &s.BackReadCount;
    case 12: return &s.MiniReadCount;
    default: return nullptr;
    }
}

} // namespace readsettings
