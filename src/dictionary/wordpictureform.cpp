/*
 * Builds and drives the floating word card, a frameless, always-on-top tool window. The
 * constructor creates each control through add, label, image and box, which register it by name in
 * m_controls and m_names and install this form as its event filter. eventFilter then recognises
 * each control by pointer or by name and turns presses, releases, moves, key presses and focus
 * changes into the class's signals, or handles them here: tips, the phonetic keypad and dragging.
 * Image controls get their pictures only when loadPictures runs, and every move or resize pulls
 * the card back onto its screen.
 */
#include "dictionary/wordpictureform.h"

#include "dictionary/phonetics.h"
#include "modes/widgetcontrols.h"
#include "window/twips.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>

#include <cmath>

namespace {

// The colour is packed with red in the low byte and blue in the high byte: 0xA08C8C gives red
// 0x8C, green 0x8C and blue 0xA0.
QColor vbColour(unsigned bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// Design places are twips at 96 dots per inch: 15 to a logical pixel.
int px(double designTwips) { return int(std::lround(designTwips / 15.0)); }

// The more-icon: three dots in a rounded square.
QPixmap moreIcon()
{
    QPixmap pm(18, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(vbColour(0xA08C8C), 1));
    p.setBrush(Qt::white);
    // The half-pixel offsets put the 1-pixel border pen on whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(vbColour(0x404040));
    // The three dots sit at x 4.5, 9 and 13.5 on the middle line of the 18-pixel square.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(4.5 + 4.5 * i, 9), 1.4, 1.4);
    return pm;
}

} // namespace

WordPictureForm::WordPictureForm(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("WordPictureForm"));
    setWindowTitle(QStringLiteral("查词"));
    // Showing the card does not activate it, so the keyboard focus stays with the window that was
    // active.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(px(2295), px(1350));

    m_picture = add(QStringLiteral("WordPicture"), new QWidget, this);
    m_picture->setAutoFillBackground(true);
    m_picture->setPalette(pal);
    // Clicking the background takes the focus, so an open edit box loses it and eventFilter
    // reports that edit as finished.
    m_picture->setFocusPolicy(Qt::ClickFocus);
    m_picture->setGeometry(rect());

    m_shape = add(QStringLiteral("ModeShape(2)"), new QFrame, m_picture);
    m_shape->setFrameShape(QFrame::Box);
    QPalette framePal = m_shape->palette();
    framePal.setColor(QPalette::WindowText, vbColour(0xA08C8C));
    m_shape->setPalette(framePal);
    // The frame lets presses through to the background beneath it, where they start a drag.
    m_shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTw(m_shape, 0, 0, 2295, 1350);

    m_head = label(QStringLiteral("WordEnglishTextLabel"), m_picture, QString(), QStringLiteral("Arial"), 14.25, 0x404040);
    placeTw(m_head, 165, 90, 0, 0);
    m_head->adjustSize();

    m_more = image(QStringLiteral("WordMoreImage"), m_picture, QString());
    m_more->setPixmap(moreIcon());
    placeTw(m_more, 1185, 150, 270, 270);
    m_more->setToolTip(QStringLiteral("单词菜单"));

    // Four level stars: star 0 belongs to the headword and stays hidden here; stars 1 to 3 belong
    // to the related rows and appear when their row is pressed.
    for (int k = 0; k < 4; ++k) {
        m_star[k] = image(QStringLiteral("IconImage(%1)").arg(60 + k), m_picture, QString());
        m_star[k]->setScaledContents(false);
        if (k == 0)
            placeTw(m_star[k], 1020, 165, 15, 180);
        else {
            placeTw(m_star[k], 1020, 0, 1020, 180);
            m_star[k]->hide();
        }
    }
    m_star[0]->hide();

