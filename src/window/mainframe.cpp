/*
 * Builds the skin controls of the borderless window, registers each in the ControlMap under a
 * fixed name, and drives moving, resizing and maximising from an event filter on the window, the
 * background, the face tiles, the grip and the two edge handles. Geometry is kept in twips in
 * Form1State and converted with the layout's current DpiRatio: DragX and DragY hold a drag's
 * start, and TM19 to TM22 hold the normal bounds. Each size change runs resizeHandler at once and
 * then one deferred full layout. WinMax lays the window out after the button commands and after a
 * grip release. WindowsMode "1" marks the maximised state and "0" the normal one.
 */
#include "window/mainframe.h"

#include <QTimer>

#include "state/allports.h"

#include "state/form1state.h"
#include "app/startup.h"
#include "platform/programfolder.h"
#include "window/controlmap.h"
#include "window/framewidgets.h"
#include "window/skin.h"
#include "window/twips.h"
#include "window/windowlayout.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {

// Design rectangles are twips at 96 dpi, 15 to a logical pixel; DpiRatio scales twips and
// pixels alike, so a design rectangle is always the same logical pixels.
QRect designPx(int l, int t, int w, int h) { return QRect(l / 15, t / 15, w / 15, h / 15); }

// The grip and edges change a dimension only while it stays above 500 twips (not scaled).
constexpr double GripFloorTw = 500;

} // namespace

