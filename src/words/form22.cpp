/*
 * Builds and runs the word tooltip, a frameless tool window holding one strip of five labels:
 * word, phonetic, meaning, count and tick. A caller fills the labels with FindTipWord and
 * setStudyCount, then calls layoutStrip so the strip and window take their size from the labels
 * shown, then placeAt to move and show the window. From then on a 300 ms timer compares the
 * pointer's height with the y it was placed at and hides the window once that differs by more than
 * 2 pixels. Any mouse move over the strip or a label hides it at once. Lengths are design twips
 * turned into pixels through the display ratio.
 */
#include "words/form22.h"

#include "core/vbtimer.h"
#include "dictionary/inflection.h"
#include "window/twips.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

// The label is sized to its text only here, so a caller that changes the text must call adjustSize
// again. The translucent background lets the strip's fill show through.
QLabel *makeLabel(QWidget *parent, const QString &text, const QString &family, double points, bool bold = false)
{
    auto *l = new QLabel(text, parent);
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    l->setFont(font);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextFormat(Qt::PlainText);
    l->adjustSize();
    return l;
}

} // namespace

// Tool, WindowDoesNotAcceptFocus and WA_ShowWithoutActivating together let the tip appear without
// taking focus from the window under the pointer.
Form22::Form22(QWidget *owner, ManualClock *clock)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Form22"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("Picture1"));
    m_strip->setAutoFillBackground(true);
    // Mouse tracking lets moves without a pressed button reach eventFilter, which hides the tip.
    m_strip->setMouseTracking(true);
    m_strip->installEventFilter(this);
    m_word = makeLabel(m_strip, QString(), QStringLiteral("Arial"), 10.5);
    m_pron = makeLabel(m_strip, QString(), QStringLiteral("pron"), 9.75, true);
    m_meaning = makeLabel(m_strip, QString(), QStringLiteral("新宋体"), 10.5);
    m_count = makeLabel(m_strip, QStringLiteral("[0]"), QStringLiteral("新宋体"), 9);
    m_tick = makeLabel(m_strip, QStringLiteral("√"), QStringLiteral("新宋体"), 9);
    for (QLabel *l : {m_word, m_pron, m_meaning, m_count, m_tick}) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    m_word->setObjectName(QStringLiteral("WordEnglishTextLabel"));
    m_pron->setObjectName(QStringLiteral("WordPronTextLabel"));
    m_meaning->setObjectName(QStringLiteral("WordChineseTextLabel"));
    m_count->setObjectName(QStringLiteral("Label1"));
    m_tick->setObjectName(QStringLiteral("Label2"));
    // The timer runs only after placeAt restarts it; each timeout calls watchPointer, which
    // restarts it again while the pointer stays level.
    m_hideTimer = clock ? new VbTimer(clock, this) : new VbTimer(this);
    m_hideTimer->setInterval(300);
    connect(m_hideTimer, &VbTimer::timeout, this, &Form22::watchPointer);
    m_pointer = [] { return QCursor::pos(); };
    // Laid out once with empty texts, so the window has a size before its first fill.
    layoutStrip();
}

Form22::~Form22() = default;

// Without a ratio source, 1.0 goes to twips::effectiveRatio; the ratio is read on every call, so a
// change shows at the next layout.
double Form22::r() const { return twips::effectiveRatio(m_ratio ? m_ratio() : 1.0); }

int Form22::px(double tw) const { return twips::toPixels(tw, r()); }

void Form22::FindTipWord(const WordTable &table, const QString &word)
{
    const inflection::Result found = inflection::findTipWord(table, word);
    if (found.found) {
        m_word->setText(found.entry->headword);
        m_pron->setText(QLatin1Char('[') + found.entry->phonetic + QLatin1Char(']'));
        m_meaning->setText(found.entry->meaning);
    } else {
        // Not the previous word's phonetic and meaning: this word has none.
        m_word->setText(word);
        m_pron->setText(QStringLiteral("[]"));
        m_meaning->setText(QStringLiteral("暂无解释"));
    }
    // Only these three texts change here; layoutStrip must still run afterwards to move the labels
    // to the new widths.
    for (QLabel *l : {m_word, m_pron, m_meaning})
        l->adjustSize();
}

void Form22::setStudyCount(std::optional<int> count, bool mastered)
{
    // Without a count the tick is hidden too, whatever mastered says; the count text keeps its
    // previous value while hidden.
    m_count->setVisible(count.has_value());
    m_tick->setVisible(count.has_value() && mastered);
    if (count) {
        m_count->setText(QStringLiteral("[%1]").arg(*count));
        m_count->adjustSize();
    }
}

void Form22::layoutStrip()
{
    const auto rightOf = [](QWidget *w) { return w->x() + w->width(); };
    // Design tops (twips): word 75 at left 105, phonetic 60, meaning 75, count and tick 90.
    m_word->move(px(105), px(75));
    // Each move reads the label placed just before it through rightOf, so the moves must stay in
    // this order.
    m_pron->move(rightOf(m_word) + px(60), px(60));
    m_meaning->move(rightOf(m_pron) + px(30), px(75));
    m_count->move(rightOf(m_meaning) + px(30), px(90));
    m_tick->move(rightOf(m_count), px(90));
    // The right edge comes from the last label shown: the meaning when the count is hidden,
    // otherwise the tick, or the count when only the tick is hidden.
    QWidget *last = m_meaning;
    if (!m_count->isHidden())
        last = m_tick->isHidden() ? m_count : m_tick;
    // isHidden is used rather than isVisible because the window may not be shown yet, and
    // isVisible would then be false for every label.
    int height = 0;
    for (QLabel *l : {m_word, m_pron, m_meaning, m_count, m_tick})
        if (!l->isHidden())
            height = std::max(height, l->y() + l->height());
    // The strip gets a 60-twip margin to the right of the last label and 75 twips below the lowest
    // one.
    m_strip->setGeometry(0, 0, rightOf(last) + px(60), height + px(75));
    resize(m_strip->size());
}

void Form22::placeAt(const QPoint &pointer, bool keepInside)
{
    QPoint corner = pointer + QPoint(px(150), px(150));
    if (keepInside) {
        // Falls back to the primary screen when the pointer is over none; with no screen at all,
        // the corner stays unadjusted.
        const QScreen *screen = QGuiApplication::screenAt(pointer);
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->geometry();
            // Only the right edge is checked. Example: area.right() 1919 with a 300-pixel-wide
            // window gives corner x = 1620 - px(60). A tip running past the bottom is not moved.
            if (corner.x() + width() > area.right() + 1)
                corner.setX(area.right() + 1 - width() - px(60));
        }
    }
    move(corner);
    // Kept for watchPointer, which compares only y, so moves along x alone never hide the tip.
    m_placedY = pointer.y();
    show();
    raise();
    m_hideTimer->restart();
}

void Form22::watchPointer()
{
    if (isHidden())
        return;
    // Example: placed at y 400, a pointer at 403 hides the tip, while one at 402 keeps it and
    // restarts the timer.
    if (std::abs(m_pointer().y() - m_placedY) > 2)
        hide();
    else
        m_hideTimer->restart();
}

bool Form22::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    if (event->type() == QEvent::MouseMove)
        hide();
    // Returns false, so the move still reaches the strip or label after hiding.
    return false;
}
