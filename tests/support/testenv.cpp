/*
 * Provides helpers for tests: paths inside the source tree, the bytes of a file, and recursive
 * copying of a directory. TempProgramFolder points TALVENOR_HOME at a fresh temporary directory,
 * optionally filled from a fixture, for as long as the object lives. Its destructor puts back the
 * earlier value.
 */
#include "testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace testenv {

QString sourceDir() { return QStringLiteral(TALVENOR_SOURCE_DIR); }
QString installDataDir() { return sourceDir() + QStringLiteral("/data"); }
QString generatedDataDir() { return sourceDir() + QStringLiteral("/generated/data"); }

QByteArray contents(const QString &path)
{
    QFile f(path);
    // The marker stands in for unreadable bytes, so an equality check shows the file was missing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool copyTree(const QString &from, const QString &to)
{
    QDir src(from);
    if (!src.exists() || !QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + src.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

TempProgramFolder::TempProgramFolder(const QString &fixture)
    : m_oldHome(qgetenv("TALVENOR_HOME"))
{
    // An empty fixture name leaves the temporary folder empty.
    if (!fixture.isEmpty())
        copyTree(sourceDir() + QStringLiteral("/tests/") + fixture, m_dir.path());
    qputenv("TALVENOR_HOME", m_dir.path().toUtf8());
}

TempProgramFolder::~TempProgramFolder()
{
    // qgetenv gives the same empty array for an unset and an empty variable, so either case ends
    // unset.
    if (m_oldHome.isEmpty())
        qunsetenv("TALVENOR_HOME");
    else
        qputenv("TALVENOR_HOME", m_oldHome);
}

QString TempProgramFolder::file(const QString &relative) const
{
    return m_dir.path() + QLatin1Char('/') + relative;
}

} // namespace testenv