MainFrame::MainFrame(Form1State &state, ControlMap &controls, WindowLayout &layout, QWidget *window,
                     const ProgramFolder *folder, const Ports &ports, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_controls(controls)
    , m_layout(layout)
    , m_window(window)
    , m_folder(folder)
    , m_ports(ports)
{
    // The program's own layouts (WinMax) leave nothing for a size change to redo.
    connect(&m_layout, &WindowLayout::laidOut, this, [this] {
        if (m_window)
            m_laidOutSize = m_window->size();
    });
    build();
    // Installed after build(), so the window's Resize and WindowStateChange events reach
    // resizeHandler only once the frame controls exist.
    m_window->installEventFilter(this);
}

MainFrame::~MainFrame() = default;

QString MainFrame::skinFile(const QString &name) const
{
    // The program folder wins over the installation data. An empty result makes the skin widgets
    // draw their fallback fills.
    if (m_folder) {
        const auto path = m_folder->resolve(QStringLiteral("\\Bitmap\\skin\\") + name);
        if (path && QFile::exists(*path))
            return *path;
    }
    for (const QString &dir : startup::installDataDirs()) {
        const QString path = dir + QStringLiteral("/Bitmap/skin/") + name;
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QWidget *MainFrame::control(const QString &name) const { return m_controls.find(name); }

int MainFrame::mode() const { return int(m_state.ModeIndex.toInt()); }

void MainFrame::build()
{
    QWidget *w = m_window;
    auto *back = new FrameBackground(skinFile(QStringLiteral("titleband.svg")), w);
    back->setGeometry(w->rect());
    // Lowered beneath every control, so it only receives presses on bare background; its filter
    // turns those into a window drag.
    back->lower();
    back->installEventFilter(this);
    m_background = back;
    m_controls.add(QStringLiteral("FrameBackground"), back);

    // Each TileArray is owned by its unique_ptr member and handed to the layout under its base
    // name, so the layout can reach it by that name.
    const auto tiles = [&](std::unique_ptr<TileArray> &arr, const QString &base, const QString &svg, QRect px) {
        arr = std::make_unique<TileArray>(skinFile(svg), w, px);
        m_layout.setTileArray(base, arr.get());
    };
    // designPx divides by 15 with integer truncation: the face at (10680, 0, 1380, 1050) twips
    // becomes (712, 0, 92, 70) pixels.
    tiles(m_face, QStringLiteral("FaceImage"), QStringLiteral("face.svg"), designPx(10680, 0, 1380, 1050));
    tiles(m_left, QStringLiteral("Image8"), QStringLiteral("border_left.svg"), designPx(0, 405, 15, 1065));
    tiles(m_right, QStringLiteral("Image14"), QStringLiteral("border_right.svg"), designPx(13875, 90, 15, 1065));
    tiles(m_bottom, QStringLiteral("Image5"), QStringLiteral("bottom.svg"), designPx(120, 10920, 3150, 405));
    tiles(m_strip, QStringLiteral("Image6"), QStringLiteral("strip.svg"), designPx(2835, 1650, 330, 1035));
    // Only the face tiles join the drag. The filter is added to each tile as the array creates it,
    // and eventFilter recognises them as SkinTile children of the window.
    m_face->setOnCreate([this](QWidget *tile) { tile->installEventFilter(this); });

    const auto corner = [&](const QString &name, const QString &svg, QRect px) {
        auto *tile = new SkinTile(skinFile(svg), w);
        tile->setGeometry(px);
        m_controls.add(name, tile);
        return tile;
    };
    // Single tiles, not arrays. The grip at (3480, 10920, 375, 465) twips starts at (232, 728, 25,
    // 31) pixels; resizeHandler then moves it to the bottom-right corner.
    corner(QStringLiteral("Image9(0)"), QStringLiteral("corner_left.svg"), designPx(0, 9780, 240, 495));
    m_grip = corner(QStringLiteral("Image9(1)"), QStringLiteral("grip.svg"), designPx(3480, 10920, 375, 465));
    corner(QStringLiteral("Image9(2)"), QStringLiteral("corner_right.svg"), designPx(13320, 0, 15, 405));

    // Invisible edge handles. Mouse tracking lets a move with no button pressed set the resize
    // cursor, and eventFilter routes their events to gripEvent.
    const auto handle = [&](const QString &name, QRect px) {
        auto *edge = new QWidget(w);
        edge->setGeometry(px);
        edge->setMouseTracking(true);
        edge->installEventFilter(this);
        m_controls.add(name, edge);
        return edge;
    };
    m_rightEdge = handle(QStringLiteral("Label1(237)"), designPx(14910, 0, 90, 180));
    m_bottomEdge = handle(QStringLiteral("Label1(238)"), designPx(13950, 2310, 600, 120));
    // The grip tracks the pointer too, so its resize cursor appears on hover.
    m_grip->setMouseTracking(true);
    m_grip->installEventFilter(this);

    auto *divider = new QWidget(w);
    // 3065 / 15 truncates to 204, so the divider starts at pixel 204.
    divider->setGeometry(designPx(3065, 1665, 15, 7095));
    divider->setAutoFillBackground(true);
    divider->setStyleSheet(QStringLiteral("background-color: #b9c7d8;"));
    m_controls.add(QStringLiteral("Label1(112)"), divider);

    auto *version = new QLabel(QStringLiteral("版本： 2015.10"), w);
    version->setGeometry(designPx(330, 8850, 1260, 180));
    version->setStyleSheet(QStringLiteral("color: #5b6b7f;"));
    // adjustSize() replaces the width and height just set with the text's own size and keeps only
    // the position.
    version->adjustSize();
    m_controls.add(QStringLiteral("Label1(52)"), version);

    // Reference labels that measure the sentence fonts: one line of the English words, one
    // letter "A" of them, one line of the Chinese line. They lie outside the window's area.
    const struct { const char16_t *name, *caption, *face; double points; } references[] = {
        {u"Label1(57)", u"点击", u"新宋体", 18}, {u"Label1(60)", u"A", u"新宋体", 18},
        {u"Label1(53)", u"点击", u"新宋体", 10.5}};
    for (const auto &ref : references) {
        auto *label = new QLabel(QString::fromUtf16(ref.caption), w);
        QFont font(QString::fromUtf16(ref.face));
        font.setPointSizeF(ref.points);
        label->setFont(font);
        // Sized before being moved away, so the label's size matches its caption in that font and
        // stays readable by name.
        label->adjustSize();
        label->move(-2000, -2000);
        m_controls.add(QString::fromUtf16(ref.name), label);
    }

    auto *strip = new QWidget(w);
    strip->setGeometry(designPx(10000, 510, 2370, 525));
    auto *mini = new QLabel(QStringLiteral("迷你"), strip);
    // Placed relative to its parent, the strip: 420 by 120 twips inside it.
    mini->setGeometry(designPx(420, 120, 360, 180));
    mini->setStyleSheet(QStringLiteral("color: white;"));
    mini->setCursor(Qt::PointingHandCursor);
    m_controls.add(QStringLiteral("Picture7(7)"), strip);
    m_controls.add(QStringLiteral("MiniLabel"), mini);

    auto *minimise = makeButton(QStringLiteral("MiniCommand"), QStringLiteral("button_min.svg"), {10575, 0, 465, 315});
    auto *maximise = makeButton(QStringLiteral("MaxCommand"), QStringLiteral("button_max.svg"), {11040, 0, 465, 315});
    auto *restore = makeButton(QStringLiteral("NormalCommand"), QStringLiteral("button_restore.svg"), {11040, 15, 465, 300});
    auto *exit = makeButton(QStringLiteral("ExitCommand"), QStringLiteral("button_exit.svg"), {11505, 0, 645, 315});
    // Restore shares Max's slot one pixel lower and starts hidden; resizeHandler later shows
    // whichever of the two matches the window's size.
    restore->hide();
    connect(minimise, &QAbstractButton::clicked, this, &MainFrame::MiniCommand_Click);
    connect(maximise, &QAbstractButton::clicked, this, &MainFrame::MaxCommand_Click);
    connect(restore, &QAbstractButton::clicked, this, &MainFrame::NormalCommand_Click);
    // The exit button does not close anything here; it only emits exitClicked.
    connect(exit, &QAbstractButton::clicked, this, &MainFrame::exitClicked);
}

QAbstractButton *MainFrame::makeButton(const QString &name, const QString &svg, const QRect &tw)
{
    auto *b = new CaptionButton(skinFile(svg), m_window);
    b->setGeometry(designPx(tw.x(), tw.y(), tw.width(), tw.height()));
    m_controls.add(name, b);
    return b;
}

winbounds::Screen MainFrame::screen() const
{
    // Prefers the window's own screen and falls back to the primary screen; with neither, a
    // default Screen is returned.
    QScreen *s = m_window && m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return {};
    return {s->geometry(), s->availableGeometry()};
}

QList<winbounds::Screen> MainFrame::screens() const
{
    QList<winbounds::Screen> out;
    for (QScreen *s : QGuiApplication::screens())
        out << winbounds::Screen{s->geometry(), s->availableGeometry()};
    return out;
}

short MainFrame::GetTaskbarHeight() const { return winbounds::taskbarHeight(screen()); }

void MainFrame::MaxCommand_Click()
{
    // Set before the geometry changes, so the deferred relayout triggered by that change sees the
    // maximised state and leaves TM19 to TM22 alone.
    m_state.WindowsMode = u"1";
    if (QWidget *b = control(QStringLiteral("MaxCommand")))
        b->hide();
    if (QWidget *b = control(QStringLiteral("NormalCommand")))
        b->show();
    m_window->setGeometry(winbounds::maximisedBounds(screen()));
    m_layout.WinMax();
}

void MainFrame::NormalCommand_Click()
{
    // Set to "0" before WinSize, so the deferred relayout after the restore records the bounds in
    // TM19 to TM22 again.
    m_state.WindowsMode = u"0";
    m_ports.modes->SetFoc();
    if (QWidget *b = control(QStringLiteral("NormalCommand")))
        b->hide();
    if (QWidget *b = control(QStringLiteral("MaxCommand")))
        b->show();
    WinSize();
}

void MainFrame::WinSize()
{
    m_window->setGeometry(winbounds::normalBounds(m_state, screen(), screens()));
    m_layout.WinMax();
}

void MainFrame::MiniCommand_Click()
{
    m_window->showMinimized();
    // With Option3 false the video window is hidden as well; resizeHandler decides its visibility
    // again when the window comes back.
    if (!m_state.Option3)
        if (QWidget *video = control(QStringLiteral("VideoForm")))
            video->hide();
}

void MainFrame::toggleMaximised()
{
    QWidget *max = control(QStringLiteral("MaxCommand"));
    // A visible Max button means the normal state, so the double-click maximises. A missing Max
    // button leads to restoring.
    if (max && max->isVisibleTo(m_window))
        MaxCommand_Click();
    else
        NormalCommand_Click();
}

void MainFrame::titlePress(QWidget *handle, QMouseEvent *event)
{
    const double r = m_layout.view().r();
    const QPointF at = event->position();
    // The press point is kept in twips, relative to the handle, so that titleMove can compare
    // later pointer positions with it.
    m_state.DragX = float(twips::fromPixels(at.x(), r));
    m_state.DragY = float(twips::fromPixels(at.y(), r));
}

void MainFrame::titleMove(QWidget *handle, QMouseEvent *event, bool onBackground)
{
    handle->setCursor(Qt::ArrowCursor);
    // Only a drag with the left button alone proceeds. Any other buttons, or none, just reset the
    // cursor.
    if (event->buttons() != Qt::LeftButton)
        return;
    const double r = m_layout.view().r();
    // Moves only in the normal state. The handle moves with the window, so the pointer's offset
    // inside it minus the press point is the step still to go: pressed at x 100 twips and now at
    // 160, the window moves by the pixels of 60 twips.
    if (m_state.WindowsMode == u"0") {
        const QPoint by(twips::toPixels(twips::fromPixels(event->position().x(), r) - m_state.DragX, r),
                        twips::toPixels(twips::fromPixels(event->position().y(), r) - m_state.DragY, r));
        m_window->move(m_window->pos() + by);
        // Stored in the same TM19 and TM20 fields that scheduleRelayout writes for the normal
        // state.
        m_state.TM19 = twips::fromPixels(m_window->x(), r);
        m_state.TM20 = twips::fromPixels(m_window->y(), r);
    }
    // Runs for every left-button move, maximised or not.
    placeVideoAfterDrag(onBackground);
}

// The video window follows the main window under the default engine; the subtitle window
// follows a drag by the background.
void MainFrame::placeVideoAfterDrag(bool onBackground)
{
    const TwipView &v = m_layout.view();
    const QPoint origin = m_window->pos();
    const auto px = [&](double tw) { return v.toPx(tw); };
    QWidget *video = control(QStringLiteral("VideoForm"));
    QWidget *subtitle = control(QStringLiteral("Form15"));
    const double r = v.r();
    // With Option3 false the video window is placed in screen coordinates from the window's
    // origin. Mode 12 hides it. Mode 5 puts it 75·r twips right of VideoModePicture's left and
    // 1385·r down. Any other mode puts it at (30, 1020)·r twips.
    if (!m_state.Option3) {
        if (!video)
            return;
        if (mode() == 12) {
            video->hide();
        } else if (mode() != 5) {
            video->move(origin + QPoint(px(30 * r), px(1020 * r)));
        } else {
            runStep([&] { video->move(origin + QPoint(px(v.L(u"VideoModePicture") + 75 * r), px(1385 * r))); });
            // Only a drag by the background also moves the subtitle, with its bottom edge on the
            // video window's bottom edge.
            if (onBackground && subtitle)
                subtitle->move(video->x(), video->y() + video->height() - subtitle->height());
        }
        return;
    }
    // With Option3 true the subtitle's bottom goes to the bottom of Picture8 inside
    // VideoModePicture, offset from the window's origin. A missing control skips the move.
    if (onBackground && subtitle) {
        runStep([&] {
            const QPoint at(px(v.L(u"VideoModePicture") + v.L(u"Picture8")),
                            px(v.T(u"VideoModePicture") + v.T(u"Picture8") + v.H(u"Picture8")));
            subtitle->move(origin + at - QPoint(0, subtitle->height()));
        });
    }
}

bool MainFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // Returning false lets the window handle the event itself. resizeHandler adjusts the frame
        // at once, and the full layout waits for the deferred pass.
        if (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange) {
            resizeHandler();
            scheduleRelayout();
        }
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget)
        return false;
    // Tested first because the grip is itself a SkinTile child of the window and would otherwise
    // pass the title-tile test below.
    if (widget == m_grip || widget == m_rightEdge || widget == m_bottomEdge)
        return gripEvent(widget, event);
    const bool background = widget == m_background;
    // Any SkinTile child of the window qualifies, but only the face tiles carry this filter; the
    // corner tiles other than the grip never arrive here.
    const bool titleTile = !background && widget->parentWidget() == m_window.data()
                           && qobject_cast<SkinTile *>(widget) && m_face;
    if (!background && !titleTile)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        titlePress(widget, static_cast<QMouseEvent *>(event));
        // Press, move and double-click are consumed, so the tile or background does nothing else
        // with them.
        return true;
    case QEvent::MouseMove:
        titleMove(widget, static_cast<QMouseEvent *>(event), background);
        if (background && mode() == 5)
            for (auto tip : {u"Picture7(15)", u"Picture7(18)"})
                if (QWidget *t = m_controls.find(tip))
                    t->hide();
        return true;
    case QEvent::MouseButtonDblClick:
        toggleMaximised();
        return true;
    default:
        return false;
    }
}

