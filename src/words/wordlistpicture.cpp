/*
 * A widget for the new-word list that lays out its rows in pixels computed from twip design
 * lengths (15 twips to a pixel). Each row's icons and mouse areas pass their events to the
 * Handlers callbacks with a row number counted from 1. setRows deletes and rebuilds every row,
 * then the header. applyStyle and setCellHidden hide a cell by painting its text in the window
 * colour, so hidden cells keep their place and stay clickable. The widget also watches its
 * parent's resizes to stay 30 twips wider than the parent. The level, tag and count badges are
 * only created, named and hidden here.
 */
#include "words/wordlistpicture.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace {

// Text colour of a cell that is not hidden.
const QColor templateColour(0, 0, 0);

// adjustSize gives the label its text's size at once, so callers can read its width and height for
// layout before it is shown.
QLabel *makeLabel(QWidget *parent, const QString &text, const QFont &font)
{
    auto *l = new QLabel(text, parent);
    l->setFont(font);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->adjustSize();
    return l;
}

QFont designFont(const QString &family, double points, bool bold = false)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

WordListPicture::WordListPicture(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WordListPicture"));
    setAutoFillBackground(true);
    setPageColour(Qt::white);
    // Tracking lets mouseMoveEvent fire without a pressed button, which backgroundMove depends on.
    setMouseTracking(true);
    m_band = new QLabel(this);
    m_band->setAutoFillBackground(true);
    QPalette band = m_band->palette();
    band.setColor(QPalette::Window, QColor(245, 245, 245));
    m_band->setPalette(band);
    const QFont title = designFont(QStringLiteral("新宋体"), 10.5);
    m_titleWord = makeLabel(this, QStringLiteral("单词"), title);
    m_titlePron = makeLabel(this, QStringLiteral("音标"), title);
    m_titleMeaning = makeLabel(this, QStringLiteral("词义"), title);
    m_headerLine = new QFrame(this);
    m_headerLine->setAutoFillBackground(true);
    QPalette line = m_headerLine->palette();
    line.setColor(QPalette::Window, QColor(235, 235, 235));
    m_headerLine->setPalette(line);
    // The object names match the control names used elsewhere for the same items; the panel stays
    // hidden until a study style from 1 to 3 is applied.
    m_resetPanel = new QWidget(this);
    m_resetPanel->setObjectName(QStringLiteral("Picture7(45)"));
    m_resetPanel->setAutoFillBackground(true);
    m_resetPanel->setPalette(band);
    m_reset = new QLabel(QStringLiteral("重置"), m_resetPanel);
    m_reset->setObjectName(QStringLiteral("Label1(166)"));
    m_reset->setStyleSheet(QStringLiteral("color: rgb(81, 142, 255);"));
    m_reset->setCursor(Qt::PointingHandCursor);
    m_reset->installEventFilter(this);
    m_resetPanel->hide();
    // The "#name" selector limits the rounded border and background to the frame itself, so child
    // labels do not inherit them.
    const auto badge = [this](const QString &name, const QString &style) {
        auto *f = new QFrame(this);
        f->setObjectName(name);
        f->setStyleSheet(QStringLiteral("QFrame#%1{%2;border-radius:3px}").arg(name, style));
        f->hide();
        return f;
    };
    const QFont small = designFont(QStringLiteral("宋体"), 9);
    m_levelBadge = badge(QStringLiteral("Picture7(61)"), QStringLiteral("background:#fffbe8;border:1px solid #e8d9a0"));
    m_levelStars = new QLabel(m_levelBadge);
    m_levelStars->setObjectName(QStringLiteral("IconImage(67)"));
    m_levelText = makeLabel(m_levelBadge, QStringLiteral("五星级高频词"), small);
    m_levelText->setObjectName(QStringLiteral("Label1(270)"));
    m_tagBadge = badge(QStringLiteral("Picture7(67)"), QStringLiteral("background:#fff3d6"));
    m_tagText = makeLabel(m_tagBadge, QString(), small);
    m_tagText->setObjectName(QStringLiteral("Label1(275)"));
    m_tagText->setContentsMargins(4, 0, 4, 0);
    m_countBadge = badge(QStringLiteral("Picture7(71)"), QStringLiteral("background:transparent"));
    m_countBadge->resize(0, 0);
    // Parent resizes reach eventFilter, which keeps the list's width in step.
    if (parent)
        parent->installEventFilter(this);
    // Lays out the header with no rows, so the titles and the off-screen reset panel start in
    // place.
    setRows({});
}

WordListPicture::~WordListPicture() = default;

// Rounds to the nearest pixel at 15 twips each. For example, 475 twips is 31.67, which rounds to
// 32 pixels.
int WordListPicture::px(double twips) const { return int(std::lround(twips / 15.0)); }

