#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <utility>

// Outcome of reading or writing one data file. Callers that follow the
// original's "carry on" rule may ignore the error; nothing here throws.
struct WriteResult {
    bool ok = false;
    QString error; // empty when ok

    explicit operator bool() const { return ok; }
    static WriteResult success() { return {true, {}}; }
    static WriteResult failure(QString message) { return {false, std::move(message)}; }
};

struct ReadResult {
    bool ok = false;
    QString text;  // the file's text when ok
    QString error; // empty when ok

    explicit operator bool() const { return ok; }
    static ReadResult success(QString text) { return {true, std::move(text), {}}; }
    static ReadResult failure(QString message) { return {false, {}, std::move(message)}; }
};

namespace WholeFile {

// The file at path read whole and turned into text by decode; a failure names the path
// and the reason. The one reader behind the text loads, as AtomicFile is behind the saves.
inline ReadResult read(const QString &path, QString (*decode)(const QByteArray &))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::failure(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return ReadResult::success(decode(file.readAll()));
}

} // namespace WholeFile
