/*
 * Looks up a word's star level and exam tag in WordLists and writes them, by control name, into
 * the main window and into its "WordPictureForm." copies, then places the tag and star boxes in
 * twips scaled by the display ratio. SetWordLevel works on TokenWord for the word page and the
 * card. nsk works on CurrentWordCut for the card's three related rows. SetListLevel reads back the
 * captions SetWordLevel left in Label1(272) and Label7(0), so what it shows is only as current as
 * the last SetWordLevel call.
 */
#include "words/wordlevels.h"

#include "modes/controls.h"
#include "state/form1state.h"

#include <algorithm>

namespace {

// card prefixes the card form's name and el builds an array element name, so card(el(u"IconImage",
// 60)) gives "WordPictureForm.IconImage(60)".
QString card(QStringView name) { return QStringLiteral("WordPictureForm.") + name.toString(); }
QString el(const char16_t *array, int i) { return QStringLiteral("%1(%2)").arg(QString::fromUtf16(array)).arg(i); }

} // namespace

WordLevels::WordLevels(Form1State &state, Controls &controls, std::function<const WordLists &()> lists,
                       PictureSetter picture)
    : m_s(state)
    , m_c(controls)
    , m_lists(std::move(lists))
    , m_picture(std::move(picture))
{
}

// A zero or negative DpiRatio falls back to 1.0, so the scaled lengths below keep their design
// size instead of collapsing to zero.
double WordLevels::d() const { return m_s.DpiRatio > 0 ? double(m_s.DpiRatio) : 1.0; }

double WordLevels::right(QStringView name) const
{
    const QRectF r = m_c.rect(name);
    return r.left() + r.width();
}

void WordLevels::SetWordLevel()
{
    const WordLists &lists = m_lists();
    const QString word = m_s.TokenWord.toText();
    const double dd = d();

    // Reset. The widths are plain 15 twips.
    for (int k = 0; k <= 3; ++k)
        m_c.setCaption(el(u"Label7", k), QString());
    // The picture is cleared before the width is set, because setting a picture resizes the
    // control to the picture; the order leaves each empty star 15 twips wide.
    for (int i = 60; i <= 63; ++i) {
        m_picture(card(el(u"IconImage", i)), QString());
        m_c.setWidth(card(el(u"IconImage", i)), 15);
        m_c.hide(card(el(u"IconImage", i)));
    }
    for (int r = 0; r <= 2; ++r)
        m_c.hide(card(el(u"Picture7", r)));
    // The word page's copies are only emptied and narrowed, not hidden; their visibility is
    // decided further down.
    for (int i : {68, 64, 66, 67}) {
        m_picture(el(u"IconImage", i), QString());
        m_c.setWidth(el(u"IconImage", i), 15);
    }

    // Level.
    const int n = lists.level(word);
    // Level 0 means the word is in no level list, and everything stays empty. Level 3 loads
    // "\Bitmap\word3.bmp", "\Bitmap\wordcue3.bmp" and "\Bitmap\word3.gif".
    if (n > 0) {
        m_c.setCaption(u"Label7(0)", WordLists::levelText(n));
        m_picture(card(u"IconImage(60)"), QStringLiteral("\\Bitmap\\word%1.bmp").arg(n));
        m_c.show(card(u"IconImage(60)"));
        m_picture(QStringLiteral("IconImage(68)"), QStringLiteral("\\Bitmap\\wordcue%1.bmp").arg(n));
        for (int i : {64, 66, 67})
            m_picture(el(u"IconImage", i), QStringLiteral("\\Bitmap\\word%1.gif").arg(n));
    }

    // Exam tag.
    const QString tag = lists.examTag(word);
    m_c.setCaption(u"Label1(272)", tag);

    // Copies and layout. The boxes take the tag's width; the card's own label measures it
    // while the word page's label is not there to.
    m_c.setCaption(card(u"Label1(272)"), tag);
    // The wider of the two labels plus 15 scaled twips. For example, widths 600 and 0 at dd 1 give
    // 615.
    const double tagWidth = std::max(m_c.rect(u"Label1(272)").width(), m_c.rect(card(u"Label1(272)")).width()) + 15 * dd;
    m_c.setWidth(u"Picture7(64)", tagWidth);
    m_c.setWidth(card(u"Picture7(64)"), tagWidth);
    m_c.setCaption(u"Label1(273)", m_c.caption(u"Label1(272)"));
    m_c.setCaption(u"Label1(274)", m_c.caption(u"Label1(272)"));
    m_c.setWidth(u"Picture7(66)", tagWidth);
    // The box takes 800 scaled twips when bmf holds text, and 15 otherwise.
    m_c.setWidth(u"Picture7(58)", (m_s.bmf.toText().isEmpty() ? 15 : 800) * dd);
    const bool levelled = m_c.isVisible(card(u"IconImage(60)"));
    // The box is placed 90 twips right of the cue image's right edge when there is a level, or 60
    // twips back over it when there is none. With the right edge at 1000 and dd 1.5, that is 1135
    // or 910.
    m_c.setLeft(u"Picture7(66)", right(u"IconImage(68)") + (levelled ? 90 : -60) * dd);
    m_c.setLeft(u"Picture7(58)", right(u"Picture7(66)"));
    m_c.setLeft(u"Label1(168)", right(u"Label1(163)") + 30 * dd);
    m_c.setTop(u"Picture7(66)", m_c.rect(u"IconImage(68)").top() - 15 * dd);
    m_c.setVisible(u"IconImage(64)", levelled);
    m_c.setVisible(u"IconImage(66)", levelled);
    m_c.setWidth(u"Picture7(65)", m_c.rect(u"Picture7(64)").width());
    // This reads the visibility set two lines above, so the box's left follows the same
    // level/no-level choice as Picture7(66).
    const bool fillStar = m_c.isVisible(u"IconImage(66)");
    m_c.setLeft(u"Picture7(65)", right(u"IconImage(66)") + (fillStar ? 60 : -90) * dd);
    m_c.setTop(u"Picture7(65)", m_c.rect(u"IconImage(66)").top());
    m_c.setLeft(u"Picture7(47)", right(u"Picture7(65)"));
    // The width uses Label1(158)'s position from before it moves on the next line.
    m_c.setWidth(u"Picture7(47)", right(u"Label1(158)") + 90 * dd);
    m_c.setTop(u"Picture7(47)", m_c.rect(u"Picture7(65)").top());
    m_c.setLeft(u"Label1(158)", right(u"Label1(157)") + 30 * dd);
}