// Existing cells are repainted because a hidden cell's text colour is copied from the window
// colour; without this, hidden text would show in the old colour.
void WordListPicture::setPageColour(const QColor &colour)
{
    m_page = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    for (Row &row : m_rows)
        for (int c = 0; c < 3; ++c)
            paintCell(row, c);
}

void WordListPicture::setRows(const QList<NewWordRow> &rows)
{
    // The old rows' widgets are deleted before any new ones are made, so every earlier row pointer
    // is dead after this.
    for (Row &row : m_rows) {
        for (QWidget *w : std::initializer_list<QWidget *>{row.english, row.pron, row.chinese, row.read, row.add,
                                                           row.englishArea, row.chineseArea, row.line})
            delete w;
    }
    m_rows.clear();
    m_hoverRow = 0;
    const QFont word = designFont(QStringLiteral("宋体"), 14.25);
    const QFont pron = designFont(QStringLiteral("pron"), 9.75, true);
    const QFont meaning = designFont(QStringLiteral("宋体"), 10.5);
    // The first row starts at 475 twips (32 px), below the header band (30 to 315 twips) and the
    // header line at 330.
    int top = px(345 + 130);
    for (const NewWordRow &r : rows) {
        Row row;
        row.english = makeLabel(this, r.form, word);
        row.pron = makeLabel(this, r.phonetic, pron);
        row.chinese = makeLabel(this, r.meaning, meaning);
        row.read = new QLabel(this);
        row.add = new QLabel(this);
        // The icons are read from m_read and m_add only while rows are built, so setPictures must
        // come before setRows for the pictures to appear.
        if (m_read.isNull())
            row.read->setText(QStringLiteral("♪"));
        else
            row.read->setPixmap(m_read);
        if (m_add.isNull()) {
            row.add->setText(QStringLiteral("+"));
            row.add->setStyleSheet(QStringLiteral("color: rgb(81, 142, 255); font-weight: bold;"));
        } else {
            row.add->setPixmap(m_add);
        }
        row.line = new QFrame(this);
        row.line->setAutoFillBackground(true);
        row.line->setPalette(m_headerLine->palette());
        row.englishArea = new QWidget(this);
        row.chineseArea = new QWidget(this);
        // Only the icons and the two areas are filtered; the text labels sit under the areas and
        // get no mouse handling of their own.
        for (QWidget *w : {static_cast<QWidget *>(row.read), static_cast<QWidget *>(row.add), row.englishArea,
                           row.chineseArea}) {
            w->setCursor(Qt::PointingHandCursor);
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
        const int h = row.english->height();
        row.english->move(px(540), top);
        row.read->adjustSize();
        row.read->move(px(210), top + h / 2 - row.read->height() / 2);
        m_rows.append(row);
        // Rows stack by the word label's height plus 130 twips (9 px).
        top += h + px(130);
    }
    // Columns: the phonetic right of the widest word, the meaning right of the widest
    // phonetic, the menu icon right of the widest meaning.
    int wordRight = px(540), pronRight = 0, meaningRight = 0;
    for (const Row &row : m_rows)
        wordRight = qMax(wordRight, row.english->geometry().right() + 1);
    for (Row &row : m_rows) {
        const int y = row.english->y() + row.english->height() / 2;
        row.pron->move(wordRight + px(250), y - row.pron->height() / 2);
        pronRight = qMax(pronRight, row.pron->geometry().right() + 1);
    }
    for (Row &row : m_rows) {
        const int y = row.english->y() + row.english->height() / 2;
        row.chinese->move(pronRight + px(250), y - row.chinese->height() / 2);
        meaningRight = qMax(meaningRight, row.chinese->geometry().right() + 1);
    }
    for (Row &row : m_rows) {
        row.add->adjustSize();
        row.add->move(meaningRight + px(250), row.read->y());
        const QRect w = row.english->geometry();
        // The English area runs from 545 twips to the meaning column, so it covers both the word
        // and the phonetic. It starts 4 px above the word and is 7 px taller than the word. The
        // Chinese area runs from the meaning to the menu icon.
        row.englishArea->setGeometry(px(545), w.top() - px(60), row.chinese->x() - px(545), w.height() + px(105));
        row.chineseArea->setGeometry(row.chinese->x(), w.top() - px(60), row.add->x() - row.chinese->x(),
                                     w.height() + px(105));
        // The line width here uses the list's width from before the resize below, which is why the
        // lines are resized again after it.
        row.line->setGeometry(px(15), w.bottom() + px(60), qMax(1, width() - px(90)), 1);
        for (QWidget *c : {static_cast<QWidget *>(row.english), static_cast<QWidget *>(row.pron),
                           static_cast<QWidget *>(row.chinese), static_cast<QWidget *>(row.read),
                           static_cast<QWidget *>(row.add), static_cast<QWidget *>(row.line)})
            c->show();
        row.englishArea->show();
        row.chineseArea->show();
        // Raising the areas above the labels lets them, not the labels, receive the mouse.
        row.englishArea->raise();
        row.chineseArea->raise();
        for (int c = 0; c < 3; ++c)
            paintCell(row, c);
    }
    // An empty list ends at 630 twips (42 px). Either way, 135 twips (9 px) of margin is added
    // below.
    const int bottom = m_rows.isEmpty() ? px(345 + 285) : m_rows.back().english->geometry().bottom() + 1;
    resize(parentWidget() ? parentWidget()->width() + px(30) : width(), bottom + px(135));
    for (Row &row : m_rows)
        row.line->resize(qMax(1, width() - px(90)), 1);
    layoutHeader();
    // Newer children stack above older ones, so without this the rows would cover the badges.
    for (QWidget *b : {m_levelBadge, m_tagBadge, m_countBadge})
        b->raise(); // above the rows made just now
}

void WordListPicture::layoutHeader()
{
    m_band->setGeometry(px(15), px(30), width(), px(285));
    m_titleWord->move(px(515), px(75));
    // With no rows, the titles are spaced 1500 twips (100 px) apart, and the reset panel moves to
    // -5888 twips (-393 px), past the left edge and out of sight.
    if (m_rows.isEmpty()) {
        m_titlePron->move(m_titleWord->x() + px(1500), px(75));
        m_titleMeaning->move(m_titlePron->x() + px(1500), px(75));
        m_resetPanel->move(px(-5888), px(60));
    } else {
        m_titlePron->move(m_rows[0].pron->x(), px(75));
        m_titleMeaning->move(m_rows[0].chinese->x(), px(75));
        // The titles line up with the first row's columns, and the reset panel sits 75 twips left
        // of its menu icon.
        m_resetPanel->move(m_rows[0].add->x() - px(75), px(60));
    }
    m_resetPanel->resize(px(450), px(255));
    m_reset->adjustSize();
    m_reset->move((m_resetPanel->width() - m_reset->width()) / 2, (m_resetPanel->height() - m_reset->height()) / 2);
    m_headerLine->setGeometry(px(15), px(330), qMax(1, width() - px(90)), 1);
    // The band goes under the titles, and the reset panel comes above everything in the header.
    m_band->lower();
    m_resetPanel->raise();
}

void WordListPicture::paintCell(Row &row, int column)
{
    // Column 0 is the word, 1 the phonetic and 2 the meaning.
    QLabel *l = column == 0 ? row.english : column == 1 ? row.pron : row.chinese;
    const QColor c = row.hidden[column] ? palette().color(QPalette::Window) : templateColour;
    l->setStyleSheet(QStringLiteral("color: %1;").arg(c.name()));
}

void WordListPicture::applyStyle(int style)
{
    m_style = style;
    for (Row &row : m_rows) {
        // Style 1 hides meanings, 2 hides word and phonetic, 3 hides all three, and 0 hides none.
        // Any other value also clears every hidden flag but leaves the reset panel as it was.
        row.hidden[0] = row.hidden[1] = style == 2 || style == 3;
        row.hidden[2] = style == 1 || style == 3;
        for (int c = 0; c < 3; ++c)
            paintCell(row, c);
    }
    if (style >= 1 && style <= 3)
        m_resetPanel->show();
    else if (style == 0)
        m_resetPanel->hide();
}

void WordListPicture::setOpen(bool open) { setVisible(open); }

bool WordListPicture::isCellHidden(int i, int column) const
{
    // Rows out of 1..rowCount and columns out of 0..2 read as not hidden; setCellHidden ignores
    // them.
    return i >= 1 && i <= m_rows.size() && column >= 0 && column < 3 && m_rows[i - 1].hidden[column];
}

void WordListPicture::setCellHidden(int i, int column, bool hidden)
{
    if (i < 1 || i > m_rows.size() || column < 0 || column > 2)
        return;
    m_rows[i - 1].hidden[column] = hidden;
    paintCell(m_rows[i - 1], column);
}

void WordListPicture::setPictures(const QPixmap &read, const QPixmap &readPressed, const QPixmap &add)
{
    // Rows that already exist keep their old icons until the next setRows.
    m_read = read;
    m_readPressed = readPressed;
    m_add = add;
}

QLabel *WordListPicture::englishLabel(int i) const { return i >= 1 && i <= m_rows.size() ? m_rows[i - 1].english : nullptr; }
QLabel *WordListPicture::pronLabel(int i) const { return i >= 1 && i <= m_rows.size() ? m_rows[i - 1].pron : nullptr; }
QLabel *WordListPicture::chineseLabel(int i) const { return i >= 1 && i <= m_rows.size() ? m_rows[i - 1].chinese : nullptr; }
QWidget *WordListPicture::englishArea(int i) const { return i >= 1 && i <= m_rows.size() ? m_rows[i - 1].englishArea : nullptr; }
QWidget *WordListPicture::chineseArea(int i) const { return i >= 1 && i <= m_rows.size() ? m_rows[i - 1].chineseArea : nullptr; }
QLabel *WordListPicture::readImage(int i) const { return i >= 1 && i <= m_rows.size() ? m_rows[i - 1].read : nullptr; }
QLabel *WordListPicture::addImage(int i) const { return i >= 1 && i <= m_rows.size() ? m_rows[i - 1].add : nullptr; }

// The speaker and menu icons count as the English area. A widget belonging to no row gives 0 and
// leaves *area unchanged.
int WordListPicture::rowOf(QObject *o, Area *area) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const Row &r = m_rows[i];
        if (o == r.englishArea || o == r.read || o == r.add) {
            *area = Area::English;
            return i + 1;
        }
        if (o == r.chineseArea) {
            *area = Area::Chinese;
            return i + 1;
        }
    }
    return 0;
}

