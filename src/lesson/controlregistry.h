#pragma once

#include "menus/menusport.h"

#include <QHash>
#include <QString>

// The shown state of a control the lesson code sets, by the control's name
// ("SenNextCommand", "Label1(9)", "Picture7(29)", ...). Pages read the controls they show;
// pages not built yet find theirs here when they come. Items of the menu holder
// ("Form2.SenModeChinese", "Form2.ytg(5)") are not kept here: once a menu holder is given,
// they are read from it and written to it, so that the menus are their one record.
struct ControlState
{
    QString caption;
    bool visible = true;
    bool enabled = true;
};

class ControlRegistry
{
public:
    // `menus` points at the slot that holds the menu holder (it may be filled later).
    void setMenuHolder(MenusPort *const *menus) { m_menus = menus; }

    ControlState value(const QString &name) const
    {
        if (MenusPort *menus = menuHolder(name)) {
            const auto [item, index] = menus::itemName(name);
            return {menus->caption(item, index), menus->isVisible(item, index), menus->isEnabled(item, index)};
        }
        return m_controls.value(name);
    }
    bool contains(const QString &name) const { return menuHolder(name) || m_controls.contains(name); }

    void setVisible(const QString &name, bool on)
    {
        if (MenusPort *menus = menuHolder(name)) {
            const auto [item, index] = menus::itemName(name);
            menus->setVisible(item, index, on);
        } else {
            m_controls[name].visible = on;
        }
    }
    void setEnabled(const QString &name, bool on)
    {
        if (MenusPort *menus = menuHolder(name)) {
            const auto [item, index] = menus::itemName(name);
            menus->setEnabled(item, index, on);
        } else {
            m_controls[name].enabled = on;
        }
    }
    void setCaption(const QString &name, const QString &caption)
    {
        if (MenusPort *menus = menuHolder(name)) {
            const auto [item, index] = menus::itemName(name);
            menus->setCaption(item, index, caption);
        } else {
            m_controls[name].caption = caption;
        }
    }
    // The check mark of a menu item (false for other controls and without a menu holder).
    bool isChecked(const QString &name) const
    {
        if (MenusPort *menus = menuHolder(name)) {
            const auto [item, index] = menus::itemName(name);
            return menus->checked(item, index);
        }
        return m_checks.value(name);
    }
    void setChecked(const QString &name, bool on)
    {
        if (MenusPort *menus = menuHolder(name)) {
            const auto [item, index] = menus::itemName(name);
            menus->setChecked(item, index, on);
        } else {
            m_checks[name] = on;
        }
    }
    bool isVisible(const QString &name) const { return value(name).visible; }
    bool isEnabled(const QString &name) const { return value(name).enabled; }
    QString caption(const QString &name) const { return value(name).caption; }

private:
    MenusPort *menuHolder(const QString &name) const
    {
        if (!m_menus || !*m_menus || !name.startsWith(QLatin1StringView("Form2.")))
            return nullptr;
        return *m_menus;
    }

    MenusPort *const *m_menus = nullptr;
    QHash<QString, ControlState> m_controls;
    QHash<QString, bool> m_checks;
};