    // listTip looks this box up again by its name to place the list tip under it.
    QWidget *tagBox = box(QStringLiteral("Picture7(64)"), m_picture, false);
    placeTw(tagBox, 1395, 150, 810, 225);
    m_tag = label(QStringLiteral("Label1(272)"), tagBox, QString(), QStringLiteral("新宋体"), 9, 0x767676);
    m_tag->setCursor(Qt::PointingHandCursor);
    m_tag->move(0, 0);

    label(QStringLiteral("Label1(89)"), m_picture, QStringLiteral("["), QStringLiteral("新宋体"), 9.75, 0x404040, true);
    label(QStringLiteral("Label1(90)"), m_picture, QStringLiteral("]"), QStringLiteral("新宋体"), 9.75, 0x404040, true);
    m_pron = label(QStringLiteral("WordPronTextLabel"), m_picture, QString(), QStringLiteral("pron"), 9.75, 0x404040, true);
    m_pron->setToolTip(QStringLiteral("点击查看音标教程"));
    m_pron->setCursor(Qt::PointingHandCursor);

    m_meaning = label(QStringLiteral("WordChineseTextLabel"), m_picture, QString(), QStringLiteral("新宋体"), 9, 0);
    m_meaning->setToolTip(QStringLiteral("点击修改"));
    m_meaning->hide();

    // Label5(0) is the template that meaningLabel copies for each further meaning label; it stays
    // hidden itself.
    QLabel *templ = label(QStringLiteral("Label5(0)"), m_picture, QString(), QStringLiteral("新宋体"), 9, 0);
    templ->setToolTip(QStringLiteral("点击修改"));
    templ->setCursor(Qt::IBeamCursor);
    placeTw(templ, 120, 870, 90, 180);
    templ->hide();
    m_chars.append(templ);

    // The headword area lies over the headword: it takes the presses of the headword row.
    m_hit = image(QStringLiteral("IconImage(25)"), m_picture, QString());
    placeTw(m_hit, 150, 90, 2010, 360);
    m_hit->raise();
    // The more-icon is raised after the headword area, so a press on the icon reaches the icon and
    // not the area.
    m_more->raise();

    // For row index k from 0, the pronunciation labels are 156, 159 and 162 and the meaning labels
    // 157, 160 and 163; eventFilter looks up the tag boxes Picture7(0) to Picture7(2) by name.
    const int rowWords[3] = {153, 158, 161};
    for (int k = 0; k < 3; ++k) {
        const int w = rowWords[k];
        m_rowWord[k] = label(QStringLiteral("Label1(%1)").arg(w), m_picture, QString(), QStringLiteral("Arial"), 14.25,
                             0x404040);
        m_rowWord[k]->setCursor(Qt::PointingHandCursor);
        m_rowWord[k]->move(px(165), 0);
        m_rowIcon[k] = image(QStringLiteral("IconImage(%1)").arg(34 + k), m_picture, QStringLiteral("Read_0.gif"));
        placeTw(m_rowIcon[k], 0, 0, 270, 270);
        m_rowPron[k] = label(QStringLiteral("Label1(%1)").arg(156 + 3 * k), m_picture, QString(), QStringLiteral("pron"), 9.75,
                             0x404040, true);
        m_rowPron[k]->move(px(165), 0);
        m_rowMeaning[k] = label(QStringLiteral("Label1(%1)").arg(157 + 3 * k), m_picture, QString(), QStringLiteral("新宋体"), 9,
                                0);
        m_rowMeaning[k]->move(px(165), 0);
        QWidget *rowTag = box(QStringLiteral("Picture7(%1)").arg(k), m_picture, false);
        placeTw(rowTag, 1395, 0, 810, 225);
        label(QStringLiteral("Label1(%1)").arg(k), rowTag, QString(), QStringLiteral("新宋体"), 9, 0x808080)->move(0, 0);
        rowTag->hide();
        for (QWidget *w2 : {static_cast<QWidget *>(m_rowWord[k]), static_cast<QWidget *>(m_rowIcon[k]),
                            static_cast<QWidget *>(m_rowPron[k]), static_cast<QWidget *>(m_rowMeaning[k])})
            w2->hide();
    }
    // Three separator lines: labels 15 twips (one pixel) high whose filled background forms the
    // line.
    for (int sep : {239, 262, 263}) {
        QLabel *line = label(QStringLiteral("Label1(%1)").arg(sep), m_picture, QString(), QStringLiteral("新宋体"), 9, 0);
        line->setAutoFillBackground(true);
        QPalette lp = line->palette();
        lp.setColor(QPalette::Window, vbColour(0xE0D8D8));
        line->setPalette(lp);
        line->setProperty("talvenorAutoSize", false);
        placeTw(line, 165, 0, 2160, 15);
        line->hide();
    }