bool MainFrame::gripEvent(QWidget *grip, QEvent *event)
{
    const bool corner = grip == m_grip;
    // The grip resizes both ways, the right edge only the width, and the bottom edge only the
    // height.
    const bool wide = corner || grip == m_rightEdge;
    const bool high = corner || grip == m_bottomEdge;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_gripPress = static_cast<QMouseEvent *>(event)->position().toPoint();
        return true;
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        const bool maximised = m_state.WindowsMode == u"1";
        grip->setCursor(maximised ? Qt::ArrowCursor
                                  : corner ? Qt::SizeFDiagCursor
                                           : wide ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        // A move with no button pressed only updates the cursor.
        if (e->buttons() == Qt::NoButton)
            return true;
        // The pointer's offset from where the grip was pressed, measured from the window's
        // corner so that a resize still on its way does not count twice.
        const QPoint local = e->globalPosition().toPoint() - m_window->pos();
        const double r = m_layout.view().r();
        QSize size = m_window->size();
        // The grip's far side follows the pointer. Pressed at (10, 12) inside a 25×31 grip, with
        // the pointer now 800 px right of the window's left, newW = 800 + (25 − 10) = 815.
        const int newW = local.x() + (grip->width() - m_gripPress.x());
        const int newH = local.y() + (grip->height() - m_gripPress.y());
        // Each dimension changes only while it stays above GripFloorTw in twips; the other
        // dimension can still change.
        if (wide && twips::fromPixels(newW, r) > GripFloorTw)
            size.setWidth(newW);
        if (high && twips::fromPixels(newH, r) > GripFloorTw)
            size.setHeight(newH);
        if (size != m_window->size())
            m_window->resize(size);
        // The right and bottom border tiles are hidden while dragging and shown again after the
        // release's WinMax has placed them for the final size.
        m_right->setAllVisible(false);
        m_bottom->setAllVisible(false);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        m_layout.WinMax();
        m_right->setAllVisible(true);
        m_bottom->setAllVisible(true);
        const double r = m_layout.view().r();
        // The released size is kept in twips as TM21 and TM22.
        m_state.TM21 = twips::fromPixels(m_window->width(), r);
        m_state.TM22 = twips::fromPixels(m_window->height(), r);
        return true;
    }
    default:
        return false;
    }
}

