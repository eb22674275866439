#include "menus/optionmenu.h"

#include <QStyleOptionMenuItem>

OptionMenu::OptionMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

void OptionMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    if (action && action->isCheckable() && action->property("radio").toBool())
        option->checkType = QStyleOptionMenuItem::Exclusive;
}
