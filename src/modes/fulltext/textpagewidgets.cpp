/*
 * Paints the full-text and recall pages directly from the model and turns pointer input on them
 * into page events measured in twips. EventArea widgets take their painting and hit testing from
 * function objects set by their owner. Each mouse event is hit-tested, falls back to the area's
 * background target, and is emitted as a PageEvent whose coordinates are converted through the
 * shared TextLook. ScrollBarSet draws a scroll bar over a viewport, keeps it fitted as the
 * viewport resizes, and reports thumb drags and arrow keys. The painting functions and the hit
 * tests read the same twip boxes of the model, so the two must stay in agreement.
 */
#include "modes/fulltext/textpagewidgets.h"

#include <utility>

#include "modes/fulltext/fulltextinput.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QWheelEvent>

namespace fulltext {

// --- EventArea ---------------------------------------------------------------------------

EventArea::EventArea(Target background, const TextLook &look, QWidget *parent)
    : QWidget(parent), m_background(background), m_look(look)
{
    // Tracking lets Move events arrive with no button held, so hovering is reported too.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void EventArea::paintEvent(QPaintEvent *event)
{
    if (!painter)
        return;
    QPainter p(this);
    // Only the exposed rectangle is passed on, so the painter can skip every item that lies
    // outside it.
    painter(p, event->rect());
}

Hit EventArea::hitAt(const QPointF &pos) const
{
    Hit hit;
    // Hit tests work in twips: pixels times 15·r, so at r = 1 a pixel x of 10 becomes 150.
    if (hitTest)
        hit = hitTest(m_look.tw(pos.x()), m_look.tw(pos.y()));
    // When there is no hitTest, or nothing is hit, the area's own background target stands in with
    // index 0, so every event names some target.
    if (hit.target == Target::None)
        hit.target = m_background;
    return hit;
}

void EventArea::send(PageEvent::Kind kind, const Hit &hit, QMouseEvent *event)
{
    PageEvent e;
    e.kind = kind;
    e.target = hit.target;
    e.index = hit.index;
    // A null event gives NoButton, no buttons, and x and y left at 0.
    e.button = event ? event->button() : Qt::NoButton;
    e.buttons = event ? event->buttons() : Qt::MouseButtons();
    if (event) {
        e.x = m_look.tw(event->position().x());
        e.y = m_look.tw(event->position().y());
    }
    emit pageEvent(e);
}

void EventArea::mousePressEvent(QMouseEvent *event)
{
    // Remembered so that the Up, any dragging Move and the Click all go to the pressed control,
    // even after the pointer has left it.
    m_pressed = hitAt(event->position());
    send(PageEvent::Down, m_pressed, event);
}

void EventArea::mouseReleaseEvent(QMouseEvent *event)
{
    const Hit pressed = m_pressed;
    send(PageEvent::Up, pressed, event);
    // The release that ends a double click is no click of its own (it would take back
    // what the double click showed, the Chinese bubble).
    const bool endsDoubleClick = std::exchange(m_inDoubleClick, false);
    const Hit now = hitAt(event->position());
    // A Click needs the same target and index as the press and the left button. For example, a
    // press on Word 5 and a release on Word 6 send Up to Word 5 and no Click.
    if (!endsDoubleClick && now.target == pressed.target && now.index == pressed.index
        && event->button() == Qt::LeftButton)
        send(PageEvent::Click, pressed, event);
}

void EventArea::mouseMoveEvent(QMouseEvent *event)
{
    // While any button is held, moves go to the pressed control; otherwise they go to whatever
    // lies under the pointer.
    send(PageEvent::Move, event->buttons() ? m_pressed : hitAt(event->position()), event);
}

void EventArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt delivers the double click in place of the second press, so the pressed hit must be
    // renewed here; no Down is sent for it.
    m_pressed = hitAt(event->position());
    m_inDoubleClick = true;
    send(PageEvent::DblClick, m_pressed, event);
}

void EventArea::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 eighths of a degree. Integer division drops partial deltas: 240 gives 2,
    // while 60 gives 0 and nothing is emitted.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        emit wheelStep(steps);
    // The event is accepted even when no step results, so it never reaches the parent.
    event->accept();
}

// --- ScrollBarSet ----------------------------------------------------------------------------

