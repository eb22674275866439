/*
 * Shows one sentence as a panel of word labels with its Chinese line below, placed inside its
 * parent widget. showSentence rebuilds the labels on each call, wraps them at the given width,
 * sizes the panel and places it near a point, pulled inside the parent. placeUnder only moves the
 * panel already built. A button release on a word label calls the click callback with that word's
 * 1-based index.
 */
#include "words/sentencetip.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

#include "words/newwords.h"

namespace {

// Design lengths in twips, drawn at 15 twips a pixel.
int px(double twips) { return int(twips / 15.0 + 0.5); }

} // namespace

SentenceTip::SentenceTip(QWidget *window)
    : QWidget(window)
{
    // The pale yellow fill shows because autoFillBackground is set.
    setObjectName(QStringLiteral("Picture7(49)"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    setPalette(p);
    m_frame = new QFrame(this);
    m_frame->setFrameShape(QFrame::Box);
    m_frame->setStyleSheet(QStringLiteral("color: rgb(160, 160, 160);"));
    m_chinese = new QLabel(this);
    m_chinese->setObjectName(QStringLiteral("Label1(227)"));
    QFont chinese(QStringLiteral("宋体"));
    chinese.setPointSizeF(10.5);
    m_chinese->setFont(chinese);
    hide();
}

void SentenceTip::showSentence(const QStringList &words, const QString &chinese, int highlight,
                               const QColor &highlightColour, int width, QPoint at)
{
    // Old labels go first, so m_labels always matches the current words one to one.
    qDeleteAll(m_labels);
    m_labels.clear();
    QFont wordFont(QStringLiteral("Arial"));
    wordFont.setPointSizeF(14);
    const int left = px(137);
    int x = left, y = px(90), lineHeight = 0, panelWidth = 0;
    // The 1-based index is the one compared with highlight and passed to the click callback.
    for (int i = 1; i <= words.size(); ++i) {
        auto *l = new QLabel(words[i - 1], this);
        l->setFont(wordFont);
        l->adjustSize();
        const bool word = newwords::isLetterWord(words[i - 1]);
        l->setCursor(word ? Qt::PointingHandCursor : Qt::ArrowCursor);
        lineHeight = qMax(lineHeight, l->height());
        // Only letter words break a line, so punctuation stays on the line even past the width. x
        // > left keeps an over-wide first word on its line. lineHeight is the tallest label so
        // far, not the tallest in the line.
        if (word && x + l->width() > width - 4 && x > left) {
            x = left;
            y += lineHeight;
        }
        l->move(x, y);
        l->setStyleSheet(i == highlight ? QStringLiteral("color: %1;").arg(highlightColour.name())
                                        : QStringLiteral("color: black;"));
        l->installEventFilter(this);
        l->show();
        x += l->width();
        // Ends 180 twips (px gives 12) past the farthest word.
        panelWidth = qMax(panelWidth, x + px(180));
        m_labels.append(l);
    }
    // Once the words wrap, the panel takes the whole given width.
    const bool wrapped = !m_labels.isEmpty() && m_labels.back()->y() > m_labels.front()->y();
    if (wrapped)
        panelWidth = width;
    m_chinese->setText(chinese);
    m_chinese->setWordWrap(false);
    m_chinese->adjustSize();
    const int chineseLeft = left - 1;
    // The room is at least 40 pixels. In the else branch the limits are reset, because
    // setFixedWidth from an earlier call would otherwise keep the Chinese label at that width.
    const int room = qMax(40, width - chineseLeft - px(90));
    if (m_chinese->width() > room) {
        m_chinese->setWordWrap(true);
        m_chinese->setFixedWidth(room);
        m_chinese->adjustSize();
    } else {
        m_chinese->setMinimumWidth(0);
        m_chinese->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // With no words, the Chinese line starts from the first line's top y.
    const int lastBottom = m_labels.isEmpty() ? y : m_labels.back()->geometry().bottom() + 1;
    m_chinese->move(chineseLeft, lastBottom + px(60));
    panelWidth = qMax(panelWidth, m_chinese->geometry().right() + 1 + px(90));
    const int panelHeight = m_chinese->geometry().bottom() + 1 + px(90);
    resize(panelWidth, panelHeight);
    m_frame->setGeometry(rect());
    QPoint pos = at + QPoint(px(150), px(150));
    const QWidget *w = parentWidget();
    if (w) {
        // Example: 405 twips is 27 pixels, so the panel's bottom stays 27 pixels above the
        // parent's bottom; a right overflow leaves 8 pixels (120 twips) to the right.
        if (pos.y() + height() > w->height() - px(405))
            pos.setY(w->height() - height() - px(405));
        if (pos.x() + this->width() > w->width())
            pos.setX(w->width() - this->width() - px(120));
    }
    // Clamped to 0, so a parent smaller than the panel puts it at the top-left corner.
    move(qMax(0, pos.x()), qMax(0, pos.y()));
    show();
    raise();
}

void SentenceTip::placeUnder(const QRect &row, int wordRight)
{
    // Below the row when it fits in the parent, otherwise above it; wordRight becomes the panel's
    // left edge.
    int top = row.bottom() + 1;
    if (parentWidget() && top + height() > parentWidget()->height())
        top = row.top() - height();
    move(wordRight, top);
    show();
    raise();
}

bool SentenceTip::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // A watched object that is not one of the labels gives index -1 and so 0, which is
        // ignored.
        const int i = int(m_labels.indexOf(static_cast<QLabel *>(watched))) + 1;
        if (i >= 1 && m_click)
            m_click(i);
    }
    return QWidget::eventFilter(watched, event);
}