    // The inflection note: a release on its written or form label emits formNoteReleased; the
    // bullet only carries the tip and cursor.
    QWidget *note = box(QStringLiteral("Picture7(47)"), m_picture, false);
    placeTw(note, 105, 915, 1560, 255);
    const QString noteTip = QStringLiteral("点击查看详细说明");
    QLabel *bullet = label(QStringLiteral("Label1(4)"), note, QStringLiteral("·"), QStringLiteral("Arial"), 9, 0, true);
    QLabel *written = label(QStringLiteral("Label1(169)"), note, QString(), QStringLiteral("Arial"), 9, 0x3A3A3A);
    QLabel *form = label(QStringLiteral("Label1(168)"), note, QString(), QStringLiteral("新宋体"), 9, 0x313131);
    QLabel *question = label(QStringLiteral("Label1(170)"), note, QStringLiteral("[?]"), QStringLiteral("新宋体"), 9, 0);
    QLabel *noteImage = image(QStringLiteral("IconImage(2)"), note, QString());
    for (QLabel *l : {bullet, written, form}) {
        l->setToolTip(noteTip);
        l->setCursor(Qt::PointingHandCursor);
    }
    bullet->move(px(60), 0);
    written->move(bullet->geometry().right() + 1, 0);
    question->hide();
    noteImage->hide();
    note->hide();

    // Bordered boxes that levelTip and listTip size to their text and place each time they show.
    m_levelTip = box(QStringLiteral("Picture7(58)"), m_picture, true);
    placeTw(m_levelTip, 360, 465, 1200, 285);
    m_levelTipText = label(QStringLiteral("Label1(254)"), m_levelTip, QString(), QStringLiteral("新宋体"), 9, 0x404040);
    m_levelTipText->move(px(45), px(45));
    m_levelTip->hide();
    m_listTip = box(QStringLiteral("Picture7(3)"), m_picture, true);
    placeTw(m_listTip, 150, 105, 1200, 285);
    m_listTipText = label(QStringLiteral("Label1(3)"), m_listTip, QString(), QStringLiteral("新宋体"), 9, 0x404040);
    m_listTipText->move(px(45), px(45));
    m_listTip->hide();

