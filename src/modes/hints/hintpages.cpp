/*
 * Builds the Qt widgets of the fill-in page and the hint card, registers each under a name in
 * ControlMap so Hints can reach them by name, and routes their mouse and key events to Hints
 * handlers. The constructor builds the fill page only when CurrentWordModePicture exists, then the
 * card, then hands Hints the callbacks in its look member for fonts, sentence words, the hint menu
 * and box selection. Widgets that need an index carry it in the IndexProperty property, which
 * eventFilter reads to pick the handler and its argument. syncSentenceWords runs through look and
 * mirrors the sentence page's word labels onto this page.
 */
#include "modes/hints/hintpages.h"

#include "modes/hints/hints.h"
#include "modes/widgetcontrols.h"
#include "state/form1state.h"
#include "window/controlmap.h"
#include "window/twips.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Name of the dynamic property holding a widget's index; eventFilter reads it to tell rows, slots
// and words apart.
const char *const IndexProperty = "talvenorHintIndex";

// Left is 1, right 2, and any other button 4.
int mouseButton(Qt::MouseButton b)
{
    return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 4;
}

} // namespace

HintPages::HintPages(QWidget *window, ControlMap &map, Hints &hints, Form1State &state, QObject *parent)
    : QObject(parent), m_window(window), m_map(map), m_hints(hints), m_s(state)
{
    m_page = m_map.find(u"CurrentWordModePicture");
    if (m_page) {
        buildFillPage();
        // With mouse tracking the page reports moves even with no button held; the filter takes
        // its presses and moves.
        m_page->setMouseTracking(true);
        m_page->installEventFilter(this);
    }
    buildCard();
    m_hints.look.setFont = [this](QStringView control, const QString &family, double points, bool bold) {
        if (QWidget *w = m_map.find(control)) {
            QFont f(family);
            // A point size of 0 or less falls back to 9; labels resize to the new font so later
            // rect reads see the new width.
            f.setPointSizeF(points > 0 ? points : 9);
            f.setBold(bold);
            w->setFont(f);
            if (auto *l = qobject_cast<QLabel *>(w))
                l->adjustSize();
        }
    };
    m_hints.look.syncSentenceWords = [this] { syncSentenceWords(); };
    m_hints.look.popupHintMenu = [this](QStringView under) {
        // The menu is built on the first popup and kept; item i sets pmk to i, 0 for the meaning
        // up to 4 for the word, before TextWordMenu runs.
        if (!m_hintMenu) {
            m_hintMenu = new QMenu(u"填空提示"_qs, m_window);
            const char16_t *const items[] = {u"词义(F1)", u"字母(F2)", u"读词(F3)", u"音标(F4)", u"单词(F5)"};
            for (int i = 0; i < 5; ++i) {
                QAction *a = m_hintMenu->addAction(QString::fromUtf16(items[i]));
                a->setObjectName(ControlMap::element(u"Form4.WordCueMenuSet", i));
                connect(a, &QAction::triggered, this, [this, i] {
                    m_s.pmk = i;
                    m_hints.TextWordMenu();
                });
            }
        }
        QWidget *w = m_map.find(under);
        // The menu opens 30 twips below the named control's bottom edge, or at the cursor when no
        // control has that name.
        m_hintMenu->popup(w ? w->mapToGlobal(QPoint(0, w->height() + px(30))) : QCursor::pos());
    };
    m_hints.look.selectInBox = [this](int start, int length) {
        if (!m_box)
            return;
        // A positive length selects; zero or less only moves the cursor to start.
        if (length > 0)
            m_box->setSelection(start, length);
        else
            m_box->setCursorPosition(start);
    };
}

// Twips to pixels by the stored DPI ratio.
int HintPages::px(double tw) const { return twips::toPixels(tw, m_s.DpiRatio); }

QWidget *HintPages::reg(const QString &name, QWidget *w)
{
    // A different widget already under this name is deleted and replaced; registering the same
    // widget twice keeps it.
    if (QWidget *old = m_map.find(name); old && old != w)
        delete old; // a stand-in of the mode pages
    w->setObjectName(name);
    m_map.add(name, w);
    return w;
}

