#include "platform/ansitext.h"

#include "platform/atomicfile.h"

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
    // GB18030 holds every character; only a lone surrogate has no form, and it
    // becomes "?" as in the platform's own conversion (the codec would write 0x1A).
    QString clean = text;
    for (qsizetype i = 0; i < clean.size(); ++i) {
        if (clean[i].isHighSurrogate() && i + 1 < clean.size() && clean[i + 1].isLowSurrogate())
            ++i;
        else if (clean[i].isSurrogate())
            clean[i] = u'?';
    }
    return encoder.encode(clean);
}

ReadResult load(const QString &path)
{
    return WholeFile::read(path, &decode);
}

WriteResult save(const QString &path, const QString &text)
{
    return AtomicFile::write(path, encode(text));
}

} // namespace AnsiText
