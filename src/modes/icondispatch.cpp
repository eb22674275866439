/*
 * Routes mouse events of the IconImage and Picture7 control arrays by index to the ports, the mode
 * switch and the shared state, and builds the hover tips. Dragging is split across calls:
 * MouseDown on index 20 or a drag panel stores DragX and DragY, and MouseMove with the left button
 * alone moves the window or panel by the offset from that origin. Icons 34 to 36 are shifted 15
 * down-right on MouseDown and back on MouseUp. Tip texts come from starTipText and statusTipText,
 * and tip widths fit their label captions.
 */
#include "modes/icondispatch.h"

#include "modes/modeswitch.h"

namespace modes {

QString starTipText(int star)
{
    static const char16_t *const rows[] = {u">=1000分", u">=2000分", u">=3000分", u">=5000分", u">=10000分"};
    static const char16_t *const total[] = {u">=10000分", u">=50000分", u">=100000分", u">=500000分",
                                            u">=1000000分"};
    // Stars 39 to 48 are two rows of five that share the same thresholds. Star 44 gives (44-39)%5
    // = 0, so rows[0].
    if (star >= 39 && star <= 48)
        return QString::fromUtf16(rows[(star - 39) % 5]);
    // Stars 49 to 53 map one to one onto total. Star 51 gives total[2].
    if (star >= 49 && star <= 53)
        return QString::fromUtf16(total[star - 49]);
    return {};
}

QString statusTipText(const QString &count, bool mastered)
{
    // The count caption is inserted between the two literals as given. The mastered text is
    // appended only when mastered is true.
    return QStringLiteral("当前单词为生词（已学习") + count + QStringLiteral("次）")
        + (mastered ? QStringLiteral("已掌握") : QString());
}

} // namespace modes

namespace {
// MouseDown on these Picture7 indexes stores the drag origin, and MouseMove with button 1 moves
// them.
bool isDragPanel(int i)
{
    return i == 20 || i == 22 || i == 23 || i == 46 || i == 49 || i == 53;
}
} // namespace

IconDispatch::IconDispatch(ModeContext &context, ModeSwitch &modeSwitch)
    : m_ctx(context), m_switch(modeSwitch)
{
}

void IconDispatch::pressedLook(int index, double d)
{
    const QString icon = element(u"IconImage", index);
    // The icon moves by d on both axes. The +15 on MouseDown and -15 on MouseUp cancel each other.
    m_ctx.controls.setRect(icon, m_ctx.controls.rect(icon).translated(d, d));
}

void IconDispatch::doneBadge()
{
    m_ctx.ports.app->message(QStringLiteral("提示"), QStringLiteral("该句已拼写完成"));
    m_ctx.ports.progress->ShowResults();
}

void IconDispatch::IconImage_DblClick(int index)
{
    // Only icon 20 reacts. The visible one of MaxCommand and NormalCommand decides which click
    // runs.
    if (index == 20)
        if (m_ctx.controls.isVisible(u"MaxCommand"))
            m_ctx.ports.window->MaxCommand_Click();
        else
            m_ctx.ports.window->NormalCommand_Click();
}

void IconDispatch::IconImage_MouseDown(int index, int button, double x, double y)
{
    Q_UNUSED(button);
    const Ports &sv = m_ctx.ports;
    // Each index is tested separately, and the button is ignored, so any mouse button triggers
    // these actions.
    if (index == 35)
        sv.progress->showForm25();
    if (index == 25)
        sv.progress->showForm23();
    if (index == 64 || index == 66 || index == 67)
        sv.words->skl();
    if (index == 20) {
        m_ctx.state.DragX = float(x);
        m_ctx.state.DragY = float(y);
    }
    if (index == 33)
        sv.words->pressReadIcon(true);
    if (index == 17)
        sv.menus->popup(u"MiniSet", false);
    if (index == 34 || index == 35 || index == 36)
        pressedLook(index, 15);
    if (index == 55 || index == 56)
        doneBadge();
    if (index == 18)
        sv.speech->showForm17();
}

void IconDispatch::IconImage_MouseMove(int index, int button, double x, double y)
{
    if (index == 66)
        frequencyTip(false);
    // button is 1 only for the left button alone. With both buttons held it is 3, so the window
    // does not move.
    if (index == 20 && button == 1)
        windowDrag(x, y);
    // Indexes 39 to 53 all get a star tip, and starTipText gives each its threshold.
    if (index >= 39 && index <= 53)
        starTip(index);
    if (index == 20)
        m_ctx.ports.modes->setPointer(u"Form1", Qt::ArrowCursor);
    if (index == 64)
        frequencyTip(true);
}