// Positions are in twips; the label is sized to its text before it is registered.
QLabel *HintPages::label(QWidget *parent, const QString &name, const QString &text, double x, double y)
{
    auto *l = new QLabel(text, parent);
    WidgetControls::markAutoSize(l);
    l->move(px(x), px(y));
    l->adjustSize();
    reg(name, l);
    return l;
}

void HintPages::buildFillPage()
{
    QWidget *page = m_page;
    // The hint row under the sentence; line 4 only records the read hint.
    for (int i = 0; i <= 3; ++i) {
        // Four hint labels 1500 twips apart at y 2000, so label 2 stands at x 3300; each carries
        // its index.
        QLabel *l = label(page, ControlMap::element(u"CurrentWordTextLabel", i), QString(), 300 + 1500 * i, 2000);
        l->setCursor(Qt::PointingHandCursor);
        l->setProperty(IndexProperty, i);
        l->installEventFilter(this);
    }
    // Label 4 sits on the window far outside its area and stays hidden.
    label(m_window, u"CurrentWordTextLabel(4)"_qs, QString(), -3000, -3000)->hide();
    // The level icon, the exam tag and the study badge right of the row.
    auto *icon = new QLabel(page);
    icon->setGeometry(px(7000), px(2000), px(240), px(240));
    reg(u"IconImage(66)"_qs, icon);
    auto *tag = new QFrame(page);
    tag->setGeometry(px(7400), px(2000), px(900), px(270));
    tag->setStyleSheet(u"QFrame{background:#fff3d6;border-radius:3px}"_qs);
    reg(u"Picture7(65)"_qs, tag);
    auto *badge = new QFrame(page);
    badge->setGeometry(px(8300), px(2000), px(700), px(270));
    badge->setStyleSheet(u"QFrame{background:#e3f0ff;border-radius:3px}"_qs);
    reg(u"Picture7(47)"_qs, badge);
    label(badge, u"Label1(157)"_qs, QString(), 60, 30);
    label(badge, u"Label1(158)"_qs, u"√"_qs, 400, 30)->hide();
    badge->hide();
    // The answer panel and the return panel below the row.
    auto *answer = new QFrame(page);
    answer->setGeometry(px(300), px(2600), px(6000), px(330));
    answer->setStyleSheet(u"QFrame#Picture7\\(0\\){background:#e6f7e6}"_qs);
    reg(u"Picture7(0)"_qs, answer);
    auto *frame = new QFrame(answer);
    frame->setGeometry(answer->rect());
    frame->setStyleSheet(u"QFrame{border:1px solid #5ca85c}"_qs);
    reg(u"ModeShape(11)"_qs, frame);
    label(answer, u"Label1(46)"_qs, u"拼写正确！请按空格进入下一词"_qs, 90, 60);
    answer->hide();
    auto *back = new QFrame(page);
    back->setGeometry(px(300), px(2600), px(4200), px(330));
    back->setStyleSheet(u"QFrame{background:#fff8c4}"_qs);
    reg(u"Picture7(59)"_qs, back);
    auto *backText = new QLabel(u"请点击页面空白处或按回车键返回"_qs, back);
    backText->move(px(60), px(45));
    backText->adjustSize();
    back->hide();
    // The Chinese line, its cover, the measuring labels, the counter and the key help.
    if (!m_map.find(u"Label1(118)"))
        label(page, u"Label1(118)"_qs, QString(), 300, 1500);
    if (!m_map.find(u"Label1(119)"))
        label(page, u"Label1(119)"_qs, u"左键点击显示单词，右键点击提示，双击显示整句"_qs, 300, 1500)->hide();
    // The measuring labels sit above the page and stay hidden; syncSentenceWords gives them the
    // box's font so their widths match typed text.
    label(page, u"Label1(59)"_qs, QString(), 0, -600)->hide();
    label(page, u"Label1(60)"_qs, u"A"_qs, 0, -600)->hide();
    label(page, u"Label1(49)"_qs, u"0 / 0"_qs, 8000, 6600);
    QLabel *keys = label(page, u"Label1(48)"_qs, u"F1词义，F2字母，F3读词，F4音标，F5单词，F6顺序提示"_qs, 300, 6600);
    QLabel *more = label(page, u"Label1(85)"_qs, u"更多"_qs, 0, 6600);
    // keys already has its text size, so 更多 lands 90 twips past its right edge.
    more->move(keys->geometry().right() + px(90), keys->y());
    more->setStyleSheet(u"color:#1a5fb4;text-decoration:underline"_qs);
    more->setCursor(Qt::PointingHandCursor);
    auto *toast = new QFrame(page);
    toast->setGeometry(px(3500), px(3200), px(2000), px(400));
    toast->setStyleSheet(u"QFrame{background:#333;color:white}"_qs);
    reg(u"Picture7(28)"_qs, toast);
    label(toast, u"Label1(129)"_qs, u"当前已是第1词"_qs, 200, 90)->setStyleSheet(u"color:white"_qs);
    toast->hide();

    // The word buttons and the button row.
    struct Button
    {
        const char16_t *name;
        const char16_t *caption;
        int x;
    };
    // Command5 shares its place with Command7(3), and Command1 with Command6; the second of each
    // pair is hidden below.
    const Button buttons[] = {{u"Command5", u"上一词", 300},   {u"Command7(3)", u"上一词", 300},
                              {u"Command1", u"下一词", 1500},  {u"Command6", u"下一课", 1500},
                              {u"Command8", u"读句", 2700},    {u"Command9", u"填写", 3900},
                              {u"Command7(0)", u"读词", 5100}, {u"Command7(1)", u"提示", 6300},
                              {u"Command7(2)", u"删除", 7500}};
    for (const Button &b : buttons) {
        auto *button = new QPushButton(QString::fromUtf16(b.caption), page);
        button->setGeometry(px(b.x), px(5900), px(1100), px(400));
        button->setFocusPolicy(Qt::NoFocus);
        reg(QString::fromUtf16(b.name), button);
        const QString name = QString::fromUtf16(b.name);
        // Four buttons answer through clicked; every other button reports through the event filter
        // instead.
        if (name == u"Command1")
            connect(button, &QPushButton::clicked, this, [this] { m_hints.Command1_Click(); });
        else if (name == u"Command5")
            connect(button, &QPushButton::clicked, this, [this] { m_hints.Command5_Click(); });
        else if (name == u"Command6")
            connect(button, &QPushButton::clicked, this, [this] { m_hints.Command6_Click(); });
        else if (name == u"Command8")
            connect(button, &QPushButton::clicked, this, [this] { m_hints.Command8_Click(); });
        else
            button->installEventFilter(this);
        // The index is the single character after "Command7(", nine characters in: Command7(2)
        // gives 2.
        if (name.startsWith(u"Command7("))
            button->setProperty(IndexProperty, name.mid(9, 1).toInt());
        // Command8 and Command6 also get the filter, for the press and the hover that clicked
        // cannot report.
        if (name == u"Command8" || name == u"Command6")
            button->installEventFilter(this);
        if (name == u"Command6")
            button->setMouseTracking(true);
        if (name == u"Command9")
            m_command9 = button;
        else if (name.startsWith(u"Command7("))
            m_command7.append(button);
    }
    // Both were registered in the loop just above.
    m_map.find(u"Command7(3)")->hide();
    m_map.find(u"Command6")->hide();
    // The word page's look-alike of "上一词".
    if (QWidget *wordPage = m_map.find(u"VoiceModePicture")) {
        auto *alike = new QPushButton(u"上一词"_qs, wordPage);
        QWidget *prev = m_map.find(u"VoiceModeCommand(1)");
        // It takes the place of the word page's own previous-word button, or a default place when
        // no such control is found.
        alike->setGeometry(prev ? prev->geometry() : QRect(px(300), 0, px(1100), px(400)));
        alike->setFocusPolicy(Qt::NoFocus);
        alike->hide();
        // Index 4 and the m_command7 list send its release to Command7_MouseUp(4, button).
        alike->setProperty(IndexProperty, 4);
        alike->installEventFilter(this);
        reg(u"Command7(4)"_qs, alike);
        m_command7.append(alike);
    }

    // The input box the mode pages made becomes the page's box over the blank.
    m_box = m_map.findAs<QLineEdit>(u"CurrentWordWriteText");
    if (!m_box) {
        m_box = new QLineEdit(page);
        reg(u"CurrentWordWriteText"_qs, m_box);
    }
    m_box->setParent(page);
    m_box->hide();
    m_box->setFrame(false);
    m_box->setContextMenuPolicy(Qt::NoContextMenu); // a right click offers the hint menu instead
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textChanged, this, [this] { m_hints.CurrentWordWriteText_Change(); });

    // These names resolve lazily: CurrentWordSenLabel(k) maps to m_words[k-1] for k from 1 to the
    // count, else null, so words added later are found.
    m_map.addArray(u"CurrentWordSenLabel"_qs, [this](int k) -> QWidget * {
        return k >= 1 && k <= m_words.size() ? m_words[k - 1].data() : nullptr;
    });
    m_map.addArray(u"CurrentWordSenLine"_qs, [this](int k) -> QWidget * {
        return k >= 1 && k <= m_lines.size() ? m_lines[k - 1].data() : nullptr;
    });
}

