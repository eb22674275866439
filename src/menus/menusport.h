#pragma once

#include <QString>
#include <QStringView>

// The menu holder's items, named as the menus name them ("AutoNextLesson", "nlf" with
// index 3, "RSW" with index 1); index -1 for an item that is not part of an array.
class MenusPort
{
public:
    virtual ~MenusPort() = default;

    virtual bool checked(QStringView item, int index = -1) const = 0;
    virtual void setChecked(QStringView item, int index, bool on) = 0;
    virtual void setVisible(QStringView item, int index, bool on) = 0;
    virtual void setEnabled(QStringView item, int index, bool on) = 0;
    virtual void setCaption(QStringView item, int index, const QString &caption) = 0;
    virtual QString caption(QStringView item, int index = -1) const = 0;
    // Pops up a top menu at the pointer; modal: returns when it has closed.
    virtual void popup(QStringView menu, bool modal) = 0;
};