// Every size change lays the window out, also one the window manager makes (snapping,
// maximising by a key): once, when the events of the change have been handled. In the normal
// state the bounds are the learner's own, kept as the grip keeps them.
void MainFrame::scheduleRelayout()
{
    // One deferred pass covers any number of size events in the same round; the flag stays set
    // until the zero-delay timer fires.
    if (m_relayoutPending || !m_window)
        return;
    m_relayoutPending = true;
    QTimer::singleShot(0, this, [this] {
        m_relayoutPending = false;
        if (!m_window || m_window->isMinimized() || mode() == 12)
            return;
        // Compared with the size recorded at the last laidOut, so a size that WinMax has already
        // handled is not laid out twice.
        if (m_window->size() != m_laidOutSize) {
            m_laidOutSize = m_window->size();
            m_layout.WinMax();
        }
        // Both checks are needed. A maximise by the window manager sets the window state without
        // touching WindowsMode, while the program's own maximise sets WindowsMode and changes only
        // the geometry.
        if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && m_state.WindowsMode != u"1") {
            const double r = m_layout.view().r();
            m_state.TM19 = twips::fromPixels(m_window->x(), r);
            m_state.TM20 = twips::fromPixels(m_window->y(), r);
            m_state.TM21 = twips::fromPixels(m_window->width(), r);
            m_state.TM22 = twips::fromPixels(m_window->height(), r);
        }
    });
}