ScrollBarSet::ScrollBarSet(QWidget *viewport, QWidget *page, QObject *parent)
    : QObject(parent)
{
    // The bar's parts are children of the viewport, laid over its right edge; only the focus
    // holder belongs to the page.
    track = new QFrame(viewport);
    track->setFrameShape(QFrame::StyledPanel);
    track->setStyleSheet(QStringLiteral("background: #eeeeee;"));
    up = new QToolButton(viewport);
    up->setArrowType(Qt::UpArrow);
    up->setAutoRaise(true);
    down = new QToolButton(viewport);
    down->setArrowType(Qt::DownArrow);
    down->setAutoRaise(true);
    thumb = new QFrame(viewport);
    thumb->setFrameShape(QFrame::Box);
    thumb->setStyleSheet(QStringLiteral("background: #b8b8b8; border: 1px solid #909090; border-radius: 3px;"));
    thumb->installEventFilter(this);
    inactiveUp = new QLabel(viewport);
    inactiveUp->setStyleSheet(QStringLiteral("background: #f4f4f4; color: #c0c0c0;"));
    inactiveUp->setText(QStringLiteral("▲"));
    inactiveUp->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    inactiveDown = new QLabel(viewport);
    inactiveDown->setStyleSheet(QStringLiteral("background: #f4f4f4; color: #c0c0c0;"));
    inactiveDown->setText(QStringLiteral("▼"));
    inactiveDown->setAlignment(Qt::AlignCenter);
    focusHolder = new QComboBox(page);
    // Placed off the visible area, it can still take keyboard focus, and its filter turns the up
    // and down arrows into arrowKey signals.
    focusHolder->setGeometry(-400, -400, 60, 20); // out of sight, still focusable
    focusHolder->installEventFilter(this);
    // Design sizes; the window layout places them, the track follows the viewport's height.
    placeDefault(viewport->size().isEmpty() ? QSize(600, 400) : viewport->size(), 1.0);
    viewport->installEventFilter(this);
    m_viewport = viewport;
    // The bar starts idle, with only the two inactive pictures visible.
    setActive(false);
}

void ScrollBarSet::setActive(bool on)
{
    // The casts give the initializer list a single element type.
    for (QWidget *w : {static_cast<QWidget *>(up), static_cast<QWidget *>(down),
                       static_cast<QWidget *>(thumb), static_cast<QWidget *>(track)})
        w->setVisible(on);
    inactiveUp->setVisible(!on);
    inactiveDown->setVisible(!on);
}

void ScrollBarSet::placeDefault(const QSize &viewport, double r)
{
    m_r = r;
    // Design sizes in twips are rounded to pixels; at r = 1, 270 becomes 18, 255 becomes 17, 240
    // becomes 16 and 555 becomes 37.
    const auto px = [r](double tw) { return int(std::lround(tw / (15.0 * r))); };
    const int trackW = px(270);
    const int left = viewport.width() - trackW;
    track->setGeometry(left, 0, trackW, viewport.height());
    up->setGeometry(left + px(15), 0, px(240), px(255));
    down->setGeometry(left + px(15), viewport.height() - px(255), px(240), px(255));
    // The thumb starts directly below the up button, whose height is the same 255 twips.
    thumb->setGeometry(left + px(15), px(255), px(240), px(555));
    // The idle bar: a track picture taller than any viewport and an end picture at the bottom,
    // so that no size of the viewport leaves a gap between them.
    inactiveUp->setGeometry(left, 0, 255 / 15, 21000 / 15);
    // The end picture is 51 px tall, with its bottom one pixel above the viewport's bottom.
    inactiveDown->setGeometry(left, viewport.height() - 765 / 15 - 1, 255 / 15, 765 / 15);
}

