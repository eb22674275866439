/*
 * Start-up helpers used around the creation of the QApplication. One picks the Qt platform plugin
 * from environment variables, one lists the data directories, and one switches the default locale,
 * the font fallback and the Qt translations to Simplified Chinese.
 */
#include "app/startup.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

namespace startup {

void useChineseInterface(QApplication &app)
{
    const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    QLocale::setDefault(chinese);
    QFont font = app.font();
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    // Removing the face before appending it keeps it listed once and last, so it only serves as a
    // fallback after the existing families.
    families.removeAll(QStringLiteral("Noto Sans CJK SC"));
    families << QStringLiteral("Noto Sans CJK SC");
    font.setFamilies(families);
    app.setFont(font);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalogue : {"qtbase", "qtmultimedia"}) {
        // Parented to app, so an installed translator lives as long as the application, and one
        // that fails to load is deleted at once.
        auto *translator = new QTranslator(&app);
        if (translator->load(chinese, QString::fromLatin1(catalogue), QStringLiteral("_"), folder))
            app.installTranslator(translator);
        else
            delete translator;
    }
}

void choosePlatform()
{
    // A platform that is already set explicitly is left alone.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

QStringList installDataDirs()
{
    QStringList dirs;
    const QString env = qEnvironmentVariable("TALVENOR_DATA_DIRS");
    if (!env.isEmpty())
        return env.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString source = QStringLiteral(TALVENOR_SOURCE_DIR);
    dirs << source + QStringLiteral("/data") << source + QStringLiteral("/generated/data");
    return dirs;
}

} // namespace startup
