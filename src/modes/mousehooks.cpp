/*
 * Hands mouse events of registered widgets to per-widget handler sets without consuming them.
 * watch installs the event filter once per widget and drops the entry when the widget is
 * destroyed. eventFilter converts the pointer position to twips with the current ratio and calls
 * the matching handler; a release inside the widget also fires the click handler.
 */
#include "modes/mousehooks.h"

#include "window/twips.h"

#include <QMouseEvent>
#include <QWidget>

MouseHooks::MouseHooks(std::function<double()> dpiRatio, QObject *parent)
    : QObject(parent), m_ratio(std::move(dpiRatio))
{
}

MouseHooks::~MouseHooks() = default;

void MouseHooks::watch(QWidget *widget, Handlers handlers)
{
    if (!widget)
        return;
    // A repeated watch only replaces the handlers; it adds no second filter or destroyed
    // connection.
    if (!m_handlers.contains(widget)) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this](QObject *o) { m_handlers.remove(o); });
    }
    // Hover handlers need the moves without a button held too.
    if (handlers.move)
        widget->setMouseTracking(true);
    m_handlers.insert(widget, std::move(handlers));
}

int MouseHooks::buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int MouseHooks::buttonsCode(Qt::MouseButtons b)
{
    // The held buttons are summed: left and middle together give 5.
    return (b & Qt::LeftButton ? 1 : 0) + (b & Qt::RightButton ? 2 : 0) + (b & Qt::MiddleButton ? 4 : 0);
}

bool MouseHooks::eventFilter(QObject *watched, QEvent *event)
{
    const auto it = m_handlers.constFind(watched);
    if (it == m_handlers.constEnd())
        return false;
    const Handlers h = *it; // a handler may replace the hooks of this widget
    // Without a ratio function the ratio is 1.0 before effectiveRatio applies.
    const double r = twips::effectiveRatio(m_ratio ? m_ratio() : 1.0);
    auto *me = dynamic_cast<QMouseEvent *>(event);
    if (!me)
        return false;
    const double x = twips::fromPixels(me->position().x(), r);
    const double y = twips::fromPixels(me->position().y(), r);
    auto *w = qobject_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (h.down)
            h.down(buttonCode(me->button()), x, y);
        break;
    case QEvent::MouseButtonRelease:
        if (h.up)
            h.up(buttonCode(me->button()), x, y);
        // A release outside the widget, after dragging away, still reaches the up handler but
        // fires no click.
        if (h.click && w && w->rect().contains(me->position().toPoint()))
            h.click();
        break;
    case QEvent::MouseMove:
        if (h.move)
            h.move(buttonsCode(me->buttons()), x, y);
        break;
    case QEvent::MouseButtonDblClick:
        if (h.dblClick)
            h.dblClick();
        break;
    default:
        break;
    }
    // Always false, so the widget still receives every event.
    return false;
}
