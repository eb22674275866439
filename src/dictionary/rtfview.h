#pragma once

#include <QByteArray>
#include <QString>

// Rich-text pages for reading: the paragraphs and character formats that the program's own
// pages use (bold, underline, size, colour, indents, spacing) as HTML for a text browser.
// Everything else of the document is dropped; the text is never lost.
namespace rtfview {

QString toHtml(const QByteArray &rtf);

} // namespace rtfview
