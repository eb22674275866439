// Test main: every test runs offscreen with HOME and the XDG folders in a temporary folder,
// so no test reads or writes the user's own files.
#include "testenv.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#if TALVENOR_TEST_GUI
#include <QApplication>
#include <QDialog>
#include <QTimer>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (home.isValid()) {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_CACHE_HOME", (home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/run")).toUtf8());
    }
    qunsetenv("TALVENOR_HOME");
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
#if TALVENOR_TEST_GUI
    // Nobody answers a modal dialog offscreen: one that a test opens by accident is
    // closed (and named in the log) instead of hanging the whole run.
    QTimer dialogCloser;
    QObject::connect(&dialogCloser, &QTimer::timeout, &app, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            fprintf(stderr, "test main: closing modal dialog \"%s\"\n", qPrintable(dialog->windowTitle()));
            dialog->reject();
        }
    });
    dialogCloser.start(500);
#endif
    return RUN_ALL_TESTS();
}