bool WordListPicture::eventFilter(QObject *watched, QEvent *event)
{
    // As wide as the content area it hangs in, and 30 twips more.
    if (watched == parentWidget()) {
        // The layout reruns only when the width actually differs. Returning false lets the parent
        // still handle its own resize.
        if (event->type() == QEvent::Resize && width() != parentWidget()->width() + px(30)) {
            resize(parentWidget()->width() + px(30), height());
            layoutHeader();
            for (Row &row : m_rows)
                row.line->resize(qMax(1, width() - px(90)), 1);
        }
        return false;
    }
    if (watched == m_reset) {
        // The reset handler fires on release, not on press.
        if (event->type() == QEvent::MouseButtonRelease && m_handlers.reset)
            m_handlers.reset();
        return false;
    }
    Area area = Area::English;
    const int row = rowOf(watched, &area);
    if (row == 0)
        return QWidget::eventFilter(watched, event);
    const Row &r = m_rows[row - 1];
    // The cast is used only in the press and release cases, where the event is a mouse event.
    auto *me = static_cast<QMouseEvent *>(event);
    const bool speaker = watched == r.read, menu = watched == r.add;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (menu) {
            if (m_handlers.menuPress)
                m_handlers.menuPress(row, me->button());
        } else if (speaker) {
            if (!m_readPressed.isNull())
                r.read->setPixmap(m_readPressed);
        } else if (m_handlers.press) {
            m_handlers.press(row, area, me->button());
        }
        // Press and release are consumed, so they never reach the list's own mousePressEvent, and
        // the background handler does not fire for row clicks.
        return true;
    case QEvent::MouseButtonRelease: {
        // A click needs a left-button release inside the widget that was pressed. Pressing on a
        // word and releasing outside it gives a release but no click.
        const bool inside = static_cast<QWidget *>(watched)->rect().contains(me->position().toPoint());
        if (menu) {
            if (m_handlers.menuRelease)
                m_handlers.menuRelease(row, me->button());
        } else if (speaker) {
            // The resting speaker picture is restored before the speaker handler runs.
            if (!m_read.isNull())
                r.read->setPixmap(m_read);
            if (m_handlers.speaker)
                m_handlers.speaker(row);
        } else {
            if (m_handlers.release)
                m_handlers.release(row, area, me->button());
            if (inside && me->button() == Qt::LeftButton && m_handlers.click)
                m_handlers.click(row, area);
        }
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // A double click on the speaker reaches doubleClick with the English area, but one on the
        // menu icon does not.
        if (!menu && m_handlers.doubleClick)
            m_handlers.doubleClick(row, area);
        return true;
    case QEvent::MouseMove:
        // hover fires on every move over an area, not once per row. Returning false passes the
        // move on to the area.
        if (!speaker && !menu && m_handlers.hover)
            m_handlers.hover(row, area);
        return false;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void WordListPicture::mousePressEvent(QMouseEvent *event)
{
    // Only presses that no row consumed reach here, so background means a left click on empty list
    // space.
    if (event->button() == Qt::LeftButton && m_handlers.background)
        m_handlers.background();
    QWidget::mousePressEvent(event);
}

void WordListPicture::mouseMoveEvent(QMouseEvent *event)
{
    // Fires on every move over the list's own space, because mouse tracking is on.
    if (m_handlers.backgroundMove)
        m_handlers.backgroundMove();
    QWidget::mouseMoveEvent(event);
}