    // The numbers in Text1(4) to Text1(6) are the box numbers that eventFilter passes to
    // editFinished.
    const QString editTip = QStringLiteral("修改完成后请按回车或点击页面空白处确认");
    m_editPron = add(QStringLiteral("Text1(4)"), new QLineEdit, m_picture);
    m_editPron->setFont(QFont(QStringLiteral("pron"), 10, QFont::Bold));
    m_editHead = add(QStringLiteral("Text1(5)"), new QLineEdit, m_picture);
    m_editHead->setFont(QFont(QStringLiteral("Times New Roman"), 14));
    m_editMeaning = add(QStringLiteral("Text1(6)"), new QPlainTextEdit, m_picture);
    m_editMeaning->setFont(QFont(QStringLiteral("新宋体"), 9));
    m_editMeaning->setFrameShape(QFrame::NoFrame);
    m_editMeaning->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editMeaning->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QWidget *e : {static_cast<QWidget *>(m_editPron), static_cast<QWidget *>(m_editHead),
                       static_cast<QWidget *>(m_editMeaning)}) {
        e->setToolTip(editTip);
        e->hide();
    }
    m_editPron->setFrame(false);
    m_editHead->setFrame(false);
    m_editPron->setContextMenuPolicy(Qt::NoContextMenu);

    QWidget *keypad = box(QStringLiteral("Picture7(48)"), m_picture, true);
    QPalette kp = keypad->palette();
    kp.setColor(QPalette::Window, kp.color(QPalette::ToolTipBase));
    keypad->setPalette(kp);
    placeTw(keypad, 150, 795, 1605, 300);
    const int keyLefts[10] = {60, 210, 360, 525, 675, 825, 945, 1095, 1245, 1440};
    for (int i = 0; i < 10; ++i) {
        // Key i enters digit (i+1)%10, so the keys read 1 to 9 and then 0; the label draws the
        // mapped symbol, while the tooltip shows the digit that gets stored.
        const QString digit = QString::number((i + 1) % 10);
        QLabel *key = label(QStringLiteral("Label1(%1)").arg(209 + i), keypad, phonetics::display(digit),
                            QStringLiteral("pron"), 9.75, 0, true);
        key->setCursor(Qt::PointingHandCursor);
        key->setToolTip(digit);
        key->move(px(keyLefts[i]), px(15));
    }
    label(QStringLiteral("Label1(219)"), keypad, QString(), QStringLiteral("pron"), 9.75, 0, true);
    keypad->hide();

    // The study line at the foot, over the background.
    QWidget *foot = box(QStringLiteral("Picture1"), this, false);
    placeTw(foot, 165, 4695, 7110, 255);
    int x = 0;
    // Each label is placed at the running x and moves it right by its own width; Label7 is hidden
    // but still takes its width.
    const auto footLabel = [&](const QString &name, const QString &text, bool bold = false) {
        QLabel *l = label(name, foot, text, QStringLiteral("新宋体"), 9, 0x404040, bold);
        l->move(x, px(30));
        x += l->width();
        return l;
    };
    footLabel(QStringLiteral("Label2"), QStringLiteral("·"), true)->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    footLabel(QStringLiteral("Label4"), QStringLiteral("（生词）"));
    footLabel(QStringLiteral("Label3"), QStringLiteral("学习次数"));
    footLabel(QStringLiteral("Label8"), QStringLiteral("："));
    footLabel(QStringLiteral("Label6"), QStringLiteral("0"));
    footLabel(QStringLiteral("Label7"), QStringLiteral("次"))->hide();
    // The mastered image follows the labels after a 4-pixel gap; eventFilter shows its tip on
    // hover.
    m_mastered = image(QStringLiteral("Image1"), foot, QStringLiteral("Star_1.jpg"));
    m_mastered->move(x + px(60), 0);
    m_mastered->hide();
    m_masteredTip = box(QStringLiteral("Picture7(4)"), foot, true);
    label(QStringLiteral("Label1(5)"), m_masteredTip, QStringLiteral("已掌握"), QStringLiteral("新宋体"), 9, 0x404040)
        ->move(px(30), px(15));
    m_masteredTip->resize(px(700), px(255));
    m_masteredTip->hide();
    foot->hide();

    // Controls created later stack above these three, so they are raised again in order, which
    // leaves the more-icon on top.
    m_head->raise();
    m_hit->raise();
    m_more->raise();
}

WordPictureForm::~WordPictureForm() = default;

// The scale ratio from the m_ratio callback, or 1.0 without one, passed through
// twips::effectiveRatio.
double WordPictureForm::r() const
{
    return twips::effectiveRatio(m_ratio ? m_ratio() : 1.0);
}

// Every control goes through add: its name is kept both ways, in m_controls for lookup by name and
// in m_names for eventFilter, and this form filters its events.
template <typename W> W *WordPictureForm::add(const QString &name, W *w, QWidget *parent)
{
    w->setParent(parent);
    // Prefixed, so that a search of the main window's controls by name never finds the card's.
    w->setObjectName(QStringLiteral("WordPictureForm.") + name);
    m_controls.insert(name, w);
    m_names.insert(w, name);
    w->installEventFilter(this);
    w->setMouseTracking(true);
    return w;
}

