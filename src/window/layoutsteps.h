#pragma once

#include "window/controlmap.h"
#include "window/twips.h"

#include <QStringView>
#include <QWidget>

#include <functional>

// Reading and setting the geometry of named controls in twips, the unit of the layout
// rules, in the coordinates of each control's container. Every statement of a layout runs
// on its own: a statement that names a control that is absent throws SkipStep, and
// runStep() swallows it so that the next statement runs, leaving the target as it was.
struct SkipStep
{
};

class TwipView final
{
public:
    TwipView(const ControlMap &controls, std::function<double()> dpiRatio)
        : m_controls(controls), m_ratio(std::move(dpiRatio)) {}

    // DpiRatio as it is now (1 when unknown).
    double r() const { return twips::effectiveRatio(m_ratio ? m_ratio() : 1.0); }
    // The control; SkipStep when it is absent.
    QWidget &c(QStringView name) const;
    QWidget *find(QStringView name) const { return m_controls.find(name); }
    bool has(QStringView name) const { return find(name) != nullptr; }

    double toTw(int px) const { return twips::fromPixels(px, r()); }
    int toPx(double tw) const { return twips::toPixels(tw, r()); }

    double L(QStringView n) const { return toTw(c(n).x()); }
    double T(QStringView n) const { return toTw(c(n).y()); }
    double W(QStringView n) const { return toTw(c(n).width()); }
    double H(QStringView n) const { return toTw(c(n).height()); }
    double bottom(QStringView n) const { return T(n) + H(n); }

    void setL(QStringView n, double tw) const;
    void setT(QStringView n, double tw) const;
    void setW(QStringView n, double tw) const;
    void setH(QStringView n, double tw) const;
    // Width and Height of `to` taken from `from`.
    void copySize(QStringView to, QStringView from) const;

    void show(QStringView n) const { c(n).show(); }
    void raise(QStringView n) const { c(n).raise(); }

private:
    const ControlMap &m_controls;
    std::function<double()> m_ratio;
};

// Runs one statement of a layout; a SkipStep leaves it undone.
template <typename F> void runStep(F &&statement)
{
    try {
        statement();
    } catch (const SkipStep &) {
    }
}

// The end test of a tile loop: true (stop) when it holds, and also when it cannot be
// evaluated because a control it reads is absent.
template <typename F> bool endTest(F &&test)
{
    try {
        return test();
    } catch (const SkipStep &) {
        return true;
    }
}
