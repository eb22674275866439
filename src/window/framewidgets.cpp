/*
 * Paints the skin of the self-drawn frame. Caption buttons and the window background each render
 * an SVG picture when one loads, and fall back to plain fills when none does. A caption button
 * lays a translucent white wash over itself while the pointer is over it or it is pressed.
 */
#include "window/framewidgets.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Returns null for an empty path (what skinFile returns when no picture is found), for a missing
// file or for an SVG that does not parse; the painters then draw their fallback fill.
std::unique_ptr<QSvgRenderer> loadSvg(const QString &file)
{
    if (file.isEmpty() || !QFile::exists(file))
        return nullptr;
    auto svg = std::make_unique<QSvgRenderer>(file);
    return svg->isValid() ? std::move(svg) : nullptr;
}

// Height of the title band in logical pixels: the pages start at 1020 twips.
constexpr int TitleBandPx = 68;

} // namespace

CaptionButton::CaptionButton(const QString &svgFile, QWidget *parent)
    : QAbstractButton(parent)
    , m_svg(loadSvg(svgFile))
{
    // A click on a caption button leaves keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

CaptionButton::~CaptionButton() = default;

void CaptionButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_svg)
        m_svg->render(&p, QRectF(rect()));
    else
        p.fillRect(rect(), QColor(0x1f, 0x5a, 0x9e));
    // Painted after the picture, so the wash lightens it: alpha 90 while pressed, 50 while only
    // hovered.
    if (m_hover || isDown())
        p.fillRect(rect(), QColor(255, 255, 255, isDown() ? 90 : 50));
}

void CaptionButton::enterEvent(QEnterEvent *)
{
    m_hover = true;
    update();
}

void CaptionButton::leaveEvent(QEvent *)
{
    m_hover = false;
    update();
}

FrameBackground::FrameBackground(const QString &titleSvg, QWidget *parent)
    : QWidget(parent)
    , m_title(loadSvg(titleSvg))
{
}

FrameBackground::~FrameBackground() = default;

void FrameBackground::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xdf, 0xe7, 0xf1));
    const QRectF band(0, 0, width(), TitleBandPx);
    if (m_title) {
        m_title->render(&p, band);
    } else {
        QLinearGradient g(band.topLeft(), band.bottomLeft());
        g.setColorAt(0, QColor(0x3a, 0x7c, 0xc6));
        g.setColorAt(1, QColor(0x1f, 0x5a, 0x9e));
        p.fillRect(band, g);
    }
}