// colour is packed as vbColour reads it; the label is sized to its text at once.
QLabel *WordPictureForm::label(const QString &name, QWidget *parent, const QString &text, const QString &font,
                               double size, unsigned colour, bool bold)
{
    auto *l = add(name, new QLabel(text), parent);
    QFont f(font);
    f.setPointSizeF(size);
    f.setBold(bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, vbColour(colour));
    l->setPalette(p);
    WidgetControls::markAutoSize(l);
    l->adjustSize();
    return l;
}

QLabel *WordPictureForm::image(const QString &name, QWidget *parent, const QString &picture)
{
    auto *l = add(name, new QLabel, parent);
    l->setCursor(Qt::PointingHandCursor);
    // Only the picture's file name is kept here; loadPictures loads it later through the caller's
    // function.
    if (!picture.isEmpty())
        l->setProperty("talvenorPicture", picture);
    return l;
}

// A bordered box is a QFrame with a grey box line; both kinds get a white, filled background.
QWidget *WordPictureForm::box(const QString &name, QWidget *parent, bool border)
{
    QWidget *w = nullptr;
    if (border) {
        auto *frame = new QFrame;
        frame->setFrameShape(QFrame::Box);
        QPalette p = frame->palette();
        p.setColor(QPalette::WindowText, vbColour(0xA0A0A0));
        frame->setPalette(p);
        w = frame;
    } else {
        w = new QWidget;
    }
    add(name, w, parent);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    return w;
}

void WordPictureForm::placeTw(QWidget *w, double left, double top, double width, double height)
{
    // Sizes below zero become zero: a width of -30 twips gives -2 pixels, which is stored as 0.
    w->setGeometry(px(left), px(top), std::max(px(width), 0), std::max(px(height), 0));
}

QPoint WordPictureForm::twipsPoint(const QPoint &p) const
{
    const double per = twips::perPixel(r());
    return QPoint(int(std::lround(p.x() * per)), int(std::lround(p.y() * per)));
}

// Index 0 is the hidden template. With create set, missing labels up to i are cloned from it, so
// meaningLabel(2, true) on a new card makes Label5(1) and Label5(2). Without create, an index past
// the end gives null, and so does a negative index.
QLabel *WordPictureForm::meaningLabel(int i, bool create)
{
    if (i < 0)
        return nullptr;
    while (create && i >= m_chars.size()) {
        QLabel *templ = m_chars.first();
        const int n = int(m_chars.size());
        auto *l = add(QStringLiteral("Label5(%1)").arg(n), new QLabel, m_picture);
        l->setFont(templ->font());
        l->setPalette(templ->palette());
        l->setToolTip(templ->toolTip());
        l->setCursor(templ->cursor());
        WidgetControls::markAutoSize(l);
        l->move(templ->pos());
        l->show();
        m_chars.append(l);
    }
    return i < m_chars.size() ? m_chars[i] : nullptr;
}

void WordPictureForm::loadPictures(const std::function<QString(const QString &)> &bitmapFile)
{
    // Controls without a picture name, controls that are not labels, and files that give no pixmap
    // are skipped and keep what they had.
    for (QWidget *w : std::as_const(m_controls)) {
        const QString picture = w->property("talvenorPicture").toString();
        auto *l = qobject_cast<QLabel *>(w);
        if (picture.isEmpty() || !l)
            continue;
        const QPixmap pm(bitmapFile(picture));
        if (pm.isNull())
            continue;
        // Images keep the size of their pictures; only their places scale.
        l->setPixmap(pm);
        l->resize(pm.size());
    }
}

