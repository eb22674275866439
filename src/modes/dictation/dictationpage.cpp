/*
 * Builds the word-by-word dictation page's widgets inside the given panel, names them so the
 * control map can find them, and sends their events to Dictation. The constructor creates the
 * fixed controls and the ten-button row, registers lookups for the numbered word labels and lines,
 * and gives Dictation a Page of callbacks for the work that needs the real widgets. buildWords
 * grows a pool of word labels as sentences need them, and followSentencePage lays the words, the
 * spelling box and the Chinese line over the sentence page's places. eventFilter turns keys,
 * presses, releases, hovers, resizes and shows into Dictation's handlers; every layout number is
 * in twips and goes through px.
 */
#include "modes/dictation/dictationpage.h"

#include "modes/dictation/dictation.h"

#include "lesson/lessonlogic.h"
#include "lesson/lessonport.h"
#include "modes/controls.h"
#include "modes/widgetcontrols.h"
#include "state/form1state.h"
#include "window/controlmap.h"
#include "window/twips.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

// Caption and tooltip of one WriteCommand button; row i of the table below belongs to button i.
struct ButtonDesign
{
    const char16_t *caption;
    const char16_t *tip;
};

// Ten rows, read by index in buildButtons, so the order here fixes which caption each WriteCommand
// index carries.
constexpr ButtonDesign buttons[] = {
    {u"下一课", u"快捷键：Home"}, {u"上一句", u"快捷键：PageUp或方向键上"}, {u"下一句", u"快捷键：PageDown或方向键下"},
    {u"朗读", u"快捷键：F9"},     {u"填写", u"快捷键：F8或右方向键"},     {u"填写", u"快捷键：F8或右方向键"},
    {u"删除", u"快捷键：F7或左方向键"}, {u"提示", u"快捷键：F6"},        {u"重置", u"快捷键：F12"},
    {u"上一句", u"快捷键：PageUp或方向键上"}};
// Topmost first: buttons at one place cover one another in this order.
constexpr int stacking[] = {8, 9, 3, 7, 0, 4, 5, 6, 2, 1};

// Only called for mouse press and release events, where the cast to QMouseEvent holds.
Qt::MouseButton buttonOf(QEvent *event)
{
    return static_cast<QMouseEvent *>(event)->button();
}

} // namespace

DictationPage::DictationPage(QWidget *panel, ControlMap &controls, Dictation &dictation, Form1State &state,
                             LessonPort &lesson, QObject *parent)
    : QObject(parent), m_panel(panel), m_map(controls), m_dictation(dictation), m_state(state), m_lesson(lesson)
{
    // Controls first, so the spelling box exists before the Page callbacks and the event filters
    // use it.
    buildControls();
    buildButtons();
    // Lets the map resolve "WriteWordLabel(k)" and "WriteWordLine(k)" by index; a k outside
    // 1..pool size gives nullptr, and the pool grows later in buildWords.
    controls.addArray(QStringLiteral("WriteWordLabel"), [this](int k) -> QWidget * { return WriteWordLabel(k); });
    controls.addArray(QStringLiteral("WriteWordLine"), [this](int k) -> QWidget * {
        return k >= 1 && k <= m_lines.size() ? m_lines[k - 1] : nullptr;
    });
    Dictation::Page page;
    page.buildWords = [this](int n) { buildWords(n); };
    page.selectInBox = [this](int start, int length) { m_box->setSelection(start, length); };
    page.placeCaret = [this](QStringView box, bool end) {
        // A name that is not found or is not a QLineEdit leaves everything unchanged; end(false)
        // and home(false) move the caret without selecting.
        if (auto *edit = m_map.findAs<QLineEdit>(box)) {
            if (end)
                edit->end(false);
            else
                edit->home(false);
        }
    };
    page.setPicture = [this](QStringView image, const QString &programPath) {
        auto *label = m_map.findAs<QLabel>(image);
        // Without a programFile resolver the path is empty, the pixmap is null, and the label
        // keeps its old picture.
        const QPixmap picture(m_programFile ? m_programFile(programPath) : QString());
        if (label && !picture.isNull())
            label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    };
    m_dictation.setPage(std::move(page));
    // Mouse tracking makes moves with no button pressed reach eventFilter as well, for the hover
    // handling.
    m_panel->installEventFilter(this);
    m_panel->setMouseTracking(true);
}

