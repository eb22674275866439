#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>

#include <functional>

// The controls of the main window by the names the layout rules use ("SenModePicture",
// "Label1(57)", "SenWordLabel(3)"). Each page registers the controls it builds; the frame
// registers its own. A name nobody registered, or a control that has been destroyed, is
// simply absent: the layout step that needs it is skipped.
class ControlMap final
{
public:
    // One control under one name; a later add replaces the earlier one.
    void add(const QString &name, QWidget *control);
    // A whole control array "Base(i)": the getter returns element i or nullptr.
    void addArray(const QString &base, std::function<QWidget *(int)> element);
    // A control that comes and goes (a window created on first use): looked up when needed.
    void addLookup(const QString &name, std::function<QWidget *()> lookup);
    void remove(const QString &name);
    // The window whose direct children are looked for by object name, last of all.
    void setRoot(QWidget *window) { m_root = window; }

    // The control, or nullptr. "Base(i)" is looked up as a single control first, then
    // through the array getter of Base; a name found neither way is looked for among the
    // children of the registered controls by object name, so that a page may register its
    // panel alone and name its controls.
    QWidget *find(QStringView name) const;
    template <typename T> T *findAs(QStringView name) const { return qobject_cast<T *>(find(name)); }

    static QString element(QStringView base, int index);

    // Every single control registered (arrays not included), for tests and checks.
    QList<QWidget *> controls() const;

private:
    QWidget *inPages(QStringView name) const;

    QHash<QString, QPointer<QWidget>> m_controls;
    QHash<QString, std::function<QWidget *(int)>> m_arrays;
    QHash<QString, std::function<QWidget *()>> m_lookups;
    QPointer<QWidget> m_root;
};
