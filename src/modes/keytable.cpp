/*
 * Maps Qt key values to Windows virtual-key codes, holds the table of which modes each key works
 * in, and computes the small numbers of the hint keys. These are the dictation penalties, which
 * shrink as the sentence has more blanks, and the wrapping letter count of the letter hint.
 */
#include "modes/keytable.h"

#include <Qt>

#include <algorithm>
#include <initializer_list>

namespace keys {

int virtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Ctrl;
    case Qt::Key_Alt: return Alt;
    case Qt::Key_Pause: return Pause;
    case Qt::Key_Space: return Space;
    case Qt::Key_PageUp: return PageUp;
    case Qt::Key_PageDown: return PageDown;
    case Qt::Key_Home: return Home;
    case Qt::Key_Left: return Left;
    case Qt::Key_Up: return Up;
    case Qt::Key_Right: return Right;
    case Qt::Key_Down: return Down;
    case Qt::Key_Equal: return Equals;
    case Qt::Key_Backslash: return Backslash;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    case Qt::Key_End: return 35;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // F keys, letters and digits are contiguous in both code sets; for example Qt::Key_F5 gives F1
    // + 4 = 116, and Qt::Key_A gives 65.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return F1 + (qtKey - Qt::Key_F1);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return 48 + (qtKey - Qt::Key_0);
    return 0;
}

namespace {
bool among(int m, std::initializer_list<int> modes)
{
    return std::find(modes.begin(), modes.end(), m) != modes.end();
}
} // namespace

bool actsIn(int vk, int m)
{
    switch (vk) {
    case Shift: case Ctrl: case Alt: case Pause: case PageUp: case PageDown: case Home: case F9:
        // These keys act in every mode from 1 to 12.
        return m >= 1 && m <= 12;
    case Backspace: return among(m, {4, 6, 7, 9, 11});
    case Space: return among(m, {4, 11});
    case Left: case Right: return among(m, {4, 9, 11});
    case Up: case Down: return among(m, {4, 6, 7, 9, 11});
    case W: case Equals: return m == 4;
    case F1: return among(m, {1, 4, 6, 8, 9, 11});
    case F2: return among(m, {1, 4, 8, 9, 11});
    case F3: return among(m, {4, 6, 8, 9, 11});
    case F4: case F5: return among(m, {4, 8, 9, 11});
    case F6: return among(m, {4, 9, 11});
    case F7: case F8: return among(m, {4, 7, 9, 11});
    case F10: return among(m, {4, 7, 9, 11});
    case F11: return among(m, {4, 6, 7, 9, 11});
    case F12: return among(m, {4, 7, 8, 9, 11});
    case Backslash: return among(m, {4, 7});
    default: return false;
    }
}

int partialHintPenalty(int blanks)
{
    // Blanks up to 5 cost 3 and up to 10 cost 2; for example, 7 blanks gives 2. Fewer blanks cost
    // more.
    return blanks <= 5 ? 3 : blanks <= 10 ? 2 : 1;
}

int wholeWordPenalty(int blanks)
{
    return blanks <= 5 ? 15 : blanks <= 10 ? 10 : 5;
}

int showEnglishPenalty(int blanks)
{
    return blanks <= 5 ? 70 : blanks <= 10 ? 50 : 30;
}

int letterStep(int shown, int wordLength)
{
    const int next = shown + 1;
    // Shown 3 of 5 letters gives 4; shown 5 of 5 wraps to 1. A word of length 0 always gives 1.
    return next > wordLength ? 1 : next;
}

int fillLetterStep(int shown, int wordLength, bool firstLetterShown)
{
    // A shown count of 0 with the first letter ticked is treated as 1, so the result is 2.
    if (shown == 0 && firstLetterShown)
        shown = 1;
    return letterStep(shown, wordLength);
}

} // namespace keys
