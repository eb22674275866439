/*
 * Forwards each read and change of a menu item to whichever menu holder the stored function
 * returns at the moment of the call, so the entry can be made before the holder and needs no
 * update when it appears. With no holder, or no item of that name and index, reads give false or
 * an empty caption and changes do nothing. Popup opens a named top menu at the cursor: blocking
 * with exec when modal, returning at once otherwise.
 */
#include "app/menusentry.h"

#include "menus/form2.h"
#include "menus/optionmenu.h"

#include <QAction>
#include <QCursor>

bool MenusEntry::checked(QStringView item, int index) const
{
    Form2 *m = m_holder();
    return m && m->checked(item.toString(), index);
}

void MenusEntry::setChecked(QStringView item, int index, bool on)
{
    if (Form2 *m = m_holder())
        m->setChecked(item.toString(), index, on);
}

bool MenusEntry::isVisible(QStringView item, int index) const
{
    Form2 *m = m_holder();
    QAction *a = m ? m->item(item.toString(), index) : nullptr;
    return a && a->isVisible();
}

bool MenusEntry::isEnabled(QStringView item, int index) const
{
    Form2 *m = m_holder();
    QAction *a = m ? m->item(item.toString(), index) : nullptr;
    return a && a->isEnabled();
}

void MenusEntry::setVisible(QStringView item, int index, bool on)
{
    if (Form2 *m = m_holder())
        m->setItemVisible(item.toString(), index, on);
}

void MenusEntry::setEnabled(QStringView item, int index, bool on)
{
    if (Form2 *m = m_holder())
        m->setItemEnabled(item.toString(), index, on);
}

void MenusEntry::setCaption(QStringView item, int index, const QString &caption)
{
    if (Form2 *m = m_holder())
        m->setCaption(item.toString(), index, caption);
}

QString MenusEntry::caption(QStringView item, int index) const
{
    Form2 *m = m_holder();
    return m ? m->caption(item.toString(), index) : QString();
}

void MenusEntry::popup(QStringView menu, bool modal)
{
    Form2 *m = m_holder();
    OptionMenu *top = m ? m->topMenu(menu.toString()) : nullptr;
    if (!top)
        return;
    if (modal)
        top->exec(QCursor::pos());
    else
        top->popup(QCursor::pos());
}
