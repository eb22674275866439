#include "app/fontsubstitutes.h"
#include "app/form1.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char **argv)
{
    startup::choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvenor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvenor"));
    fonts::installSubstitutes();

    Form1 window;
    window.show();
    return QApplication::exec();
}
