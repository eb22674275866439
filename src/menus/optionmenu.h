#pragma once

#include <QMenu>

// A popup menu of the menu holder. Items whose "radio" property is set draw their check
// as a bullet, the look of the option groups; other checkable items keep the check mark.
class OptionMenu final : public QMenu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OptionMenu)

public:
    explicit OptionMenu(const QString &title, QWidget *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override;
    // A submenu that would open over one of the menus further up opens on the other side of
    // its parent menu when that side has room.
    void showEvent(QShowEvent *event) override;
};
