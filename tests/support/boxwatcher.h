#pragma once

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace testenv {

// Notes every message box as it shows and closes it; menus that pop up are closed too.
struct BoxWatcher final : QObject
{
    QStringList texts;
    BoxWatcher() { qApp->installEventFilter(this); }
    ~BoxWatcher() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                texts << box->text();
                QTimer::singleShot(0, box, [box] { box->accept(); });
            } else if (auto *menu = qobject_cast<QMenu *>(watched)) {
                QTimer::singleShot(0, menu, [menu] { menu->close(); });
            }
        }
        return false;
    }
};

} // namespace testenv
