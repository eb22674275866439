/*
 * Builds the frame's skin tiles and the arrays that hold them. Each SkinTile loads its SVG once,
 * in its constructor, and stretches it over its rectangle when painted; without a valid renderer
 * it paints a flat fill. A TileArray makes element 0 visible at the design rectangle. Later
 * elements must be created in index order; each copies element 0's current size and position,
 * starts hidden, and is passed to the onCreate callback. Tiles are held through QPointer, so a
 * tile deleted elsewhere reads as null.
 */
#include "window/skin.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

SkinTile::SkinTile(const QString &svgFile, QWidget *parent)
    : QWidget(parent)
    , m_file(svgFile)
{
    if (!svgFile.isEmpty() && QFile::exists(svgFile)) {
        m_svg = std::make_unique<QSvgRenderer>(svgFile);
        // An SVG that exists but does not parse drops the renderer, so paintEvent takes the fill
        // branch.
        if (!m_svg->isValid())
            m_svg.reset();
    }
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

SkinTile::~SkinTile() = default;

void SkinTile::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_svg)
        m_svg->render(&p, QRectF(rect()));
    else
        p.fillRect(rect(), QColor(0x2f, 0x6f, 0xb8));
}

TileArray::TileArray(const QString &svgFile, QWidget *parent, const QRect &designPx)
    : m_file(svgFile)
    , m_parent(parent)
{
    auto *first = new SkinTile(svgFile, parent);
    first->setGeometry(designPx);
    first->show();
    m_tiles.emplace_back(first);
}

QWidget *TileArray::element(int i) const
{
    if (i < 0 || i >= count())
        return nullptr;
    return m_tiles[size_t(i)].data();
}

bool TileArray::create(int i)
{
    if (i != count() || !m_parent || !element(0))
        return false;
    auto *tile = new SkinTile(m_file, m_parent);
    tile->resize(element(0)->size());
    tile->move(element(0)->pos());
    tile->hide();
    m_tiles.emplace_back(tile);
    if (m_onCreate)
        m_onCreate(tile);
    return true;
}

void TileArray::destroyFrom(int from)
{
    // A from of 0 or less is raised to 1, so element 0 is never destroyed and create always has a
    // tile to copy.
    from = std::max(from, 1);
    while (count() > from) {
        delete m_tiles.back().data();
        m_tiles.pop_back();
    }
}

void TileArray::setAllVisible(bool visible)
{
    for (auto &t : m_tiles)
        if (t)
            t->setVisible(visible);
}

void TileArray::setOnCreate(std::function<void(QWidget *)> onCreate)
{
    m_onCreate = std::move(onCreate);
    // Setting the callback also runs it at once on each non-null tile already made, so element 0,
    // built before any callback existed, goes through it too.
    for (auto &t : m_tiles)
        if (t && m_onCreate)
            m_onCreate(t.data());
}
