/*
 * Builds the word-browsing page's widgets inside the panel, names each one and registers it in the
 * control map so other code can reach it by name, and sends the widgets' input to one event filter
 * that calls WordBrowse and the ports. Positions are given in twips and turned into pixels through
 * the DPI ratio held in the state. The constructor takes over the spelling line edit already in
 * the map and replaces the widget registered as the banner. showSentence rebuilds the sentence
 * row's labels on each call, and placeButtons keeps the buttons at the panel's bottom on every
 * resize.
 */
#include "words/wordpage.h"

#include "modes/widgetcontrols.h"
#include "state/allports.h"
#include "state/form1state.h"
#include "window/controlmap.h"
#include "window/twips.h"
#include "words/wordbrowse.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>

namespace {

// The geometry is already in pixels. An empty style leaves the frame with whatever style sheet it
// inherits.
QFrame *frame(QWidget *parent, const QString &name, const QRect &px, const QString &style = {})
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(px);
    if (!style.isEmpty())
        f->setStyleSheet(style);
    return f;
}

} // namespace

// Order matters: the buttons must exist before VoiceModeCommand(0) is looked up and before
// m_buttons collects the panel's buttons, and the spelling box must be created before the measure
// callback can be used.
WordPage::WordPage(QWidget *panel, ControlMap &map, WordBrowse &browse, Form1State &state, const Ports &ports,
                   QObject *parent)
    : QObject(parent), m_panel(panel), m_map(map), m_browse(browse), m_s(state), m_ports(ports)
{
    // Setting the object name to the map key keeps lookups by object name and by the map in
    // agreement.
    const auto reg = [this](const QString &name, QWidget *w) {
        w->setObjectName(name);
        m_map.add(name, w);
        return w;
    };
    // Kind and position on the first line, the headword in large type below.
    reg(u"Label1(150)"_qs, label(panel, {}, u"系统指定"_qs, 300, 120));
    auto *help = label(panel, {}, u"?"_qs, 1400, 120);
    help->setCursor(Qt::PointingHandCursor);
    reg(u"IconImage(2)"_qs, help);
    reg(u"Label1(147)"_qs, label(panel, {}, QString(), 6800, 120));
    QLabel *head = label(panel, {}, QString(), 300, 360);
    QFont big = head->font();
    // The headword uses 2.2 times the panel's default point size, so a 9 pt default gives 19.8 pt,
    // in bold.
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    head->setFont(big);
    // An empty headword keeps its line, so that the labels placed below it stay clear of it.
    head->setMinimumHeight(QFontMetrics(big).height() + QFontMetrics(big).descent());
    reg(u"Label1(142)"_qs, head);
    auto *speaker = label(panel, {}, QString(), 2000, 500);
    // The speaker shows the style's volume icon at 240 twips square, and adjustSize makes the
    // label exactly that size.
    speaker->setPixmap(panel->style()->standardIcon(QStyle::SP_MediaVolume).pixmap(px(240), px(240)));
    speaker->adjustSize();
    speaker->setCursor(Qt::PointingHandCursor);
    reg(u"IconImage(33)"_qs, speaker);
    // Scaled contents make any pixmap set later fill the 1200 by 240 twip box; the picture starts
    // hidden.
    auto *levelPicture = new QLabel(panel);
    levelPicture->setGeometry(px(2600), px(500), px(1200), px(240));
    levelPicture->setScaledContents(true);
    levelPicture->hide();
    reg(u"IconImage(64)"_qs, levelPicture);
    QFrame *tag = frame(panel, {}, {px(3900), px(485), px(900), px(270)}, u"QFrame{background:#fff3d6;border-radius:3px}"_qs);
    reg(u"Picture7(64)"_qs, tag);
    // The tag's box is as wide as its text: the margins are the label's own.
    QLabel *tagText = label(tag, {}, QString(), 0, 30);
    // The 4 pixels on each side pad the text from the box's rounded edges.
    tagText->setContentsMargins(4, 0, 4, 0);
    reg(u"Label1(272)"_qs, tagText);
    QFrame *badge = frame(panel, {}, {px(4800), px(470), px(900), px(270)}, u"QFrame{background:#e3f0ff;border-radius:3px}"_qs);
    reg(u"Picture7(48)"_qs, badge);
    // The study count takes the caption's place once the statistics give one.
    reg(u"Label1(162)"_qs, label(badge, {}, u"生词"_qs, 60, 30));
    QLabel *mastered = label(badge, {}, u"√"_qs, 400, 30);
    mastered->hide();
    reg(u"Label1(161)"_qs, mastered);
    badge->hide();
    // Deleting a null pointer does nothing, so this also holds when nothing was registered under
    // that name.
    delete m_map.find(u"Picture7(63)"); // the mode pages' stand-in
    QFrame *banner = frame(panel, {}, {px(5000), px(400), px(4200), px(300)}, u"QFrame{background:#fff8c4}"_qs);
    reg(u"Picture7(63)"_qs, banner);
    reg(u"Label1(271)"_qs, label(banner, {}, u"请点击页面空白处或按回车键返回"_qs, 60, 45));
    banner->hide();
    // The phonetic line starts as an empty bracket pair.
    reg(u"Label1(143)"_qs, label(panel, {}, u"[]"_qs, 300, 1260));
    // The meaning wraps within the page; its cover lies on the Chinese line.
    QLabel *meaning = label(panel, {}, QString(), 300, 1620);
    meaning->setWordWrap(true);
    meaning->setFixedWidth(px(8000));
    meaning->setMinimumHeight(px(300));
    reg(u"Label1(144)"_qs, meaning);

    // The spelling frame.
    QFrame *spell = frame(panel, {}, {px(300), px(1900), px(8400), px(420)});
    reg(u"Picture7(11)"_qs, spell);
    reg(u"Label1(146)"_qs, label(spell, {}, u"拼写单词："_qs, 0, 75));
    // The page's input the mode pages made stands in until now: it becomes the spelling box.
    m_text = m_map.findAs<QLineEdit>(u"Text1(3)");
    if (!m_text)
        m_text = new QLineEdit(spell);
    // Reparenting hides a widget in Qt, so show() must follow even when the box was visible
    // before.
    m_text->setParent(spell);
    m_text->setGeometry(px(1000), 0, px(1060), px(360));
    m_text->show();
    // Key presses and mouse releases in the box go through eventFilter before the line edit sees
    // them.
    m_text->installEventFilter(this);
    reg(u"Text1(3)"_qs, m_text);
    auto *clear = label(spell, {}, u"×"_qs, 2060, 45);
    clear->setCursor(Qt::PointingHandCursor);
    reg(u"IconImage(32)"_qs, clear);
    // The underline is 2 pixels high, not 2 twips, so it stays thin at any DPI.
    reg(u"Picture7(40)"_qs, frame(spell, {}, {px(1000), px(360), px(1060), 2}, u"QFrame{background:#7aa7e0}"_qs));
    QFrame *rightPanel = frame(spell, {}, {px(2300), 0, px(5000), px(360)}, u"QFrame{background:#e6f7e6}"_qs);
    reg(u"Picture7(10)"_qs, rightPanel);
    reg(u"ModeShape(26)"_qs, frame(rightPanel, {}, rightPanel->rect(), u"QFrame{border:1px solid #5ca85c}"_qs));
    reg(u"Label1(148)"_qs, label(rightPanel, {}, QString(), 60, 75));
    rightPanel->hide();
    // textChanged fires for programmatic changes too, so WordBrowse also sees text it set itself;
    // after each change the selection it reports is applied, and a zero length only places the
    // cursor.
    connect(m_text, &QLineEdit::textChanged, this, [this] {
        m_browse.spellChanged();
        const WordBrowse::Selection &sel = m_browse.spellSelection();
        if (sel.length > 0)
            m_text->setSelection(sel.start, sel.length);
        else
            m_text->setCursorPosition(sel.start);
    });
    // The width is measured in the spelling box's font, 8 pixels are added, and the sum goes back
    // to twips through the same DPI ratio.
    m_browse.measure = [this](const QString &text) {
        return twips::fromPixels(QFontMetrics(m_text->font()).horizontalAdvance(text) + 8, m_s.DpiRatio);
    };

    // The sentence row's template (its right edge is where the first word starts).
    m_rowTemplate = new QLabel(panel);
    // The template has zero width, so its right edge equals its left edge at 300 twips.
    m_rowTemplate->setGeometry(px(300), px(2400), 0, px(300));
    reg(u"RecordWordLabel(0)"_qs, m_rowTemplate);
    // Index 0 is the template and 1..size are the row labels; a label already deleted yields null
    // through its QPointer. With three labels, k = 3 gives m_row[2] and k = 4 gives nullptr.
    m_map.addArray(u"RecordWordLabel"_qs, [this](int k) -> QWidget * {
        if (k == 0)
            return m_rowTemplate;
        return k >= 1 && k <= m_row.size() ? m_row[k - 1].data() : nullptr;
    });
    QLabel *chinese = label(panel, {}, QString(), 300, 2800);
    chinese->setWordWrap(true);
    chinese->setFixedWidth(px(8000));
    reg(u"VoiceChineseTextLabel"_qs, chinese);
    // The cover has the Chinese line's position and a fixed 260 twip height, and starts hidden.
    QLabel *cover = label(panel, {}, QString(), 300, 2800);
    cover->setFixedSize(px(8000), px(260));
    cover->setStyleSheet(u"QLabel{background:#c8d8ea}"_qs);
    cover->setCursor(Qt::PointingHandCursor);
    cover->hide();
    reg(u"Label1(151)"_qs, cover);

    // The dictionary box under its header strip.
    QFrame *strip = frame(panel, {}, {px(300), px(3300), px(8400), px(300)}, u"QFrame{background:#dfe9f5}"_qs);
    reg(u"Picture7(62)"_qs, strip);
    reg(u"IconImage(70)"_qs, label(strip, {}, u"词典解释"_qs, 4200, 45));
    m_box = new QTextEdit(panel);
    m_box->setReadOnly(true);
    m_box->setGeometry(px(300), px(3570), px(8400), px(2500));
    m_boxViewport = m_box->viewport();
    // A QTextEdit takes mouse events on its viewport, so the filter and mouse tracking go there;
    // tracking delivers moves even with no button held.
    m_boxViewport->setMouseTracking(true);
    m_boxViewport->installEventFilter(this);
    reg(u"RichTextBox5"_qs, m_box);

    // The buttons (item 3 lives on the sentence page, item 5 is never seen).
    const QList<std::pair<int, QString>> buttons = {
        {1, u"上一词"_qs}, {2, u"下一词"_qs}, {0, u"下一课"_qs}, {4, u"读词"_qs}, {6, u"读句"_qs}};
    // Each button is 1100 twips wide and x advances 1200, so the five land at 300, 1500, 2700,
    // 3900 and 5100, and the repeat button at 6300.
    int x = 300;
    for (const auto &[index, caption] : buttons) {
        auto *b = new QPushButton(caption, panel);
        b->setGeometry(px(x), 0, px(1100), px(400));
        // With no focus policy a click leaves the keyboard focus where it was, for example in the
        // spelling box.
        b->setFocusPolicy(Qt::NoFocus);
        reg(ControlMap::element(u"VoiceModeCommand", index), b);
        // The index is captured by value, so each button calls with its own item number.
        connect(b, &QPushButton::clicked, this, [this, i = index] { VoiceModeCommand_Click(i); });
        x += 1200;
    }
    // The toast of the first word's look-alike "上一词" (Command7(4), the hints' button).
    m_firstToast = label(panel, u"Picture7(19)"_qs, u"当前已是第1词"_qs, 0, 0);
    m_firstToast->setStyleSheet(u"QLabel{background:#ffffe0;border:1px solid gray;padding:4px}"_qs);
    m_firstToast->adjustSize();
    m_firstToast->hide();
    reg(u"Picture7(19)"_qs, m_firstToast);
    // VoiceModeCommand(0) was registered in the loop above, so this lookup finds the new button.
    m_nextLesson = m_map.find(u"VoiceModeCommand(0)");
    m_nextLesson->installEventFilter(this);
    // The tip may be absent from the map; qobject_cast then yields null and every use checks for
    // it.
    m_firstWordTip = qobject_cast<QLabel *>(m_map.find(u"Picture7(17)"));
    if (m_firstWordTip)
        m_firstWordTip->installEventFilter(this);
    // "循环对比" has no action of its own.
    auto *repeat = new QPushButton(u"循环对比"_qs, panel);
    repeat->setGeometry(px(x), 0, px(1100), px(400));
    repeat->setEnabled(false);
    reg(u"RepeatCommand"_qs, repeat);
    // Only direct children are taken, so the repeat button is included and buttons inside frames
    // are not.
    m_buttons = panel->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly);
    panel->installEventFilter(this);
    // The first placement runs now because the panel may already have its final size and send no
    // resize.
    placeButtons();
}

