#pragma once

#include "modes/modecontext.h"

class ModeSwitch;

namespace modes {
// The threshold text of rating star i (39..53); empty for another index.
QString starTipText(int star);
// "当前单词为生词（已学习n次）" and "已掌握" when mastered.
QString statusTipText(const QString &count, bool mastered);
} // namespace modes

// The handlers of the icon array Form1.IconImage and of the picture-box array
// Form1.Picture7, with the hover tips of the stars, frequency icons and word-status boxes.
// Buttons: 1 left, 2 right, their sum when both are held.
class IconDispatch final
{
public:
    IconDispatch(ModeContext &context, ModeSwitch &modeSwitch);
    Q_DISABLE_COPY_MOVE(IconDispatch)

    void IconImage_DblClick(int index);
    void IconImage_MouseDown(int index, int button, double x, double y);
    void IconImage_MouseMove(int index, int button, double x, double y);
    void IconImage_MouseUp(int index, int button, double x, double y);
    void Picture7_Click(int index);
    void Picture7_MouseDown(int index, int button, double x, double y);
    void Picture7_MouseMove(int index, int button, double x, double y);

private:
    void pressedLook(int index, double d);
    void windowDrag(double x, double y);
    void placeVideoWindow();
    void panelDrag(int index, double x, double y);
    void doneBadge();
    void starTip(int star);
    void frequencyTip(bool wordPage);
    void statusTip(bool wordPage);

    ModeContext &m_ctx;
    ModeSwitch &m_switch;
};