void IconDispatch::IconImage_MouseUp(int index, int button, double x, double y)
{
    Q_UNUSED(button);
    Q_UNUSED(x);
    Q_UNUSED(y);
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    switch (index) {
    case 32:
        c.setCaption(u"Text1(3)", QString());
        s.RecordLetterCount = 0;
        break;
    case 2:
        sv.sound->VoicePause();
        sv.words->WordHelp();
        break;
    case 26: sv.progress->ShowResults(); break;
    case 28: sv.app->message(QStringLiteral("提示"), QStringLiteral("当前句为重点句")); break;
    case 23:
        c.setCaption(u"WriteWordText", QString());
        s.WriteLetterCount = 0;
        s.WriteDoneCount = 0;
        c.hide(u"Picture7(37)");
        break;
    case 33:
        sv.words->pressReadIcon(false);
        sv.sound->VoicePause();
        sv.modes->ReadWord();
        break;
    case 13:
        // The back text is cleared only while Picture7(6) is shown.
        if (c.isVisible(u"Picture7(6)")) {
            c.setCaption(u"BackText", QString());
            s.BackPeekCount = 0;
            c.hide(u"Picture7(24)");
        }
        break;
    case 34: case 35: case 36: pressedLook(index, -15); break;
    default: break;
    }
}

void IconDispatch::windowDrag(double x, double y)
{
    Form1State &s = m_ctx.state;
    // The window moves only when WindowsMode is "0". With DragX 100 and x 130, its left edge moves
    // 30 to the right.
    if (s.WindowsMode == QStringLiteral("0")) {
        QRectF w = m_ctx.controls.rect(u"Form1");
        w.moveTo(w.left() - s.DragX + x, w.top() - s.DragY + y);
        m_ctx.controls.setRect(u"Form1", w);
        // TM19 and TM20 keep the new window position. placeVideoWindow runs whether or not the
        // window moved.
        s.TM19 = w.left();
        s.TM20 = w.top();
    }
    placeVideoWindow();
}

void IconDispatch::placeVideoWindow()
{
    // With the backup engine the video form is left where it is.
    if (m_ctx.backupEngine())
        return;
    Controls &c = m_ctx.controls;
    const double r = m_ctx.r();
    const QRectF w = c.rect(u"Form1");
    if (m_ctx.mode() == 12) {
        m_ctx.ports.video->showVideoWindow(false);
    } else if (m_ctx.mode() == 5) {
        // Mode 5 places the video form relative to VideoModePicture. Other modes use fixed offsets
        // from the window corner, and mode 12 hides it instead.
        c.setLeft(u"VideoForm", w.left() + c.rect(u"VideoModePicture").left() + 75 * r);
        c.setTop(u"VideoForm", w.top() + 1385 * r);
    } else {
        c.setLeft(u"VideoForm", w.left() + 30 * r);
        c.setTop(u"VideoForm", w.top() + 1020 * r);
    }
}

void IconDispatch::panelDrag(int index, double x, double y)
{
    const QString panel = element(u"Picture7", index);
    QRectF p = m_ctx.controls.rect(panel);
    // Same offset arithmetic as windowDrag, but applied to the panel's own rectangle and with no
    // WindowsMode check.
    p.moveTo(p.left() - m_ctx.state.DragX + x, p.top() - m_ctx.state.DragY + y);
    m_ctx.controls.setRect(panel, p);
}

void IconDispatch::Picture7_Click(int index)
{
    Form1State &s = m_ctx.state;
    Controls &c = m_ctx.controls;
    const Ports &sv = m_ctx.ports;
    // The card's visibility is read before any branch hides it, so the checks below see the state
    // from before the click.
    const bool cardVisible = sv.dictionary->wordCardVisible();
    if (index == 35)
        doneBadge();
    if (index == 3) {
        c.hide(u"WordCuePicture");
        c.hide(u"Picture7(26)");
        c.hide(u"Picture7(43)");
        if (!cardVisible && c.isVisible(u"Picture7(2)"))
            m_ctx.sentenceStep();
        sv.dictionary->hideWordCard();
        m_switch.SetFoc();
    }
    if (index == 11) {
        m_switch.SetFoc();
        // The pair press falls back to Command6 when pressing Command1 returns false. Index 11
        // still ends with GoAll below.
        if (sv.menus->checked(u"WordLate")
            && c.caption(u"Label1(144)") == c.caption(u"WordPictureForm.WordChineseTextLabel")) {
            if (!m_ctx.press(u"Command1", [this] { m_ctx.ports.hints->Command1_Click(); }))
                m_ctx.press(u"Command6", [this] { m_ctx.ports.hints->Command6_Click(); });
        }
    }
    if (index == 42)
        doneBadge();
    if (index == 49)
        sv.dictionary->hideWordCard();
    if (index == 55) {
        s.WordEditMode = false;
        if (!cardVisible && c.isVisible(u"Picture7(1)")) {
            // The sentence advances only when OrderSenRate reaches OrderRightRes. A rate of 80
            // against 90 runs RestOrder instead.
            if (s.OrderSenRate.toNumber() >= s.OrderRightRes.toNumber())
                m_ctx.sentenceStep();
            else
                sv.listening->RestOrder();
        }
        sv.dictionary->hideWordCard();
    }
    if (index == 62 || index == 11)
        m_switch.GoAll();
}