int WordPage::px(double tw) const { return twips::toPixels(tw, m_s.DpiRatio); }

// Most callers pass an empty name and let reg name the label. The position is converted from
// twips, then the label is sized to its text.
QLabel *WordPage::label(QWidget *parent, const QString &name, const QString &text, int x, int y)
{
    auto *l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    WidgetControls::markAutoSize(l);
    l->move(px(x), px(y));
    l->adjustSize();
    return l;
}

void WordPage::showSentence()
{
    // A click on a row word can rebuild the row from inside that word's own event.
    for (const QPointer<QLabel> &l : m_row)
        if (l) {
            // Hiding at once removes the old word from view, while deleteLater waits until the
            // current event is done; labels already gone are skipped by the QPointer test.
            l->hide();
            l->deleteLater();
        }
    m_row.clear();
    // Labels are numbered from 1, and each text gets a trailing space.
    const int n = int(m_s.SenWordCount.toInt());
    QFont font = m_rowTemplate->font();
    // Row words use 1.2 times the template's point size.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    for (int k = 1; k <= n; ++k) {
        auto *l = new QLabel(m_ports.lesson->senWordText(k) + u' ', m_panel);
        l->setObjectName(ControlMap::element(u"RecordWordLabel", k));
        l->setFont(font);
        l->adjustSize();
        // Only a label whose text starts with a letter a to z, in either case, gets the hand
        // cursor: "Hello " does, while "," or "3 " does not.
        const QString lower = l->text().toLower();
        if (!lower.isEmpty() && lower.at(0) >= u'a' && lower.at(0) <= u'z')
            l->setCursor(Qt::PointingHandCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->show();
        m_row.append(l);
    }
    if (auto *chinese = m_map.findAs<QLabel>(u"VoiceChineseTextLabel"))
        chinese->setText(m_ports.lesson->senChineseText());
    // The browse places the Chinese line only after the row and its text exist.
    m_browse.SetCnTop();
}

