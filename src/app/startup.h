#pragma once

#include <QStringList>

namespace startup {

// Chooses the window-system platform before the application object exists: under a
// Wayland session the program runs through XWayland, since it places its own windows.
void choosePlatform();

// The installation trees a fresh program folder is filled from.
QStringList installDataDirs();

} // namespace startup