DictationPage::~DictationPage() = default;

int DictationPage::px(double tw) const
{
    // Converts a twips coordinate to pixels with the window's DpiRatio; every hard-coded position
    // and size in this file passes through here.
    return twips::toPixels(tw, m_state.DpiRatio);
}

QLabel *DictationPage::makeLabel(const QString &name, const QString &text, QWidget *parent, bool shown)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    WidgetControls::markAutoSize(l);
    // Sizes the label to its starting text, before any font change made by the caller.
    l->adjustSize();
    l->setVisible(shown);
    return l;
}

QFrame *DictationPage::makeBox(const QString &name, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::Box);
    // The palette's Window colour is painted only with autoFillBackground set; every box starts
    // hidden and Dictation shows it.
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    box->setPalette(p);
    box->hide();
    return box;
}

void DictationPage::buildControls()
{
    // Reuses a QLineEdit already registered as WriteWordText; only when none exists is one created
    // here and added to the map.
    m_box = m_map.findAs<QLineEdit>(u"WriteWordText");
    if (!m_box) {
        m_box = new QLineEdit(m_panel);
        m_box->setObjectName(QStringLiteral("WriteWordText"));
        m_map.add(QStringLiteral("WriteWordText"), m_box);
    }
    m_box->setFrame(false);
    m_box->hide();
    // The filter lets eventFilter see keys before the box inserts the character, so the key
    // handler can swallow them.
    m_box->installEventFilter(this);
    // The change handling runs for every change, also one made by code (nested).
    connect(m_box, &QLineEdit::textChanged, this, [this] { m_dictation.WriteWordText_Change(); });

    m_english = new QLineEdit(m_panel);
    m_english->setObjectName(QStringLiteral("Text1(2)"));
    // Read-only, grey and without a frame, this view shows text over the spelling box without
    // taking input; followSentencePage gives it the box's font and place.
    m_english->setReadOnly(true);
    m_english->setFrame(false);
    QPalette grey = m_english->palette();
    grey.setColor(QPalette::Text, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, QColor(192, 192, 192));
    m_english->setPalette(grey);
    m_english->hide();

    // Hidden counters and measures.
    for (const char *name : {"SenFractionLabel", "WrongCountLabel", "NextCueCountLabel", "WordCueCountLabel",
                             "Label1(89)", "Label1(90)"})
        makeLabel(QString::fromLatin1(name), QString(), m_panel, false);
    // Given the box's font, so what it measures is measured in the spelling box's font.
    makeLabel(QStringLiteral("Label1(59)"), QString(), m_panel, false)->setFont(m_box->font());
    // Five wide letters in the box's font set the smallest width followSentencePage gives the
    // spelling box.
    QLabel *minimum = makeLabel(QStringLiteral("Label1(60)"), QStringLiteral("wwwww"), m_panel, false);
    minimum->setFont(m_box->font());
    // Sized again, because makeLabel sized it before the font changed.
    minimum->adjustSize();

    // The Chinese line, its mask, and the options label.
    QLabel *chinese = makeLabel(QStringLiteral("WriteWordChineseLabel"), QString(), m_panel, true);
    chinese->installEventFilter(this);
    makeLabel(QStringLiteral("Label1(115)"), QString(), m_panel, false);
    QLabel *set = makeLabel(QStringLiteral("WriteSetLabel"), QStringLiteral("设置"), m_panel, true);
    set->setCursor(Qt::PointingHandCursor);
    set->installEventFilter(this);

    // The sentence-complete panel and the passed mark.
    QFrame *done = makeBox(QStringLiteral("Picture7(5)"), m_panel);
    // The fixed place, in twips, of the sentence-complete panel inside the page.
    done->setGeometry(px(390), px(2400), px(6000), px(360));
    makeLabel(QStringLiteral("Label1(72)"), QString(), done, true)->move(px(90), px(60));
    auto *frame = new QFrame(done);
    frame->setObjectName(QStringLiteral("ModeShape(15)"));
    // Transparent to the mouse, so clicks through this frame land on its panel.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFrame *passed = makeBox(QStringLiteral("Picture7(35)"), m_panel);
    makeLabel(QStringLiteral("Label1(81)"), QStringLiteral("本句已听写完成"), passed, true)->move(px(60), px(30));
    passed->setGeometry(px(8400), px(60), px(1800), px(300));

    // Tips: the hint tip, the wrong-spelling tip, the rewrite icon, the word tip, the hint
    // button's tip.
    QFrame *hintTip = makeBox(QStringLiteral("Picture7(33)"), m_panel);
    makeLabel(QStringLiteral("Label1(80)"), QStringLiteral("点击当前单词可提示，连续点击顺序提示"), hintTip, true)
        ->move(px(60), px(30));
    hintTip->resize(px(4200), px(300));
    QFrame *wrongTip = makeBox(QStringLiteral("Picture7(34)"), m_panel);
    makeLabel(QStringLiteral("Label1(79)"), QStringLiteral("拼写错误，按F2可以查看输错字母（可连按），F5显示单词"), wrongTip,
              true)
        ->move(px(60), px(30));
    wrongTip->resize(px(6600), px(300));
    QFrame *icon = makeBox(QStringLiteral("Picture7(37)"), m_panel);
    icon->setFrameShape(QFrame::NoFrame);
    auto *rewrite = makeLabel(QStringLiteral("IconImage(23)"), QStringLiteral("↺"), icon, true);
    rewrite->setCursor(Qt::PointingHandCursor);
    QFrame *wordTip = makeBox(QStringLiteral("Picture7(38)"), m_panel);
    makeLabel(QStringLiteral("Label1(82)"), QString(), wordTip, true)->move(px(60), px(30));
    auto *tipFrame = new QFrame(wordTip);
    tipFrame->setObjectName(QStringLiteral("ModeShape(23)"));
    tipFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    wordTip->resize(px(3600), px(300));
    QFrame *buttonTip = makeBox(QStringLiteral("Picture7(32)"), m_panel);
    makeLabel(QStringLiteral("Label1(91)"), QString(), buttonTip, true)->move(px(60), px(30));
    buttonTip->resize(px(4200), px(300));
}

