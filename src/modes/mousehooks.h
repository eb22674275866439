#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>

#include <functional>

class QWidget;

// Mouse events of widgets handed to handlers, in the original's terms: the button of a
// press or release (1 left, 2 right, 4 middle), the buttons held during a move (their sum),
// and the pointer's position in twips inside the widget. The events go on to the widget.
class MouseHooks final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MouseHooks)

public:
    using Handler = std::function<void(int button, double x, double y)>;
    struct Handlers
    {
        Handler down, up, move;
        std::function<void()> click, dblClick;
    };

    explicit MouseHooks(std::function<double()> dpiRatio, QObject *parent = nullptr);
    ~MouseHooks() override;

    void watch(QWidget *widget, Handlers handlers);

    static int buttonCode(Qt::MouseButton b);
    static int buttonsCode(Qt::MouseButtons b);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<double()> m_ratio;
    QHash<QObject *, Handlers> m_handlers;
};
