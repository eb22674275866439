#pragma once

#include "modes/fulltext/fulltextmodel.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include <functional>

class ControlMap;

// The widgets of the two text pages. The texts are painted from the model (no widget per
// word); every control the program's logic names by an index is hit-tested on the model.
namespace fulltext {

// What a pointer event landed on.
enum class Target {
    None,
    Word,          // AllWordTextLabel(k)
    Voice,         // AllVoiceImage(i)
    Note,          // NoteImage(i)
    Key,           // KeyImage(i)
    Chinese,       // AllChineseLabel(i)
    English,       // Text2(i) of the recall page
    ChineseText,   // ChineseTextLabel(i)
    ChinesePoint,  // ChinesePointLabel(i)
    Horn,          // HornImage(i)
    Content,       // AllWordMainPicture / MainPicture background
    Viewport,      // AllWordTextPicture / TextPicture
    Panel,         // AllWordModePicture / TextModePicture
};

struct PageEvent
{
    enum Kind { Down, Up, Move, Click, DblClick };
    Kind kind = Move;
    Target target = Target::None;
    int index = 0;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons;
    double x = 0, y = 0; // twips in the target area's coordinates
};

struct Hit
{
    Target target = Target::None;
    int index = 0;
};

// Fonts and colours of the pages.
struct TextLook
{
    QFont word, chinese, recallEnglish, recallChinese, speaker;
    QColor text = Qt::black;
    QColor wordColour = QColor(255, 0, 0);
    QColor senColour = QColor(255, 255, 160);
    QColor page = Qt::white;
    QColor englishCover = QColor(240, 240, 240);
    QColor chineseCover = QColor(235, 235, 235);
    bool keyBackgroundShown = true; // TM25 other than "0"
    double r = 1;

    double px(double tw) const { return tw / (15.0 * r); }
    double tw(double px) const { return px * 15.0 * r; }
    QRectF rect(const Rect &b) const { return QRectF(px(b.left), px(b.top), px(b.width), px(b.height)); }
};

// A painted area that reports pointer events in the program's terms: the release goes to
// the control that was pressed, and a Click follows it when the pointer is still over it.
class EventArea : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EventArea)

public:
    EventArea(Target background, const TextLook &look, QWidget *parent = nullptr);

    std::function<Hit(double x, double y)> hitTest;
    std::function<void(QPainter &, const QRect &)> painter;

signals:
    void pageEvent(const fulltext::PageEvent &event);
    void wheelStep(int steps); // > 0 up

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    Hit hitAt(const QPointF &pos) const;
    void send(PageEvent::Kind kind, const Hit &hit, QMouseEvent *event);

    Target m_background;
    const TextLook &m_look;
    Hit m_pressed;
    bool m_inDoubleClick = false; // a double click came since the last press
};

// The drawn scroll bar of a page: up and down buttons, the thumb, the track and the inactive
// pictures, with the out-of-sight focus holder of the page.
class ScrollBarSet final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScrollBarSet)

public:
    ScrollBarSet(QWidget *viewport, QWidget *page, QObject *parent = nullptr);

    QToolButton *up;
    QToolButton *down;
    QFrame *thumb;
    QFrame *track;
    QLabel *inactiveUp;
    QLabel *inactiveDown;
    QComboBox *focusHolder;

    void setActive(bool on);
    // The places the window layout gives them, for a viewport of this size (pixels).
    void placeDefault(const QSize &viewport, double r);

signals:
    void thumbPressed(double yTwips);
    void thumbMoved(Qt::MouseButtons buttons, double yTwips);
    void arrowKey(int keyCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    double m_r = 1;
    QWidget *m_viewport = nullptr;
};

// Painting of the two content pictures.
void paintFullText(QPainter &p, const QRect &exposed, const FullTextModel &m, const TextLook &look);
void paintRecall(QPainter &p, const QRect &exposed, const FullTextModel &m, const TextLook &look,
                 int currentSentence);
// The hit tests of the two content pictures (twips).
Hit fullTextHit(const FullTextModel &m, double x, double y);
Hit recallHit(const FullTextModel &m, double x, double y);
// Zero-based index of the character of recall line i at (x, y) in the line's coordinates,
// as a text box reports it.
int recallCharacterAt(const FullTextModel &m, const TextLook &look, int i, double x, double y);

} // namespace fulltext
