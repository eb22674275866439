/*
 * Turns a click on sentence word k into marking calls on the ports, and makes the token word
 * current before the dictionary and modes ports look it up, read it and show its picture.
 */
#include "words/sentencewordmarks.h"

#include "state/allports.h"
#include "state/form1state.h"

namespace words {

void sentenceWordMarks(Form1State &s, const Ports &ports, int k, bool rightButton)
{
    if (rightButton) {
        s.CurrentWriteIndex = k;
        ports.words->SetSenKeyWord();
        return;
    }
    ports.notebook->SetAllKeySen();
    if (s.CurrentBook != QStringLiteral("我的笔记本") && s.ShiftHeld)
        ports.notebook->SetNote();
}

void showTokenWord(Form1State &s, const Ports &ports)
{
    s.CurrentWord = s.TokenWord;
    ports.dictionary->FindCurrentWord();
    ports.modes->ReadWord();
    ports.dictionary->WordPictureSet();
    ports.dictionary->ShowWordPicture();
}

} // namespace words
