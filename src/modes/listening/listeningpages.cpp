/*
 * Builds the controls of the listen page and the ordering page inside two page widgets found by
 * name, and registers them in the ControlMap: single controls by name, and the growing word, slot
 * and tile lists through index callbacks whose index 0 is a hidden label. The constructor builds
 * the pages, then gives ListenPage and OrderPage their grow callbacks, then places the buttons and
 * paints the colours. syncButtons and syncSentence copy the lesson registry's settings onto the
 * widgets. eventFilter turns page resizes into placement and reflow, and mouse events on known
 * widgets into calls on the matching page method.
 */
#include "modes/listening/listeningpages.h"

#include "lesson/controlregistry.h"
#include "modes/controls.h"
#include "modes/fulltext/recallcovers.h"
#include "modes/listening/listening.h"
#include "modes/mousehooks.h"
#include "modes/widgetcontrols.h"
#include "state/form1state.h"
#include "window/controlmap.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// The layout gives the ordering page's Chinese line the sentence page's width, measured
// before that page has taken the new sentence: a line never ends up narrower than its text.
class TextWidthKeeper final : public QObject
{
public:
    using QObject::QObject;
    // Runs after the label has taken its new size. Widening it inside the handler sends one more
    // Resize, which then finds the width equal to the size hint and stops. Word-wrapped labels are
    // left alone. Returning false lets the label handle the resize as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            if (auto *l = qobject_cast<QLabel *>(watched); l && !l->wordWrap() && l->width() < l->sizeHint().width())
                l->resize(l->sizeHint().width(), l->height());
        return false;
    }
};

// Twips of the design, at 15 twips per pixel.
constexpr int px(double twips) { return int(twips / 15); }

// A label that keeps its mouse events: a press on a word is no press on the page under it.
class SolidLabel final : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Accepting stops Qt from passing the event on to the parent page, so the page's press and
    // release handling in eventFilter never sees a press that landed on a word; filters installed
    // on this label still run first.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent *e) override { e->accept(); }
};

// A panel that keeps the mouse events of its own area (the results panel).
class SolidPanel final : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    // Works like SolidLabel: clicks and moves inside the results panel are accepted here and so
    // never reach the order page's pageDown, pageUp or pageMove.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }
    void mouseMoveEvent(QMouseEvent *e) override { e->accept(); }
};

QColor colourOf(qint64 v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Sets the Window role and turns on autoFillBackground; without that, a child widget does not
// paint its own background and the colour would not show.
void setBack(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Changes only the text colour and leaves the background alone, so it can be combined with
// setBack.
void setFore(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// The results panel's icon of the progress window: three bars.
QPixmap progressIcon()
{
    // The pixmap is 16×16 on a transparent background. The three bars share a bottom edge at y =
    // 15 and get taller to the right: 6, 10 and 14 pixels.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.fillRect(2, 9, 3, 6, QColor(0, 0, 192));
    p.fillRect(7, 5, 3, 10, QColor(0, 0, 192));
    p.fillRect(12, 1, 3, 14, QColor(0, 0, 192));
    return pm;
}

// Returns the zero-based position of o among buttons, or -1 when o is none of them. It serves the
// command rows, whose index 0 is a real button.
int buttonIndex(const QList<QPushButton *> &buttons, QObject *o)
{
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i] == o)
            return i;
    return -1;
}

// Returns the one-based position of o in list, or 0 when it is absent. This matches the 1-based
// element names such as ClickWordLabel(i), and callers can test the result directly in an if.
template <typename T>
int elementOf(const QList<T *> &list, QObject *o)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i] == o)
            return i + 1;
    return 0;
}

} // namespace

