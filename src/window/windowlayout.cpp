/*
 * Lays the main window out for its current size by setting the left, top, width and height of
 * named controls through the TwipView m_v. m_v converts the window's pixel size into the units
 * that every offset here is written in, and each fixed offset is multiplied by r. WinMax runs the
 * frame pass and then the page-contents pass, and emits laidOut only after both. Every statement
 * goes through runStep, every tile loop's stop test goes through endTest, and other subsystems'
 * procedures are called through the ports with place. Tile arrays registered by setTileArray also
 * resolve by element name in the ControlMap, and setIndexSource supplies the counts that index
 * returns.
 */
#include "window/windowlayout.h"

#include "state/allports.h"

#include "state/form1state.h"
#include "core/values.h"
#include "window/skin.h"

#include <algorithm>
#include <QLabel>

namespace {

// A tile loop ends when a tile passes the window's edge; this only guards against a tile
// that never advances (a zero-sized picture).
constexpr int MaxTiles = 2000;

// Builds the name of element i of array base in the form ControlMap uses for array elements. The
// tile loops use it to address the previous tile (i - 1) and the current one.
QString el(QStringView base, int i) { return ControlMap::element(base, i); }

} // namespace

// The view receives a lambda that reads DpiRatio from the state rather than a copy of the value,
// so it gets whatever ratio the state holds when it asks.
WindowLayout::WindowLayout(Form1State &state, ControlMap &controls, QWidget *window, const Ports &ports,
                           QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_controls(controls)
    , m_window(window)
    , m_ports(ports)
    , m_v(controls, [this] { return double(m_state.DpiRatio); })
{
}

WindowLayout::~WindowLayout() = default;

// QHash::insert replaces an array registered earlier under the same base. The pointer is stored
// and captured, but never deleted here, so the array must outlive this layout and the ControlMap
// entry.
void WindowLayout::setTileArray(const QString &base, TileArray *tiles)
{
    m_tiles.insert(base, tiles);
    m_controls.addArray(base, [tiles](int i) { return tiles->element(i); });
}

// A base that was never registered yields nullptr from value(), and the call does nothing.
void WindowLayout::setTilesVisible(const QString &base, bool visible)
{
    if (TileArray *tiles = m_tiles.value(base))
        tiles->setAllVisible(visible);
}

void WindowLayout::setIndexSource(const QString &name, std::function<qint64()> source)
{
    m_indices.insert(name, std::move(source));
}

// An unknown name or an empty std::function both give 0. This keeps counts at zero until the
// owning subsystem has registered its source.
qint64 WindowLayout::index(const QString &name) const
{
    const auto it = m_indices.constFind(name);
    return it != m_indices.constEnd() && *it ? (*it)() : 0;
}

// Only forwards to runStep, so a foreign procedure is handled the same way as the layout's own
// statements.
void WindowLayout::place(const std::function<void()> &procedure)
{
    runStep(procedure);
}

// Window width in layout units, re-read on every call so each step sees the current size. Steps
// that need a fixed value copy it once into W or H.
double WindowLayout::winW() const { return m_v.toTw(m_window->width()); }
double WindowLayout::winH() const { return m_v.toTw(m_window->height()); }
int WindowLayout::mode() const { return int(m_state.ModeIndex.toInt()); }

// Frame pass first, then page contents, then laidOut. WindowSubsystem uses that signal to note
// that a full layout has happened at least once.
void WindowLayout::WinMax()
{
    framePass();
    pageContentsPass();
    emit laidOut();
}

// ---------------------------------------------------------------------------------------
// Frame pass

// Before the first layout every page panel takes the window's design rectangle, wherever
// its page created it; from then on the layout and the video preview move them.
void WindowLayout::placeUnplacedPanels()
{
    // tw holds a design rectangle as QRect(x, y, width, height), divided by 15 below to give
    // pixels.
    struct Design { const char16_t *name; QRect tw; };
    static const Design panels[] = {
        {u"TreeView1", {30, 1020, 2955, 7095}},          {u"Picture6", {30, 1020, 2955, 2310}},
        {u"AllWordModePicture", {3110, 1020, 9045, 7065}}, {u"SenModePicture", {3045, 1020, 8985, 7065}},
        {u"TextModePicture", {3030, 1020, 9045, 7065}},   {u"VideoModePicture", {3000, 1020, 9075, 7065}},
        {u"VoiceModePicture", {3045, 1020, 8985, 7065}},  {u"WriteModePicture", {3125, 1020, 8985, 6990}},
        {u"ClickWordModePicture", {3045, 1020, 8985, 7065}}, {u"OrderModePicture", {3045, 1020, 8985, 7065}},
        {u"WriteWordModePicture", {3045, 1020, 8985, 7065}}, {u"CurrentWordModePicture", {3045, 1020, 8985, 7065}},
        {u"BackModePicture", {3045, 1020, 8985, 7065}},
    };
    // A dynamic property marks a panel as placed, so the design rectangle is applied at most once
    // per widget. Later calls leave the panel wherever other code has moved it.
    static const char DesignPlaced[] = "talvenorDesignPlaced";
    for (const Design &d : panels) {
        QWidget *w = m_controls.find(d.name);
        if (!w || w->property(DesignPlaced).toBool())
            continue;
        w->setProperty(DesignPlaced, true);
        // Integer division truncates. TreeView1's {30, 1020, 2955, 7095} becomes the geometry (2,
        // 68, 197, 473). The divisor is fixed at 15 and does not depend on r.
        w->setGeometry(d.tw.x() / 15, d.tw.y() / 15, d.tw.width() / 15, d.tw.height() / 15);
    }
}

// Order matters here. Image5(0) and Image14(0) are pinned to the bottom and right edges before the
// tile loops, which chain every later tile from element 0. Text viewports come before the scroll
// bars and panels that read their sizes. placePanelsAndFrames sets SenModePicture before
// placeVideoPage copies its height, and placeSentenceWidth reads Picture8 and TextPicture last.
void WindowLayout::framePass()
{
    const TwipView &v = m_v;
    placeUnplacedPanels();
    place([this] { m_ports.video->VideoSizeZoom(); });
    runStep([&] { v.setT(u"Image5(0)", winH() - v.H(u"Image5(0)")); });
    runStep([&] { v.setL(u"Image14(0)", winW() - v.W(u"Image14(0)")); });
    tileTitleBand();
    tileStrip();
    tileBorders();
    tileBottomBand();
    placeCornersAndButtons();
    placeTextViewports();
    placeScrollBars();
    placeTextBottomRows();
    placePanelsAndFrames();
    placeTreeAndTextFrames();
    placeVideoPage();
    placeSentenceWidth();
    // Buttons and panels are windows of their own, which stay above the skin's pictures.
    for (auto n : {u"MiniCommand", u"MaxCommand", u"NormalCommand", u"ExitCommand", u"Picture7(7)"})
        runStep([&] { v.raise(n); });
}

// Tiles are created on demand, and existing ones are reused. Each tile starts at the previous
// tile's left plus its own width less 60 r of overlap, so a tile 600 wide at r = 1 sits 540 to the
// right of the one before. The loop stops after the first tile whose left passes the window's
// width, or when a tile cannot be created. Tiles with higher indices are left where they are.
void WindowLayout::tileTitleBand()
{
    const TwipView &v = m_v;
    const double r = v.r();
    TileArray *tiles = m_tiles.value(QStringLiteral("FaceImage"));
    for (int i = 1; tiles && i < MaxTiles; ++i) {
        if (!tiles->exists(i))
            tiles->create(i);
        if (!tiles->exists(i))
            break;
        const QString cur = el(u"FaceImage", i);
        runStep([&] { v.setL(cur, v.L(el(u"FaceImage", i - 1)) + v.W(cur) - 60 * r); });
        runStep([&] { v.show(cur); });
        runStep([&] { v.raise(cur); });
        if (endTest([&] { return v.L(cur) > winW(); }))
            break;
    }
    // Raised after the loop so that this label and corner sit above every title tile.
    runStep([&] { v.raise(u"Label1(237)"); });
    runStep([&] { v.raise(u"Image9(1)"); });
}

// Unlike the other bands, this one destroys every element from 1 and recreates them, so the number
// of tiles follows the current height.
void WindowLayout::tileStrip()
{
    const TwipView &v = m_v;
    const double r = v.r();
    TileArray *tiles = m_tiles.value(QStringLiteral("Image6"));
    if (tiles) {
        tiles->destroyFrom(1);
        int i = 1;
        for (; i < MaxTiles && tiles->create(i); ++i) {
            const QString cur = el(u"Image6", i), prev = el(u"Image6", i - 1);
            // Tiles stack by full height with no overlap: a tile's top is the previous top plus
            // its own height.
            runStep([&] { v.setT(cur, v.T(prev) + v.H(cur)); });
            runStep([&] { v.show(cur); });
            if (endTest([&] { return v.T(prev) + v.H(cur) > winH() - 400 * r - v.H(cur); }))
                break;
        }
        // If the loop broke, i is the last tile created. If create(i) failed, count() - 1 is the
        // last one. That tile is then pinned 400 r above the bottom: with winH 9000, r 1 and
        // height 300, its top is 8300.
        const QString last = el(u"Image6", std::min(i, tiles->count() - 1));
        runStep([&] { v.setT(last, winH() - 400 * r - v.H(last)); });
    }
    // The strip is placed 225 r inside Picture6's right edge, and every tile from 1 up gets the
    // same left.
    runStep([&] { v.setL(u"Image6(0)", v.L(u"Picture6") + v.W(u"Picture6") - 225 * r); });
    runStep([&] { v.setT(u"Image6(0)", v.T(u"AllWordModePicture")); });
    for (int k = 1; tiles && k < tiles->count(); ++k)
        runStep([&] { v.setL(el(u"Image6", k), v.L(u"Picture6") + v.W(u"Picture6") - 225 * r); });
    runStep([&] { v.raise(u"Label1(112)"); });
}

// Both columns advance together and need both arrays. Creation is not checked here, and only the
// left column's top decides when the loop stops. Each right tile is pinned to the right edge at
// every step.
void WindowLayout::tileBorders()
{
    const TwipView &v = m_v;
    const double r = v.r();
    TileArray *left = m_tiles.value(QStringLiteral("Image8"));
    TileArray *right = m_tiles.value(QStringLiteral("Image14"));
    for (int i = 1; left && right && i < MaxTiles; ++i) {
        if (!left->exists(i))
            left->create(i);
        if (!right->exists(i))
            right->create(i);
        const QString l = el(u"Image8", i), rt = el(u"Image14", i);
        runStep([&] { v.setT(l, v.T(el(u"Image8", i - 1)) + v.H(l) - 60 * r); });
        runStep([&] { v.show(l); });
        runStep([&] { v.setL(rt, winW() - v.W(rt)); });
        runStep([&] { v.setT(rt, v.T(el(u"Image14", i - 1)) + v.H(rt) - 60 * r); });
        runStep([&] { v.raise(rt); });
        runStep([&] { v.show(rt); });
        if (endTest([&] { return v.T(l) > winH(); }))
            break;
    }
    runStep([&] { v.raise(u"Label1(237)"); });
    runStep([&] { v.raise(u"Image9(1)"); });
}

// Tiles run along the bottom in the same way as the title band. After the loop, every tile from 1
// up gets the top of element 0, that is winH minus Image5(0)'s height, which was set at the start
// of the frame pass.
void WindowLayout::tileBottomBand()
{
    const TwipView &v = m_v;
    const double r = v.r();
    TileArray *tiles = m_tiles.value(QStringLiteral("Image5"));
    for (int i = 1; tiles && i < MaxTiles; ++i) {
        if (!tiles->exists(i))
            tiles->create(i);
        if (!tiles->exists(i))
            break;
        const QString cur = el(u"Image5", i);
        runStep([&] { v.setL(cur, v.L(el(u"Image5", i - 1)) + v.W(cur) - 60 * r); });
        runStep([&] { v.show(cur); });
        runStep([&] { v.raise(cur); });
        if (endTest([&] { return v.L(cur) > winW(); }))
            break;
    }
    runStep([&] { v.raise(u"Label1(238)"); });
    for (int k = 1; tiles && k < tiles->count(); ++k)
        runStep([&] { v.setT(el(u"Image5", k), winH() - v.H(u"Image5(0)")); });
}

// Caption buttons are placed from right to left. With W 12000 and Exit and Max both 450 wide,
// Exit's left is 11550, Max's and Normal's are 11100, and Mini's is 11100 minus its own width.
// Normal shares Max's place.
void WindowLayout::placeCornersAndButtons()
{
    const TwipView &v = m_v;
    const double r = v.r(), W = winW(), H = winH();
    runStep([&] { v.setT(u"Image9(0)", H - v.H(u"Image9(0)")); });
    // Image9(1) is measured from Image9(0)'s height and sits 30 r lower than Image9(0).
    runStep([&] { v.setT(u"Image9(1)", H - v.H(u"Image9(0)") + 30 * r); });
    runStep([&] { v.setL(u"Image9(1)", W - v.W(u"Image9(1)")); });
    runStep([&] { v.raise(u"Image9(1)"); });
    runStep([&] { v.setL(u"Image9(2)", W - v.W(u"Image9(2)")); });
    runStep([&] { v.setL(u"ExitCommand", W - v.W(u"ExitCommand")); });
    runStep([&] { v.setL(u"MaxCommand", v.L(u"ExitCommand") - v.W(u"MaxCommand")); });
    runStep([&] { v.setL(u"NormalCommand", v.L(u"MaxCommand")); });
    runStep([&] { v.setL(u"MiniCommand", v.L(u"MaxCommand") - v.W(u"MiniCommand")); });
}

// Each frame in the chain is sized from the one that contains it. TextModePicture keeps margins of
// 400 r at the bottom and 90 r at the right, TextPicture is sized from TextModePicture, and
// MainPicture from TextPicture. MainPicture's width must be set before SetWordTop runs and before
// TextLineWidth is derived from it.
void WindowLayout::placeTextViewports()
{
    const TwipView &v = m_v;
    const double r = v.r(), W = winW(), H = winH();
    runStep([&] { v.setH(u"TextModePicture", H - 400 * r - v.T(u"TextModePicture")); });
    runStep([&] { v.setW(u"TextModePicture", W - 90 * r - v.L(u"TextModePicture")); });
    runStep([&] { v.setH(u"TextPicture", v.H(u"TextModePicture") - 560 * r - v.T(u"TextPicture")); });
    runStep([&] { v.setW(u"TextPicture", v.W(u"TextModePicture") - 150 * r); });
    // copySize is called directly on the view rather than wrapped in runStep.
    v.copySize(u"AllWordTextPicture", u"TextPicture");
    runStep([&] { v.setW(u"MainPicture", v.W(u"TextPicture") - 300 * r); });
    runStep([&] { v.setT(u"MainPicture", 0); });
    runStep([&] { v.setW(u"AllWordMainPicture", v.W(u"MainPicture")); });
    place([this] { m_ports.words->SetWordTop(); });
    runStep([&] {
        m_state.TextLineWidth = v.W(u"MainPicture") - v.L(u"EnglishTextLabel(0)") - 60 * r;
    });
}

// The vertical bar sits at the right inside TextPicture, so this must run after
// placeTextViewports. Its icons share the bar's left edge, and the AllWord controls copy positions
// from controls already placed above.
void WindowLayout::placeScrollBars()
{
    const TwipView &v = m_v;
    const double r = v.r();
    runStep([&] { v.setL(u"VScrollImage", v.W(u"TextPicture") - v.W(u"VScrollImage")); });
    for (auto icon : {u"IconImage(9)", u"IconImage(10)", u"IconImage(12)", u"IconImage(11)"})
        runStep([&] { v.setL(icon, v.L(u"VScrollImage")); });
    runStep([&] { v.setT(u"IconImage(10)", v.H(u"TextPicture") - v.H(u"IconImage(10)") - 15 * r); });
    runStep([&] { v.setT(u"IconImage(11)", v.T(u"IconImage(10)")); });
    runStep([&] { v.setL(u"UpCommand", v.L(u"VScrollImage") + 15 * r); });
    runStep([&] { v.setL(u"DownCommand", v.L(u"VScrollImage") + 15 * r); });
    runStep([&] { v.setT(u"DownCommand", v.H(u"TextPicture") - v.H(u"DownCommand")); });
    runStep([&] { v.setL(u"MoveImage", v.L(u"VScrollImage") + 15 * r); });
    runStep([&] { v.setT(u"MoveImage", 255 * r); });
    runStep([&] { v.setL(u"AllWordVScrollImage", v.L(u"VScrollImage")); });
    runStep([&] { v.setL(u"AllWordUpCommand", v.L(u"UpCommand")); });
    runStep([&] { v.setL(u"AllWordDownCommand", v.L(u"DownCommand")); });
    runStep([&] { v.setT(u"AllWordDownCommand", v.T(u"DownCommand")); });
    runStep([&] { v.setL(u"AllWordMoveImage", v.L(u"MoveImage")); });
    runStep([&] { v.setT(u"AllWordMoveImage", v.T(u"MoveImage")); });
}

// Command12(25) is placed from the right edge 350 r in, and Command12(24) goes 45 r to its left.
// Both are measured from the bottom of TextModePicture.
void WindowLayout::placeTextBottomRows()
{
    const TwipView &v = m_v;
    const double r = v.r();
    runStep([&] { v.setT(u"Command12(24)", v.H(u"TextModePicture") - 465 * r); });
    runStep([&] { v.setT(u"Command12(25)", v.T(u"Command12(24)")); });
    runStep([&] { v.setL(u"Command12(25)", v.W(u"TextModePicture") - v.W(u"Command12(25)") - 350 * r); });
    runStep([&] { v.setL(u"Command12(24)", v.L(u"Command12(25)") - v.W(u"Command12(24)") - 45 * r); });
    runStep([&] { v.setT(u"AllChineseCheckLabel", v.H(u"TextModePicture") - 360 * r); });
    runStep([&] { v.setT(u"Picture7(8)", v.T(u"AllChineseCheckLabel") - 45 * r); });
    // The hint keeps its design place unless the lesson buttons come closer: then it stands
    // left of them, never under them.
    runStep([&] { v.setL(u"Picture7(8)", std::min(4620 * r, v.L(u"Command12(24)") - v.W(u"Picture7(8)") - 60 * r)); });
    // The check-label row shares one top, and its icon sits 45 r higher. ResetCommand takes
    // Command12(25)'s exact position.
    runStep([&] { v.setT(u"Label1(8)", v.T(u"AllChineseCheckLabel")); });
    runStep([&] { v.setT(u"IconImage(4)", v.T(u"Label1(8)") - 45 * r); });
    runStep([&] { v.setT(u"AllChineseCheckImage", v.T(u"AllChineseCheckLabel")); });
    runStep([&] { v.setT(u"ResetCommand", v.T(u"Command12(25)")); });
    runStep([&] { v.setL(u"ResetCommand", v.L(u"Command12(25)")); });
}

// SenModePicture gets the same margins as TextModePicture. The other sentence-style pages and
// shapes copy its size and ModeShape(3)'s, so SenModePicture must be sized before those copies.
void WindowLayout::placePanelsAndFrames()
{
    const TwipView &v = m_v;
    const double r = v.r(), W = winW(), H = winH();
    runStep([&] { v.setW(u"SenModePicture", W - 90 * r - v.L(u"SenModePicture")); });
    runStep([&] { v.setH(u"SenModePicture", H - 400 * r - v.T(u"SenModePicture")); });
    runStep([&] { v.setW(u"ModeShape(3)", v.W(u"SenModePicture") - 45 * r); });
    runStep([&] { v.setH(u"ModeShape(3)", v.H(u"SenModePicture") - 960 * r); });
    v.copySize(u"AllWordModePicture", u"TextModePicture");
    for (auto page : {u"ClickWordModePicture", u"OrderModePicture", u"VoiceModePicture", u"WriteModePicture"})
        v.copySize(page, u"SenModePicture");
    for (auto shape : {u"ModeShape(8)", u"ModeShape(10)", u"ModeShape(4)", u"ModeShape(7)"})
        v.copySize(shape, u"ModeShape(3)");
    // Label1(9) is right-aligned 330 r inside the sentence page, and the three labels that follow
    // share its left.
    runStep([&] { v.setL(u"Label1(9)", v.W(u"SenModePicture") - v.W(u"Label1(9)") - 330 * r); });
    for (auto label : {u"Label1(83)", u"Label1(43)", u"Label1(10)"})
        runStep([&] { v.setL(label, v.L(u"Label1(9)")); });
    // Uses VoiceModePicture's height, which the copy just above made equal to SenModePicture's.
    runStep([&] { v.setT(u"Label1(11)", v.H(u"VoiceModePicture") - 365 * r); });
    runStep([&] { v.setT(u"Label1(150)", v.T(u"Label1(11)")); });
    runStep([&] { v.setT(u"IconImage(2)", v.T(u"Label1(11)") - 45 * r); });
    runStep([&] { v.setT(u"Label1(38)", v.H(u"SenModePicture") - 370 * r); });
    runStep([&] { v.setT(u"Label1(41)", v.T(u"Label1(38)")); });
    runStep([&] { v.setT(u"IconImage(1)", v.T(u"Label1(38)") - 45 * r); });
    runStep([&] { v.setT(u"IconImage(0)", v.T(u"IconImage(1)")); });
    runStep([&] { v.setT(u"IconImage(5)", v.T(u"IconImage(1)")); });
    runStep([&] { v.setT(u"Label1(14)", v.T(u"Label1(38)")); });
    runStep([&] { v.setL(u"Picture7(13)", v.W(u"ModeShape(7)")); });
    runStep([&] { v.setW(u"SenNoteText", v.W(u"SenModePicture") - v.L(u"SenChineseLabel") - 300 * r); });
    runStep([&] { v.setH(u"SenNoteText", v.H(u"SenModePicture") - 2800 * r); });
    runStep([&] { v.setT(u"Label1(52)", H - 290 * r); });
    runStep([&] { v.setT(u"SenChineseCheckImage", v.T(u"IconImage(1)") + 15 * r); });
    runStep([&] { v.setL(u"SenChineseCheckImage", v.W(u"SenModePicture") - 1200 * r); });
    runStep([&] { v.setT(u"SenShowChineseLabel", v.T(u"SenChineseCheckImage")); });
    runStep([&] { v.setL(u"SenShowChineseLabel", v.L(u"SenChineseCheckImage") + 310 * r); });
    // The counter at the right end of the same row is wider than the room the design leaves
    // it: the check image and its label move left so that the texts never overlap.
    runStep([&] {
        // With the label's left at 7000, width 1000, r 1 and Label1(9)'s left at 7900, the overlap
        // is 190, and both the image and the label move 190 to the left. An overlap of zero or
        // less leaves them where they are.
        const double overlap = v.L(u"SenShowChineseLabel") + v.W(u"SenShowChineseLabel") + 90 * r - v.L(u"Label1(9)");
        if (overlap > 0) {
            v.setL(u"SenChineseCheckImage", v.L(u"SenChineseCheckImage") - overlap);
            v.setL(u"SenShowChineseLabel", v.L(u"SenShowChineseLabel") - overlap);
        }
    });
}

// With winH 9000 and r 1, the tree gets top 1020 and height 9000 − 415 − 1020 = 7565. The two
// video procedures run in every mode.
void WindowLayout::placeTreeAndTextFrames()
{
    const TwipView &v = m_v;
    const double r = v.r();
    if (mode() != 12) {
        // The tree of a book without video: at the page top, down to 415 r above the
        // window's bottom; the video subsystem moves it below the preview of a video book.
        runStep([&] { v.setT(u"TreeView1", 1020 * r); });
        runStep([&] { v.setH(u"TreeView1", winH() - 415 * r - v.T(u"TreeView1")); });
    }
    place([this] { m_ports.video->SetBookTreeView(); });
    place([this] { m_ports.video->SetNoteTreeView(); });
    runStep([&] { v.setW(u"ModeShape(9)", v.W(u"TextPicture") + 30 * r); });
    runStep([&] { v.setH(u"ModeShape(9)", v.H(u"TextPicture") + 30 * r); });
    // Must follow the ModeShape(9) sizing above, because SetAllOptionImage places its picture from
    // that frame's right edge.
    SetAllOptionImage();
    v.copySize(u"ModeShape(6)", u"ModeShape(9)");
}

// The video page takes the sentence page's height and keeps a 60 r right margin. Picture8 is 120 r
// narrower than the page.
void WindowLayout::placeVideoPage()
{
    const TwipView &v = m_v;
    const double r = v.r();
    runStep([&] { v.setH(u"VideoModePicture", v.H(u"SenModePicture")); });
    runStep([&] { v.setW(u"VideoModePicture", winW() - 60 * r - v.L(u"VideoModePicture")); });
    runStep([&] { v.setW(u"Picture8", v.W(u"VideoModePicture") - 120 * r); });
    runStep([&] {
        // Centres Picture9 in Picture8 from integer halves of both widths. For widths 8000 and
        // 3000, the left is 4000 − 1500 = 2500.
        v.setL(u"Picture9", double(values::intDiv(v.W(u"Picture8"), 2) - values::intDiv(v.W(u"Picture9"), 2)));
    });
    runStep([&] { v.setW(u"Label1(50)", v.W(u"Picture8")); });
}

void WindowLayout::placeSentenceWidth()
{
    const TwipView &v = m_v;
    const double r = v.r();
    // The words are reflowed before the label is auto-sized, so the label's size reflects the new
    // flow.
    place([this] { m_ports.lesson->reflowSentenceWords(); });
    autoSize(u"SenEnglishTextLabel");
    // Full-screen video ("退出全屏" on the menu item) gives the sentence the video page's width.
    const bool fullScreen = m_ports.menus->caption(u"AllScreen") == QStringLiteral("退出全屏");
    runStep([&] {
        m_state.SenLineWidth = fullScreen ? v.W(u"Picture8") - 800 * r : v.W(u"TextPicture") - 800 * r;
    });
}

// Public, and also reached through WindowPort. It reads ModeShape(9), so it has to run after that
// frame is sized.
void WindowLayout::SetAllOptionImage()
{
    runStep([&] { m_v.setL(u"Image10(4)", m_v.L(u"ModeShape(9)") + m_v.W(u"ModeShape(9)") - 685 * m_v.r()); });
    // The caption "设置" is wider than a picture would be: it stays clear of the scroll bar.
    runStep([&] {
        // barLeft is the left edge of the scroll bar's column, taken as the AllWord text picture's
        // right edge less the up button's width. Image10(4) may end no further right than 30 r
        // before it. With barLeft 9000, r 1 and width 600, room is 8370, so a left of 8500 is
        // clamped to 8370 and a left of 8000 stays.
        const double barLeft = m_v.L(u"AllWordTextPicture") + m_v.W(u"AllWordTextPicture") - m_v.W(u"AllWordUpCommand");
        const double room = barLeft - 30 * m_v.r() - m_v.W(u"Image10(4)");
        if (m_v.L(u"Image10(4)") > room)
            m_v.setL(u"Image10(4)", room);
    });
}