void DictationPage::buildButtons()
{
    // Index i takes row i of the buttons table; NoFocus keeps keyboard focus, and with it the
    // typed keys, in the spelling box.
    for (int i = 0; i <= 9; ++i) {
        auto *b = new QPushButton(QString::fromUtf16(buttons[i].caption), m_panel);
        b->setObjectName(element(u"WriteCommand", i));
        b->setToolTip(QString::fromUtf16(buttons[i].tip));
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
        // Every button gets the same rectangle, so the stacking order below decides which covers
        // which.
        b->setGeometry(px(15), px(30), px(1200), px(375));
        m_buttons.append(b);
    }
    // Raised from the end of stacking to its start, so stacking[0] (button 8) is raised last and
    // ends on top, then 9, then 3, and so on down to button 1.
    for (int k = int(std::size(stacking)) - 1; k >= 0; --k)
        m_buttons[stacking[k]]->raise();
}

void DictationPage::buildWords(int n)
{
    QFont font = m_box->font();
    // Word labels take the sentence page's first word font when that label exists, else the
    // spelling box's font.
    if (QWidget *templ = m_map.find(u"SenWordLabel(1)"))
        font = templ->font();
    // Labels are only ever added, never deleted: for n = 7 with 5 in the pool, labels 6 and 7 are
    // made and the rest are reused.
    while (m_words.size() < n) {
        const int k = int(m_words.size()) + 1;
        auto *word = new QLabel(m_panel);
        word->setObjectName(element(u"WriteWordLabel", k));
        WidgetControls::markAutoSize(word);
        word->setMouseTracking(true);
        word->installEventFilter(this);
        word->hide();
        auto *line = new QFrame(m_panel);
        line->setObjectName(element(u"WriteWordLine", k));
        line->setFrameShape(QFrame::HLine);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->hide();
        m_words.append(word);
        m_lines.append(line);
    }
    for (int k = 1; k <= int(m_words.size()); ++k) {
        m_words[k - 1]->setFont(font);
        // Labels past n are hidden, not destroyed, along with their lines; the lines of the first
        // n are left for Dictation to show.
        m_words[k - 1]->setVisible(k <= n);
        if (k > n)
            m_lines[k - 1]->hide();
    }
    // Newly created labels would lie over the box and the English view; raising both keeps them
    // above the words.
    m_box->raise();
    m_english->raise();
}