// Order matters here. The hidden cover label is created before paintColours looks it up. Each page
// is built only when its host widget exists in the map, so later code checks m_listen and m_order
// before touching their controls. The grow callbacks are installed after building and capture
// this.
ListeningPages::ListeningPages(QWidget *window, ControlMap &map, Listening &listening, Form1State &state,
                               const ControlRegistry &lesson, QObject *parent)
    : QObject(parent), m_window(window), m_map(map), m_listening(listening), m_state(state), m_lesson(lesson)
{
    // The theme's cover colour is kept as the background of a hidden label of the window.
    if (!m_map.find(u"Label1(220)")) {
        // Created only when no control of that name is registered, so an existing one is reused
        // rather than duplicated.
        auto *cover = new QLabel(window);
        cover->setObjectName(QStringLiteral("Label1(220)"));
        cover->hide();
        m_map.add(QStringLiteral("Label1(220)"), cover);
    }
    m_listen = m_map.find(u"ClickWordModePicture");
    m_order = m_map.find(u"OrderModePicture");
    if (m_listen)
        buildListenPage();
    if (m_order)
        buildOrderPage();
    // ListenPage::buildSentence calls growWords with its token count; grow receives the slot and
    // tile totals for the ordering page.
    m_listening.listen().growWords = [this](int n) { growClickWords(n); };
    m_listening.order().grow = [this](int slotTotal, int tileTotal) { growOrder(slotTotal, tileTotal); };
    // Placed once now and again on every resize of either page (see eventFilter).
    placeButtons();
    paintColours();
}

// Solid labels swallow their mouse events and report them to eventFilter; tracking is on so moves
// arrive without a button held. Plain labels are transparent to the mouse, so a click passes to
// whatever lies beneath. adjustSize fits the label to its first text, and the label is registered
// in the map under name.
QLabel *ListeningPages::label(QWidget *parent, const QString &name, const QString &text, bool solid)
{
    QLabel *l = solid ? new SolidLabel(text, parent) : new QLabel(text, parent);
    l->setObjectName(name);
    WidgetControls::markAutoSize(l);
    l->adjustSize();
    if (solid) {
        l->installEventFilter(this);
        l->setMouseTracking(true);
    } else {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_map.add(name, l);
    return l;
}

// NoFocus keeps a click from taking keyboard focus from the window. The filter and tracking route
// presses, releases and moves to the page logic.
QPushButton *ListeningPages::button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    b->installEventFilter(this);
    b->setMouseTracking(true);
    m_map.add(name, b);
    return b;
}

// Returns a hidden dark-grey strip that is transparent to the mouse. It is not added to the map
// here; it is reached through the ClickWordLine or OrderLine array callbacks.
QFrame *ListeningPages::line(QWidget *parent, const QString &name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    setBack(f, QColor(64, 64, 64));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
    f->hide();
    return f;
}

// --- Listen and identify ---------------------------------------------------------------------------

