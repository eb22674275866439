/*
 * Blocks context menus on a box with a named child event filter that swallows only context-menu
 * events.
 */
#include "window/contextmenuguard.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace contextmenu {

namespace {

class Swallower final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::ContextMenu; }
};

constexpr const char *GuardName = "contextMenuGuard";

} // namespace

void suppress(QWidget *box)
{
    // The object name lets a repeated call find the existing guard and add none.
    if (!box || box->findChild<QObject *>(QLatin1String(GuardName), Qt::FindDirectChildrenOnly))
        return;
    auto *guard = new Swallower(box);
    guard->setObjectName(QLatin1String(GuardName));
    box->installEventFilter(guard);
}

} // namespace contextmenu
