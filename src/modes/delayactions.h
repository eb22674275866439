#pragma once

#include "modes/modecontext.h"

#include <QStringList>

#include <functional>

class ModeSwitch;

namespace modes {

// Where a hold on full-text label nzc lands: the word label stepped onto (a non-word token
// moves once to its neighbour), the sentence it belongs to, the sentence-end label before it
// (0 for the first sentence) and the sentence-end label after it.
struct FullTextSelection
{
    bool valid = false; // false when no word of a sentence is reached
    int nzc = 0;
    int sentence = 0;   // f
    int base = 0;       // AllSenBase
    int end = 0;        // the sentence-end label where the forward scan stopped
    int tokenIndex() const { return nzc - base; }
};
// captions[i] is the caption of AllWordTextLabel(i); index 0 is the template.
FullTextSelection selectInFullText(const QStringList &captions, int nzc);

// "hh:mm:ss" of a number of seconds, each part at least two digits.
QString clockText(qint64 seconds);

} // namespace modes

// The actions of the delay-timer array: one branch per index (Timer25_Timer).
class DelayActions final
{
public:
    DelayActions(ModeContext &context, ModeSwitch &modeSwitch);
    Q_DISABLE_COPY_MOVE(DelayActions)

    void Timer25_Timer(int index);

    // ReadWord: the current word is pronounced 10 ms later (nothing on the word pages
    // while ski is set).
    void ReadWord();
    // The one-second steps of study and reading time (mbw, mbl).
    void mbw();
    void mbl();

    // Leaving mini mode for a page opened from the strip (set by the owner).
    std::function<void()> miniCloseForPage;

private:
    void holdHint(int index);
    void repeatStep(int index);
    void fillLetterStep();
    void wordLoop();
    void sentenceLoop();
    void wholeSentence();
    void cardLayout();
    void openWordPage(int index);
    bool fullTextSelection();
    void dictionaryStep();

    ModeContext &m_ctx;
    ModeSwitch &m_switch;
};