void ListeningPages::buildListenPage()
{
    // The page itself is filtered for its resizes and for clicks on empty space.
    QWidget *p = m_listen;
    p->setMouseTracking(true);
    p->installEventFilter(this);
    // This is index 0 of ClickWordLabel: a hidden "w" label. reflow uses its rect as the starting
    // point, and new word labels copy its font. Its right edge goes at px(390) = 26 pixels and its
    // top at px(855) = 57.
    m_wordTemplate = new QLabel(QStringLiteral("w"), p);
    m_wordTemplate->setObjectName(QStringLiteral("ClickWordLabel(0)"));
    m_wordTemplate->setFont(QFont(QStringLiteral("新宋体"), 18));
    m_wordTemplate->adjustSize();
    m_wordTemplate->move(px(390) - m_wordTemplate->width(), px(855));
    m_wordTemplate->hide();
    // Index 0 yields the template, 1..n the grown labels through clickWord, and any other index
    // nullptr.
    m_map.addArray(QStringLiteral("ClickWordLabel"), [this](int i) -> QWidget * {
        return i == 0 ? m_wordTemplate : clickWord(i);
    });
    // The word lines start at index 1; out-of-range indices give nullptr.
    m_map.addArray(QStringLiteral("ClickWordLine"), [this](int i) -> QWidget * {
        return i >= 1 && i <= m_clickLines.size() ? m_clickLines[i - 1] : nullptr;
    });

    // This frame is drawn around a hovered or pressed word. It stays hidden until ListenPage shows
    // it, and it is transparent to the mouse so it never blocks a click on the word beneath.
    auto *frame = new QFrame(p);
    frame->setObjectName(QStringLiteral("ModeShape(31)"));
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(0, 120, 215); background: transparent; }"));
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->hide();
    m_map.add(frame->objectName(), frame);

    // The Chinese line and the hint line share one position; the code that shows one of them hides
    // the other.
    m_listenChinese = label(p, QStringLiteral("ClickWordChineseLabel"), QString(), true);
    m_listenChinese->setFont(QFont(QStringLiteral("宋体"), 12));
    m_listenChinese->move(px(405), px(1500));
    m_hintLine = label(p, QStringLiteral("Label1(122)"), QStringLiteral("左键点击显示单词，右键点击提示，双击显示整句"), true);
    m_hintLine->setFont(m_listenChinese->font());
    setFore(m_hintLine, QColor(230, 230, 230));
    m_hintLine->setCursor(Qt::PointingHandCursor);
    m_hintLine->move(px(405), px(1500));
    m_hintLine->hide();

    // The tip box starts at 200 × 22 pixels (px(3000), px(330)); ListenPage::setTip later widens
    // it and its border to fit the text.
    auto *tip = new QFrame(p);
    tip->setObjectName(QStringLiteral("Picture7(57)"));
    setBack(tip, QColor(255, 255, 225));
    tip->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_map.add(tip->objectName(), tip);
    QLabel *tipText = label(tip, QStringLiteral("Label1(261)"), QString(), false);
    tipText->move(px(75), px(60));
    auto *tipBorder = new QFrame(tip);
    tipBorder->setObjectName(QStringLiteral("ModeShape(32)"));
    tipBorder->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(160, 160, 160); background: transparent; }"));
    tipBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_map.add(tipBorder->objectName(), tipBorder);
    tip->resize(px(3000), px(330));
    tipBorder->setGeometry(0, 0, tip->width(), tip->height());
    tip->hide();

    // ListenPage::ClickText sets its caption, and placeButtons puts it 28 pixels above the button
    // row.
    m_variantTip = label(p, QStringLiteral("Label1(41)"), QString(), false);
    setFore(m_variantTip, QColor(80, 80, 80));

    // Creates five command buttons, ClickWordModeCommand(0) to (4); ListenPage::commandClick acts
    // on their index.
    static const char16_t *const captions[] = {u"朗读", u"上一句", u"全显", u"中文", u"重置"};
    for (int k = 0; k < 5; ++k)
        m_listenButtons << button(p, element(u"ClickWordModeCommand", k), QString::fromUtf16(captions[k]));
    // m_wordBack and command button 1 share a caption and, in placeButtons, the same rectangle.
    // Button 1 starts hidden, and syncButtons applies whichever visibility the lesson sets for
    // each.
    m_wordBack = button(p, QStringLiteral("WordBackCommand"), QStringLiteral("上一句"));
    m_wordNext = button(p, QStringLiteral("WordNextCommand"), QStringLiteral("下一句"));
    m_wordEnd = button(p, QStringLiteral("WordBegainCommand"), QStringLiteral("首句"));
    m_wordEnd->hide();
    m_listenButtons[1]->hide();
    m_listenSettings = label(p, QStringLiteral("Image10(1)"), QStringLiteral("设置"), true);
    setFore(m_listenSettings, QColor(0x20, 0x60, 0xb0));
    m_listenSettings->setCursor(Qt::PointingHandCursor);
    // px(595) = 39 pixels in from the right edge; placeButtons repeats this so the link follows
    // resizes.
    m_listenSettings->move(p->width() - px(595), px(120));
}

QLabel *ListeningPages::clickWord(int i) const
{
    return i >= 1 && i <= m_clickWords.size() ? m_clickWords[i - 1] : nullptr;
}

// Only grows. Labels from an earlier, longer sentence are kept, and ListenPage::buildSentence
// hides them. Each new label is named by its 1-based number, so ClickWordLabel(k) sits at
// m_clickWords[k - 1]. A line is added in the same loop, which keeps both lists the same length.
// Auto-fill lets the cover colour paint the label's background.
void ListeningPages::growClickWords(int n)
{
    while (m_clickWords.size() < n) {
        auto *l = new SolidLabel(m_listen);
        l->setObjectName(element(u"ClickWordLabel", int(m_clickWords.size()) + 1));
        l->setFont(m_wordTemplate->font());
        WidgetControls::markAutoSize(l);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->setAutoFillBackground(true);
        m_clickWords << l;
        m_clickLines << line(m_listen, element(u"ClickWordLine", int(m_clickLines.size()) + 1));
    }
    // The frame stands over the words it surrounds.
    if (QWidget *frame = m_map.find(u"ModeShape(31)"))
        frame->raise();
}

// --- Word ordering -----------------------------------------------------------------------------------

