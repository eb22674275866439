#pragma once

#include "modes/controls.h"

#include <functional>

class ControlMap;
class QAction;
class QWidget;

// The mode code's view of the main window's widgets: a control registered in the control
// map is read and changed on its widget (geometry in twips of its container); a name
// nobody registered lives in a plain store, so that controls of pages not built yet keep
// their state until their page comes. "Form1" is the main window in screen twips, "Screen"
// and "WorkArea" its screen.
class WidgetControls final : public Controls
{
public:
    WidgetControls(ControlMap &map, QWidget *window, std::function<double()> dpiRatio);

    bool isVisible(QStringView name) const override;
    void setVisible(QStringView name, bool on) override;
    bool isEnabled(QStringView name) const override;
    void setEnabled(QStringView name, bool on) override;
    QString caption(QStringView name) const override;
    void setCaption(QStringView name, const QString &text) override;
    QRectF rect(QStringView name) const override;
    void setRect(QStringView name, const QRectF &r) override;
    qint64 colour(QStringView name, Colour role) const override;
    void setColour(QStringView name, Colour role, qint64 value) override;
    bool setFocus(QStringView name) override;

    StoredControls &store() { return m_store; }

    // The menu holder's items, for names "Form2.<item>" and "Form2.<item>(i)" (set by the
    // window that owns the menus; nullptr while an item does not exist).
    std::function<QAction *(QStringView name)> menuItem;

    // A label marked so sizes itself to its caption (the original's AutoSize).
    static void markAutoSize(QWidget *label);

private:
    QWidget *widget(QStringView name) const;
    QAction *action(QStringView name) const;
    double r() const;

    ControlMap &m_map;
    QWidget *m_window;
    std::function<double()> m_ratio;
    StoredControls m_store;
};
