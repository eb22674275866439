/*
 * Resolves named controls and applies twip geometry converted to pixels, throwing SkipStep when a
 * control is absent or a size converts below zero, so the caller's runStep leaves that control as
 * it was.
 */
#include "window/layoutsteps.h"

QWidget &TwipView::c(QStringView name) const
{
    QWidget *w = m_controls.find(name);
    if (!w)
        throw SkipStep{};
    return *w;
}

// A width or height below 0 is refused by the control, as the platform does.
void TwipView::setL(QStringView n, double tw) const
{
    QWidget &w = c(n);
    w.move(toPx(tw), w.y());
}

void TwipView::setT(QStringView n, double tw) const
{
    QWidget &w = c(n);
    w.move(w.x(), toPx(tw));
}

void TwipView::setW(QStringView n, double tw) const
{
    QWidget &w = c(n);
    const int px = toPx(tw);
    if (px < 0)
        throw SkipStep{};
    w.resize(px, w.height());
}

void TwipView::setH(QStringView n, double tw) const
{
    QWidget &w = c(n);
    const int px = toPx(tw);
    if (px < 0)
        throw SkipStep{};
    w.resize(w.width(), px);
}

void TwipView::copySize(QStringView to, QStringView from) const
{
    // Two separate steps, so a refused width does not stop the height from being copied.
    runStep([&] { setW(to, W(from)); });
    runStep([&] { setH(to, H(from)); });
}
