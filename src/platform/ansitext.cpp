#include "platform/ansitext.h"

#include "platform/atomicfile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace AnsiText {

QString decode(const QByteArray &bytes)
{
    QStringDecoder decoder("GB18030");
    if (!decoder.isValid())
        return QString::fromLatin1(bytes); // no ICU: keep the bytes visible
    return decoder.decode(bytes);
}

QByteArray encode(const QString &text)
{
    QStringEncoder encoder("GB18030");
    if (!encoder.isValid())
        return text.toLatin1();
    QByteArray bytes = encoder.encode(text);
    return bytes;
}

ReadResult load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::failure(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return ReadResult::success(decode(file.readAll()));
}

WriteResult save(const QString &path, const QString &text)
{
    return AtomicFile::write(path, encode(text));
}

} // namespace AnsiText
