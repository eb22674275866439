#pragma once

#include "modes/modecontext.h"

#include <optional>

class ModeSwitch;

namespace modes {
// A time typed into or taken for a time box: a non-negative decimal number ("2", "2.5",
// ".5"); nullopt for anything else.
std::optional<double> timeBoxValue(const QString &text);
// Seconds as the time boxes show them: at most 15 significant digits, no trailing zeros.
QString secondsText(double seconds);
// The exam-list tip of a tag: "(四级)" gives "四级词汇".
QString examTipText(const QString &tag);
} // namespace modes

// The handlers of the caption label array Form1.Label1: one per event, dispatching on the
// label's index. An index without a behaviour does nothing.
class LabelDispatch final
{
public:
    LabelDispatch(ModeContext &context, ModeSwitch &modeSwitch);
    Q_DISABLE_COPY_MOVE(LabelDispatch)

    void Label1_Click(int index);
    void Label1_MouseDown(int index, int button, double x, double y);
    void Label1_MouseMove(int index, int button, double x, double y);
    void Label1_MouseUp(int index, int button, double x, double y);

    // The voice adjust panel's "开始点：" and "结束点：": the player's position into the
    // start or end box, then both boxes into the sentence's record.
    void takePoint(bool end);

private:
    void reveal(int index);
    void passCounter(bool dictation);
    void meaningToggle();
    void examTip(int index);
    void edgeMove(int index, int button, double x, double y);

    ModeContext &m_ctx;
    ModeSwitch &m_switch;
};
