/*
 * Runs the lesson's two text pages, full text and recall, each built as a panel holding a viewport
 * that clips a scrolling content area, with its scroll bars, tips and bottom-row buttons. One
 * FullTextModel is built from the lesson's BasicLabel records, either by buildLesson or by
 * ensureModel, which rebuilds only when the lesson signature changes. It is laid out plain by
 * layoutPlain or in picture-book style by ShowTextMode, and both pages paint and hit-test from it
 * with the shared look m_look. Scroll positions are kept in twips and pushed to the widgets as
 * pixels; refreshLook must come before measure so widths use the current fonts.
 */
#include "modes/fulltext/textpages.h"

#include "state/allports.h"

#include "state/apphub.h"
#include "state/form1state.h"
#include "core/records.h"
#include "core/values.h"
#include "modes/fulltext/fulltextinput.h"
#include "modes/fulltext/picturebooklayout.h"
#include "modes/fulltext/recallcovers.h"
#include "lesson/wordtoken.h"
#include "window/controlmap.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QGuiApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace fulltext {

namespace {


QColor colourOf(const Variant &v, QColor fallback)
{
    // An empty value, or a number that is not a colour, gives the fallback.
    if (v.isEmpty())
        return fallback;
    const auto rgb = values::rgbFromColourNumber(v.toInt());
    return rgb ? QColor::fromRgb(*rgb) : fallback;
}

// The pale yellow box of the page tips, with its layout of `Layout`.
template<typename Layout>
QFrame *tipFrame(QWidget *parent, Layout **layout)
{
    // The caller receives the frame, and through layout the layout created on it, so layout must
    // not be null.
    auto *box = new QFrame(parent);
    box->setFrameShape(QFrame::Box);
    box->setStyleSheet(QStringLiteral("QFrame { background: #fffbe6; border: 1px solid #c8b46e; }"
                                      "QLabel { border: none; }"));
    *layout = new Layout(box);
    (*layout)->setContentsMargins(3, 2, 3, 2);
    return box;
}

// Returns the box hidden. When label is given, it receives the text label so callers can change
// the text later.
QWidget *tipBox(QWidget *parent, const QString &text, QLabel **label = nullptr)
{
    QVBoxLayout *layout = nullptr;
    QFrame *box = tipFrame(parent, &layout);
    // One line: a wrapped label is sized before it is shown and can come out clipped.
    auto *l = new QLabel(text, box);
    layout->addWidget(l);
    box->adjustSize();
    box->hide();
    if (label)
        *label = l;
    return box;
}

// A label that reads as a link: blue, underlined, the hand pointer.
QLabel *linkLabel(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("QLabel { color: #2060b0; text-decoration: underline; border: none; }"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// "如果不能朗读请点击 这里 更换发音引擎": the word "这里" is the link that changes the engine.
QWidget *engineTip(QWidget *parent, QLabel **link)
{
    // Three labels in a row with 2 pixels between them; only the middle one is the link, handed
    // back through link.
    QHBoxLayout *layout = nullptr;
    QFrame *box = tipFrame(parent, &layout);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(QStringLiteral("如果不能朗读请点击"), box));
    *link = linkLabel(QStringLiteral("这里"), box);
    layout->addWidget(*link);
    layout->addWidget(new QLabel(QStringLiteral("更换发音引擎"), box));
    box->adjustSize();
    box->hide();
    return box;
}

} // namespace

TextPages::TextPages(Form1State &state, AppHub &hub, const Ports &ports, QObject *parent)
    : QObject(parent), m_state(state), m_hub(hub), m_ports(ports)
{
    // Widgets and look come first, because the empty build below needs measure and so needs the
    // fonts.
    buildWidgets();
    refreshLook();
    buildModel(m_model, {}, BuildOptions{}, measure()); // the templates, before any lesson
    connect(&m_hub, &AppHub::settingsRestored, this, [this] {
        // A ShowSenIndex of 0 gives the caption that offers to show numbers, and layoutInput reads
        // numbersShown from this caption.
        m_showIndexCaption = m_state.ShowSenIndex.toInt() == 0 ? QStringLiteral("显示句子序号")
                                                               : QStringLiteral("隐藏句子序号");
        refreshLook();
    });
}

TextPages::~TextPages()
{
    // Only the two panels are deleted here; the labels, buttons, frames and tips are created with
    // a panel, or a child of one, as parent.
    delete m_fullPanel;
    delete m_recallPanel;
}

// --- Widgets -----------------------------------------------------------------------------

void TextPages::buildWidgets()
{
    // The panel holds the viewport, and the viewport holds the content, which scrolls by changing
    // its y.
    m_fullPanel = new EventArea(Target::Panel, m_look);
    m_fullPanel->setObjectName(QStringLiteral("AllWordModePicture"));
    m_fullViewport = new EventArea(Target::Viewport, m_look, m_fullPanel);
    m_fullViewport->setObjectName(QStringLiteral("AllWordTextPicture"));
    const auto pageFill = [this](QPainter &p, const QRect &r) { p.fillRect(r, m_look.page); };
    m_fullViewport->painter = pageFill;
    m_fullContent = new EventArea(Target::Content, m_look, m_fullViewport);
    m_fullContent->setObjectName(QStringLiteral("AllWordMainPicture"));
    // Hit tests and painting read the shared model directly, so any change to the model shows at
    // the next repaint.
    m_fullContent->hitTest = [this](double x, double y) { return fullTextHit(m_model, x, y); };
    m_fullContent->painter = [this](QPainter &p, const QRect &r) { paintFullText(p, r, m_model, m_look); };
    m_fullBars = new ScrollBarSet(m_fullViewport, m_fullPanel, this);
    QLabel *bubbleText = nullptr;
    m_bubble = tipBox(m_fullContent, QString(), &bubbleText);
    // The bubble's label is kept so its text can be set, and it stays on one line.
    m_bubbleText = bubbleText;
    m_bubbleText->setWordWrap(false);
    m_tip41 = tipBox(m_fullContent, QStringLiteral("右键点击句中单词可以查词，右键点击空白处可弹出功能菜单"));
    QLabel *engineLink = nullptr;
    m_tip30 = engineTip(m_fullContent, &engineLink);
    m_engineLink = engineLink;
    m_hint8 = tipBox(m_fullPanel, QStringLiteral("双击英语句子查看译文"));
    // The bottom row's tip with its "更多" help link, and the settings icon at the top right.
    m_tipIcon = new QLabel(m_fullPanel);
    m_tipIcon->setScaledContents(true);
    m_tipLine = new QLabel(QStringLiteral("点击句子朗读，右键点击查词"), m_fullPanel);
    m_tipLine->setStyleSheet(QStringLiteral("color: #505050;"));
    m_moreLabel = linkLabel(QStringLiteral("更多"), m_fullPanel);
    m_settingsIcon = linkLabel(QStringLiteral("设置"), m_fullPanel);
    m_settingsIcon->setStyleSheet(QStringLiteral("color: #2060b0;"));
    // Clicks on the settings label are handled in eventFilter.
    m_settingsIcon->installEventFilter(this);

    m_recallPanel = new EventArea(Target::Panel, m_look);
    m_recallPanel->setObjectName(QStringLiteral("TextModePicture"));
    m_recallViewport = new EventArea(Target::Viewport, m_look, m_recallPanel);
    m_recallViewport->setObjectName(QStringLiteral("TextPicture"));
    m_recallViewport->painter = pageFill;
    m_recallContent = new EventArea(Target::Content, m_look, m_recallViewport);
    m_recallContent->setObjectName(QStringLiteral("MainPicture"));
    m_recallContent->hitTest = [this](double x, double y) { return recallHit(m_model, x, y); };
    m_recallContent->painter = [this](QPainter &p, const QRect &r) {
        // The recall painter also receives the current sentence number f from the state.
        paintRecall(p, r, m_model, m_look, int(m_state.f.toInt()));
    };
    m_recallBars = new ScrollBarSet(m_recallViewport, m_recallPanel, this);
    // The frame rectangles around the two viewports: the layout sizes them and the full-text
    // page's settings icon keeps to the recall frame's right end. The viewports draw their own
    // borders, so the rectangles draw nothing.
    for (auto [frame, panel] : {std::pair{&m_fullFrame, m_fullPanel.data()}, std::pair{&m_recallFrame, m_recallPanel.data()}}) {
        auto *shape = new QFrame(panel);
        shape->setFrameShape(QFrame::NoFrame);
        shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Design twips divided by 15 give pixels: 3, 23, 593 by 416. The layout resizes the
        // rectangle later.
        shape->setGeometry(45 / 15, 345 / 15, 8895 / 15, 6240 / 15);
        shape->lower();
        *frame = shape;
    }
    m_resetButton = new QPushButton(QStringLiteral("重置"), m_recallPanel);
    m_optionButton = new QPushButton(QStringLiteral("模式"), m_recallPanel);
    m_recallHint = new QLabel(m_recallPanel);
    m_backLesson = new QPushButton(QStringLiteral("上一课"), m_fullPanel);
    m_nextLesson = new QPushButton(QStringLiteral("下一课"), m_fullPanel);
    // The show-Chinese check of the bottom row; the mode switch keeps it hidden on both text
    // pages, and the layout places the hints of the row by its label.
    m_chineseCheckImage = new QLabel(m_fullPanel);
    m_chineseCheckLabel = new QLabel(QStringLiteral("   显示中文句子"), m_fullPanel);
    m_chineseCheckImage->hide();
    m_chineseCheckLabel->hide();
    // A hint line lies under the buttons of its row, as a label of the page would.
    m_recallHint->lower();
    placeBottomRowsAtDesign();

    for (EventArea *a : {m_fullPanel.data(), m_fullViewport.data(), m_fullContent.data()})
        connect(a, &EventArea::pageEvent, this, &TextPages::onFullTextEvent);
    for (EventArea *a : {m_recallPanel.data(), m_recallViewport.data(), m_recallContent.data()})
        connect(a, &EventArea::pageEvent, this, &TextPages::onRecallEvent);
    for (EventArea *a : {m_fullViewport.data(), m_fullContent.data()})
        connect(a, &EventArea::wheelStep, this, [this](int steps) {
            // Positive steps scroll up and negative steps scroll down, one single step per unit.
            for (int n = 0; n < qAbs(steps); ++n)
                stepFullText(steps > 0);
        });
    for (EventArea *a : {m_recallViewport.data(), m_recallContent.data()})
        connect(a, &EventArea::wheelStep, this, [this](int steps) {
            for (int n = 0; n < qAbs(steps); ++n)
                stepRecall(steps > 0);
        });
    connect(m_fullBars->up, &QToolButton::clicked, this, [this] { stepFullText(true); });
    connect(m_fullBars->down, &QToolButton::clicked, this, [this] { stepFullText(false); });
    connect(m_recallBars->up, &QToolButton::clicked, this, [this] { stepRecall(true); });
    connect(m_recallBars->down, &QToolButton::clicked, this, [this] { stepRecall(false); });
    connect(m_fullBars, &ScrollBarSet::arrowKey, this, &TextPages::fullTextKey);
    connect(m_recallBars, &ScrollBarSet::arrowKey, this, &TextPages::recallKey);
    // The press position is kept, so thumbMoved drags relative to it.
    connect(m_fullBars, &ScrollBarSet::thumbPressed, this, [this](double y) { m_dragOriginY = y; });
    connect(m_recallBars, &ScrollBarSet::thumbPressed, this, [this](double y) { m_dragOriginY = y; });
    connect(m_fullBars, &ScrollBarSet::thumbMoved, this, [this](Qt::MouseButtons b, double y) {
        hideWordCard();
        // Dragging works only with the left button alone and while the content is taller than the
        // viewport; the full-text drag also closes the word card.
        if (b != Qt::LeftButton || !fullGeometry().barsVisible())
            return;
        const DragResult d = dragThumb(fullTextThumbTop(), m_dragOriginY, y, fullGeometry());
        setFullTop(d.contentTop, d.thumbTop);
    });
    connect(m_recallBars, &ScrollBarSet::thumbMoved, this, [this](Qt::MouseButtons b, double y) {
        if (b != Qt::LeftButton || !recallGeometry().barsVisible())
            return;
        const DragResult d = dragThumb(recallThumbTop(), m_dragOriginY, y, recallGeometry());
        setRecallTop(d.contentTop, d.thumbTop);
    });
    connect(m_resetButton, &QPushButton::clicked, this, &TextPages::ResetCommand_Click);
    connect(m_optionButton, &QPushButton::clicked, this, &TextPages::OptionCommand_Click);
    connect(m_backLesson, &QPushButton::clicked, this, [this] { m_ports.lesson->IntoBackLesson(); });
    connect(m_nextLesson, &QPushButton::clicked, this, [this] { m_ports.lesson->IntoNextLesson(); });
}

// The bottom rows' buttons and hint at their design places (pixels of 15 twips): the window
// layout moves them to the page's bottom, and the recall page's buttons copy the places of
// the full-text page's lesson buttons.
void TextPages::placeBottomRowsAtDesign()
{
    // Integer division by 15 turns twips into pixels; for example 6015 gives 401 and 1290 gives
    // 86.
    const auto design = [](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(left / 15, top / 15, width / 15, height / 15);
    };
    design(m_backLesson, 6015, 6660, 1290, 360);
    design(m_nextLesson, 7350, 6660, 1290, 360);
    // The recall buttons take the places of the lesson buttons, each row on its own panel.
    design(m_optionButton, 6015, 6660, 1290, 360);
    design(m_resetButton, 7350, 6660, 1290, 360);
    design(m_recallHint, 420, 6780, 8445, 180);
    design(m_chineseCheckImage, 3780, 6780, 195, 195);
    design(m_chineseCheckLabel, 4365, 6810, 1350, 180);
    design(m_tipIcon, 60, 6735, 240, 240);
    m_tipLine->adjustSize();
    m_tipLine->move(405 / 15, 6780 / 15);
    m_moreLabel->adjustSize();
    // The link sits 8 pixels after the tip line's right edge, so the tip line must be sized first.
    m_moreLabel->move(m_tipLine->geometry().right() + 120 / 15, m_tipLine->y());
    m_settingsIcon->adjustSize();
    m_settingsIcon->move(8345 / 15, 120 / 15);
    m_hint8->move(4620 / 15, 45 / 15);
}

bool TextPages::eventFilter(QObject *watched, QEvent *event)
{
    // Presses and double clicks on the settings label are swallowed. A left release inside it runs
    // captionKeySen and then pops up the AllModeSet menu. A release outside it is passed on.
    if (watched == m_settingsIcon) {
        auto *me = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return true; // the page under the icon does not see it
        if (event->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton
            && m_settingsIcon->rect().contains(me->position().toPoint())) {
            captionKeySen();
            m_ports.menus->popup(u"AllModeSet", true);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TextPages::registerControls(ControlMap &c)
{
    // The map is kept for later lookups in layoutInput, layoutPlain, placeWordList and hideNamed.
    m_controls = &c;
    // The tip icon's picture is loaded only once, and only when the app port is set and no picture
    // is there yet.
    if (m_ports.app && m_tipIcon->pixmap().isNull())
        m_tipIcon->setPixmap(QPixmap(m_ports.app->filePath(QStringLiteral("\\Bitmap\\Point.gif"))));
    c.add(QStringLiteral("AllWordModePicture"), m_fullPanel);
    c.add(QStringLiteral("AllWordTextPicture"), m_fullViewport);
    c.add(QStringLiteral("AllWordMainPicture"), m_fullContent);
    c.add(QStringLiteral("AllWordUpCommand"), m_fullBars->up);
    c.add(QStringLiteral("AllWordDownCommand"), m_fullBars->down);
    c.add(QStringLiteral("AllWordMoveImage"), m_fullBars->thumb);
    c.add(QStringLiteral("AllWordVScrollImage"), m_fullBars->track);
    c.add(QStringLiteral("IconImage(9)"), m_fullBars->inactiveUp);
    c.add(QStringLiteral("IconImage(10)"), m_fullBars->inactiveDown);
    c.add(QStringLiteral("Combo2"), m_fullBars->focusHolder);
    c.add(QStringLiteral("Picture7(16)"), m_bubble);
    c.add(QStringLiteral("Label1(129)"), m_bubbleText);
    c.add(QStringLiteral("Picture7(41)"), m_tip41);
    c.add(QStringLiteral("Picture7(30)"), m_tip30);
    c.add(QStringLiteral("Label1(94)"), m_engineLink);
    c.add(QStringLiteral("IconImage(65)"), m_tipIcon);
    c.add(QStringLiteral("Label1(266)"), m_tipLine);
    c.add(QStringLiteral("Label1(267)"), m_moreLabel);
    c.add(QStringLiteral("Image10(4)"), m_settingsIcon);
    c.add(QStringLiteral("ModeShape(6)"), m_fullFrame);
    c.add(QStringLiteral("ModeShape(9)"), m_recallFrame);
    c.add(QStringLiteral("Picture7(8)"), m_hint8);
    c.add(QStringLiteral("TextModePicture"), m_recallPanel);
    c.add(QStringLiteral("TextPicture"), m_recallViewport);
    c.add(QStringLiteral("MainPicture"), m_recallContent);
    c.add(QStringLiteral("UpCommand"), m_recallBars->up);
    c.add(QStringLiteral("DownCommand"), m_recallBars->down);
    c.add(QStringLiteral("MoveImage"), m_recallBars->thumb);
    c.add(QStringLiteral("VScrollImage"), m_recallBars->track);
    c.add(QStringLiteral("IconImage(12)"), m_recallBars->inactiveUp);
    c.add(QStringLiteral("IconImage(11)"), m_recallBars->inactiveDown);
    c.add(QStringLiteral("Combo1"), m_recallBars->focusHolder);
    c.add(QStringLiteral("ResetCommand"), m_resetButton);
    c.add(QStringLiteral("OptionCommand"), m_optionButton);
    c.add(QStringLiteral("Command12(24)"), m_backLesson);
    c.add(QStringLiteral("Command12(25)"), m_nextLesson);
    c.add(QStringLiteral("AllChineseCheckImage"), m_chineseCheckImage);
    c.add(QStringLiteral("AllChineseCheckLabel"), m_chineseCheckLabel);
    c.add(QStringLiteral("Label1(8)"), m_recallHint);
}

void TextPages::placeDefault()
{
    const double rr = r();
    const auto px = [this](double tw) { return int(std::lround(m_look.px(tw))); };
    for (EventArea *panel : {m_fullPanel.data(), m_recallPanel.data()}) {
        // A panel with no size yet gets 760 by 560 pixels, so the sizes below are not negative.
        if (panel->size().isEmpty())
            panel->resize(760, 560);
    }
    // Each viewport is its panel less 150 twips in width and 560 in height; each content area is
    // 300 twips narrower and keeps its y and height.
    const QSize fullSize(m_fullPanel->width() - px(150), m_fullPanel->height() - px(560));
    m_fullViewport->setGeometry(0, 0, fullSize.width(), fullSize.height());
    m_fullBars->placeDefault(fullSize, rr);
    m_fullContent->setGeometry(0, m_fullContent->y(), fullSize.width() - px(300), qMax(1, m_fullContent->height()));
    const QSize recallSize(m_recallPanel->width() - px(150), m_recallPanel->height() - px(560));
    m_recallViewport->setGeometry(0, 0, recallSize.width(), recallSize.height());
    m_recallBars->placeDefault(recallSize, rr);
    m_recallContent->setGeometry(0, m_recallContent->y(), recallSize.width() - px(300),
                                 qMax(1, m_recallContent->height()));
    m_resetButton->setGeometry(8, recallSize.height() + 8, 70, 26);
    m_optionButton->setGeometry(84, recallSize.height() + 8, 70, 26);
    m_recallHint->setGeometry(162, recallSize.height() + 8, recallSize.width() - 170, 26);
    m_hint8->move(8, m_fullPanel->height() - px(405));
    // TextLineWidth is the recall content width in twips less 575*r.
    m_state.TextLineWidth = m_look.tw(m_recallContent->width()) - 515 * rr - 60 * rr;
}

void TextPages::refreshLook()
{
    m_look.r = r();
    m_look.word = QFont(m_state.AllWordFontName);
    // A stored size of 0 or less falls back to 14.25 points for words and 10.5 for Chinese.
    m_look.word.setPointSizeF(m_state.AllWordFontSize > 0 ? m_state.AllWordFontSize : 14.25);
    m_look.chinese = QFont(m_state.AllChineseFontName);
    m_look.chinese.setPointSizeF(m_state.AllChineseFontSize > 0 ? m_state.AllChineseFontSize : 10.5);
    m_look.recallEnglish = m_look.word;
    m_look.recallChinese = m_look.chinese;
    m_look.speaker = QFont(QStringLiteral("Arial"));
    m_look.speaker.setPointSizeF(10.5);
    m_look.speaker.setBold(true);
    if (m_bubbleText) {
        QFont bubble(QStringLiteral("新宋体"));
        bubble.setPointSizeF(10.5);
        m_bubbleText->setFont(bubble);
    }
    m_look.wordColour = colourOf(m_state.WordColor, QColor(255, 0, 0));
    m_look.senColour = colourOf(m_state.SenColor, QColor(255, 255, 160));
    // An invalid page colour number keeps the previous page colour.
    if (const auto page = values::rgbFromColourNumber(m_state.PageBackColour))
        m_look.page = QColor::fromRgb(*page);
    // Any TM25 value other than "0" shows the key backgrounds.
    m_look.keyBackgroundShown = !(m_state.TM25 == u"0");
    applyCoverColours();
    // The width cache holds widths of the old word font, so it must be cleared whenever the fonts
    // may change.
    m_widthCache.clear();
    m_chineseWidthCache.clear();
}

void TextPages::applyCoverColours()
{
    // Stored numbers that are black or not colours fall back to the default covers.
    m_look.englishCover = QColor::fromRgb(coverColourFromNumber(m_state.EnglishCoverColour, defaultEnglishCover));
    m_look.chineseCover = QColor::fromRgb(coverColourFromNumber(m_state.ChineseCoverColour, defaultChineseCover));
    if (m_recallContent)
        m_recallContent->update();
}

// A DpiRatio of 0 or less counts as 1.
double TextPages::r() const { return m_state.DpiRatio > 0 ? m_state.DpiRatio : 1.0; }

Measure TextPages::measure()
{
    Measure m;
    const QFontMetricsF word(m_look.word);
    QFont boldFont = m_look.word;
    boldFont.setBold(true);
    const QFontMetricsF bold(boldFont);
    const QFontMetricsF chinese(m_look.chinese);
    const QFontMetricsF speaker(m_look.speaker);
    // Widths are font pixels times 15*r, in twips at the DPI ratio; for example, 40 pixels at r=1
    // gives 600.
    const double scale = 15.0 * r();
    m.wordWidth = [this, word, bold, scale](const QString &c, bool isBold) {
        if (isBold)
            return bold.horizontalAdvance(c) * scale;
        // Only plain word widths are cached per caption; bold widths are measured each time. The
        // lambda captures this, so the Measure must not outlive this object.
        auto it = m_widthCache.constFind(c);
        if (it != m_widthCache.constEnd())
            return *it;
        const double w = word.horizontalAdvance(c) * scale;
        m_widthCache.insert(c, w);
        return w;
    };
    m.chineseWidth = [chinese, scale](const QString &c) { return chinese.horizontalAdvance(c) * scale; };
    m.recallChineseWidth = m.chineseWidth;
    m.speakerWidth = [speaker, scale](const QString &c) { return speaker.horizontalAdvance(c) * scale; };
    m.wordHeight = word.height() * scale;
    m.chineseHeight = chinese.height() * scale;
    m.recallEnglishHeight = m.wordHeight;
    m.recallChineseHeight = chinese.height() * scale;
    m.speakerHeight = speaker.height() * scale;
    return m;
}

QStringList TextPages::records() const
{
    QStringList list;
    // A sentence count of 0 or less gives an empty list.
    const int n = int(m_state.AllSenCount.toInt());
    for (int i = 1; i <= n; ++i)
        list.append(m_ports.lesson->BasicLabel(i));
    return list;
}

namespace {

QString lessonSignature(const QStringList &records)
{
    // For each record: field 0 without new-word marks, '#', field 1, then '0' when field 4 is
    // blank or '1' otherwise, closed by '*'. Equal signatures mean the built model still fits.
    QString signature;
    for (const QString &r : records) {
        // New-word marks only recolour the words (no new build, the scroll position stays).
        signature += records::separatedField(r, u'#', 0).remove(WordToken::NewWordMark);
        signature += u'#';
        signature += records::separatedField(r, u'#', 1);
        signature += records::separatedField(r, u'#', 4).trimmed().isEmpty() ? u'0' : u'1';
        signature += u'*';
    }
    return signature;
}

} // namespace

// --- Lesson opening ------------------------------------------------------------------------

void TextPages::buildLesson()
{
    refreshLook();
    // Reads the look afresh, then builds with the DPI ratio, the new-word menu check and key
    // backgrounds for whole-lesson view.
    BuildOptions options;
    options.r = r();
    options.newWordHighlight = m_ports.menus->checked(u"nlf", 3);
    options.keyBackground = m_state.ShowLessonMode.toInt() == 0;
    const QStringList list = records();
    buildModel(m_model, list, options, measure());
    m_builtSignature = lessonSignature(list);
    m_pagesFiltered = m_state.CurrentKeyMode;
    // The key view is reset only when pages are not filtered and the whole lesson is shown.
    if (!m_pagesFiltered && m_state.ShowLessonMode.toInt() == 0)
        m_keyView.reset();
    // The full-text page restarts at the top, with the thumb at 255*r.
    m_fullTop = 0;
    m_fullThumb = 255 * r();
    applyFullTextGeometry();
    repaint();
    emit lessonBuilt();
}


void TextPages::ensureModel()
{
    const QStringList list = records();
    if (list == m_lastRecords && m_model.AllSenCount == list.size())
        return; // nothing changed since the last look (pointer moves come here often)
    m_lastRecords = list;
    const QString signature = lessonSignature(list);
    // A changed signature or sentence count forces a rebuild. When a layout had already run, the
    // page is laid out again and the scroll bars are refreshed.
    if (signature != m_builtSignature || m_model.AllSenCount != list.size()) {
        const bool laidOut = m_laidOut;
        buildLesson();
        if (laidOut) {
            SetEnglishMode();
            SetVScroll();
        }
        return;
    }
    // Key marks and new-word marks change without a new build.
    const bool wholeView = m_state.ShowLessonMode.toInt() == 0;
    const WordColour newWord = m_ports.menus->checked(u"nlf", 3) ? WordColour::NewWord : WordColour::NewWordPlain;
    // Walks labels and sentences together: k runs over all labels and moves past each sentence's
    // marker, while p indexes that sentence's pieces. A label is opaque when its record holds '@'
    // in whole-lesson view. A piece with both '$' and the new-word mark takes the new-word colour,
    // and labels beyond the pieces keep theirs.
    int k = 1;
    for (int i = 1; i <= m_model.AllSenCount; ++i) {
        const bool key = wholeView && list[i - 1].contains(u'@');
        const QStringList pieces = lesson::pieces(list[i - 1]);
        for (int p = 0; k <= m_model.AllWordCount; ++k, ++p) {
            WordLabel &w = m_model.label(k);
            w.opaque = key && !w.isMarker();
            if (w.isMarker()) {
                ++k;
                break;
            }
            if (p < pieces.size()) {
                const QString &piece = pieces[p];
                w.colour = piece.contains(u'$') && piece.contains(WordToken::NewWordMark) ? newWord : WordColour::Template;
            }
        }
    }
}

void TextPages::markCurrentSentence()
{
    ensureModel();
    // Sentence f is underlined only within 1..AllSenCount. The value returned is stored in
    // SenLabelStart, which AllSen uses as a label index.
    const int f = int(m_state.f.toInt());
    if (f >= 1 && f <= m_model.AllSenCount)
        m_state.SenLabelStart = underlineSentence(m_model, f);
    repaint();
}

void TextPages::repaint()
{
    if (m_fullContent)
        m_fullContent->update();
    if (m_recallContent)
        m_recallContent->update();
}

// --- Layouts and style --------------------------------------------------------------------

LayoutInput TextPages::layoutInput() const
{
    LayoutInput in;
    in.r = r();
    // Widths are read from the widgets and turned into twips.
    in.viewportWidth = m_look.tw(m_fullViewport->width());
    in.recallContentWidth = m_look.tw(m_recallContent->width());
    in.SenNumberMode = int(m_state.ShowSenIndex.toInt());
    // Numbers count as shown when the caption offers to hide them.
    in.numbersShown = m_showIndexCaption == u"隐藏句子序号";
    in.AllChineseCheck = int(m_state.AllChineseCheck.toInt());
    in.keyHighlightChecked = m_ports.menus->checked(u"ShowKeySen");
    in.ShowLessonMode = int(m_state.ShowLessonMode.toInt());
    in.TextLineWidth = m_state.TextLineWidth;
    QWidget *list = m_controls ? m_controls->find(u"WordListPicture") : nullptr;
    // The word list counts as open only when CloseWord is 0 and the list control is registered.
    in.wordListOpen = m_state.CloseWord.toInt() == 0 && list;
    in.wordListHeight = list ? m_look.tw(list->height()) : 0;
    return in;
}

void TextPages::layoutPlain(TextStyle style)
{
    // The returned TextLineWidth is kept in the state for later layouts.
    const LayoutResult result = layoutFullText(m_model, style, layoutInput(), measure(), records());
    m_state.TextLineWidth = result.TextLineWidth;
    m_ports.menus->setEnabled(u"ShowIndex", -1, true);
    if (m_controls) {
        // The word list moves to its new top only when it sits inside the full-text content.
        if (QWidget *list = m_controls->find(u"WordListPicture"); list && list->parentWidget() == m_fullContent)
            list->move(list->x(), int(std::lround(m_look.px(result.wordListTop))));
    }
    // After a layout the full-text page returns to the top and both pages take their new sizes.
    m_fullTop = 0;
    m_fullThumb = 255 * r();
    applyFullTextGeometry();
    applyRecallGeometry();
    SetVScroll();
    repaint();
}

// The new-word list changed its height or was shown or hidden: it goes under the end of the
// text as the last layout placed it, the content area follows, the scroll position stays.
void TextPages::placeWordList()
{
    if (!m_laidOut || m_model.AllWordTextLabel.isEmpty() || m_model.AllWordCount < 1)
        return;
    const LayoutInput in = layoutInput();
    // The text ends at the last word; with Chinese shown, at the last Chinese line; in a
    // picture-book course, at the lowest visible picture slot when that is lower. Template slot 0
    // is skipped.
    double lastBottom = m_model.label(m_model.AllWordCount).box.bottom();
    if (in.AllChineseCheck != 0 && m_model.AllSenCount >= 1)
        lastBottom = m_model.sentence(m_model.AllSenCount).chinese.bottom();
    else if (isPictureBookCourse())
        for (int n = 1; n < m_model.LessonImage.size(); ++n)
            if (m_model.LessonImage[n].visible)
                lastBottom = qMax(lastBottom, m_model.LessonImage[n].box.bottom());
    const double top = SetWordTop(m_model, in, lastBottom);
    if (m_controls) {
        if (QWidget *list = m_controls->find(u"WordListPicture"); list && list->parentWidget() == m_fullContent) {
            list->move(list->x(), int(std::lround(m_look.px(top))));
            list->setVisible(in.wordListOpen);
        }
    }
    applyFullTextGeometry();
    SetVScroll();
    repaint();
}

void TextPages::ShowEnglishChinese()
{
    m_laidOut = true;
    layoutPlain(TextStyle::EnglishChinese);
}
void TextPages::OnlyShowEnglish()
{
    m_laidOut = true;
    layoutPlain(TextStyle::EnglishOnly);
}

void TextPages::setPictureBookCourses(const QString &list, const QString &course1, const QString &course2,
                                      const QString &evenLessonCourse)
{
    m_pictureBookList = list;
    m_pictureBook1 = course1;
    m_pictureBook2 = course2;
    m_evenLessonBook = evenLessonCourse;
}

bool TextPages::isPictureBookCourse() const
{
    // The course list is a single string, so the book counts when its name appears anywhere in it.
    // An empty name is excluded, since it would match every list.
    return !m_state.CurrentBook.isEmpty() && m_pictureBookList.contains(m_state.CurrentBook);
}

void TextPages::ShowTextMode()
{
    PictureBookInput book;
    book.CurrentBook = m_state.CurrentBook;
    book.course1 = m_pictureBook1;
    book.course2 = m_pictureBook2;
    book.evenLessonCourse = m_evenLessonBook;
    book.LessonIndex = m_state.LessonIndex.toInt();
    const double scale = 15.0 * r();
    // Loads the picture through the app port and scales its pixel size by 15*r; for example, 200
    // by 150 at r=1 gives 3000 by 2250 twips. A missing file gives nullopt.
    book.pictureSize = [this, scale](const QString &path) -> std::optional<QSizeF> {
        const QString file = m_ports.app->filePath(path);
        QImage image;
        if (file.isEmpty() || !image.load(file))
            return std::nullopt;
        return QSizeF(image.width() * scale, image.height() * scale);
    };
    // ShowIndex is disabled here; layoutPlain enables it again.
    m_ports.menus->setEnabled(u"ShowIndex", -1, false);
    // The returned list top is not used here.
    layoutPictureBook(m_model, layoutInput(), book, measure(), records());
    m_fullTop = 0;
    m_fullThumb = 255 * r();
    applyFullTextGeometry();
    SetVScroll();
    repaint();
}

void TextPages::SetEnglishMode()
{
    // With AllChineseCheck at 0, a picture-book course is laid out plain with Chinese and then in
    // picture-book style over it, and any other course shows English only. Otherwise the value
    // becomes 1, Chinese is shown and hint8 is hidden. ResetCommand_Click follows either layout.
    if (m_state.AllChineseCheck.toInt() == 0) {
        if (isPictureBookCourse()) {
            ShowEnglishChinese();
            ShowTextMode();
        } else {
            OnlyShowEnglish();
        }
        ResetCommand_Click();
    } else {
        m_state.AllChineseCheck = 1;
        ShowEnglishChinese();
        ResetCommand_Click();
        m_hint8->hide();
    }
}

void TextPages::TextStyle_Click(int index)
{
    // The value stored is the opposite of the choice: kmb toggles it.
    m_state.AllChineseCheck = index == 0 ? 0 : 1;
    m_ports.menus->setChecked(u"TextStyle", 0, index == 0);
    m_ports.menus->setChecked(u"TextStyle", 1, index == 1);
    kmb();
}

void TextPages::kmb()
{
    // Toggles AllChineseCheck between 0 and 1; in the picture-book branch, ResetCommand_Click runs
    // before ShowTextMode.
    if (m_state.AllChineseCheck.toInt() == 1) {
        m_state.AllChineseCheck = 0;
        if (isPictureBookCourse()) {
            ShowEnglishChinese();
            ResetCommand_Click();
            ShowTextMode();
        } else {
            OnlyShowEnglish();
            ResetCommand_Click();
        }
        m_hint8->show();
        m_hint8->stackUnder(m_backLesson); // in front of the text, behind the row's buttons
    } else {
        m_state.AllChineseCheck = 1;
        ShowEnglishChinese();
        ResetCommand_Click();
        m_hint8->hide();
    }
    // Then refreshes in this order: scroll bars, recall centring, word list load, full-text
    // centring, list top, list mode, and finally focus.
    SetVScroll();
    TextSen();
    m_bubble->hide();
    m_ports.words->LoadWordList();
    AllSen();
    m_ports.words->SetWordTop();
    m_ports.words->ListMode();
    m_state.HoverReadRow = 0;
    m_ports.modes->SetFoc();
}

void TextPages::TheSenIndex()
{
    // The show caption means numbers were hidden, so they become visible, the voice icons are
    // hidden and ShowSenIndex stores 1; the page is then laid out again.
    const bool toNumbers = m_showIndexCaption == u"显示句子序号";
    m_showIndexCaption = toNumbers ? QStringLiteral("隐藏句子序号") : QStringLiteral("显示句子序号");
    m_ports.menus->setCaption(u"ShowIndex", -1, m_showIndexCaption);
    for (int i = 1; i <= m_model.AllSenCount; ++i) {
        m_model.sentence(i).numberVisible = toNumbers;
        m_model.sentence(i).voiceVisible = !toNumbers;
    }
    m_state.ShowSenIndex = toNumbers ? 1 : 0;
    SetEnglishMode();
    SetVScroll();
}

void TextPages::showSentenceNumbers()
{
    // Reapplies the caption's state to every sentence without a new layout.
    const bool numbers = m_showIndexCaption == u"隐藏句子序号";
    for (int i = 1; i <= m_model.AllSenCount; ++i) {
        m_model.sentence(i).numberVisible = numbers;
        m_model.sentence(i).voiceVisible = !numbers;
    }
    repaint();
}

void TextPages::placeFirstSentenceMarkers()
{
    if (m_model.AllSenCount < 1 || m_model.AllWordCount < 1)
        return; // no lesson: nothing to place
    const double r = this->r();
    const Rect &word = m_model.label(1).box;
    SentenceItems &first = m_model.sentence(1);
    // Centres sentence 1's voice icon on the first word's line, raised 15*r. The horn shares that
    // top, and the number sits 15*r higher, 75*r left of template sentence 0's number.
    first.voice.top = word.top + word.height / 2 - first.voice.height / 2 - 15 * r;
    first.horn.top = first.voice.top;
    first.number.top = first.voice.top - 15 * r;
    first.number.left = m_model.sentence(0).number.left - 75 * r;
    repaint();
}

void TextPages::SetKeyImage()
{
    // The highlight of key sentences follows "重点句高亮显示" (TM25), which runs this after it.
    m_look.keyBackgroundShown = !(m_state.TM25 == u"0");
    fulltext::SetKeyImage(m_model, layoutInput(), records());
    repaint();
}

// --- Geometry and scrolling ------------------------------------------------------------------

void TextPages::applyFullTextGeometry()
{
    const int w = int(std::lround(m_look.px(m_model.contentWidth)));
    const int h = int(std::lround(m_look.px(m_model.contentHeight)));
    // The content keeps its width when the model's width rounds to 0 or less, and is at least 1
    // pixel high; its y and the thumb come from the kept twips.
    m_fullContent->setGeometry(0, int(std::lround(m_look.px(m_fullTop))), w > 0 ? w : m_fullContent->width(),
                               qMax(1, h));
    m_fullBars->thumb->move(m_fullBars->thumb->x(), int(std::lround(m_look.px(m_fullThumb))));
}

void TextPages::applyRecallGeometry()
{
    const int h = int(std::lround(m_look.px(m_model.recallContentHeight)));
    // Only the height follows the model; width and y are left as they are.
    m_recallContent->resize(m_recallContent->width(), qMax(1, h));
}

ScrollGeometry TextPages::fullGeometry() const
{
    // pageGeometry takes the viewport and content heights in twips; the button and thumb places
    // are read back from the widgets.
    ScrollGeometry g = pageGeometry(m_look.tw(m_fullViewport->height()), m_look.tw(m_fullContent->height()), r());
    g.upTop = m_look.tw(m_fullBars->up->y());
    g.downTop = m_look.tw(m_fullBars->down->y());
    g.thumbH = m_look.tw(m_fullBars->thumb->height());
    return g;
}

ScrollGeometry TextPages::recallGeometry() const
{
    ScrollGeometry g =
        pageGeometry(m_look.tw(m_recallViewport->height()), m_look.tw(m_recallContent->height()), r());
    g.upTop = m_look.tw(m_recallBars->up->y());
    g.downTop = m_look.tw(m_recallBars->down->y());
    g.thumbH = m_look.tw(m_recallBars->thumb->height());
    return g;
}

// The widgets hold pixels; the positions keep their twips until someone else moves them.
double TextPages::fullTextContentTop() const
{
    // The kept twips win while the widget still sits at their rounded pixel, so fractional twips
    // survive the trip through whole pixels. Once the widget has been moved elsewhere, its y is
    // used instead.
    return int(std::lround(m_look.px(m_fullTop))) == m_fullContent->y() ? m_fullTop : m_look.tw(m_fullContent->y());
}
double TextPages::recallContentTop() const
{
    return int(std::lround(m_look.px(m_recallTop))) == m_recallContent->y() ? m_recallTop
                                                                            : m_look.tw(m_recallContent->y());
}
double TextPages::fullTextThumbTop() const
{
    const int y = m_fullBars->thumb->y();
    return int(std::lround(m_look.px(m_fullThumb))) == y ? m_fullThumb : m_look.tw(y);
}
double TextPages::recallThumbTop() const
{
    const int y = m_recallBars->thumb->y();
    return int(std::lround(m_look.px(m_recallThumb))) == y ? m_recallThumb : m_look.tw(y);
}

void TextPages::setFullTop(double contentTop, std::optional<double> thumbTop)
{
    // The twips are stored before the widget moves, so fullTextContentTop returns them. The thumb
    // moves only when a top is given.
    m_fullTop = contentTop;
    m_fullContent->move(m_fullContent->x(), int(std::lround(m_look.px(contentTop))));
    if (thumbTop) {
        m_fullThumb = *thumbTop;
        m_fullBars->thumb->move(m_fullBars->thumb->x(), int(std::lround(m_look.px(*thumbTop))));
    }
}

void TextPages::setRecallTop(double contentTop, std::optional<double> thumbTop)
{
    m_recallTop = contentTop;
    // Also mirrors both tops into MainPictureTop and MoveImageTop in the state.
    m_state.MainPictureTop = contentTop;
    m_recallContent->move(m_recallContent->x(), int(std::lround(m_look.px(contentTop))));
    if (thumbTop) {
        m_recallThumb = *thumbTop;
        m_state.MoveImageTop = *thumbTop;
        m_recallBars->thumb->move(m_recallBars->thumb->x(), int(std::lround(m_look.px(*thumbTop))));
    }
}

void TextPages::SetVScroll()
{
    m_fullBars->setActive(fullGeometry().barsVisible());
    m_recallBars->setActive(recallGeometry().barsVisible());
}

void TextPages::AllSen()
{
    markCurrentSentence();
    // SenLabelStart is clamped to 0..AllWordCount, and that label's top becomes the anchor; with
    // no labels the anchor is 0. centreOn gets true when f is 1, and the thumb moves only when it
    // reports a move.
    const int k = qBound(0, m_state.SenLabelStart, m_model.AllWordCount);
    const double anchor = m_model.AllWordTextLabel.isEmpty() ? 0 : m_model.label(k).box.top;
    const ScrollGeometry g = fullGeometry();
    const CentreResult c =
        centreOn(fullTextContentTop(), fullTextThumbTop(), anchor, g, m_state.f.toInt() == 1);
    setFullTop(c.contentTop, c.thumbMoved ? std::optional<double>(c.thumbTop) : std::nullopt);
}

void TextPages::keepCurrentSentenceInView()
{
    int i = m_model.AllWordCount;
    // Scans down from the last label for a visible underline, skipping indexes past AllWordLine;
    // with none, nothing scrolls.
    while (i >= 1 && !(i < m_model.AllWordLine.size() && m_model.AllWordLine[i].visible))
        --i;
    if (i < 1)
        return;
    const Rect &word = m_model.label(i).box;
    // keepInView gives a new top only when the word is out of view.
    if (const auto c = keepInView(fullTextContentTop(), word.top, word.height, fullGeometry()))
        setFullTop(c->contentTop, c->thumbTop);
}

void TextPages::scrollToTop()
{
    // Both pages go to the top, with their thumbs at 255*r, as after a layout.
    setFullTop(0, 255 * r());
    setRecallTop(0, 255 * r());
}

void TextPages::hideChineseBubble()
{
    m_bubble->hide();
}

void TextPages::refreshLookAndLayout()
{
    refreshLook();
    SetEnglishMode();
    SetVScroll();
    TextSen();
    AllSen();
    repaint();
}

void TextPages::TextSen()
{
    const int f = int(m_state.f.toInt());
    // f outside 1..AllSenCount does nothing; otherwise sentence f's English line is centred in the
    // recall page.
    if (f < 1 || f > m_model.AllSenCount)
        return;
    const ScrollGeometry g = recallGeometry();
    const CentreResult c = centreOn(recallContentTop(), recallThumbTop(), m_model.sentence(f).english.top, g, false);
    setRecallTop(c.contentTop, c.thumbMoved ? std::optional<double>(c.thumbTop) : std::nullopt);
}

void TextPages::stepFullText(bool up)
{
    const ScrollGeometry g = fullGeometry();
    // Does nothing when the content fits. Otherwise it takes one step, places the thumb from the
    // new top, restores focus and hides the word card.
    if (!g.barsVisible())
        return;
    const double top = up ? stepUp(fullTextContentTop(), g) : stepDown(fullTextContentTop(), g);
    setFullTop(top, thumbTopFor(top, g));
    m_ports.modes->SetFoc();
    hideWordCard();
}

void TextPages::stepRecall(bool up)
{
    const ScrollGeometry g = recallGeometry();
    if (!g.barsVisible())
        return;
    const double top = up ? stepUp(recallContentTop(), g) : stepDown(recallContentTop(), g);
    setRecallTop(top, thumbTopFor(top, g));
    m_ports.modes->SetFoc();
}

void TextPages::fullTextKey(int keyCode)
{
    // Only codes 38 and 40 scroll, and only while the thumb is visible; 38 steps up and 40 steps
    // down.
    if (!m_fullBars->thumb->isVisibleTo(m_fullPanel) || (keyCode != 38 && keyCode != 40))
        return;
    hideWordCard();
    m_bubble->hide();
    const ScrollGeometry g = fullGeometry();
    const double top = keyCode == 38 ? stepUp(fullTextContentTop(), g) : stepDown(fullTextContentTop(), g);
    setFullTop(top, thumbTopFor(top, g));
}

void TextPages::recallKey(int keyCode)
{
    // Same as fullTextKey for the recall page; it also hides the word card and the bubble.
    if (!m_recallBars->thumb->isVisibleTo(m_recallPanel) || (keyCode != 38 && keyCode != 40))
        return;
    hideWordCard();
    m_bubble->hide();
    const ScrollGeometry g = recallGeometry();
    const double top = keyCode == 38 ? stepUp(recallContentTop(), g) : stepDown(recallContentTop(), g);
    setRecallTop(top, thumbTopFor(top, g));
}

void TextPages::hideWordCard() { m_ports.dictionary->hideWordCard(); }

void TextPages::hideNamed(QStringView name)
{
    // An unknown name, or no map registered yet, does nothing.
    if (QWidget *w = m_controls ? m_controls->find(name) : nullptr)
        w->hide();
}

} // namespace fulltext