void ListeningPages::buildOrderPage()
{
    // Built like the listen page: the page filters its own resizes and clicks, and index 0 of
    // OrderLabel is a hidden template whose font the slots copy.
    QWidget *p = m_order;
    p->setMouseTracking(true);
    p->installEventFilter(this);
    m_slotTemplate = new QLabel(QStringLiteral("w"), p);
    m_slotTemplate->setObjectName(QStringLiteral("OrderLabel(0)"));
    m_slotTemplate->setFont(QFont(QStringLiteral("新宋体"), 18));
    m_slotTemplate->adjustSize();
    m_slotTemplate->move(px(390) - m_slotTemplate->width(), px(855));
    m_slotTemplate->hide();
    // ShowClickLabel(0) is a hidden zero-size label at px(390), px(1800), which is 26, 120 pixels.
    // The ShowClickLabel array returns it for index 0 and the tiles for 1 and up.
    m_anchor = new QLabel(p);
    m_anchor->setObjectName(QStringLiteral("ShowClickLabel(0)"));
    m_anchor->setGeometry(px(390), px(1800), 0, 0);
    m_anchor->hide();
    m_map.addArray(QStringLiteral("OrderLabel"), [this](int k) -> QWidget * { return k == 0 ? m_slotTemplate : slot(k); });
    m_map.addArray(QStringLiteral("OrderLine"), [this](int k) -> QWidget * {
        return k >= 1 && k <= m_slotLines.size() ? m_slotLines[k - 1] : nullptr;
    });
    m_map.addArray(QStringLiteral("ShowClickLabel"), [this](int t) -> QWidget * { return t == 0 ? m_anchor : tile(t); });

    // Label1(68) is a hidden orange block of 6 × 7 pixels; growOrder raises it above newly added
    // labels.
    QLabel *marker = label(p, QStringLiteral("Label1(68)"), QString(), false);
    WidgetControls::markAutoSize(marker); // stays at its design size: it has no text
    marker->resize(px(90), px(105));
    setBack(marker, QColor(255, 128, 0));
    marker->hide();

    // A finish panel at 26, 160 pixels, 400 × 26 in size, with its border sized to match. Its
    // message label Label1(61) sits inside and is transparent to the mouse.
    auto *finish = new QFrame(p);
    finish->setObjectName(QStringLiteral("Picture7(1)"));
    setBack(finish, QColor(255, 250, 225));
    finish->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_map.add(finish->objectName(), finish);
    QLabel *message = label(finish, QStringLiteral("Label1(61)"), QString(), false);
    message->move(px(130), px(90));
    auto *finishFrame = new QFrame(finish);
    finishFrame->setObjectName(QStringLiteral("ModeShape(12)"));
    finishFrame->setStyleSheet(QStringLiteral("QFrame { border: 1px solid rgb(230, 160, 60); background: transparent; }"));
    finishFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_map.add(finishFrame->objectName(), finishFrame);
    finish->setGeometry(px(390), px(2400), px(6000), px(400));
    finishFrame->setGeometry(0, 0, finish->width(), finish->height());
    finish->hide();

    // The Chinese line and its mask share one position. They are solid so clicks do not fall
    // through to the page, and their filter is swapped below.
    QLabel *chinese = label(p, QStringLiteral("Label1(120)"), QString(), true);
    chinese->setFont(QFont(QStringLiteral("宋体"), 12));
    chinese->move(px(405), px(2400));
    QLabel *mask = label(p, QStringLiteral("Label1(121)"), QString(), true);
    mask->setFont(chinese->font());
    setFore(mask, QColor(128, 128, 128));
    mask->move(px(405), px(2400));
    mask->hide();
    // One keeper, owned by this object, serves both labels so neither is left narrower than its
    // text.
    auto *keepWidth = new TextWidthKeeper(this);
    for (QLabel *l : {chinese, mask}) {
        l->removeEventFilter(this); // their clicks are the window's Label1 handler's
        l->installEventFilter(keepWidth);
    }

    buildResultsPanel();

    // Creates six buttons, OrderModeCommand(0) to (5). Buttons 0 and 5 start hidden, and button 5
    // shares its caption with button 1 and, in placeButtons, its rectangle too.
    static const char16_t *const captions[] = {u"下一课", u"上一句", u"下一句", u"朗读", u"重置", u"上一句"};
    for (int i = 0; i < 6; ++i)
        m_orderButtons << button(p, element(u"OrderModeCommand", i), QString::fromUtf16(captions[i]));
    m_orderButtons[0]->hide();
    m_orderButtons[5]->hide();
    // Uses the same placement rule as the listen page's settings link.
    m_orderSettings = label(p, QStringLiteral("Image10(0)"), QStringLiteral("设置"), true);
    setFore(m_orderSettings, QColor(0x20, 0x60, 0xb0));
    m_orderSettings->setCursor(Qt::PointingHandCursor);
    m_orderSettings->move(p->width() - px(595), px(120));
    // placeButtons puts this label 28 pixels above the buttons.
    m_instruction = label(p, QStringLiteral("Label1(65)"), QStringLiteral("点击乱序的的单词，将其按句子顺序排列"), false);
    setFore(m_instruction, QColor(80, 80, 80));
}