void WordPictureForm::setPronText(const QString &stored)
{
    // The stored text is kept as typed in m_pronRaw; only the label shows the mapped form.
    m_pronRaw = stored;
    m_pron->setText(phonetics::display(stored));
    m_pron->adjustSize();
}

// k is the row, 1 to 3; the stored text is kept on the label as a property beside the mapped text
// it shows.
void WordPictureForm::setRowPron(int k, const QString &stored)
{
    QLabel *l = m_rowPron[k - 1];
    l->setProperty("talvenorStored", stored);
    l->setText(phonetics::display(stored));
    l->adjustSize();
}

// index is the key's name number: 209 inserts "1" and 218 inserts "0" at the cursor of the
// pronunciation box; the stored digit goes in, not the drawn symbol.
void WordPictureForm::keypadKey(int index)
{
    if (index < 209 || index > 218)
        return;
    const int i = index - 209;
    m_editPron->insert(QString::number((i + 1) % 10));
}

// --- Dragging and staying on the screen -------------------------------------------------------

void WordPictureForm::dragPress(const QPoint &windowPx) { m_drag = windowPx; }

void WordPictureForm::dragMove(QMouseEvent *event)
{
    if (event->buttons() != Qt::LeftButton)
        return;
    // at is the pointer in window coordinates, so the window moves by as far as the pointer has
    // left the press point, and that point stays under the pointer.
    const QPoint at = event->globalPosition().toPoint() - pos();
    move(pos() - m_drag + at);
}

// Keeps the card's frame inside the available area of the screen under its centre, or of its own
// screen when no screen is found there.
void WordPictureForm::keepInside()
{
    // The move below raises moveEvent, which calls back here; the flag stops that nested call.
    if (m_keeping)
        return;
    QScreen *s = screen();
    if (QScreen *under = QGuiApplication::screenAt(geometry().center()))
        s = under;
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    QRect g = frameGeometry();
    int left = g.left();
    int top = g.top();
    // A card past the right or bottom edge is pulled back, and then the left and top limits win,
    // so a card larger than the area sticks to its top-left. Example: with the area's right edge
    // at 1919, a frame 153 pixels wide at left 1800 gets left 1767, a move of 33 pixels.
    if (g.right() > area.right())
        left = area.right() - g.width() + 1;
    if (g.bottom() > area.bottom())
        top = area.bottom() - g.height() + 1;
    left = std::max(left, area.left());
    top = std::max(top, area.top());
    if (left != g.left() || top != g.top()) {
        m_keeping = true;
        // The frame's shift is added to pos(), so window decorations do not change the result.
        move(pos() + QPoint(left - g.left(), top - g.top()));
        m_keeping = false;
    }
}

void WordPictureForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picture->setGeometry(rect());
    // Clearing the flags makes the next level or list tip work out its place again for the new
    // size.
    m_levelTipOn = false;
    m_sortTipOn = false;
    keepInside();
}

void WordPictureForm::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    keepInside();
}

void WordPictureForm::mousePressEvent(QMouseEvent *event)
{
    dragPress(event->position().toPoint());
}

void WordPictureForm::mouseMoveEvent(QMouseEvent *event)
{
    dragMove(event);
}

// --- Tips ----------------------------------------------------------------------------------------

void WordPictureForm::hideTips()
{
    m_levelTip->hide();
    m_listTip->hide();
    m_levelTipOn = false;
    m_sortTipOn = false;
}