void IconDispatch::Picture7_MouseDown(int index, int button, double x, double y)
{
    const Ports &sv = m_ctx.ports;
    if (index == 3) {
        // Button 1 pauses and button 2 opens the menu. With both held, button is 3, and neither
        // happens.
        if (button == 1)
            sv.sound->VoicePause();
        if (button == 2)
            sv.menus->popup(u"BackSet", false);
        m_switch.SetFoc();
    }
    if (isDragPanel(index)) {
        m_ctx.state.DragX = float(x);
        m_ctx.state.DragY = float(y);
    }
    if (index == 55) {
        if (button == 1)
            sv.sound->VoicePause();
        if (button == 2)
            sv.menus->popup(u"OrderSet", false);
    }
    if (index == 11 && button == 1)
        sv.sound->VoicePause();
}

void IconDispatch::Picture7_MouseMove(int index, int button, double x, double y)
{
    if (index == 48)
        statusTip(true);
    if (index == 47)
        statusTip(false);
    if (isDragPanel(index) && button == 1)
        panelDrag(index, x, y);
    if (index == 17)
        m_ctx.timers.stop(7);
    // Timer 26 is restarted on each move over panel 55 while WordEditMode is off. A click on panel
    // 55 turns that mode off.
    if (index == 55 && !m_ctx.state.WordEditMode)
        m_ctx.timers.start(26);
    if ((index == 63 || index == 11) && !m_ctx.state.WordEditMode)
        m_switch.SetFoc();
}

// --- Hover tips ------------------------------------------------------------------------------

void IconDispatch::starTip(int star)
{
    Controls &c = m_ctx.controls;
    const double r = m_ctx.r();
    const QRectF frame = c.rect(u"Frame1(2)");
    // The tip is placed 150r right of the star and 30r below it, offset by Frame1(2) because the
    // star sits inside that frame.
    const QRectF icon = c.rect(element(u"IconImage", star));
    c.setLeft(u"Picture7(21)", frame.left() + icon.left() + 150 * r);
    c.setTop(u"Picture7(21)", frame.top() + icon.top() + icon.height() + 30 * r);
    c.show(u"Picture7(21)");
    c.setCaption(u"Label1(225)", modes::starTipText(star));
    // Its width is set after the caption, so the label width already fits the new text.
    c.setWidth(u"Picture7(21)", c.rect(u"Label1(225)").width() + 138 * r);
}

void IconDispatch::frequencyTip(bool wordPage)
{
    Controls &c = m_ctx.controls;
    const double r = m_ctx.r();
    // Both tips show the same Label7(0) caption, only at different places.
    const QString level = c.caption(u"Label7(0)");
    if (wordPage) {
        const QRectF icon = c.rect(u"IconImage(64)");
        c.show(u"Picture7(60)");
        c.setTop(u"Picture7(60)", icon.top() + icon.height() + 30 * r);
        c.setCaption(u"Label1(265)", level);
        c.setLeft(u"Picture7(60)", icon.left());
        c.hide(u"Picture7(68)");
    } else {
        const QRectF icon = c.rect(u"IconImage(66)");
        c.setLeft(u"Picture7(69)", icon.left());
        c.setTop(u"Picture7(69)", icon.top() + 220 * r);
        c.show(u"Picture7(69)");
        c.setCaption(u"Label1(278)", level);
    }
}

void IconDispatch::statusTip(bool wordPage)
{
    Controls &c = m_ctx.controls;
    // wordPage chooses one whole set of controls: box, tip, label, count source, mastered flag and
    // the panel to hide.
    const QString box = wordPage ? QStringLiteral("Picture7(48)") : QStringLiteral("Picture7(47)");
    const QString tip = wordPage ? QStringLiteral("Picture7(74)") : QStringLiteral("Picture7(73)");
    const QString label = wordPage ? QStringLiteral("Label1(304)") : QStringLiteral("Label1(301)");
    const QRectF b = c.rect(box);
    c.show(tip);
    c.setLeft(tip, b.left());
    // The tip hangs from the box's bottom-left corner, and its width is the label width plus 90r.
    c.setTop(tip, b.top() + b.height());
    const QString count = c.caption(wordPage ? u"Label1(162)" : u"Label1(157)");
    const bool mastered = c.isVisible(wordPage ? u"Label1(161)" : u"Label1(158)");
    c.setCaption(label, modes::statusTipText(count, mastered));
    c.setWidth(tip, c.rect(label).width() + 90 * m_ctx.r());
    c.hide(wordPage ? u"Picture7(68)" : u"Picture7(70)");
}