void ListeningPages::buildResultsPanel()
{
    // The panel is a SolidPanel, so presses inside it are accepted and do not reach the order
    // page's pageDown or pageUp. It sits at 26, 200 pixels and measures 576 × 151.
    auto *panel = new SolidPanel(m_order);
    panel->setObjectName(QStringLiteral("Picture7(55)"));
    panel->setMouseTracking(true);
    panel->setGeometry(px(390), px(3000), px(8640), px(2265));
    panel->setFrameShape(QFrame::Box);
    setBack(panel, QColor(240, 246, 252));
    m_map.add(panel->objectName(), panel);
    const QFont font(QStringLiteral("新宋体"), 9);
    // Adds a 9-point label to the panel at a position given in twips. adjustSize runs again after
    // the font change so the label fits the smaller text.
    auto at = [&](const char16_t *name, const QString &text, int left, int top, bool solid) {
        QLabel *l = label(panel, QString::fromUtf16(name), text, solid);
        l->setFont(font);
        l->adjustSize();
        l->move(px(left), px(top));
        if (solid)
            l->removeEventFilter(this); // the window's Label1 and IconImage handlers take them
        return l;
    };
    // Each caption is followed by its value label at 840 twips (56 pixels) from the left; the
    // values start as 0, 0 and "-".
    at(u"Label1(242)", QStringLiteral("单词数："), 45, 45, false);
    at(u"Label1(246)", QStringLiteral("0"), 840, 45, false);
    at(u"Label1(243)", QStringLiteral("点击数："), 45, 375, false);
    at(u"Label1(247)", QStringLiteral("0"), 840, 375, false);
    at(u"Label1(244)", QStringLiteral("正确率："), 45, 705, false);
    at(u"Label1(248)", QStringLiteral("-"), 840, 705, false);
    at(u"Label1(255)", QStringLiteral("（未完成）"), 1400, 705, false);
    QLabel *sentenceMark = at(u"IconImage(58)", QStringLiteral("✓"), 2400, 705, false);
    setFore(sentenceMark, QColor(0, 160, 0));
    sentenceMark->hide();
    at(u"Label1(245)", QStringLiteral("完成句："), 45, 1035, false);
    // A grey track of 89 × 13 pixels with a blue fill inside it. The fill starts hidden and zero
    // wide, and its width is not set here.
    auto *track = new QFrame(panel);
    track->setObjectName(QStringLiteral("Picture7(56)"));
    track->setGeometry(px(840), px(1035), px(1335), px(195));
    setBack(track, QColor(224, 224, 224));
    track->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_map.add(track->objectName(), track);
    auto *fill = new QLabel(track);
    fill->setObjectName(QStringLiteral("Label1(257)"));
    fill->setGeometry(0, 0, 0, px(180));
    setBack(fill, QColor(0, 0, 192));
    fill->setAttribute(Qt::WA_TransparentForMouseEvents);
    fill->hide();
    m_map.add(fill->objectName(), fill);
    at(u"Label1(249)", QStringLiteral("0"), 2265, 1035, false);
    at(u"Label1(250)", QStringLiteral("/"), 2500, 1035, false);
    at(u"Label1(251)", QStringLiteral("0"), 2700, 1035, false);
    QLabel *pass = at(u"Label1(294)", QStringLiteral("[第1遍]"), 2900, 1035, true);
    pass->setCursor(Qt::PointingHandCursor);
    QLabel *lessonMark = at(u"IconImage(59)", QStringLiteral("✓"), 3300, 1035, false);
    setFore(lessonMark, QColor(0, 160, 0));
    lessonMark->hide();
    // The progress icon label is resized to its pixmap after setPixmap.
    QLabel *icon = at(u"IconImage(35)", QString(), 3390, 1005, true);
    icon->setPixmap(progressIcon());
    icon->adjustSize();
    icon->setCursor(Qt::PointingHandCursor);
    // An underlined dark-blue link, hidden at first. Its font is replaced after at() has run, so
    // adjustSize is repeated.
    QLabel *retest = at(u"Label1(295)", QStringLiteral("重新测试"), 45, 1380, true);
    QFont link = font;
    link.setUnderline(true);
    retest->setFont(link);
    retest->adjustSize();
    setFore(retest, QColor(0, 0, 128));
    retest->setCursor(Qt::PointingHandCursor);
    retest->hide();
}

