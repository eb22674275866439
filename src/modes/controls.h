#pragma once

#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringView>

// The controls of the main window as the mode code sees them, by the names the pages use
// ("SenNextCommand", "Picture7(63)", "Label1(142)"). The window implements it over its
// widgets; tests and controls of pages not built yet use the plain store below.
// Geometry is in twips of the control's container.
class Controls
{
public:
    enum class Colour { Fore, Back };

    virtual ~Controls() = default;

    virtual bool isVisible(QStringView name) const = 0;
    virtual void setVisible(QStringView name, bool on) = 0;
    virtual bool isEnabled(QStringView name) const = 0;
    virtual void setEnabled(QStringView name, bool on) = 0;
    virtual QString caption(QStringView name) const = 0;
    virtual void setCaption(QStringView name, const QString &text) = 0;
    virtual QRectF rect(QStringView name) const = 0;
    virtual void setRect(QStringView name, const QRectF &r) = 0;
    // Colours as the program stores them (red + 256 * green + 65536 * blue).
    virtual qint64 colour(QStringView name, Colour role) const = 0;
    virtual void setColour(QStringView name, Colour role, qint64 value) = 0;
    // Gives the keyboard focus; false when the control is missing, hidden or disabled.
    virtual bool setFocus(QStringView name) = 0;

    // --- Shorthands ---------------------------------------------------------------------
    void show(QStringView name) { setVisible(name, true); }
    void hide(QStringView name) { setVisible(name, false); }
    void setLeft(QStringView name, double left)
    {
        QRectF r = rect(name);
        r.moveLeft(left);
        setRect(name, r);
    }
    void setTop(QStringView name, double top)
    {
        QRectF r = rect(name);
        r.moveTop(top);
        setRect(name, r);
    }
    void setWidth(QStringView name, double w)
    {
        QRectF r = rect(name);
        r.setWidth(w);
        setRect(name, r);
    }
    void setHeight(QStringView name, double h)
    {
        QRectF r = rect(name);
        r.setHeight(h);
        setRect(name, r);
    }
};

// Controls kept as plain values: hidden, enabled, empty, at 0,0 until set.
class StoredControls : public Controls
{
public:
    struct Entry
    {
        bool visible = false;
        bool enabled = true;
        QString caption;
        QRectF rect;
        qint64 fore = 0;
        qint64 back = 0xFFFFFF;
    };

    bool isVisible(QStringView name) const override { return m_entries.value(name.toString()).visible; }
    void setVisible(QStringView name, bool on) override { m_entries[name.toString()].visible = on; }
    bool isEnabled(QStringView name) const override { return m_entries.value(name.toString()).enabled; }
    void setEnabled(QStringView name, bool on) override { m_entries[name.toString()].enabled = on; }
    QString caption(QStringView name) const override { return m_entries.value(name.toString()).caption; }
    void setCaption(QStringView name, const QString &text) override { m_entries[name.toString()].caption = text; }
    QRectF rect(QStringView name) const override { return m_entries.value(name.toString()).rect; }
    void setRect(QStringView name, const QRectF &r) override { m_entries[name.toString()].rect = r; }
    qint64 colour(QStringView name, Colour role) const override
    {
        const Entry e = m_entries.value(name.toString());
        return role == Colour::Fore ? e.fore : e.back;
    }
    void setColour(QStringView name, Colour role, qint64 value) override
    {
        Entry &e = m_entries[name.toString()];
        (role == Colour::Fore ? e.fore : e.back) = value;
    }
    bool setFocus(QStringView name) override
    {
        const Entry e = m_entries.value(name.toString());
        if (!e.visible || !e.enabled)
            return false;
        m_focused = name.toString();
        return true;
    }

    const QString &focused() const { return m_focused; }
    bool contains(QStringView name) const { return m_entries.contains(name.toString()); }

private:
    QHash<QString, Entry> m_entries;
    QString m_focused;
};

// Control-array element names: element(u"Picture7", 63) is "Picture7(63)".
inline QString element(QStringView base, int index)
{
    return base.toString() + u'(' + QString::number(index) + u')';
}
