#pragma once

#include <QString>

// The keys of the main window as Windows virtual-key codes, the modes in which each key
// acts, and the small numeric rules of the keys.
namespace keys {

enum Vk : int {
    Backspace = 8,
    Shift = 16,
    Ctrl = 17,
    Alt = 18,
    Pause = 19,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    W = 87,
    F1 = 112,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12 = 123,
    Equals = 187,
    Backslash = 220,
};

// The virtual-key code of a Qt key (Qt::Key value); 0 for a key without one.
int virtualKey(int qtKey);

// Whether key vk acts in mode m (the key table; "practice" restrictions are left to the
// branches). Keys without a branch act nowhere.
bool actsIn(int vk, int mode);

// True for the word-step keys of word-order dictation (Left, Right, F7, F8).
inline bool isWordStep(int vk) { return vk == Left || vk == Right || vk == F7 || vk == F8; }

// Penalties of the dictation hints by the blanks of the sentence.
int partialHintPenalty(int blanks);   // 3, 2, 1
int wholeWordPenalty(int blanks);     // 15, 10, 5
int showEnglishPenalty(int blanks);   // 70, 50, 30

// The letter step of the hint card: one more letter, back to 1 after the last.
int letterStep(int shown, int wordLength);
// The fill-in page's letter step: with "提示字母" ticked a new word starts from 1.
int fillLetterStep(int shown, int wordLength, bool firstLetterShown);

} // namespace keys
