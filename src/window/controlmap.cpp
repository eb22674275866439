#include "window/controlmap.h"

void ControlMap::add(const QString &name, QWidget *control)
{
    m_controls.insert(name, QPointer<QWidget>(control));
}

void ControlMap::addArray(const QString &base, std::function<QWidget *(int)> element)
{
    m_arrays.insert(base, std::move(element));
}

void ControlMap::addLookup(const QString &name, std::function<QWidget *()> lookup)
{
    m_lookups.insert(name, std::move(lookup));
}

void ControlMap::remove(const QString &name)
{
    m_lookups.remove(name);
    m_controls.remove(name);
    m_arrays.remove(name);
}

QWidget *ControlMap::find(QStringView name) const
{
    const auto it = m_controls.constFind(name.toString());
    if (it != m_controls.constEnd())
        return it->data();
    const auto look = m_lookups.constFind(name.toString());
    if (look != m_lookups.constEnd())
        return *look ? (*look)() : nullptr;
    const qsizetype open = name.indexOf(u'(');
    if (open <= 0 || !name.endsWith(u')'))
        return inPages(name);
    bool ok = false;
    const int index = name.mid(open + 1, name.size() - open - 2).toInt(&ok);
    const auto arr = m_arrays.constFind(name.left(open).toString());
    if (!ok || arr == m_arrays.constEnd() || !*arr)
        return inPages(name);
    if (QWidget *w = (*arr)(index))
        return w;
    // An element the array does not hold (a designed element 0, say) may be a named child.
    return inPages(name);
}

// A page that registers only its panel is searched for a control of that object name.
QWidget *ControlMap::inPages(QStringView name) const
{
    const QString wanted = name.toString();
    for (const auto &p : m_controls) {
        if (!p)
            continue;
        if (auto *child = p->findChild<QWidget *>(wanted))
            return child;
    }
    // Controls of the window itself that nobody registered (notices a page puts on it).
    if (m_root)
        return m_root->findChild<QWidget *>(wanted, Qt::FindDirectChildrenOnly);
    return nullptr;
}

QString ControlMap::element(QStringView base, int index)
{
    return base.toString() + u'(' + QString::number(index) + u')';
}

QList<QWidget *> ControlMap::controls() const
{
    QList<QWidget *> out;
    for (const auto &p : m_controls)
        if (p)
            out << p.data();
    return out;
}