void HintPages::buildCard()
{
    auto *card = new QFrame(m_window);
    // The card lives on the window, not the fill page, and starts hidden at 1935 by 2190 twips.
    card->setGeometry(px(3500), px(3000), px(1935), px(2190));
    card->setAutoFillBackground(true);
    QPalette p = card->palette();
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    card->setPalette(p);
    card->hide();
    reg(u"WordCuePicture"_qs, card);
    auto *shape = new QFrame(card);
    // Both frames only draw borders and let clicks pass to the rows beneath.
    shape->setGeometry(card->rect());
    shape->setStyleSheet(u"QFrame{border:1px solid rgb(151,151,151)}"_qs);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    reg(u"Shape1"_qs, shape);
    auto *inner = new QFrame(card);
    inner->setGeometry(px(30), px(30), card->width() - px(45), card->height() - px(45));
    inner->setStyleSheet(u"QFrame{border:1px solid rgb(245,245,245)}"_qs);
    inner->setAttribute(Qt::WA_TransparentForMouseEvents);
    reg(u"ModeShape(17)"_qs, inner);
    const char16_t *const slotNames[] = {u"CueChineseLabel", u"CueFristLabel", u"WordReadLabel", u"CuePronLabel",
                                     u"CueWordTextLabel"};
    const char16_t *const pictures[] = {u"义", u"字", u"读", u"音", u"词"};
    for (int k = 1; k <= 5; ++k) {
        auto *row = new QWidget(card);
        // Rows stack 420 twips apart from 60, so row 3 sits at 900; each is 538 twips narrower
        // than the card.
        row->setGeometry(px(525), px(60 + 420 * (k - 1)), card->width() - px(538), px(390));
        row->setAutoFillBackground(true);
        row->setPalette(p);
        reg(ControlMap::element(u"CueOrderPicture", k), row);
        auto *image = new QLabel(QString::fromUtf16(pictures[k - 1]), card);
        // Image3 is numbered from 0 while rows count from 1, so row k's picture is Image3(k-1).
        image->setGeometry(px(420), row->y(), px(400), px(390));
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        reg(ControlMap::element(u"Image3", k - 1), image);
        auto *overlay = new QWidget(row);
        // The overlay covers the whole row and takes its clicks, reported as WordCueImage_MouseUp
        // with the row number.
        overlay->setGeometry(row->rect());
        overlay->setCursor(Qt::PointingHandCursor);
        overlay->setProperty(IndexProperty, k);
        overlay->installEventFilter(this);
        reg(ControlMap::element(u"WordCueImage", k), overlay);
        m_rowImages.append(overlay);
        QLabel *slot = label(row, QString::fromUtf16(slotNames[k - 1]), QStringLiteral("(F%1)").arg(k), 165, 75);
        slot->setCursor(Qt::PointingHandCursor);
        slot->setProperty(IndexProperty, k);
        if (k == 1)
            slot->setAttribute(Qt::WA_TransparentForMouseEvents); // the meaning has no click of its own
        else
            slot->installEventFilter(this);
        m_slotLabels.append(slot);
    }
    // Row 5's level display.
    QWidget *row5 = m_map.find(u"CueOrderPicture(5)");
    label(row5, u"Label1(268)"_qs, QString(), 1200, 60)->hide();
    auto *level = new QLabel(row5);
    level->setGeometry(px(1200), px(75), px(240), px(240));
    level->hide();
    reg(u"IconImage(68)"_qs, level);
    auto *exam = new QFrame(row5);
    exam->setGeometry(px(1500), px(60), px(600), px(270));
    exam->setStyleSheet(u"QFrame{background:#fff3d6;border-radius:3px}"_qs);
    exam->hide();
    reg(u"Picture7(66)"_qs, exam);
    label(exam, u"Label1(274)"_qs, QString(), 45, 30);
    auto *count = new QFrame(row5);
    count->setGeometry(px(2100), px(60), px(800), px(270));
    count->setStyleSheet(u"QFrame{background:#e3f0ff;border-radius:3px}"_qs);
    count->hide();
    reg(u"Picture7(58)"_qs, count);
    label(count, u"Label1(169)"_qs, u"*"_qs, 30, 30);
    label(count, u"Label1(163)"_qs, QString(), 150, 30);
    label(count, u"Label1(168)"_qs, u"√"_qs, 450, 30)->hide();
    // Each overlay goes to the bottom of its row, so the slot label and level widgets get clicks
    // first and the overlay the rest.
    for (QWidget *overlay : m_rowImages)
        overlay->lower();
}

