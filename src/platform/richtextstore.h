#pragma once

#include "platform/fileresult.h"

#include <QByteArray>
#include <QString>

// The rich-text document store: data files are rich-text documents whose
// plain text carries the records. save() writes the minimal form
//   {\rtf1\ansi\ansicpg936\deff0{\fonttbl{\f0\fnil SimSun;}}\uc1\pard\f0\fs18 <body>\par}
// and load(save(t)) gives back t exactly. The reader also takes documents of
// other rich-text writers (tables, \'hh code-page bytes, \uN with \ucN,
// ignorable destinations, a NUL after the end).
namespace RichText {

// True when the bytes begin with "{\rtf".
bool isRichText(const QByteArray &bytes);

// The plain text of a document; bytes that are not rich text are read as
// GB18030 plain text. The final \par before the closing brace is not text.
QString toPlainText(const QByteArray &bytes);

// The whole minimal document for text (ASCII bytes).
QByteArray toDocument(const QString &text);

ReadResult load(const QString &path);
WriteResult save(const QString &path, const QString &text); // atomic

} // namespace RichText
