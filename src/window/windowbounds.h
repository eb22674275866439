#pragma once

#include <QList>
#include <QRect>

struct Form1State;

// The rules of the main window's bounds: maximised to the screen less the taskbar, the
// learner's own (normal) bounds kept in the settings slots TM19..TM22 in twips, the
// default size and the minimum size. Pure arithmetic over pixel rectangles of the screen.
namespace winbounds {

inline constexpr double MinWidthTw = 12150;   // times DpiRatio
inline constexpr double MinHeightTw = 8700;
inline constexpr double DefaultWidthTw = 14700;
inline constexpr double DefaultHeightTw = 10200;

// A screen as the window system reports it, in logical pixels.
struct Screen
{
    QRect geometry;  // the whole screen
    QRect workArea;  // less the taskbar and docks
};

// GetTaskbarHeight: the pixels between the work area's bottom edge and the screen's; 0
// when the taskbar stands at the top or at a side. Rounded into a 16-bit integer.
short taskbarHeight(const Screen &screen);

// The maximised bounds: the screen from its top-left corner, as wide as the screen and as
// high as the screen less the taskbar at its bottom.
QRect maximisedBounds(const Screen &screen);

// The normal bounds by the rule of WinSize: slots that hold "0" get their defaults (size
// 14700 r x 10200 r, position centred on the screen less the taskbar), which are written
// into the slots; the others are read as numbers. Then a window that would lie off every
// screen is brought back onto the work area of the screen nearest to it, and the new
// position is written into TM19/TM20 so that it is saved.
QRect normalBounds(Form1State &state, const Screen &primary, const QList<Screen> &screens);

// A window rectangle that shows at least a strip of its title band on some screen stays;
// otherwise it is moved into the work area of the nearest screen (its size kept, its
// top-left corner inside the work area).
QRect broughtOntoScreen(const QRect &window, const QList<Screen> &screens);

// The size raised to the minimum outside mini mode (12150 r x 8700 r twips).
QSize atLeastMinimum(const QSize &size, double dpiRatio);

// True when the size is exactly that of the maximised bounds: the resize handler then
// shows the restore button in place of the maximise button.
bool isWorkAreaSize(const QSize &size, const Screen &screen);

} // namespace winbounds
