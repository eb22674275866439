#pragma once

class QWidget;

namespace contextmenu {

// The box shows no context menu: a right click or any other request for one does nothing
// and goes nowhere else, while every other event reaches the box as before. Suppressing a
// box twice is harmless.
void suppress(QWidget *box);

} // namespace contextmenu
