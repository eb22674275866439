#include "platform/atomicfile.h"

#include <QSaveFile>

namespace AtomicFile {

WriteResult write(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place: that is what could
    // leave a half-written file behind.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(data) != data.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return WriteResult::failure(QStringLiteral("cannot write %1: %2").arg(path, why));
    }
    if (!file.commit())
        return WriteResult::failure(QStringLiteral("cannot save %1: %2").arg(path, file.errorString()));
    return WriteResult::success();
}

} // namespace AtomicFile
