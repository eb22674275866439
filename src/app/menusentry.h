#pragma once

#include "menus/menusport.h"

#include <functional>

class Form2;

// The menu holder as the other subsystems reach it. The holder is made during start-up;
// before that its items read as unchecked and empty and changes go nowhere.
class MenusEntry final : public MenusPort
{
public:
    explicit MenusEntry(std::function<Form2 *()> holder) : m_holder(std::move(holder)) {}

    bool checked(QStringView item, int index = -1) const override;
    void setChecked(QStringView item, int index, bool on) override;
    bool isVisible(QStringView item, int index = -1) const override;
    bool isEnabled(QStringView item, int index = -1) const override;
    void setVisible(QStringView item, int index, bool on) override;
    void setEnabled(QStringView item, int index, bool on) override;
    void setCaption(QStringView item, int index, const QString &caption) override;
    QString caption(QStringView item, int index = -1) const override;
    void popup(QStringView menu, bool modal) override;

private:
    std::function<Form2 *()> m_holder;
};
