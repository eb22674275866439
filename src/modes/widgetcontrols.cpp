/*
 * Reads and writes properties of main-window controls by name, with geometry in twips. Names
 * starting with "Form2." resolve to menu actions through the menuItem callback, "Form1" is the
 * window itself, and other names are looked up in the ControlMap. Names that match no widget fall
 * through to m_store, which keeps their values. Captions map to the text of each widget kind,
 * colours to the palette as packed integers, and rectangles convert between pixels and twips with
 * the current ratio.
 */
#include "modes/widgetcontrols.h"

#include "window/controlmap.h"
#include "window/twips.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QWidget>

namespace {

// This dynamic property is set by markAutoSize; setCaption resizes labels that carry it to fit
// their new text.
constexpr const char *AutoSizeProperty = "talvenorAutoSize";

QColor toColor(qint64 v)
{
    // The packed value keeps red in the low byte, then green, then blue: 65280 becomes green 255.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint64 fromColor(const QColor &c)
{
    // This is the inverse of toColor: red 10, green 20 and blue 30 give 10 + 5120 + 1966080 =
    // 1971210.
    return qint64(c.red()) + 256 * qint64(c.green()) + 65536 * qint64(c.blue());
}

} // namespace

WidgetControls::WidgetControls(ControlMap &map, QWidget *window, std::function<double()> dpiRatio)
    : m_map(map), m_window(window), m_ratio(std::move(dpiRatio))
{
}

void WidgetControls::markAutoSize(QWidget *label)
{
    label->setProperty(AutoSizeProperty, true);
}

double WidgetControls::r() const
{
    return twips::effectiveRatio(m_ratio ? m_ratio() : 1.0);
}

QWidget *WidgetControls::widget(QStringView name) const
{
    if (name == u"Form1")
        return m_window;
    return m_map.find(name);
}

QAction *WidgetControls::action(QStringView name) const
{
    // Without the callback, or for any other name, this gives nullptr and the widget path is
    // taken.
    return menuItem && name.startsWith(u"Form2.") ? menuItem(name) : nullptr;
}

bool WidgetControls::isVisible(QStringView name) const
{
    if (QAction *a = action(name))
        return a->isVisible();
    // isHidden reflects only the widget's own flag, so a widget inside a hidden page still reports
    // visible here; setFocus below uses isVisible, which also needs the ancestors shown.
    if (QWidget *w = widget(name))
        return !w->isHidden();
    return m_store.isVisible(name);
}

void WidgetControls::setVisible(QStringView name, bool on)
{
    if (QAction *a = action(name))
        return a->setVisible(on);
    if (QWidget *w = widget(name))
        w->setVisible(on);
    else
        m_store.setVisible(name, on);
}

bool WidgetControls::isEnabled(QStringView name) const
{
    if (QAction *a = action(name))
        return a->isEnabled();
    if (QWidget *w = widget(name))
        return w->isEnabled();
    return m_store.isEnabled(name);
}

void WidgetControls::setEnabled(QStringView name, bool on)
{
    if (QAction *a = action(name))
        return a->setEnabled(on);
    if (QWidget *w = widget(name))
        w->setEnabled(on);
    else
        m_store.setEnabled(name, on);
}

QString WidgetControls::caption(QStringView name) const
{
    if (QAction *a = action(name))
        return a->text();
    QWidget *w = widget(name);
    if (!w)
        return m_store.caption(name);
    // The first matching widget kind decides which text is read; other widgets give their window
    // title.
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return w->windowTitle();
}

void WidgetControls::setCaption(QStringView name, const QString &text)
{
    if (QAction *a = action(name))
        return a->setText(text);
    QWidget *w = widget(name);
    if (!w) {
        m_store.setCaption(name, text);
        return;
    }
    if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(text);
        if (l->property(AutoSizeProperty).toBool())
            l->adjustSize();
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->setText(text);
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setText(text);
    } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
        t->setPlainText(text);
    } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
        p->setPlainText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(w)) {
        // An editable combo takes the text as its edit text; a non-editable one only selects a
        // matching item.
        c->setCurrentText(text);
    } else {
        w->setWindowTitle(text);
    }
}

QRectF WidgetControls::rect(QStringView name) const
{
    const double r = this->r();
    auto tw = [r](const QRect &px) {
        return QRectF(twips::fromPixels(px.x(), r), twips::fromPixels(px.y(), r), twips::fromPixels(px.width(), r),
                      twips::fromPixels(px.height(), r));
    };
    // "Screen" and "WorkArea" are the window's screen geometry and its available geometry; without
    // a screen they fall back to the store.
    if (name == u"Screen" || name == u"WorkArea") {
        QScreen *screen = m_window ? m_window->screen() : nullptr;
        if (!screen)
            return m_store.rect(name);
        return tw(name == u"Screen" ? screen->geometry() : screen->availableGeometry());
    }
    if (QWidget *w = widget(name))
        return tw(w->geometry());
    return m_store.rect(name);
}

void WidgetControls::setRect(QStringView name, const QRectF &rt)
{
    QWidget *w = widget(name);
    if (!w) {
        m_store.setRect(name, rt);
        return;
    }
    const double r = this->r();
    // The twips rectangle is converted back to pixels with the same ratio that rect uses.
    w->setGeometry(twips::toPixels(rt.left(), r), twips::toPixels(rt.top(), r), twips::toPixels(rt.width(), r),
                   twips::toPixels(rt.height(), r));
}

qint64 WidgetControls::colour(QStringView name, Colour role) const
{
    QWidget *w = widget(name);
    if (!w)
        return m_store.colour(name, role);
    // Fore reads the WindowText role and Back reads the Window role.
    return fromColor(w->palette().color(role == Colour::Fore ? QPalette::WindowText : QPalette::Window));
}

void WidgetControls::setColour(QStringView name, Colour role, qint64 value)
{
    QWidget *w = widget(name);
    if (!w) {
        m_store.setColour(name, role, value);
        return;
    }
    QPalette p = w->palette();
    if (role == Colour::Fore) {
        p.setColor(QPalette::WindowText, toColor(value));
        // Text is set as well as WindowText so that input widgets, which paint with the Text role,
        // take the colour too.
        p.setColor(QPalette::Text, toColor(value));
    } else {
        p.setColor(QPalette::Window, toColor(value));
        // Without auto-fill, a plain widget would not paint the Window colour behind itself.
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

bool WidgetControls::setFocus(QStringView name)
{
    QWidget *w = widget(name);
    if (!w)
        return m_store.setFocus(name);
    // A hidden or disabled widget is not focused and gives false; names with no widget are left to
    // the store.
    if (!w->isVisible() || !w->isEnabled())
        return false;
    w->setFocus(Qt::OtherFocusReason);
    return true;
}
