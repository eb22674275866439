#include "menus/optionmenu.h"

#include <QStyleOptionMenuItem>

OptionMenu::OptionMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

void OptionMenu::initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const
{
    QMenu::initStyleOption(option, action);
    // A separator keeps its caption "-" as its name, but is drawn as a plain line.
    if (action && action->isSeparator())
        option->text.clear();
    if (action && action->isCheckable() && action->property("radio").toBool())
        option->checkType = QStyleOptionMenuItem::Exclusive;
}
