#include "platform/atomicfile.h"

#include <QFile>

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace AtomicFile {

QString temporaryPath(const QString &path)
{
    return path + QStringLiteral(".saving");
}

WriteResult write(const QString &path, const QByteArray &data)
{
    // One temporary name per target: a write cut short leaves at most that one file, which
    // the next write of the target replaces and the start of the program removes.
    const QString temporary = temporaryPath(path);
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return WriteResult::failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(data) != data.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        const QString why = file.errorString();
        file.close();
        QFile::remove(temporary);
        return WriteResult::failure(QStringLiteral("cannot write %1: %2").arg(path, why));
    }
    file.close();
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(), QFile::encodeName(path).toStdString(), error);
    if (error) {
        QFile::remove(temporary);
        return WriteResult::failure(
            QStringLiteral("cannot save %1: %2").arg(path, QString::fromStdString(error.message())));
    }
    return WriteResult::success();
}

} // namespace AtomicFile