void DictationPage::followSentencePage()
{
    const int n = int(m_state.SenWordCount.toInt());
    int x = px(390), y = px(855);
    // Only up to the smaller of the word count and the pool size, so followSentencePage never
    // reaches past labels buildWords has not made.
    for (int k = 1; k <= n && k <= int(m_words.size()); ++k) {
        QLabel *word = m_words[k - 1];
        word->setText(m_lesson.senWordText(k));
        // Over the sentence page's matching label the word copies its font and rectangle; with no
        // such label the words run left to right from (390, 855) twips, e.g. widths 40, 30 and 50
        // px start at x, x+40 and x+70.
        if (QWidget *sentence = m_map.find(element(u"SenWordLabel", k))) {
            word->setFont(sentence->font());
            word->setGeometry(sentence->geometry());
        } else {
            word->adjustSize();
            word->move(x, y);
            x += word->width();
        }
        const QRect g = word->geometry();
        // The blank line is two pixels high along the word's bottom edge, as wide as the word.
        m_lines[k - 1]->setGeometry(g.left(), g.bottom() - 1, g.width(), 2);
        m_lines[k - 1]->raise();
    }
    // The box and the show-English view stand over the current word.
    const int k = int(m_state.WriteWordIndex.toInt());
    // With no current word in range (0 or past the count), the box and the English view keep their
    // last place.
    if (k >= 1 && k <= n && k <= int(m_words.size())) {
        const QRect g = m_words[k - 1]->geometry();
        QWidget *minimum = m_map.find(u"Label1(60)");
        m_box->setFont(m_words[k - 1]->font());
        // The box is as wide as the word or as the "wwwww" label, whichever is wider: a 20 px word
        // with a 60 px minimum gives a 60 px box.
        m_box->setGeometry(g.left(), g.top(), qMax(g.width(), minimum ? minimum->width() : 0), g.height());
        m_english->setFont(m_box->font());
        m_english->setGeometry(m_box->geometry());
    }
    if (auto *chinese = m_map.findAs<QLabel>(u"WriteWordChineseLabel")) {
        chinese->setText(m_lesson.senChineseText());
        chinese->adjustSize();
        // Under the first word, where the sentence page has its Chinese line.
        if (!m_words.isEmpty())
            chinese->move(m_words.front()->x(), chinese->y());
        if (auto *mask = m_map.findAs<QLabel>(u"Label1(115)")) {
            mask->setText(lesson::chineseMask(m_lesson.senChineseText()));
            mask->setGeometry(chinese->geometry());
            mask->adjustSize();
            // A nonzero WordChineseCheck shows the Chinese line and hides its mask; zero does the
            // reverse, both over the same rectangle.
            const bool shown = m_state.WordChineseCheck.toNumber() != 0;
            chinese->setVisible(shown);
            mask->setVisible(!shown);
        }
    }
}

