/*
 * Computes the main window's rectangles from screen rectangles: the taskbar height from the gap
 * between the screen's bottom and the work area's bottom, the maximised rectangle from that
 * height, and the normal rectangle from the twip slots TM19..TM22 of Form1State. normalBounds is
 * the only function here that writes: it fills unset slots with defaults and rewrites TM19/TM20
 * when broughtOntoScreen had to move the window. Twips become pixels through the effective ratio,
 * so a ratio of 0 counts as 1.
 */
#include "window/windowbounds.h"

#include "state/form1state.h"
#include "core/values.h"
#include "window/twips.h"

#include <algorithm>
#include <limits>

namespace winbounds {

namespace {

// A slot is "not chosen yet" when it holds "0" or the number 0 (an empty slot too).
bool unset(const Variant &slot) { return slot == 0; }

// The part of the title band that must stay reachable for the window to be dragged back.
constexpr int TitleStripPx = 20;
// At least this many pixels of the title strip's width, or the whole width of a narrower window,
// must lie inside some work area.
constexpr int MinVisiblePx = 80;

} // namespace

short taskbarHeight(const Screen &screen)
{
    const int screenBottom = screen.geometry.y() + screen.geometry.height();
    const int workBottom = screen.workArea.y() + screen.workArea.height();
    // The gap is clamped into short's range before narrowing. A taskbar at the top or a side
    // leaves both bottoms equal and gives 0; a work area that reaches below the screen gives a
    // negative value.
    const long diff = std::clamp<long>(screenBottom - workBottom,
                                       std::numeric_limits<short>::min(),
                                       std::numeric_limits<short>::max());
    return short(diff);
}

QRect maximisedBounds(const Screen &screen)
{
    return QRect(screen.geometry.topLeft(),
                 QSize(screen.geometry.width(), screen.geometry.height() - taskbarHeight(screen)));
}

QRect normalBounds(Form1State &state, const Screen &primary, const QList<Screen> &screens)
{
    // Defaults are written as twips times r. At 120 dpi (r = 0.8), TM21 becomes 11760, and
    // toPixels gives 11760 / 12 = 980 px, the same as 14700 / 15 at 96 dpi.
    const double r = twips::effectiveRatio(state.DpiRatio);
    if (unset(state.TM21))
        state.TM21 = DefaultWidthTw * r;
    if (unset(state.TM22))
        state.TM22 = DefaultHeightTw * r;
    const QSize size(twips::toPixels(state.TM21.toNumber(), r),
                     twips::toPixels(state.TM22.toNumber(), r));
    // The centre is worked out from the size as the window will report it, in whole pixels.
    const double widthTw = twips::fromPixels(size.width(), r);
    const double heightTw = twips::fromPixels(size.height(), r);
    const double screenWidthTw = twips::fromPixels(primary.geometry.width(), r);
    const double workHeightTw =
        twips::fromPixels(primary.geometry.height() - taskbarHeight(primary), r);
    if (unset(state.TM19))
        state.TM19 = screenWidthTw / 2 - widthTw / 2;
    if (unset(state.TM20))
        state.TM20 = workHeightTw / 2 - heightTw / 2;
    const QPoint origin = primary.geometry.topLeft();
    const QRect wanted(origin + QPoint(twips::toPixels(state.TM19.toNumber(), r),
                                       twips::toPixels(state.TM20.toNumber(), r)),
                       size);
    const QRect placed = broughtOntoScreen(wanted, screens.isEmpty() ? QList{primary} : screens);
    // Only a moved window rewrites TM19/TM20. The new position is converted from pixels back to
    // twips relative to the primary screen's top-left, so a window that was already visible keeps
    // its slot values.
    if (placed.topLeft() != wanted.topLeft()) {
        state.TM19 = twips::fromPixels(placed.x() - origin.x(), r);
        state.TM20 = twips::fromPixels(placed.y() - origin.y(), r);
    }
    return placed;
}

QRect broughtOntoScreen(const QRect &window, const QList<Screen> &screens)
{
    if (screens.isEmpty())
        return window;
    const QRect strip(window.topLeft(), QSize(window.width(), TitleStripPx));
    const int needWidth = std::min(MinVisiblePx, window.width());
    for (const Screen &s : screens) {
        const QRect seen = strip.intersected(s.workArea);
        // Vertically, half the strip is enough: 10 of its 20 pixels inside a work area count as
        // reachable.
        if (seen.width() >= needWidth && seen.height() >= TitleStripPx / 2)
            return window;
    }
    const auto distance = [&](const Screen &s) {
        const QPoint d = s.workArea.center() - window.center();
        return qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
    };
    // The nearest screen is the one whose work-area centre has the smallest squared distance to
    // the window's centre. The squares are computed in 64 bits, and on a tie the first screen is
    // kept.
    const Screen &nearest = *std::min_element(screens.begin(), screens.end(),
        [&](const Screen &a, const Screen &b) { return distance(a) < distance(b); });
    const QRect &wa = nearest.workArea;
    // The upper bound is the last left edge that keeps the window inside the work area. std::max
    // keeps it at or above wa.left(), so a window wider than the work area is pinned to the left
    // edge and clamp still gets a valid range.
    const int x = std::clamp(window.x(), wa.left(), std::max(wa.left(), wa.right() + 1 - window.width()));
    const int y = std::clamp(window.y(), wa.top(), std::max(wa.top(), wa.bottom() + 1 - window.height()));
    return QRect(QPoint(x, y), window.size());
}

QSize atLeastMinimum(const QSize &size, double dpiRatio)
{
    const double r = twips::effectiveRatio(dpiRatio);
    // Compared in twips as the resize handler does: 12150 r > W raises W.
    const double minW = MinWidthTw * r, minH = MinHeightTw * r;
    QSize out = size;
    // A size already at the minimum is left alone; only a smaller one is replaced. The minimum
    // width of 12150 r twips is 810 px at any ratio.
    if (minW > twips::fromPixels(size.width(), r))
        out.setWidth(twips::toPixels(minW, r));
    if (minH > twips::fromPixels(size.height(), r))
        out.setHeight(twips::toPixels(minH, r));
    return out;
}

bool isWorkAreaSize(const QSize &size, const Screen &screen)
{
    return size == maximisedBounds(screen).size();
}

} // namespace winbounds