void MainFrame::resizeHandler()
{
    if (!m_window)
        return;
    const TwipView &v = m_layout.view();
    const double r = v.r();
    // The background is stretched first, so the frame colour and title band cover the window's new
    // size under every other control.
    if (m_background)
        m_background->setGeometry(m_window->rect());
    const bool minimised = m_window->isMinimized();
    // A window below the minimum is resized up to atLeastMinimum; mode 12 and a minimised window
    // are exempt.
    if (mode() != 12 && !minimised) {
        const QSize atLeast = winbounds::atLeastMinimum(m_window->size(), r);
        if (atLeast != m_window->size())
            m_window->resize(atLeast);
    }
    QWidget *video = control(QStringLiteral("VideoForm"));
    QWidget *subtitle = control(QStringLiteral("Form15"));
    if (!m_state.Option3 && video) {
        // With Option3 false the video window shows only in mode 5 and only for a video lesson.
        const bool videoLesson = m_ports.lesson->IsVideoBook();
        video->setVisible(mode() != 12 && videoLesson && mode() == 5);
    }
    if (!minimised) {
        m_ports.video->startTimer8();
        if (mode() == 5 && subtitle)
            subtitle->show();
    } else if (mode() == 5 && subtitle) {
        subtitle->hide();
    }
    // The subtitle keeps its x. Its bottom goes onto the video window's bottom when Option3 is
    // false, or onto the bottom of Picture8 inside VideoModePicture, measured from the window's
    // top, when Option3 is true.
    if (subtitle) {
        if (!m_state.Option3 && video)
            subtitle->move(subtitle->x(), video->y() + video->height() - subtitle->height());
        else if (m_state.Option3)
            runStep([&] {
                subtitle->move(subtitle->x(), m_window->y() + v.toPx(v.T(u"VideoModePicture") + v.T(u"Picture8")
                                                                     + v.H(u"Picture8")) - subtitle->height());
            });
    }
    // The window's size in twips, read once and used by every step below.
    const double W = v.toTw(m_window->width()), H = v.toTw(m_window->height());
    if (!minimised) {
        m_layout.SetOptionPicture();
        runStep([&] { v.setT(u"Label1(52)", H - 290 * r); });
        // The caption buttons line up leftwards from the right edge. At W = 12000 twips, Exit (645
        // wide) sits at 11355, Max (465) at 10890, Restore in Max's place, and Mini (465) at
        // 10425. A missing Exit skips each step that reads it.
        runStep([&] { v.setL(u"ExitCommand", W - v.W(u"ExitCommand")); });
        runStep([&] { v.setL(u"MaxCommand", v.L(u"ExitCommand") - v.W(u"MaxCommand")); });
        runStep([&] { v.setL(u"NormalCommand", v.L(u"MaxCommand")); });
        runStep([&] { v.setL(u"MiniCommand", v.L(u"MaxCommand") - v.W(u"MiniCommand")); });
        runStep([&] { v.setL(u"Image14(0)", W - v.W(u"Image14(0)")); });
        runStep([&] { v.setL(u"Image9(2)", W - v.W(u"Image9(2)")); });
    }
    // Which of Max and Restore shows is chosen from the window's size on every resize, not from
    // WindowsMode, so the buttons follow a size change however it was made.
    const bool workArea = winbounds::isWorkAreaSize(m_window->size(), screen());
    if (QWidget *b = control(QStringLiteral("MaxCommand")))
        b->setVisible(!workArea);
    if (QWidget *b = control(QStringLiteral("NormalCommand")))
        b->setVisible(workArea);
    // The grip goes to the bottom-right corner and is raised above the tiles laid there.
    runStep([&] { v.setL(u"Image9(1)", W - v.W(u"Image9(1)")); });
    runStep([&] { v.setT(u"Image9(1)", H - v.H(u"Image9(1)")); });
    runStep([&] { v.raise(u"Image9(1)"); });
    // The mini strip fills the window and has no grip: it is sized by its sentence.
    if (m_grip)
        m_grip->setVisible(mode() != 12);
    // The right handle spans the full height at the right edge and the bottom handle the full
    // width at the bottom, so both stay reachable at any window size.
    runStep([&] { v.setL(u"Label1(237)", W - v.W(u"Label1(237)")); });
    runStep([&] { v.setH(u"Label1(237)", H); });
    runStep([&] { v.setL(u"Label1(238)", 0); });
    runStep([&] { v.setW(u"Label1(238)", W); });
    runStep([&] { v.setT(u"Label1(238)", H - v.H(u"Label1(238)")); });
}
