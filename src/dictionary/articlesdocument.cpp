/*
 * Renders an Article into a QTextDocument. Each run of characters sharing one CharFormat is
 * inserted with the matching QTextCharFormat, each line feed starts a new block, and bulleted
 * paragraphs are grouped into disc lists. The charFormat helper fills unset attributes from the
 * box defaults.
 */
#include "dictionary/articlesdocument.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace articles {

namespace {

QTextCharFormat charFormat(const CharFormat &f, double defaultSize)
{
    QTextCharFormat out;
    out.setFontFamilies({f.font.isEmpty() ? QStringLiteral("宋体") : f.font});
    out.setFontPointSize(f.size > 0 ? f.size : defaultSize);
    out.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    out.setFontItalic(f.italic);
    // Red sits in the low byte: ExampleGrey decodes to (99, 99, 99); -1 leaves the document's
    // default colour.
    if (f.colour >= 0)
        out.setForeground(QColor(int(f.colour & 0xFF), int((f.colour >> 8) & 0xFF), int((f.colour >> 16) & 0xFF)));
    return out;
}

} // namespace

void toDocument(const Article &article, QTextDocument &doc, double defaultSize)
{
    doc.clear();
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(defaultSize);
    doc.setDefaultFont(font);
    QTextCursor cur(&doc);
    const QString &text = article.text();
    int paragraph = 0;
    QTextList *list = nullptr;
    // Consecutive bulleted paragraphs join one list; an unbulleted paragraph resets it, so the
    // next bulleted paragraph starts a new list.
    const auto bulletParagraph = [&] {
        if (!article.bulleted(paragraph)) {
            list = nullptr;
            return;
        }
        if (list) {
            list->add(cur.block());
            return;
        }
        QTextListFormat lf;
        lf.setStyle(QTextListFormat::ListDisc);
        list = cur.createList(lf);
    };
    bulletParagraph();
    // Runs of one format are inserted at once.
    qsizetype runStart = 0;
    const auto flush = [&](qsizetype end) {
        if (end > runStart)
            cur.insertText(text.mid(runStart, end - runStart), charFormat(article.format(int(runStart)), defaultSize));
        runStart = end;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // The carriage return is skipped by moving runStart past it; the line feed that follows
        // then flushes nothing.
        if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            flush(i);
            runStart = i + 1;
            continue;
        }
        if (ch == u'\n') {
            flush(i);
            runStart = i + 1;
            QTextBlockFormat plain;
            cur.insertBlock(plain, charFormat(CharFormat{}, defaultSize));
            // Any list the new block belongs to is removed, so bulletParagraph alone decides list
            // membership.
            if (cur.block().textList())
                cur.block().textList()->remove(cur.block());
            ++paragraph;
            bulletParagraph();
            continue;
        }
        if (i > runStart && !(article.format(int(i)) == article.format(int(runStart))))
            flush(i);
    }
    flush(text.size());
    cur.setPosition(0);
}

} // namespace articles
