#pragma once

#include <QHash>
#include <QString>

// The shown state of a control the lesson code sets, by the control's name
// ("SenNextCommand", "Label1(9)", "Picture7(29)", "Form2.SenModeChinese", ...). Pages read
// the controls they show; pages not built yet find theirs here when they come.
struct ControlState
{
    QString caption;
    bool visible = true;
    bool enabled = true;
    int checkedItem = -1; // interval menus: the marked item
};

class ControlRegistry
{
public:
    ControlState &operator[](const QString &name) { return m_controls[name]; }
    ControlState value(const QString &name) const { return m_controls.value(name); }
    bool contains(const QString &name) const { return m_controls.contains(name); }

    void setVisible(const QString &name, bool on) { m_controls[name].visible = on; }
    void setEnabled(const QString &name, bool on) { m_controls[name].enabled = on; }
    void setCaption(const QString &name, const QString &caption) { m_controls[name].caption = caption; }
    bool isVisible(const QString &name) const { return value(name).visible; }
    bool isEnabled(const QString &name) const { return value(name).enabled; }
    QString caption(const QString &name) const { return value(name).caption; }

private:
    QHash<QString, ControlState> m_controls;
};
