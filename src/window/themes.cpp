/*
 * Holds the three colour presets in one static table built on first use, and maps a saved page
 * background back to a preset item by comparing only its RGB bits.
 */
#include "window/themes.h"

namespace themes {

namespace {

constexpr QRgb grey(int v) { return qRgb(v, v, v); }

} // namespace

const std::array<Preset, 3> &presets()
{
    static const std::array<Preset, 3> table{{
        {0, u"默认", {qRgb(255, 255, 255), grey(245), grey(240), grey(235)}},
        {1, u"护眼色（浅灰）", {qRgb(241, 245, 251), grey(238), grey(230), grey(225)}},
        {2, u"护眼色（标准）", {qRgb(199, 237, 204), grey(227), grey(220), grey(215)}},
    }};
    return table;
}

const Preset *presetOfItem(int item)
{
    for (const Preset &p : presets())
        if (p.item == item)
            return &p;
    return nullptr;
}

Theme defaultTheme() { return presets()[0].theme; }

Restored restoredFromBackground(QRgb background)
{
    // Masking with 0xFFFFFF drops alpha, so a saved background with any alpha still matches its
    // preset.
    const QRgb c = background & 0xFFFFFF;
    if (c == (qRgb(241, 245, 251) & 0xFFFFFF))
        return {1, grey(237)};
    if (c == (qRgb(255, 255, 255) & 0xFFFFFF))
        return {0, grey(245)};
    if (c == (qRgb(199, 237, 204) & 0xFFFFFF))
        return {2, grey(227)};
    return {std::nullopt, grey(245)};
}

} // namespace themes
