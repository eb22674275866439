#pragma once

#include <QRgb>
#include <QString>

#include <array>
#include <optional>

// The colour themes of the study pages: the page background, the shade of the new-word
// list's header and the two cover colours with which the pages hide English and Chinese.
namespace themes {

struct Theme
{
    QRgb background;
    QRgb headerShade;
    QRgb englishCover;
    QRgb chineseCover;
};

struct Preset
{
    int item;          // index of the item in the menu "设置背景颜色"
    const char16_t *caption;
    Theme theme;
};

// Items 0, 1 and 2 of the menu; item 3 is a separator and item 4 "自定义" the colour dialog.
inline constexpr int CustomItem = 4;
const std::array<Preset, 3> &presets();
const Preset *presetOfItem(int item);

// The design colours, which are also those of the "默认" preset.
Theme defaultTheme();

// What start-up derives from the saved page background: the preset item whose background
// it equals (tested in the order light grey, white, green) and the header shade that goes
// with it there (237 for light grey, which the menu sets as 238), or no item and the
// design shade 245 for any other colour.
struct Restored
{
    std::optional<int> item;
    QRgb headerShade;
};
Restored restoredFromBackground(QRgb background);

} // namespace themes