void WordLevels::nsk()
{
    const WordLists &lists = m_lists();
    const QString word = m_s.CurrentWordCut.toText();
    const double dd = d();

    // Each row's star is emptied, hidden and set to 15 twips, and its tag label is cleared, before
    // the new grades are filled in.
    for (int r = 0; r <= 2; ++r) {
        const QString star = card(el(u"IconImage", 61 + r));
        m_picture(star, QString());
        m_c.hide(star);
        m_c.setWidth(star, 15);
        m_c.setCaption(card(el(u"Label1", r)), QString());
    }
    const QString tag = lists.examTag(word);
    for (int r = 0; r <= 2; ++r)
        m_c.setCaption(card(el(u"Label1", r)), tag);
    const int n = lists.level(word);
    // All three rows get the same level text, which is empty when n is 0.
    for (int k = 1; k <= 3; ++k)
        m_c.setCaption(el(u"Label7", k), WordLists::levelText(n));
    if (n > 0)
        for (int r = 0; r <= 2; ++r)
            m_picture(card(el(u"IconImage", 61 + r)), QStringLiteral("\\Bitmap\\word%1.bmp").arg(n));

    // Each tag box sits 60 scaled twips right of its star and 15 twips above the star's top.
    for (int r = 0; r <= 2; ++r) {
        const QString star = card(el(u"IconImage", 61 + r));
        const QString box = card(el(u"Picture7", r));
        m_c.setLeft(box, right(star) + 60 * dd);
        m_c.setTop(box, m_c.rect(star).top() - 15 * dd);
    }
    // One width serves all three boxes, because all three labels hold the same tag.
    const double width = m_c.rect(card(u"Label1(0)")).width() + 15 * dd;
    for (int r = 0; r <= 2; ++r)
        m_c.setWidth(card(el(u"Picture7", r)), width);
    // An empty level caption hides that row's star, and an empty tag hides its box, so a word with
    // no level and no tag shows neither.
    for (int r = 0; r <= 2; ++r) {
        if (m_c.caption(el(u"Label7", 1 + r)).isEmpty())
            m_c.hide(card(el(u"IconImage", 61 + r)));
        if (m_c.caption(card(el(u"Label1", r))).isEmpty())
            m_c.hide(card(el(u"Picture7", r)));
    }
    // A tag box that does not fit widens the card; the card never narrows here.
    for (int r = 0; r <= 2; ++r) {
        // For example, a box whose right edge is at 4000 at dd 1 needs 4030; the card widens only
        // if it is narrower than that.
        const double need = right(card(el(u"Picture7", r))) + 30 * dd;
        if (need > m_c.rect(u"WordPictureForm").width())
            m_c.setWidth(u"WordPictureForm", need);
    }
    m_c.setWidth(card(u"ModeShape(2)"), m_c.rect(u"WordPictureForm").width());
}

void WordLevels::SetListLevel()
{
    const double dd = d();
    m_c.setCaption(u"Label1(275)", m_c.caption(u"Label1(272)"));
    m_c.setWidth(u"Picture7(67)", m_c.rect(u"Picture7(64)").width());
    const QRectF panel = m_c.rect(u"Picture7(61)");
    // With no level caption, the tag box takes the panel's left edge; otherwise it sits 30 scaled
    // twips past the panel's right edge.
    m_c.setLeft(u"Picture7(67)", m_c.caption(u"Label7(0)").isEmpty() ? panel.left() : right(u"Picture7(61)") + 30 * dd);
    m_c.setTop(u"Picture7(67)", panel.top() - 15 * dd);
    m_c.setLeft(u"Picture7(71)", right(u"Picture7(67)"));
    m_c.setTop(u"Picture7(71)", m_c.rect(u"Picture7(67)").top());
    // The count box is always shown, but the tag box only when Label1(275) holds a tag.
    m_c.setVisible(u"Picture7(67)", !m_c.caption(u"Label1(275)").isEmpty());
    m_c.show(u"Picture7(71)");
}