// The tip for star k sits below the star with a 30-twip gap scaled by the ratio and is as wide as
// its text plus 90 twips; the text comes from the m_levelTexts callback and is empty without one.
void WordPictureForm::levelTip(int k)
{
    const double r = this->r();
    const int gap = twips::toPixels(30 * r, r);
    QLabel *star = m_star[k];
    const QString text = m_levelTexts ? m_levelTexts(k) : QString();
    m_levelTipText->setText(text);
    m_levelTipText->adjustSize();
    m_levelTip->resize(m_levelTipText->width() + twips::toPixels(90 * r, r), m_levelTip->height());
    // Showing star 0's tip closes the list tip and clears its flag, so that listTip will show it
    // again.
    if (k == 0) {
        m_sortTipOn = false;
        m_listTip->hide();
    }
    m_levelTip->show();
    m_levelTip->raise();
    m_levelTip->move(m_levelTip->x(), star->y() + star->height() + gap);
    if (k == 0) {
        // Star 0's tip is placed sideways only once until hideTips, listTip or a resize clears the
        // flag; it starts at the star and is pulled left so that it ends gap pixels inside the
        // card's right edge.
        if (!m_levelTipOn) {
            int left = star->x();
            if (left + m_levelTip->width() > width() - gap)
                left = width() - m_levelTip->width() - gap;
            m_levelTip->move(left, m_levelTip->y());
            m_levelTipOn = true;
        }
    } else {
        m_levelTip->move(star->x(), m_levelTip->y());
    }
}

void WordPictureForm::listTip()
{
    m_levelTipOn = false;
    // While the list tip is up nothing is redone, so moving over the tag leaves it where it is.
    if (m_sortTipOn)
        return;
    const double r = this->r();
    const int gap = twips::toPixels(30 * r, r);
    m_listTip->show();
    m_listTip->raise();
    m_listTipText->setText(m_tag->text().mid(1, 2) + QStringLiteral("词汇"));
    m_listTipText->adjustSize();
    m_listTip->resize(m_listTipText->width() + twips::toPixels(90 * r, r), m_listTip->height());
    QWidget *tagBox = m_controls.value(QStringLiteral("Picture7(64)"));
    m_listTip->move(width() - m_listTip->width() - gap, tagBox->y() + tagBox->height());
    m_levelTip->hide();
    m_sortTipOn = true;
}

// --- The card's own handlers -------------------------------------------------------------------

int WordPictureForm::rowOf(QObject *o, bool *onIcon) const
{
    for (int k = 0; k < 3; ++k) {
        if (o == m_rowIcon[k]) {
            *onIcon = true;
            return k + 1;
        }
        if (o == m_rowWord[k]) {
            *onIcon = false;
            return k + 1;
        }
    }
    return 0;
}