// Items 0 and 1 call WordView even when their hint command is disabled; item 2 does not. Every
// item, known or not, ends with SetFoc.
void WordPage::VoiceModeCommand_Click(int index)
{
    // A command that is not in the map counts as enabled, so its action still runs.
    const auto enabled = [this](const char16_t *name) {
        QWidget *w = m_map.find(name);
        return !w || w->isEnabled();
    };
    switch (index) {
    case 0:
        if (enabled(u"Command6"))
            m_ports.hints->Command6_Click();
        m_ports.words->WordView();
        break;
    case 1:
        if (enabled(u"Command5"))
            m_ports.hints->Command5_Click();
        m_ports.words->WordView();
        break;
    case 2:
        if (enabled(u"Command1"))
            m_ports.hints->Command1_Click();
        break;
    case 4:
        m_ports.sound->VoicePause();
        m_ports.modes->ReadWord();
        break;
    case 6:
        // Both flags are set before the sentence plays, so the sound code sees them on this call.
        m_s.NoteReadSen = true;
        m_s.PickReadSen = true;
        m_ports.sound->SenPlayCommand_Click();
        break;
    default:
        break;
    }
    m_ports.modes->SetFoc();
}

// Over "下一课": the way back to the lesson's first new word, for 1.5 s.
void WordPage::showFirstWordTip(QWidget *button)
{
    QLabel *tip = m_firstWordTip;
    // No tip shows over a disabled button.
    if (!tip || !button->isEnabled())
        return;
    tip->adjustSize();
    QWidget *window = tip->parentWidget();
    // The tip goes above the button by its own height plus 45 twips; mapTo requires the tip's
    // parent to be an ancestor of the button.
    const QPoint at = button->mapTo(window, QPoint(0, -tip->height() - px(45)));
    tip->move(at);
    tip->show();
    tip->raise();
    m_ports.modes->startTimer25(7);
}

