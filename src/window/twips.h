#pragma once

#include <cmath>

// Lengths of the layout are twips, as the page designs give them: 15 twips to a logical
// pixel at 96 dots per inch. Qt's high-DPI scaling already turns logical pixels into device
// pixels, so the program works out its DpiRatio from the logical resolution; the two
// never multiply each other.
namespace twips {

// 1440 / dpi / 15: 1 at 96 dpi, 0.8 at 120. 0 when the resolution is unknown (0).
inline float dpiRatioFor(double logicalDpi)
{
    return logicalDpi > 0 ? float(1440.0 / logicalDpi / 15.0) : 0.0f;
}

// The ratio that lengths are computed with: an unknown ratio (0) counts as 1.
inline double effectiveRatio(double dpiRatio) { return dpiRatio > 0 ? dpiRatio : 1.0; }

// Twips in one logical pixel at the given ratio (15 at 96 dpi, 12 at 120).
inline double perPixel(double dpiRatio) { return 15.0 * effectiveRatio(dpiRatio); }

inline int toPixels(double tw, double dpiRatio)
{
    return int(std::lround(tw / perPixel(dpiRatio)));
}

inline double fromPixels(double px, double dpiRatio) { return px * perPixel(dpiRatio); }

} // namespace twips