void DictationPage::buildSentencePage(QWidget *panel, std::function<QString(const QString &)> programFile)
{
    m_sentencePanel = panel;
    m_programFile = std::move(programFile);
    // A null panel still stores the resolver for setPicture but builds no controls.
    if (!panel)
        return;
    makeLabel(QStringLiteral("WriteSenEnglishLabel"), QString(), panel, true)->move(px(390), px(855));
    makeLabel(QStringLiteral("WriteSenChineseLabel"), QString(), panel, true)->move(px(390), px(1400));
    for (const char *name : {"EnglishCheckImage", "ChineseCheckImage"}) {
        auto *image = new QLabel(panel);
        image->setObjectName(QString::fromLatin1(name));
        image->setCursor(Qt::PointingHandCursor);
        image->resize(px(195), px(195));
        image->installEventFilter(this);
    }
    m_map.find(u"EnglishCheckImage")->move(px(120), px(870));
    m_map.find(u"ChineseCheckImage")->move(px(120), px(1410));
    // Called once the two check images exist, so the flags can set their pictures and lines.
    m_dictation.showSentencePageFlags();
}

bool DictationPage::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_box) {
        if (type == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent *>(event)->text();
            // Only single printable characters go to the key handler, and a false answer swallows
            // the event before the box inserts it; arrows, function keys and the rest pass through
            // untouched.
            if (text.size() == 1 && text[0].isPrint() && !m_dictation.WriteWordText_KeyPress(text[0]))
                return true;
        } else if (type == QEvent::MouseButtonRelease) {
            m_dictation.WriteWordText_MouseUp(buttonOf(event));
        }
        // Always false, so the box still does its own editing and mouse handling after the
        // handlers run.
        return false;
    }
    if (watched == m_panel) {
        switch (type) {
        case QEvent::MouseButtonPress:
            m_pagePressed = true;
            m_dictation.WriteWordModePicture_MouseDown(buttonOf(event));
            break;
        case QEvent::MouseButtonRelease:
            // A release counts as a page click only with the left button and only after a press on
            // the panel itself; exchange clears the flag either way.
            if (std::exchange(m_pagePressed, false) && buttonOf(event) == Qt::LeftButton)
                m_dictation.WriteWordModePicture_Click();
            break;
        case QEvent::MouseMove: m_dictation.WriteWordModePicture_MouseMove(); break;
        case QEvent::Resize:
        // A resize or a show lays the words and the box out again over the sentence page's places.
        case QEvent::Show: followSentencePage(); break;
        default: break;
        }
        return false;
    }
    // The cast only serves the list lookup; an object that is not one of the buttons gives -1 and
    // falls through.
    if (const auto i = m_buttons.indexOf(static_cast<QPushButton *>(watched)); i >= 0) {
        switch (type) {
        case QEvent::MouseButtonPress:
            m_dictation.WriteCommand_MouseDown(int(i), buttonOf(event));
            break;
        case QEvent::MouseButtonRelease:
            m_dictation.WriteCommand_MouseUp(int(i), buttonOf(event));
            break;
        // Hover is reported once, as the pointer enters a button, not on each move.
        case QEvent::Enter: m_dictation.WriteCommand_MouseMove(int(i)); break;
        default: break;
        }
        return false;
    }
    // A label's own clicks do not reach the page behind it.
    if (const auto k = m_words.indexOf(static_cast<QLabel *>(watched)); k >= 0) {
        if (type == QEvent::MouseButtonRelease)
            m_dictation.WriteWordLabel_MouseUp(int(k) + 1, buttonOf(event));
        else if (type == QEvent::MouseMove)
            m_dictation.WriteWordLabel_MouseMove(int(k) + 1);
        // Presses and releases on a word are consumed so they do not also act as page clicks;
        // moves are not consumed.
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease;
    }
    auto *named = qobject_cast<QWidget *>(watched);
    if (named && type == QEvent::MouseButtonRelease) {
        if (named->objectName() == u"WriteWordChineseLabel")
            m_dictation.WriteWordChineseLabel_Click();
        else if (named->objectName() == u"ChineseCheckImage")
            m_dictation.ChineseCheckImage_Click();
        else if (named->objectName() == u"EnglishCheckImage")
            m_dictation.EnglishCheckImage_Click();
        else if (named->objectName() == u"WriteSetLabel")
            m_dictation.WriteWordModePicture_MouseDown(Qt::RightButton);
    }
    // Presses and releases on any other watched widget are consumed here whether or not a handler
    // ran.
    return named && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease);
}
