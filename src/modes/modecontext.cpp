#include "modes/modecontext.h"

#include "lesson/wordtoken.h"

bool ModeContext::press(QStringView button, QStringView clickAction)
{
    if (!controls.isEnabled(button))
        return false;
    services.invoke(clickAction);
    return true;
}

void ModeContext::sentenceStep()
{
    if (controls.isEnabled(u"SenNextCommand"))
        services.invoke(u"SenNextCommand_Click");
    else
        services.invoke(u"SenBegainCommand_Click");
}

int ModeContext::tokenCount() const
{
    const QString record = services.currentRecord ? services.currentRecord() : QString();
    return int(lesson::pieces(record).size());
}

bool ModeContext::getWordToken(int n)
{
    if (!services.currentRecord || n < 1 || n > tokenCount())
        return false;
    const lesson::WordTokenResult t = lesson::GetWordToken(services.currentRecord(), n);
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
    state.TokenIndex = n;
    state.CurrentWord = state.TokenWord;
    services.invoke(u"FindCurrentWord");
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
