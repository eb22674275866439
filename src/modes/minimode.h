#pragma once

#include "modes/modecontext.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

class ModeSwitch;

namespace modes {

// The layout of the mini strip for one sentence (all lengths twips).
struct MiniLayoutInput
{
    QList<QSizeF> words;        // sizes of word labels 1..n in the strip's English font
    QStringList texts;          // their captions
    double templateWidth = 150; // L(0)
    double templateTop = 405;
    QSizeF chinese;             // the Chinese line sized to its caption
    double chineseLineHeight = 210; // Label1(76): one line of Chinese
    bool chineseHidden = false; // Form2.MiniChinese reads "显示中文"
    double screenWidth = 0;     // W
    double windowLeft = 0;
    double r = 1;
};

struct MiniLayout
{
    QList<QPointF> words;       // positions of labels 1..n
    double stripWidth = 0;
    double stripHeight = 0;
    double windowLeft = 0;
    double windowWidth = 0;     // what the window takes at step 6 (the drag area too)
    QRectF chinese;
    bool chineseVisible = true;
    bool chineseAutoSize = true;
    double closeLeft = 0;
    double minimiseLeft = 0;
};

// A token may begin a line of the strip when it ends in a lower-case letter.
bool miniMayWrap(QStringView token);
MiniLayout layOutMiniStrip(const MiniLayoutInput &in);

} // namespace modes

// Mini mode: the one-sentence strip that stays on top and keeps reading, its menu and mouse.
class MiniMode final
{
public:
    MiniMode(ModeContext &context, ModeSwitch &modeSwitch);
    Q_DISABLE_COPY_MOVE(MiniMode)

    void MiniLabel_MouseDown();
    void MiniLabel_MouseUp();
    void EnterMiniMode();
    // Lays the strip out for the current sentence; nothing outside mode 12.
    void SetMiniMode();
    // Leaves mini mode. The learner's own exits (close button, "退出") make the mode they go
    // back to the return mode; a page opened from the strip keeps 12 to come back.
    void MiniClose(bool forPage);
    void MiniNextSen();
    void closeButton();    // Command12(2)
    void minimiseButton(); // Command12(3)

    // The menu Form2.MiniSet.
    void MiniBack_Click();
    void MiniNext_Click();
    void MiniPlay_Click();
    void MiniPause_Click();
    void LessonReturnSet_Click(int i);
    void MiniModeReadSet_Click(int i);
    void MiniReadTimeSet_Click(int i);
    void MiniChinese_Click();
    // The Chinese read aloud uncovers the strip's Chinese line: the strip grows to hold it.
    void growForChinese();
    void MiniExit_Click();

    // Mouse on the strip.
    void wordMouseUp(int k, int button);
    void wordMouseMove(int k);
    void stripMouseUp();
    void stripMouseMove();
    void dragMouseDown(int button, double x, double y);
    void dragMouseMove(int button, double x, double y);

    // Measures a caption in the strip's fonts (set by the window; twips).
    std::function<QSizeF(bool chinese, const QString &text)> measure;

private:
    void placeSubtitlesAtVideoBottom();
    void lookUpWord(int k);

    ModeContext &m_ctx;
    ModeSwitch &m_switch;
};