// Indexing is 1-based, like the names OrderLabel(k); 0 and out-of-range values give nullptr.
QLabel *ListeningPages::slot(int k) const
{
    return k >= 1 && k <= m_slots.size() ? m_slots[k - 1] : nullptr;
}

// Indexing is 1-based, like ShowClickLabel(t); index 0 is handled by the array callback, which
// returns the anchor for it.
QLabel *ListeningPages::tile(int t) const
{
    return t >= 1 && t <= m_tiles.size() ? m_tiles[t - 1] : nullptr;
}

// Grows slots and tiles separately up to the totals asked for and never removes any. Each slot
// gets an underline, which keeps both slot lists the same length. New labels start hidden and are
// named by their 1-based number. Tiles get a box frame with a 2-pixel margin and a hand cursor.
// The marker is raised afterwards because each new sibling stacks above it.
void ListeningPages::growOrder(int slotTotal, int tileTotal)
{
    while (m_slots.size() < slotTotal) {
        auto *l = new SolidLabel(m_order);
        l->setObjectName(element(u"OrderLabel", int(m_slots.size()) + 1));
        l->setFont(m_slotTemplate->font());
        WidgetControls::markAutoSize(l);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->hide();
        m_slots << l;
        m_slotLines << line(m_order, element(u"OrderLine", int(m_slotLines.size()) + 1));
    }
    while (m_tiles.size() < tileTotal) {
        auto *l = new SolidLabel(m_order);
        l->setObjectName(element(u"ShowClickLabel", int(m_tiles.size()) + 1));
        l->setFont(m_slotTemplate->font());
        l->setFrameShape(QFrame::Box);
        l->setMargin(2);
        l->setCursor(Qt::PointingHandCursor);
        l->setAutoFillBackground(true);
        WidgetControls::markAutoSize(l);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->hide();
        m_tiles << l;
    }
    if (QWidget *marker = m_map.find(u"Label1(68)"))
        marker->raise();
}

// --- Both pages ------------------------------------------------------------------------------------

// The bottom rows: the buttons from the right edge leftwards, the tip lines at the left.
void ListeningPages::placeButtons()
{
    // Buttons are 60 × 24 pixels with 3-pixel gaps, and the row's top is 31 pixels above the page
    // bottom. For a page 640 wide, the rightmost button's left edge is 640 − 26 − 60 = 554; the
    // next is 491, then 428, each step subtracting 63.
    const int w = px(900), h = px(360), gap = px(45);
    if (m_listen) {
        const int top = m_listen->height() - px(465);
        int left = m_listen->width() - px(400) - w;
        m_wordEnd->setGeometry(left, top, w, h);
        left -= gap + w;
        m_wordNext->setGeometry(left, top, w, h);
        left -= gap + w;
        // Two buttons take this slot on each page: m_wordBack with command 1 here, and command 1
        // with command 5 below. The lesson's settings decide which of them is visible.
        m_wordBack->setGeometry(left, top, w, h);
        m_listenButtons[1]->setGeometry(left, top, w, h);
        // The remaining commands go leftwards in this order, so command 0 ends up furthest left:
        // at 365, 302, 239 and 176 in the 640-wide example.
        for (int k : {4, 3, 2, 0}) {
            left -= gap + w;
            m_listenButtons[k]->setGeometry(left, top, w, h);
        }
        m_variantTip->move(px(405), top - px(420));
        m_listenSettings->move(m_listen->width() - px(595), px(120));
    }
    if (m_order) {
        const int top = m_order->height() - px(465);
        int left = m_order->width() - px(400) - w;
        // The order row runs from the right as 0, 2, the shared 1/5 slot, 3, then 4.
        m_orderButtons[0]->setGeometry(left, top, w, h);
        left -= gap + w;
        m_orderButtons[2]->setGeometry(left, top, w, h);
        left -= gap + w;
        m_orderButtons[1]->setGeometry(left, top, w, h);
        m_orderButtons[5]->setGeometry(left, top, w, h);
        for (int i : {3, 4}) {
            left -= gap + w;
            m_orderButtons[i]->setGeometry(left, top, w, h);
        }
        m_instruction->move(px(405), top - px(420));
        m_orderSettings->move(m_order->width() - px(595), px(120));
    }
}

