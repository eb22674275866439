#pragma once

#include <QStringList>

class QApplication;

namespace startup {

// Chooses the window-system platform before the application object exists: under a
// Wayland session the program runs through XWayland, since it places its own windows.
void choosePlatform();

// The installation trees a fresh program folder is filled from.
QStringList installDataDirs();

// The interface reads as Simplified Chinese whatever the locale: the application font falls
// back to the Simplified Chinese face for Chinese text (not the Japanese glyph forms that a
// C.UTF-8 locale gets), and Qt's own dialogs and buttons speak Chinese.
void useChineseInterface(QApplication &app);

} // namespace startup
