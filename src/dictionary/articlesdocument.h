#pragma once

#include "dictionary/articles.h"

class QTextDocument;

namespace articles {

// Fills doc with the article: the box's default font "宋体" at defaultSize points, each
// character in its format, bulleted paragraphs as a disc list. A carriage return before a
// line feed is no text of its own: the line feed ends the paragraph.
void toDocument(const Article &article, QTextDocument &doc, double defaultSize);

} // namespace articles
