/*
 * Implements the context helpers that reach the lesson and dictionary ports; each token lookup
 * reads the current record again, and lookUpWord builds on getWordToken.
 */
#include "modes/modecontext.h"

#include "lesson/wordtoken.h"

bool ModeContext::press(QStringView button, const std::function<void()> &click)
{
    if (!controls.isEnabled(button))
        return false;
    click();
    return true;
}

void ModeContext::sentenceStep()
{
    if (controls.isEnabled(u"SenNextCommand"))
        ports.lesson->SenNextCommand_Click();
    else
        ports.lesson->SenBegainCommand_Click();
}

int ModeContext::tokenCount() const
{
    const QString record = ports.lesson->currentRecord();
    return int(lesson::pieces(record).size());
}

bool ModeContext::getWordToken(int n)
{
    // The range check runs before GetWordToken, so a number past the record's pieces returns false
    // without parsing the record or touching TokenWord and bmf.
    if (n < 1 || n > tokenCount())
        return false;
    const lesson::WordTokenResult t = lesson::GetWordToken(ports.lesson->currentRecord(), n);
    if (!t.found)
        return false;
    state.TokenWord = t.TokenForm;
    state.bmf = t.bmf;
    return true;
}

bool ModeContext::lookUpWord(int n)
{
    if (!getWordToken(n))
        return false;
    // TokenIndex and CurrentWord change only after the token was found, so a failed lookup keeps
    // the previous word and skips the dictionary call.
    state.TokenIndex = n;
    state.CurrentWord = state.TokenWord;
    ports.dictionary->FindCurrentWord();
    return true;
}

namespace modes {

void clearModifiers(Form1State &state)
{
    state.SenSetWord = false;
    state.AllSetWord = false;
    state.CtrlHeld = false;
    state.ShiftHeld = false;
    state.AllMiniWord = false;
}

} // namespace modes
