#pragma once

#include "platform/fileresult.h"

#include <QByteArray>
#include <QString>

// The one writer behind every data-file save: the bytes go to a temporary
// file in the target's folder, are flushed, and the temporary file is renamed
// over the target. A failed write leaves the old file whole.
namespace AtomicFile {

// Replaces the file at path with data. The folder must exist.
WriteResult write(const QString &path, const QByteArray &data);

// The temporary file a write of path goes through ("<path>.saving").
QString temporaryPath(const QString &path);

} // namespace AtomicFile