void ListeningPages::syncButtons()
{
    // Copies visibility and the enabled state only for names the lesson registry holds, leaving
    // other controls as they are. A caption is copied only when caption is true and the registry's
    // caption is non-empty.
    auto apply = [this](QWidget *w, const QString &name, bool caption) {
        if (!w || !m_lesson.contains(name))
            return;
        const ControlState st = m_lesson.value(name);
        w->setVisible(st.visible);
        w->setEnabled(st.enabled);
        if (caption && !st.caption.isEmpty())
            if (auto *b = qobject_cast<QPushButton *>(w))
                b->setText(st.caption);
    };
    // In the listen row only the navigation buttons and command 1 follow the lesson; commands 0,
    // 2, 3 and 4 keep their own state.
    if (m_listen) {
        apply(m_wordBack, QStringLiteral("WordBackCommand"), false);
        apply(m_wordNext, QStringLiteral("WordNextCommand"), false);
        apply(m_wordEnd, QStringLiteral("WordBegainCommand"), true);
        apply(m_listenButtons[1], QStringLiteral("ClickWordModeCommand(1)"), false);
    }
    if (m_order) {
        // All six order commands follow the lesson; only command 0 takes its caption.
        for (int i = 0; i < 6; ++i)
            apply(m_orderButtons[i], element(u"OrderModeCommand", i), i == 0);
    }
}

void ListeningPages::paintColours()
{
    // The cover colour as the recall page draws it; the pages on the text background.
    if (QWidget *cover = m_map.find(u"Label1(220)"))
        setBack(cover, QColor::fromRgb(fulltext::coverColourFromNumber(m_state.EnglishCoverColour,
                                                                        fulltext::defaultEnglishCover)));
    // When AllWordTextPicture is missing, the page backgrounds are left unchanged.
    if (QWidget *text = m_map.find(u"AllWordTextPicture"))
        for (QWidget *page : {m_listen, m_order})
            if (page)
                setBack(page, text->palette().color(QPalette::Window));
}

// Sets colours and buttons first, then the Chinese caption. The caption is set and sized before
// reflow, because reflow places the tip box under the Chinese line's bottom. Only the listen page
// is touched here.
void ListeningPages::syncSentence()
{
    paintColours();
    syncButtons();
    if (m_listen) {
        m_listenChinese->setText(m_lesson.caption(QStringLiteral("ClickWordChineseLabel")));
        m_listenChinese->adjustSize();
        const bool shown = m_state.ClickChineseCheck.toNumber() != 0;
        m_listenChinese->setVisible(shown);
        m_hintLine->setVisible(!shown);
        m_listening.listen().reflow();
    }
}

