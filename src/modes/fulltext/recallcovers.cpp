/*
 * Maps ClickMode to the recall page's cover state and hint, and turns stored or chosen colour
 * numbers into cover colours.
 */
#include "modes/fulltext/recallcovers.h"

#include "core/values.h"

namespace fulltext {

// Any value outside 1..3, such as -1 or 4, counts as 0.
int effectiveCoverMode(int ClickMode) { return ClickMode >= 1 && ClickMode <= 3 ? ClickMode : 0; }

QString coverHint(int ClickMode)
{
    switch (effectiveCoverMode(ClickMode)) {
    case 1:
        return QStringLiteral("点击遮挡的中文可显示或隐藏，按重置恢复界面");
    case 2:
        return QStringLiteral("点击遮挡的英文可显示或隐藏，按重置恢复界面");
    case 3:
        return QStringLiteral("点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏");
    default:
        return {};
    }
}

void applyCoverMode(FullTextModel &model, int ClickMode)
{
    const int mode = effectiveCoverMode(ClickMode);
    if (mode == 0)
        return;
    for (int i = 1; i <= model.AllSenCount; ++i) {
        SentenceItems &s = model.sentence(i);
        // The covers are set outright on each line, so a line uncovered by a click is covered
        // again.
        s.englishCovered = mode == 2 || mode == 3;
        s.chineseCovered = mode == 1 || mode == 3;
        s.chineseTextVisible = true;
    }
}

QRgb coverColourFromSetting(const QString &stored, QRgb fallback)
{
    // Text that is not strictly a number after trimming gives the fallback; a fraction is cut
    // toward zero by the qint64 cast.
    const std::optional<double> n = values::strictNumber(stored.trimmed());
    if (!n)
        return fallback;
    return coverColourFromNumber(qint64(*n), fallback);
}

QRgb coverColourFromNumber(qint64 stored, QRgb fallback)
{
    const std::optional<QRgb> rgb = values::rgbFromColourNumber(stored);
    // Only the low 24 bits are tested for black, so the alpha byte does not matter.
    if (!rgb || (*rgb & 0xFFFFFF) == 0)
        return fallback;
    return *rgb;
}

QRgb chosenCoverColour(QRgb chosen)
{
    // Only the low 24 bits count, so black with any alpha becomes RGB(1, 1, 1).
    return (chosen & 0xFFFFFF) == 0 ? qRgb(1, 1, 1) : chosen;
}

} // namespace fulltext
