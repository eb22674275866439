/*
 * Draws the menu holder's popup menus and moves a submenu that opens over a menu further up its
 * chain. initStyleOption runs for each item as it is painted. showEvent runs after the base class
 * has placed the menu. It walks the open parents through their menu actions and, when the placed
 * rect meets a grandparent or any menu higher up, tries the mirrored spot beside the parent.
 */
#include "menus/optionmenu.h"

#include <QScreen>
#include <QStyleOptionMenuItem>

namespace {

// The open menu that holds `menu` as a submenu, if any.
QMenu *openParentMenu(const QMenu *menu)
{
    // The first visible menu that holds this menu's action counts as the open parent.
    for (QObject *o : menu->menuAction()->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o); m && m->isVisible())
            return m;
    return nullptr;
}

} // namespace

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

void OptionMenu::showEvent(QShowEvent *event)
{
    QMenu::showEvent(event);
    QMenu *parentMenu = openParentMenu(this);
    if (!parentMenu)
        return;
    QList<QRect> above;
    // Collects every open menu from the grandparent upward; the direct parent is the menu the
    // submenu is placed beside, so it is left out.
    for (QMenu *m = openParentMenu(parentMenu); m; m = openParentMenu(m))
        above << m->geometry();
    const auto coversAbove = [&above](const QRect &r) {
        for (const QRect &a : above)
            if (a.intersects(r))
                return true;
        return false;
    };
    const QRect me = geometry();
    if (!coversAbove(me))
        return;
    const QRect parentRect = parentMenu->geometry();
    QRect other = me;
    // Example: with the parent at x 100..299 and a 150-wide submenu centred right of the parent's
    // centre, the new left is 100 - 150 = -50; otherwise it is 300, just past the parent's right
    // edge.
    other.moveLeft(me.center().x() >= parentRect.center().x() ? parentRect.left() - me.width()
                                                               : parentRect.right() + 1);
    const QScreen *s = screen();
    // The move happens only when the mirrored rect lies wholly in the screen's available area and
    // meets no menu above; otherwise the base placement stays.
    if (s && s->availableGeometry().contains(other) && !coversAbove(other))
        move(other.topLeft());
}
