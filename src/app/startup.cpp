#include "app/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QtGlobal>

namespace startup {

void choosePlatform()
{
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