// The buttons keep to the page's bottom, under the dictionary box.
void WordPage::placeButtons()
{
    // Each button is moved to the panel's height minus its own height minus 90 twips, and its x is
    // kept.
    for (QPushButton *b : m_buttons)
        b->move(b->x(), m_panel->height() - b->height() - px(90));
    // The first word's look-alike stands where "上一词" stands.
    QWidget *back = m_map.find(u"VoiceModeCommand(1)");
    // The look-alike only takes the geometry when it sits directly on this panel, where both
    // geometries share one coordinate system.
    if (QWidget *alike = m_map.find(u"Command7(4)"); alike && back && alike->parentWidget() == m_panel)
        alike->setGeometry(back->geometry());
    if (back)
        m_firstToast->move(back->x(), back->y() - m_firstToast->height() - px(45));
}

// The branches are checked one after another and are independent. An event is consumed only by a
// tip release in modes 6 or 9, a row word release, Return or Enter in the spelling box, or a
// printable key the browse rejects.
bool WordPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::Resize)
        placeButtons();
    if (watched == m_panel && event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent *>(event)->button();
        // A left press is reported as 1 and a right press as 2; other buttons are ignored.
        if (button == Qt::LeftButton || button == Qt::RightButton)
            m_browse.pagePressed(button == Qt::LeftButton ? 1 : 2);
    }
    if (watched == m_nextLesson && event->type() == QEvent::Enter)
        showFirstWordTip(m_nextLesson);
    if (m_firstWordTip && watched == m_firstWordTip && event->type() == QEvent::MouseButtonRelease) {
        const int mode = int(m_s.ModeIndex.toInt());
        // In other modes the release is not consumed and goes on to the tip.
        if (mode == 6 || mode == 9) {
            static_cast<QWidget *>(watched)->hide();
            m_ports.words->firstNewWordOfLesson();
            return true;
        }
    }
    if (watched == m_boxViewport) {
        // Focus moves to the box only when the browse's move handler returns true.
        if (event->type() == QEvent::MouseMove && m_browse.RichTextBox5_MouseMove())
            m_box->setFocus(Qt::MouseFocusReason);
        else if (event->type() == QEvent::MouseButtonRelease) {
            m_browse.RichTextBox5_MouseUp(m_box->textCursor().hasSelection());
        }
    }
    if (auto *l = qobject_cast<QLabel *>(watched); l && event->type() != QEvent::Destroy) {
        const qsizetype i = m_row.indexOf(l);
        // Row labels are 1-based, so list position i is reported as i + 1.
        if (i >= 0) {
            if (event->type() == QEvent::MouseMove)
                m_browse.RecordWordLabel_MouseMove();
            else if (event->type() == QEvent::MouseButtonRelease) {
                const bool right = static_cast<QMouseEvent *>(event)->button() == Qt::RightButton;
                m_browse.RecordWordLabel_MouseUp(int(i) + 1, right);
                return true;
            }
        }
    }
    if (watched == m_text) {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Enter is consumed even when no returnByEnter is set, so the line edit never sees it.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (returnByEnter)
                    returnByEnter();
                return true;
            }
            const QString text = key->text();
            // A single printable character goes to the browse, whose result decides whether the
            // line edit receives it; Backspace, arrows and other keys pass on unchanged.
            if (text.size() == 1 && text[0].isPrint())
                return m_browse.spellKey(text[0]);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_browse.spellMouseUp();
        }
    }
    return QObject::eventFilter(watched, event);
}
