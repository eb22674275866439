/*
 * Starts the program: chooses the platform before QApplication exists, sets names, fonts and the
 * Chinese interface, prepares the program folder, then loads and shows Form1 and runs the event
 * loop.
 */
#include "app/fontsubstitutes.h"
#include "app/form1.h"
#include "app/startup.h"
#include "platform/programfolder.h"

#include <QApplication>

int main(int argc, char **argv)
{
    startup::choosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("talvenor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Talvenor"));
    fonts::installSubstitutes();
    startup::useChineseInterface(app);

    const ProgramFolder folder(ProgramFolder::defaultRoot());
    folder.removeWriteLeftovers();
    folder.ensureFilled(startup::installDataDirs());

    Form1 window(folder.root());
    window.load();
    window.show();
    return QApplication::exec();
}
