/*
 * Works out the drawn scroll bar's geometry and the content offsets it implies, in twips, with the
 * content top at 0 for the start of the text and negative when scrolled. pageGeometry fixes the
 * button and thumb sizes from the scale r. Each step, drag, centre or keep-in-view function
 * returns a new content top, and where the thumb moves it also returns the thumb top from
 * thumbTopFor, so callers apply both together.
 */
#include "modes/fulltext/textscroll.h"

#include <cmath>

namespace fulltext {

ScrollGeometry pageGeometry(double viewH, double contentH, double r)
{
    ScrollGeometry g;
    g.viewH = viewH;
    g.contentH = contentH;
    g.r = r;
    g.upTop = 0;
    // The down button sits 255 r above the viewport bottom: viewH 6000 and r 1 put its top at
    // 5745.
    g.downTop = viewH - 255 * r;
    g.thumbH = 555 * r;
    return g;
}

double thumbTopFor(double contentTop, const ScrollGeometry &g)
{
    // span is how far the text can scroll; zero or less means the text fits and the thumb rests at
    // T0.
    const double span = g.contentH - g.viewH;
    if (span <= 0)
        return g.T0();
    // Single precision as the original computes it, so whole percentages land alike.
    const float share = float(-contentTop) / float(span) * 100.0f;
    // Example: contentTop -1234 over a span of 5000 gives 24.68 percent, floored to 24, so the
    // thumb sits 24% of travel below T0.
    return std::floor(share) * g.travel() / 100.0 + g.T0();
}

double stepUp(double contentTop, const ScrollGeometry &g)
{
    // Moves up by S unless less than S is left above, in which case it lands on the top (0).
    return contentTop <= -g.S() ? contentTop + g.S() : 0.0;
}

double stepDown(double contentTop, const ScrollGeometry &g)
{
    // remaining is the content still hidden below the viewport; under S, the step lands exactly on
    // the end, viewH - contentH.
    const double remaining = g.contentH + contentTop - g.viewH;
    return remaining < g.S() ? g.viewH - g.contentH : contentTop - g.S();
}

DragResult dragThumb(double thumbTop, double originY, double y, const ScrollGeometry &g)
{
    DragResult d;
    d.thumbTop = thumbTop - originY + y;
    if (d.thumbTop < g.T0())
        d.thumbTop = g.T0();
    if (d.thumbTop + g.thumbH > g.downTop)
        d.thumbTop = g.downTop - g.thumbH;
    const double L = g.travel();
    // The thumb maps back to a whole percent of the scroll range, while a thumb at T0 or zero
    // travel puts the content at its top. Example: a thumb 30% down with viewH - contentH = -4000
    // gives contentTop -1200.
    if (d.thumbTop != g.T0() && L > 0)
        d.contentTop = std::floor(float(d.thumbTop - g.T0()) / float(L) * 100.0f) *
                       (g.viewH - g.contentH) / 100.0;
    else
        d.contentTop = 0;
    return d;
}

CentreResult centreOn(double contentTop, double thumbTop, double anchorTop, const ScrollGeometry &g,
                      bool firstSentenceAtTop)
{
    CentreResult c{contentTop, thumbTop, false};
    // Only scrollable text is centred; text that fits keeps its contentTop and thumbTop, and
    // thumbMoved stays false.
    if (g.contentH > g.viewH) {
        c.contentTop = g.viewH / 2 - anchorTop;
        if (c.contentTop < g.viewH - g.contentH)
            c.contentTop = g.viewH - g.contentH;
        if (c.contentTop > 0)
            c.contentTop = 0;
        c.thumbTop = thumbTopFor(c.contentTop, g);
        c.thumbMoved = true;
    }
    // This runs after the thumb was computed, so the thumb keeps its centred place while the
    // content shows the top.
    if (firstSentenceAtTop)
        c.contentTop = 0;
    return c;
}

std::optional<CentreResult> keepInView(double contentTop, double wordTop, double wordH, const ScrollGeometry &g)
{
    // The word's bottom in viewport coordinates; at or above the viewport bottom, nothing moves.
    if (wordTop + contentTop + wordH <= g.viewH)
        return std::nullopt;
    // Integer halving of the rounded height: viewH 4501 gives 2250.
    const double half = double(std::lround(g.viewH) / 2);
    CentreResult c;
    // If at least half a viewport is left below, the text moves up by half; otherwise it goes to
    // its end.
    c.contentTop = g.contentH - g.viewH + contentTop >= half ? contentTop - half : g.viewH - g.contentH;
    c.thumbTop = thumbTopFor(c.contentTop, g);
    c.thumbMoved = true;
    return c;
}

} // namespace fulltext
