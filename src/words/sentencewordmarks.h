#pragma once

struct Form1State;
struct Ports;

namespace words {

// A click on word k of a sentence page's row marks what the held keys ask for: the right
// button toggles the word's new-word mark (with Ctrl), any other the sentence's key mark
// (with Ctrl) and, with Shift outside the notebook book, copies the sentence to the notebook.
void sentenceWordMarks(Form1State &s, const Ports &ports, int k, bool rightButton);

// The token's word becomes the current word: looked up, read and shown on the word card.
void showTokenWord(Form1State &s, const Ports &ports);

} // namespace words