// Only controls registered through add are handled here; every other object goes to the base
// class.
bool WordPictureForm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const QString name = m_names.value(watched);
    if (name.isEmpty())
        return QWidget::eventFilter(watched, event);

    // Losing focus ends an edit: boxes 4, 5 and 6 report it only while still visible, and false
    // lets the box handle the event as well.
    if (type == QEvent::FocusOut) {
        const int box = watched == m_editPron ? 4 : watched == m_editHead ? 5 : watched == m_editMeaning ? 6 : 0;
        if (box && static_cast<QWidget *>(watched)->isVisible())
            emit editFinished(box);
        return false;
    }
    if (type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter moves the focus to the background, and the FocusOut that follows ends the edit
        // through the branch above.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (watched == m_editPron || watched == m_editHead || watched == m_editMeaning)) {
            m_picture->setFocus(Qt::OtherFocusReason);
            return true; // no line break, no beep
        }
        return false;
    }
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    // True when the left button is the only one held; on a release the released button is no
    // longer counted, so this describes presses.
    const bool leftAlone = mouse->buttons() == Qt::LeftButton;
    auto *w = static_cast<QWidget *>(watched);
    // Checks that a release happened over the control, so moving off it before releasing cancels a
    // click.
    const bool inside = w->rect().contains(mouse->position().toPoint());

    // Background: a press starts a drag. Any move, with or without a button, hides the tips, the
    // row stars, the row tags and the mastered tip; false lets the background handle the event
    // too.
    if (watched == m_picture) {
        if (type == QEvent::MouseButtonPress)
            dragPress(w->mapTo(this, mouse->position().toPoint()));
        else if (type == QEvent::MouseMove) {
            hideTips();
            dragMove(mouse);
            emit backgroundMoved();
            for (int k = 1; k <= 3; ++k) {
                m_star[k]->hide();
                m_controls.value(QStringLiteral("Picture7(%1)").arg(k - 1))->hide();
            }
            m_masteredTip->hide();
        }
        return false;
    }

    // Rows: the icon and the word label both report their row. Either one nudges the row icon on a
    // press and back on a release, and a press shows the row's star and tag box; every mouse event
    // on them is consumed.
    bool onIcon = false;
    if (const int row = rowOf(watched, &onIcon)) {
        QLabel *icon = m_rowIcon[row - 1];
        if (type == QEvent::MouseButtonPress) {
            icon->move(icon->pos() + QPoint(1, 1)); // the press look: 15 twips
            emit rowPressed(row, leftAlone);
            m_star[row]->show();
            m_star[row]->raise();
            QWidget *tag = m_controls.value(QStringLiteral("Picture7(%1)").arg(row - 1));
            tag->show();
            tag->raise();
        } else if (type == QEvent::MouseButtonRelease) {
            icon->move(icon->pos() - QPoint(1, 1));
            emit rowReleased(row, onIcon);
        }
        return true;
    }
    // Headword area and more-icon: a press and a release each emit their own signal, and a left
    // release inside either one also emits menuClicked.
    if (watched == m_hit || watched == m_more) {
        const bool more = watched == m_more;
        if (type == QEvent::MouseButtonPress)
            more ? emit morePressed(leftAlone) : emit headPressed(leftAlone);
        else if (type == QEvent::MouseButtonRelease) {
            more ? emit moreReleased() : emit headReleased();
            if (inside && mouse->button() == Qt::LeftButton)
                emit menuClicked();
        }
        return true;
    }
    for (int k = 0; k < 4; ++k) {
        if (watched != m_star[k])
            continue;
        // Hovering a star shows its level tip; a left release inside it emits starClicked.
        if (type == QEvent::MouseMove)
            levelTip(k);
        else if (type == QEvent::MouseButtonRelease && inside && mouse->button() == Qt::LeftButton)
            emit starClicked();
        return true;
    }
    // The tag emits its text on any release, inside it or not, and hovering it shows the list tip.
    if (watched == m_tag) {
        if (type == QEvent::MouseMove)
            listTip();
        else if (type == QEvent::MouseButtonRelease)
            emit tagReleased(m_tag->text());
        return true;
    }
    if (name == u"Label1(168)" || name == u"Label1(169)") {
        if (type == QEvent::MouseButtonRelease)
            emit formNoteReleased();
        return true;
    }
    // Keypad keys have the 11-character names Label1(2xx), so "Label1(209)" gives 209; other names
    // of that shape, such as Label1(239), fall through to the tests below.
    if (name.startsWith(u"Label1(2") && name.size() == 11) {
        const int index = QStringView(name).mid(7, 3).toInt();
        if (index >= 209 && index <= 218) {
            if (type == QEvent::MouseButtonRelease)
                keypadKey(index);
            return true;
        }
    }
    if (watched == m_mastered) {
        if (type == QEvent::MouseMove) {
            m_masteredTip->move(m_mastered->geometry().right() + 1, m_mastered->y());
            m_masteredTip->show();
            m_masteredTip->raise();
        } else if (type == QEvent::MouseButtonRelease) {
            emit masteredReleased();
        }
        return true;
    }
    // The Label5( prefix matches every meaning label, both the template and its clones.
    if (name.startsWith(u"Label5(") || watched == m_meaning) {
        if (type == QEvent::MouseButtonRelease && inside && mouse->button() == Qt::LeftButton)
            emit meaningClicked();
        return true;
    }
    if (watched == m_pron) {
        if (type == QEvent::MouseButtonRelease && inside && mouse->button() == Qt::LeftButton)
            emit pronClicked();
        return true;
    }
    // Registered controls that match nothing above, such as the foot labels and the separators,
    // keep their own mouse handling.
    return false;
}