// Each word of the sentence page has its twin here, same text, font and place.
void HintPages::syncSentenceWords()
{
    // Without the fill page there is nothing to mirror.
    if (!m_page)
        return;
    const int n = int(m_s.SenWordCount.toInt());
    // The loop runs to the larger of the word count and the labels made, so labels past the count
    // are hidden, not deleted: n 3 with 5 made hides 4 and 5.
    for (int k = 1; k <= std::max<int>(n, int(m_words.size())); ++k) {
        // Labels and underlines are made in pairs on first need and kept for later sentences.
        if (k > m_words.size()) {
            auto *l = new QLabel(m_page);
            l->setObjectName(ControlMap::element(u"CurrentWordSenLabel", k));
            l->setProperty(IndexProperty, k);
            l->setMouseTracking(true);
            l->installEventFilter(this);
            m_words.append(l);
            auto *line = new QFrame(m_page);
            line->setObjectName(ControlMap::element(u"CurrentWordSenLine", k));
            line->setStyleSheet(u"QFrame{background:#333}"_qs);
            m_lines.append(line);
        }
        QLabel *l = m_words[k - 1];
        QFrame *line = m_lines[k - 1];
        // A null entry in either list is skipped.
        if (!l || !line)
            continue;
        auto *source = qobject_cast<QLabel *>(m_map.find(ControlMap::element(u"SenWordLabel", k)));
        if (k > n || !source) {
            l->hide();
            line->hide();
            continue;
        }
        l->setText(source->text());
        l->setFont(source->font());
        l->setCursor(source->cursor());
        l->setGeometry(source->geometry());
        l->show();
        // The underline is one pixel high, just below the word, and starts hidden.
        line->setGeometry(source->x(), source->y() + source->height(), source->width(), 1);
        line->hide();
    }
    // The box takes the first sentence word's font so typed text matches the sentence.
    if (m_box && n >= 1) {
        if (auto *source = qobject_cast<QLabel *>(m_map.find(u"SenWordLabel(1)")))
            m_box->setFont(source->font());
    }
    // Label1(60) and Label1(59) copy the box font, so they must be set after it.
    if (auto *a = qobject_cast<QLabel *>(m_map.find(u"Label1(60)")); a && m_box) {
        a->setFont(m_box->font());
        a->adjustSize();
    }
    if (auto *measure = qobject_cast<QLabel *>(m_map.find(u"Label1(59)")); measure && m_box)
        measure->setFont(m_box->font());
}

