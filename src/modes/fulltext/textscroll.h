#pragma once

#include <optional>

// The drawn scroll bars of the two text pages: the thumb rule, the button and arrow-key
// steps, the thumb drag and the centring of the current sentence. Twips, viewport
// coordinates; the content top is 0 at the start of the text and negative when scrolled.
namespace fulltext {

struct ScrollGeometry
{
    double viewH = 0;     // viewport height
    double contentH = 0;  // content picture height
    double upTop = 0;     // top of the up button
    double downTop = 0;   // top of the down button
    double thumbH = 555;  // fixed thumb height (555 r)
    double r = 1;

    double T0() const { return 255 * r; }
    double S() const { return 500 * r; }
    double travel() const { return downTop - upTop - thumbH - T0(); }
    // The bars show only while the text is taller than its viewport.
    bool barsVisible() const { return contentH > viewH; }
};

// The page geometry: buttons 255 r high at the top and the bottom of the viewport, a thumb
// of 555 r.
ScrollGeometry pageGeometry(double viewH, double contentH, double r);

// ThumbTop = Int(-ContentTop / (ContentH - ViewH) * 100) * L / 100 + T0.
double thumbTopFor(double contentTop, const ScrollGeometry &g);

double stepUp(double contentTop, const ScrollGeometry &g);
double stepDown(double contentTop, const ScrollGeometry &g);

struct DragResult
{
    double thumbTop = 0;
    double contentTop = 0;
};
// A move of the thumb with the left button alone: the grabbed point stays under the pointer.
DragResult dragThumb(double thumbTop, double originY, double y, const ScrollGeometry &g);

struct CentreResult
{
    double contentTop = 0;
    double thumbTop = 0;
    bool thumbMoved = false; // false when the text fits (nothing ran but the last step)
};
// AllSen / TextSen: the anchor's top to the middle of the viewport, kept inside the text.
// `firstSentenceAtTop` is the full-text page's rule for sentence 1.
CentreResult centreOn(double contentTop, double thumbTop, double anchorTop, const ScrollGeometry &g,
                      bool firstSentenceAtTop);

// Continuous reading: when a word whose top and height are given (content coordinates) ends
// below the viewport, the text moves up by half a viewport, or to its end when less than
// that is left below. nullopt when the word is in view.
std::optional<CentreResult> keepInView(double contentTop, double wordTop, double wordH, const ScrollGeometry &g);

} // namespace fulltext
