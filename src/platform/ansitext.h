#pragma once

#include "platform/fileresult.h"

#include <QByteArray>
#include <QString>

// Plain text in code page 936, held as GB18030 (its superset), no byte-order mark.
namespace AnsiText {

// Bytes that cannot be decoded become U+FFFD.
QString decode(const QByteArray &bytes);
// Every Unicode character has a GB18030 form; a lone surrogate becomes "?".
QByteArray encode(const QString &text);

ReadResult load(const QString &path);
WriteResult save(const QString &path, const QString &text); // atomic

} // namespace AnsiText