bool HintPages::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant index = watched->property(IndexProperty);
    const auto type = event->type();
    // A switched-off button answers no press or release (the filter sees them all the same).
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched->isWidgetType()
        && !static_cast<QWidget *>(watched)->isEnabled())
        return QObject::eventFilter(watched, event);
    // Enter becomes '\r', Backspace character 8, and any key with one character of text that
    // character; when the handler returns true the key never reaches the box.
    if (watched == m_box) {
        if (type == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            QChar ch;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                ch = u'\r';
            else if (key->key() == Qt::Key_Backspace)
                ch = QChar(8);
            else if (key->text().size() == 1)
                ch = key->text().front();
            if (!ch.isNull() && m_hints.CurrentWordWriteText_KeyPress(ch))
                return true;
        } else if (type == QEvent::MouseButtonRelease) {
            // A release in the box reports only its button.
            m_hints.CurrentWordWriteText_MouseUp(mouseButton(static_cast<QMouseEvent *>(event)->button()));
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched == m_page && type == QEvent::MouseButtonPress) {
        m_hints.CurrentWordModePicture_MouseDown(mouseButton(static_cast<QMouseEvent *>(event)->button()));
        return QObject::eventFilter(watched, event);
    }
    if (watched == m_page && type == QEvent::MouseMove) {
        m_hints.CurrentWordModePicture_MouseMove();
        return QObject::eventFilter(watched, event);
    }
    // Moves over the sentence word twins go to Hints.
    if (type == QEvent::MouseMove && index.isValid() && watched->objectName().startsWith(u"CurrentWordSenLabel")) {
        m_hints.CurrentWordSenLabel_MouseMove();
        return QObject::eventFilter(watched, event);
    }
    // These two notify Hints without returning; having no index, they stop at the release check
    // below, so their clicked signal still runs.
    if (watched->objectName() == u"Command8" && type == QEvent::MouseButtonPress)
        m_hints.Command8_MouseDown(mouseButton(static_cast<QMouseEvent *>(event)->button()));
    if (watched->objectName() == u"Command6" && type == QEvent::MouseMove)
        m_hints.Command6_MouseMove();
    if (watched == m_command9) {
        if (type == QEvent::MouseButtonPress)
            m_hints.Command9_MouseDown();
        else if (type == QEvent::MouseButtonRelease)
            m_hints.Command9_MouseUp();
        return QObject::eventFilter(watched, event);
    }
    // From here only releases on widgets carrying an index are dispatched.
    if (type != QEvent::MouseButtonRelease || !index.isValid())
        return QObject::eventFilter(watched, event);
    const int button = mouseButton(static_cast<QMouseEvent *>(event)->button());
    const int i = index.toInt();
    // Dispatch goes by owner list first, then by name; slot 1 and unknown indexes do nothing.
    // Every event is passed on, so the widget still gets it.
    if (m_command7.contains(static_cast<QWidget *>(watched))) {
        m_hints.Command7_MouseUp(i, button);
    } else if (m_rowImages.contains(static_cast<QWidget *>(watched))) {
        m_hints.WordCueImage_MouseUp(i, button);
    } else if (m_slotLabels.contains(static_cast<QLabel *>(watched))) {
        switch (i) {
        case 2: m_hints.CueFristLabel_Click(); break;
        case 3: m_hints.WordReadLabel_Click(); break;
        case 4: m_hints.CuePronLabel_Click(); break;
        case 5: m_hints.CueWordTextLabel_Click(); break;
        default: break;
        }
    } else if (watched->objectName().startsWith(u"CurrentWordSenLabel")) {
        m_hints.CurrentWordSenLabel_MouseUp(i);
    } else if (watched->objectName().startsWith(u"CurrentWordTextLabel")) {
        m_hints.hintLine_Click();
    }
    return QObject::eventFilter(watched, event);
}