bool ScrollBarSet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize) {
        // On resize only the height-dependent parts follow. Returning false lets the viewport
        // still see its resize.
        const int h = m_viewport->height();
        track->setGeometry(track->x(), 0, track->width(), h);
        inactiveDown->move(inactiveDown->x(), h - inactiveDown->height() - 1);
        return false;
    }
    if (watched == thumb && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        auto *me = static_cast<QMouseEvent *>(event);
        // The thumb-local y is turned into twips with the r of the last placeDefault.
        const double y = me->position().y() * 15.0 * m_r;
        if (event->type() == QEvent::MouseButtonPress)
            emit thumbPressed(y);
        else
            emit thumbMoved(me->buttons(), y);
    } else if (watched == focusHolder && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // Up and down become the key codes 38 and 40. Returning true keeps the combo box from
            // changing its selection.
            emit arrowKey(key == Qt::Key_Up ? 38 : 40);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// --- Hit tests -----------------------------------------------------------------------------

Hit fullTextHit(const FullTextModel &m, double x, double y)
{
    // The order is the priority: note icons, then keys, voice icons, words and Chinese lines. The
    // first match wins, and a zero return means no hit, since indices start at 1.
    if (int i = noteIconAt(m, x, y))
        return {Target::Note, i};
    // Keys are hit only while they are shown, in sentence order.
    for (int i = 1; i <= m.AllSenCount; ++i)
        if (m.sentence(i).keyVisible && m.sentence(i).key.contains(x, y))
            return {Target::Key, i};
    if (int i = voiceIconAt(m, x, y))
        return {Target::Voice, i};
    if (int k = wordLabelAt(m, x, y))
        return {Target::Word, k};
    if (int i = chineseLineAt(m, x, y))
        return {Target::Chinese, i};
    return {};
}

Hit recallHit(const FullTextModel &m, double x, double y)
{
    // Within each sentence the tests run horn, English box, Chinese text, Chinese point; an
    // earlier sentence wins over a later one that overlaps it.
    for (int i = 1; i <= m.AllSenCount; ++i) {
        const SentenceItems &s = m.sentence(i);
        if (s.hornVisible && s.horn.contains(x, y))
            return {Target::Horn, i};
        if (s.text2.contains(x, y))
            return {Target::English, i};
        if (s.chineseTextVisible && s.chineseText.contains(x, y))
            return {Target::ChineseText, i};
        if (s.chineseTextVisible && s.chinesePoint.contains(x, y))
            return {Target::ChinesePoint, i};
    }
    return {};
}

// --- Painting ------------------------------------------------------------------------------

namespace {

void paintSpeaker(QPainter &p, const QRectF &r)
{
    // Saving and restoring keep the caller's pen, brush and render hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 120, 200));
    const double w = r.width(), h = r.height();
    QPainterPath path;
    path.moveTo(r.left() + w * 0.1, r.top() + h * 0.35);
    path.lineTo(r.left() + w * 0.35, r.top() + h * 0.35);
    path.lineTo(r.left() + w * 0.6, r.top() + h * 0.1);
    path.lineTo(r.left() + w * 0.6, r.top() + h * 0.9);
    path.lineTo(r.left() + w * 0.35, r.top() + h * 0.65);
    path.lineTo(r.left() + w * 0.1, r.top() + h * 0.65);
    path.closeSubpath();
    p.drawPath(path);
    p.setPen(QPen(QColor(70, 120, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    // The sound arc runs from -60° through 120° of sweep, in Qt's sixteenths of a degree.
    p.drawArc(QRectF(r.left() + w * 0.45, r.top() + h * 0.25, w * 0.4, h * 0.5), -60 * 16, 120 * 16);
    p.restore();
}

void paintNote(QPainter &p, const QRectF &r)
{
    p.save();
    p.setPen(QColor(180, 140, 40));
    p.setBrush(QColor(255, 230, 140));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.drawLine(QPointF(r.left() + 3, r.center().y()), QPointF(r.right() - 3, r.center().y()));
    p.restore();
}

void paintKey(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 150, 0), 1.5));
    const double d = r.height() * 0.45;
    p.drawEllipse(QRectF(r.left() + 1, r.center().y() - d / 2, d, d));
    p.drawLine(QPointF(r.left() + 1 + d, r.center().y()), QPointF(r.right() - 1, r.center().y()));
    p.drawLine(QPointF(r.right() - 3, r.center().y()), QPointF(r.right() - 3, r.center().y() + d / 2));
    p.restore();
}

QTextOption wrapOption()
{
    QTextOption o;
    // Text wraps at word boundaries and breaks inside a word only when the word is wider than the
    // line.
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return o;
}

} // namespace

void paintFullText(QPainter &p, const QRect &exposed, const FullTextModel &m, const TextLook &look)
{
    p.fillRect(exposed, look.page);
    const QRectF area(exposed);
    QFont bold = look.word;
    bold.setBold(true);
    for (int k = 1; k <= m.AllWordCount; ++k) {
        const WordLabel &w = m.label(k);
        // Hidden labels and marker labels are skipped; labels are numbered from 1 to AllWordCount.
        if (!w.visible || w.isMarker())
            continue;
        const QRectF r = look.rect(w.box);
        if (!r.intersects(area))
            continue;
        // An opaque label is backed with senColour while key backgrounds are shown, and with the
        // page colour otherwise.
        if (w.opaque)
            p.fillRect(r, look.keyBackgroundShown ? look.senColour : look.page);
        p.setFont(w.bold ? bold : look.word);
        p.setPen(w.colour == WordColour::NewWord        ? look.wordColour
                 : w.colour == WordColour::NewWordPlain ? QColor(2, 2, 2)
                                                        : look.text);
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, w.caption);
    }
    p.setPen(QPen(look.text, 1));
    // Bounded by both counts, so an underline array shorter than the word list is never read past
    // its end.
    for (int k = 1; k <= m.AllWordCount && k < m.AllWordLine.size(); ++k) {
        const Segment &s = m.AllWordLine[k];
        if (!s.visible || m.label(k).isMarker())
            continue;
        // Underlines are lifted one pixel above their twip position.
        const QLineF line(look.px(s.x1), look.px(s.y1) - 1, look.px(s.x2), look.px(s.y2) - 1);
        // A horizontal line's rectangle has zero height, so it is widened by a pixel on each side
        // for the exposure test.
        if (area.intersects(QRectF(line.p1(), line.p2()).adjusted(0, -1, 0, 1)))
            p.drawLine(line);
    }
    p.setFont(look.chinese);
    for (int i = 1; i <= m.AllSenCount; ++i) {
        const SentenceItems &s = m.sentence(i);
        if (s.chineseVisible && look.rect(s.chinese).intersects(area)) {
            p.setPen(look.text);
            p.drawText(look.rect(s.chinese), s.chineseCaption, wrapOption());
        }
        if (s.voiceVisible && look.rect(s.voice).intersects(area))
            paintSpeaker(p, look.rect(s.voice));
        if (s.numberVisible && look.rect(s.number).intersects(area)) {
            QFont numberFont = look.word;
            // Numbers use 72% of the word size and are shifted down 45 twips, which is 3 px at r =
            // 1; the Chinese font is restored afterwards for the next items.
            numberFont.setPointSizeF(look.word.pointSizeF() * 0.72);
            p.setFont(numberFont);
            p.setPen(QColor(90, 90, 90));
            p.drawText(look.rect(s.number).translated(0, look.px(45)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                       s.numberCaption);
            p.setFont(look.chinese);
        }
        if (s.noteVisible && look.rect(s.note).intersects(area))
            paintNote(p, look.rect(s.note));
        if (s.keyVisible && look.rect(s.key).intersects(area))
            paintKey(p, look.rect(s.key));
        if (s.speakerVisible && look.rect(s.speaker).intersects(area)) {
            p.setFont(look.speaker);
            p.setPen(QColor(64, 64, 64));
            p.drawText(look.rect(s.speaker), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s.speakerCaption);
            p.setFont(look.chinese);
        }
    }
}

void paintRecall(QPainter &p, const QRect &exposed, const FullTextModel &m, const TextLook &look,
                 int currentSentence)
{
    p.fillRect(exposed, look.page);
    const QRectF area(exposed);
    for (int i = 1; i <= m.AllSenCount; ++i) {
        const SentenceItems &s = m.sentence(i);
        const QRectF box = look.rect(s.text2);
        // The Chinese cover spans both the point box and the text box.
        const QRectF chineseArea = look.rect(s.chinesePoint).united(look.rect(s.chineseText));
        // A sentence is skipped when its English box, its Chinese area and its horn all lie
        // outside the exposed area.
        if (!box.united(chineseArea).united(look.rect(s.horn)).intersects(area))
            continue;
        // Covered English shows only a filled box over text2, and the caption is not drawn.
        if (s.englishCovered) {
            p.fillRect(box, look.englishCover);
        } else {
            p.setFont(look.recallEnglish);
            p.setPen(look.text);
            p.drawText(look.rect(s.english), s.englishCaption, wrapOption());
        }
        // Only the current sentence gets its senLine drawn.
        if (i == currentSentence) {
            p.setPen(QPen(look.text, 1));
            p.drawLine(QLineF(look.px(s.senLine.x1), look.px(s.senLine.y1), look.px(s.senLine.x2),
                              look.px(s.senLine.y2)));
        }
        if (s.chineseTextVisible) {
            if (s.chineseCovered) {
                p.fillRect(chineseArea, look.chineseCover);
            } else {
                p.setFont(look.recallChinese);
                p.setPen(look.text);
                p.drawText(look.rect(s.chineseText), s.chineseCaption, wrapOption());
            }
        }
        if (s.hornVisible)
            paintSpeaker(p, look.rect(s.horn));
    }
}

// Rebuilds the wrapping layout that paintRecall draws, at the English box's width, so the returned
// index matches what is shown. An out-of-range sentence gives 0.
int recallCharacterAt(const FullTextModel &m, const TextLook &look, int i, double x, double y)
{
    if (i < 1 || i > m.AllSenCount)
        return 0;
    const SentenceItems &s = m.sentence(i);
    QTextLayout layout(s.englishCaption, look.recallEnglish);
    layout.setTextOption(wrapOption());
    layout.beginLayout();
    double top = 0;
    const double width = look.px(s.english.width);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Widths below one pixel are raised to 1, so the layout still terminates.
        line.setLineWidth(qMax(1.0, width));
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    // The point arrives in twips relative to the English box and is converted to pixels.
    const QPointF pos(look.px(x), look.px(y));
    for (int n = 0; n < layout.lineCount(); ++n) {
        const QTextLine line = layout.lineAt(n);
        if (pos.y() < line.y() + line.height() || n == layout.lineCount() - 1)
            return line.xToCursor(pos.x(), QTextLine::CursorOnCharacter);
    }
    return 0;
}

} // namespace fulltext
