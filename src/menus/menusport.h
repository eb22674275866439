#pragma once

#include <QString>
#include <QStringView>

#include <utility>

// The menu holder's items, named as the menus name them ("AutoNextLesson", "nlf" with
// index 3, "RSW" with index 1); index -1 for an item that is not part of an array.
class MenusPort
{
public:
    virtual ~MenusPort() = default;

    virtual bool checked(QStringView item, int index = -1) const = 0;
    virtual void setChecked(QStringView item, int index, bool on) = 0;
    virtual bool isVisible(QStringView item, int index = -1) const = 0;
    virtual bool isEnabled(QStringView item, int index = -1) const = 0;
    virtual void setVisible(QStringView item, int index, bool on) = 0;
    virtual void setEnabled(QStringView item, int index, bool on) = 0;
    virtual void setCaption(QStringView item, int index, const QString &caption) = 0;
    virtual QString caption(QStringView item, int index = -1) const = 0;
    // Pops up a top menu at the pointer; modal: returns when it has closed.
    virtual void popup(QStringView menu, bool modal) = 0;
};

namespace menus {

// A control name of a menu item to the item and its index: "Form2.ytg(5)" or "ytg(5)" is
// {"ytg", 5}, "Form2.MiniNext" is {"MiniNext", -1}.
inline std::pair<QString, int> itemName(QStringView name)
{
    QStringView n = name.startsWith(u"Form2.") ? name.mid(6) : name;
    const qsizetype open = n.indexOf(u'(');
    if (open > 0 && n.endsWith(u')')) {
        bool ok = false;
        const int index = n.mid(open + 1, n.size() - open - 2).toInt(&ok);
        if (ok)
            return {n.left(open).toString(), index};
    }
    return {n.toString(), -1};
}

} // namespace menus