// Every branch returns false, so the watched widget still handles each event itself; this filter
// only reports events to the pages.
bool ListeningPages::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // A page resize re-places both button rows but reflows only the page that was resized.
    if (type == QEvent::Resize && (watched == m_listen || watched == m_order)) {
        placeButtons();
        if (watched == m_listen)
            m_listening.listen().reflow();
        else
            m_listening.order().reflow();
        return false;
    }
    // Non-mouse events on the other watched widgets are ignored.
    auto *me = dynamic_cast<QMouseEvent *>(event);
    if (!me)
        return false;
    // Gets a numeric button code from MouseHooks; the pages compare it with 1 and 2.
    const int button = MouseHooks::buttonCode(me->button());
    auto *w = qobject_cast<QWidget *>(watched);
    // Qt delivers a release to the widget that got the press even when the pointer has left it, so
    // the clicks below also require the release point to lie inside the widget.
    const bool inside = w && w->rect().contains(me->position().toPoint());
    ListenPage &listen = m_listening.listen();
    OrderPage &order = m_listening.order();

    // Word labels, tiles and slots are matched first, by their 1-based position; 0 means the
    // widget is not in that list.
    if (const int i = elementOf(m_clickWords, watched)) {
        switch (type) {
        case QEvent::MouseMove: listen.wordMove(i); break;
        case QEvent::MouseButtonPress: listen.wordDown(i, button); break;
        case QEvent::MouseButtonRelease: listen.wordUp(i, button); break;
        case QEvent::MouseButtonDblClick: listen.wordDblClick(i); break;
        default: break;
        }
        return false;
    }
    if (const int t = elementOf(m_tiles, watched)) {
        switch (type) {
        case QEvent::MouseMove: order.tileMove(t); break;
        case QEvent::MouseButtonPress:
        // For a fast second click Qt sends press, release, double-click, release; treating the
        // double-click as a press keeps the second click from being lost.
        case QEvent::MouseButtonDblClick: order.tileDown(t); break;
        case QEvent::MouseButtonRelease: order.tileUp(t, button); break;
        default: break;
        }
        return false;
    }
    if (const int k = elementOf(m_slots, watched)) {
        if (type == QEvent::MouseMove)
            order.slotMove(k);
        else if (type == QEvent::MouseButtonRelease && inside && button == 1)
            order.slotClick(k);
        return false;
    }
    // A release counts as a page click only after the filter has seen a press on the page itself;
    // the flag is cleared on every release.
    if (watched == m_listen) {
        if (type == QEvent::MouseMove) {
            listen.pageMove();
        } else if (type == QEvent::MouseButtonPress) {
            m_pressedOnListen = true;
            listen.pageDown(button);
        } else if (type == QEvent::MouseButtonRelease) {
            if (m_pressedOnListen && inside && button == 1)
                listen.pageClick();
            m_pressedOnListen = false;
        }
        return false;
    }
    if (watched == m_order) {
        if (type == QEvent::MouseMove)
            order.pageMove();
        else if (type == QEvent::MouseButtonPress)
            order.pageDown(button);
        else if (type == QEvent::MouseButtonRelease)
            order.pageUp();
        return false;
    }
    if (watched == m_listenChinese) {
        if (type == QEvent::MouseButtonRelease && inside && button == 1)
            listen.chineseClick();
        return false;
    }
    // Settings links act on a release inside them with any button.
    if (watched == m_listenSettings || watched == m_orderSettings) {
        if (type == QEvent::MouseButtonRelease && inside) {
            if (watched == m_listenSettings)
                listen.settingsClick();
            else
                order.settingsClick();
        }
        return false;
    }
    // Command presses report any button, so ListenPage::commandDown can react to a button other
    // than 1. A click also needs button 1, a release inside and an enabled button.
    if (const int k = buttonIndex(m_listenButtons, watched); k >= 0) {
        if (type == QEvent::MouseButtonPress)
            listen.commandDown(k, button);
        else if (type == QEvent::MouseButtonRelease && inside && button == 1 && m_listenButtons[k]->isEnabled())
            listen.commandClick(k);
        return false;
    }
    if (const int i = buttonIndex(m_orderButtons, watched); i >= 0) {
        if (type == QEvent::MouseButtonPress)
            order.commandDown(i, button);
        else if (type == QEvent::MouseMove)
            order.commandMove(i);
        else if (type == QEvent::MouseButtonRelease && inside && button == 1 && m_orderButtons[i]->isEnabled())
            order.commandClick(i);
        return false;
    }
    // Hover over the first-sentence button is reported. The three navigation buttons click under
    // the same rules as the commands, and w is non-null here because watched is one of them.
    if (watched == m_wordBack || watched == m_wordNext || watched == m_wordEnd) {
        if (type == QEvent::MouseMove && watched == m_wordEnd)
            listen.endMove();
        if (type == QEvent::MouseButtonRelease && inside && button == 1 && w->isEnabled()) {
            if (watched == m_wordBack)
                listen.backClick();
            else if (watched == m_wordNext)
                listen.nextClick();
            else
                listen.endClick();
        }
        return false;
    }
    return false;
}
