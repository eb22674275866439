#include "lesson/sentencepage.h"

#include "state/form1state.h"
#include "lesson/lessonlogic.h"
#include "lesson/lessonsession.h"

#include <cmath>

#include <QColor>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QPixmap>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>

namespace {

// Twips of the design, at 15 twips per pixel.
constexpr int px(double twips) { return int(twips / 15); }


QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SentencePage::SentencePage(LessonSession &session, QWidget *parent)
    : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("SenModePicture"));
    // The page's design rectangle on the window; the layout sizes it to the window.
    setGeometry(px(3045), px(1020), px(8985), px(7065));
    m_template = makeLabel(this, QStringLiteral("SenWordLabel(0)"), QStringLiteral("w"));
    m_template->setFont(QFont(QStringLiteral("新宋体"), 18));
    m_template->hide();
    m_counter = makeLabel(this, QStringLiteral("Label1(9)"));
    m_tipLine = makeLabel(this, QStringLiteral("Label1(38)"), QStringLiteral("点击句中单词可以查词并朗读"));
    m_tipLine->setStyleSheet(QStringLiteral("color: #505050;"));
    m_tipIcon = makeLabel(this, QStringLiteral("IconImage(1)"));
    // The frame drawn around the page's working area, under everything else.
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("ModeShape(3)"));
    m_frame->setFrameShape(QFrame::Box);
    // Drawn from the palette, so that the colour theme fills the working area.
    m_frame->setFrameShadow(QFrame::Plain);
    QPalette framePalette = m_frame->palette();
    framePalette.setColor(QPalette::WindowText, QColor(0xb9, 0xc7, 0xd8));
    m_frame->setPalette(framePalette);
    m_frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frame->lower();
    m_settingsIcon = makeLabel(this, QStringLiteral("Image10(2)"), QStringLiteral("设置"));
    m_settingsIcon->setStyleSheet(QStringLiteral("color: #2060b0;"));
    m_settingsIcon->setCursor(Qt::PointingHandCursor);
    m_settingsIcon->installEventFilter(this);
    m_chinese = makeLabel(this, QStringLiteral("SenChineseLabel"));
    m_chinese->setWordWrap(true);
    m_chinese->setFont(QFont(QStringLiteral("宋体"), 12));
    m_chinese->installEventFilter(this);
    m_mask = makeLabel(this, QStringLiteral("Label1(114)"));
    m_mask->setWordWrap(true);
    m_mask->setFont(m_chinese->font());
    m_mask->setStyleSheet(QStringLiteral("color: gray;"));
    m_mask->installEventFilter(this);
    m_noteCaption = makeLabel(this, QStringLiteral("Label1(2)"), QStringLiteral("注释："));
    m_note = new QPlainTextEdit(this);
    m_note->setObjectName(QStringLiteral("SenNoteText"));
    m_note->setProperty("freeTextBox", true); // its keys edit the text, they step no sentence
    m_note->installEventFilter(this);
    m_noNote = makeLabel(this, QStringLiteral("NoneNotePicture"), QStringLiteral("[点此添加注释]"));
    m_noNote->installEventFilter(this);
    // The first-sentence notices are controls of the window (the layout keeps their Left at
    // the page's Left); the page only places their Top.
    QWidget *window = parent ? parent : this;
    m_toast = makeLabel(window, QStringLiteral("Picture7(29)"), QStringLiteral("当前已是第1句"));
    m_toast->setStyleSheet(QStringLiteral("background: #ffffe0; border: 1px solid gray; padding: 4px;"));
    m_tip = makeLabel(window, QStringLiteral("Picture7(17)"), QStringLiteral("点击这里或按Home键返回首句"));
    m_tip->setStyleSheet(m_toast->styleSheet());
    m_keyIcon = makeLabel(this, QStringLiteral("IconImage(28)"), QStringLiteral("★"));
    m_checkImage = makeLabel(this, QStringLiteral("SenChineseCheckImage"));
    m_checkImage->installEventFilter(this);
    m_checkImage->setScaledContents(true);
    m_checkLabel = makeLabel(this, QStringLiteral("SenShowChineseLabel"), QStringLiteral("中文"));
    m_checkLabel->installEventFilter(this);

    m_back = makeButton(this, QStringLiteral("SenBackCommand"), QStringLiteral("上一句"));
    m_twin = makeButton(this, QStringLiteral("Command2"), QStringLiteral("上一句"));
    m_next = makeButton(this, QStringLiteral("SenNextCommand"), QStringLiteral("下一句"));
    m_end = makeButton(this, QStringLiteral("SenBegainCommand"), QStringLiteral("下一课"));
    m_play = makeButton(this, QStringLiteral("SenPlayCommand"), QStringLiteral("播放"));
    connect(m_play, &QPushButton::clicked, this, &SentencePage::playRequested);
    m_play->installEventFilter(this);
    // A-B repeat: pressable while a sentence plays (the sound enables it), its tip above it.
    m_ab = makeButton(this, QStringLiteral("ABReadCommand"), QStringLiteral("A-B"));
    m_ab->setEnabled(false);
    m_ab->setMouseTracking(true);
    m_ab->installEventFilter(this);
    m_abTip = makeLabel(this, QStringLiteral("Picture7(39)"));
    m_abTip->setStyleSheet(QStringLiteral("background: #ffffe0; border: 1px solid gray;"));
    auto *abTipLabel = makeLabel(m_abTip, QStringLiteral("Label1(84)"));
    abTipLabel->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    m_abTip->hide();
    setMouseTracking(true); // a move over the page takes the A-B tip away
    m_record = makeButton(this, QStringLiteral("RecordCommand"), QStringLiteral("录音"));
    m_recordStop = makeButton(this, QStringLiteral("RecordStopCommand"), QStringLiteral("停止"));
    m_userVoice = makeButton(this, QStringLiteral("UserVoiceCommand"), QStringLiteral("您的读音"));
    m_recordStop->hide();
    m_userVoice->setEnabled(false); // only a stopped recording offers its take
    connect(m_record, &QPushButton::clicked, this, &SentencePage::recordRequested);
    connect(m_recordStop, &QPushButton::clicked, this, &SentencePage::recordStopRequested);
    connect(m_userVoice, &QPushButton::clicked, this, &SentencePage::userVoiceRequested);
    m_end->installEventFilter(this);
    m_end->setMouseTracking(true);
    connect(m_back, &QPushButton::clicked, &m_session, &LessonSession::SenBackCommand_Click);
    connect(m_twin, &QPushButton::clicked, &m_session, &LessonSession::SetFristCue);
    connect(m_next, &QPushButton::clicked, &m_session, &LessonSession::SenNextCommand_Click);
    connect(m_end, &QPushButton::clicked, &m_session, &LessonSession::SenBegainCommand_Click);

    m_menu = new QMenu(QStringLiteral("句子浏览设置"), this);
    m_menu->setObjectName(QStringLiteral("Form2.SenModeSet"));
    QAction *copy = m_menu->addAction(QStringLiteral("复制文本到剪切板"));
    copy->setObjectName(QStringLiteral("Form2.CopySen"));
    connect(copy, &QAction::triggered, &m_session, &LessonSession::copySentence);
    m_chineseAction = m_menu->addAction(QStringLiteral("隐藏中文"));
    m_chineseAction->setObjectName(QStringLiteral("Form2.SenModeChinese"));
    connect(m_chineseAction, &QAction::triggered, &m_session, &LessonSession::toggleSenChinese);
    m_autoNextAction = m_menu->addAction(QStringLiteral("自动跳转下一课"));
    m_autoNextAction->setObjectName(QStringLiteral("Form2.AutoNextLesson"));
    m_autoNextAction->setCheckable(true);
    connect(m_autoNextAction, &QAction::triggered, &m_session,
            [this](bool on) { m_session.setAutoNextLesson(on); });

    placeDesign();

    connect(&m_session, &LessonSession::leavingSentence, this, &SentencePage::commitNote);
    connect(&m_session, &LessonSession::sentenceChanged, this, &SentencePage::refresh);
    connect(&m_session, &LessonSession::controlsChanged, this, &SentencePage::refresh);
    connect(&m_session, &LessonSession::lessonOpened, this, &SentencePage::refresh);
    refresh();
}

QLabel *SentencePage::wordLabel(int k)
{
    while (m_words.size() < k) {
        auto *label = makeLabel(this, QStringLiteral("SenWordLabel(%1)").arg(m_words.size() + 1));
        label->setFont(m_template->font()); // a new word label copies the template, font included
        label->hide();
        m_words.append(label);
    }
    return m_words[k - 1];
}

void SentencePage::fillNote(const QString &text)
{
    m_note->setPlainText(text);
    m_note->document()->setModified(false);
}

void SentencePage::commitNote()
{
    // A focus in and out without an edit changes nothing.
    if (!m_note->document()->isModified())
        return;
    m_note->document()->setModified(false);
    m_session.commitAnnotation(m_noteSentence, m_note->toPlainText());
}

void SentencePage::refresh()
{
    const ControlRegistry &controls = m_session.controls();
    const SentenceWords &words = m_session.words();
    const QString newWordColour =
        QStringLiteral("color: %1;").arg(QColor::fromRgb(m_session.newWordColour()).name());
    for (int k = 1; k <= qMax<int>(int(m_words.size()), words.SenWordCount); ++k) {
        QLabel *label = wordLabel(k);
        const bool used = k <= words.SenWordCount && k < words.size();
        if (!used) {
            label->hide();
            continue;
        }
        const WordLabel &word = words.SenWordLabel[k];
        label->setText(word.text);
        label->setStyleSheet(word.newWord ? newWordColour : QStringLiteral("color: black;"));
        label->setCursor(word.hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
        label->adjustSize();
        label->show();
    }
    m_counter->setText(controls.caption(QStringLiteral("Label1(9)")));
    m_chinese->setText(controls.caption(QStringLiteral("SenChineseLabel")));
    m_mask->setText(controls.caption(QStringLiteral("Label1(114)")));
    // The session has had any edit written back before it changed the sentence.
    const QString note = controls.caption(QStringLiteral("SenNoteText"));
    const int sentence = m_session.currentSentence();
    if (sentence != m_noteSentence) {
        fillNote(note);
        m_noteSentence = sentence;
    } else if (!m_note->document()->isModified() && m_note->toPlainText() != note) {
        fillNote(note);
    }
    m_chinese->setVisible(controls.isVisible(QStringLiteral("SenChineseLabel")));
    m_mask->setVisible(controls.isVisible(QStringLiteral("Label1(114)")));
    m_note->setVisible(controls.isVisible(QStringLiteral("SenNoteText")));
    m_noteCaption->setVisible(m_note->isVisibleTo(this));
    // The placeholder stands in for an empty box only, never over typed text.
    m_noNote->setVisible(controls.isVisible(QStringLiteral("NoneNotePicture")) && m_note->toPlainText().isEmpty()
                         && !m_note->hasFocus());
    m_toast->setVisible(controls.isVisible(QStringLiteral("Picture7(29)")));
    m_tip->setVisible(controls.isVisible(QStringLiteral("Picture7(17)")));
    for (QLabel *notice : {m_toast, m_tip}) {
        if (notice->isVisibleTo(notice->parentWidget()))
            notice->raise(); // a notice of the window stands above the pages
    }
    m_keyIcon->setVisible(controls.isVisible(QStringLiteral("IconImage(28)")));

    auto apply = [&](QPushButton *button, const char *name) {
        const ControlState state = controls.value(QLatin1String(name));
        button->setEnabled(state.enabled);
        button->setVisible(state.visible);
    };
    apply(m_back, "SenBackCommand");
    apply(m_twin, "Command2");
    apply(m_next, "SenNextCommand");
    apply(m_end, "SenBegainCommand");
    m_end->setText(controls.caption(QStringLiteral("SenBegainCommand")));
    showRecordButtons();
    m_chineseAction->setText(controls.caption(QStringLiteral("Form2.SenModeChinese")));
    m_autoNextAction->setChecked(m_session.autoNextLesson());
    setCheckImage();
    m_counter->adjustSize();
    m_counter->move(width() - m_counter->width() - px(270), m_counter->y());
    placeChineseSwitch();
    flowWords(60);
}

void SentencePage::showRecordButtons()
{
    const ControlRegistry &controls = m_session.controls();
    auto known = [&](const char *name) { return controls.contains(QLatin1String(name)); };
    // Until the recorder has spoken, the buttons keep their design states.
    if (known("RecordCommand")) {
        m_record->setVisible(controls.isVisible(QStringLiteral("RecordCommand")));
        m_record->setEnabled(controls.isEnabled(QStringLiteral("RecordCommand")));
    }
    if (known("RecordStopCommand"))
        m_recordStop->setVisible(controls.isVisible(QStringLiteral("RecordStopCommand")));
    if (known("UserVoiceCommand"))
        m_userVoice->setEnabled(controls.isEnabled(QStringLiteral("UserVoiceCommand")));
}

void SentencePage::setCheckImage()
{
    const bool shown = m_session.controls().caption(QStringLiteral("Form2.SenModeChinese")) != u"显示中文";
    const QPixmap image(m_session.programPath(shown ? QStringLiteral("\\Bitmap\\check_1.jpg")
                                                    : QStringLiteral("\\Bitmap\\check_0.jpg")));
    if (!image.isNull())
        m_checkImage->setPixmap(image); // scaled to the label's size
    else
        m_checkImage->setText(shown ? QStringLiteral("☑") : QStringLiteral("☐"));
}

void SentencePage::setLineWidthSource(std::function<double()> senLineWidth, std::function<double()> dpiRatio)
{
    m_senLineWidth = std::move(senLineWidth);
    m_dpiRatio = std::move(dpiRatio);
    layoutLines();
}

// The wrap width of the sentence lines in pixels: the layout's SenLineWidth, or, before the
// first layout, the same rule from the page's own width.
int SentencePage::linePixels() const
{
    const double ratio = m_dpiRatio && m_dpiRatio() > 0 ? m_dpiRatio() : 1.0;
    const double twips = m_senLineWidth ? m_senLineWidth() : 0.0;
    if (twips > 0)
        return int(std::lround(twips / (15 * ratio)));
    return width() - px(935);
}

void SentencePage::ReflowSentenceWords()
{
    placeButtons(); // the page may be hidden, and then it hears of its new size only when shown
    flowWords(30);
}

// The words side by side after the template, wrapping at the page's width less 300 r; a new
// line starts `gapTwips` r below the previous one (60 when a sentence is built, 30 when the
// page is reflowed after a size change).
void SentencePage::flowWords(double gapTwips)
{
    const int n = m_session.words().SenWordCount;
    QList<lesson::Box> sizes;
    QStringList texts;
    for (int k = 1; k <= n && k <= m_words.size(); ++k) {
        sizes.append({0, 0, double(m_words[k - 1]->width()), double(m_words[k - 1]->height())});
        texts.append(m_words[k - 1]->text());
    }
    const QRect t = m_template->geometry();
    const lesson::Box templ{double(t.x()), double(t.y()), double(t.width()), double(t.height())};
    const QList<lesson::Box> boxes = lesson::flowLabels(templ, sizes, texts, width() - px(300), px(gapTwips));
    for (int k = 0; k < boxes.size(); ++k)
        m_words[k]->move(int(boxes[k].left), int(boxes[k].top));
    if (!boxes.isEmpty()) {
        const lesson::Box &last = boxes.back();
        m_keyIcon->adjustSize();
        m_keyIcon->move(int(last.right()) + px(30), int(last.top + last.height / 2 - m_keyIcon->height() / 2.0 - 1));
    }
    layoutLines();
}

// Places that the window layout does not change: the word template (its right edge at
// 390 r), the bottom row of the page and the buttons.
void SentencePage::placeDesign()
{
    m_frame->setGeometry(px(15), px(435), width() - px(45), height() - px(960));
    m_settingsIcon->adjustSize();
    m_settingsIcon->move(width() - px(595), px(120));
    m_template->adjustSize();
    m_template->move(px(390) - m_template->width(), px(855));
    m_counter->adjustSize();
    m_counter->move(width() - m_counter->width() - px(270), height() - px(360));
    m_tipLine->adjustSize();
    m_tipLine->move(px(405), height() - px(370));
    m_tipIcon->setGeometry(px(60), m_tipLine->y() - px(45), px(240), px(240));
    if (m_tipIcon->pixmap().isNull()) {
        const QPixmap icon(m_session.programPath(QStringLiteral("\\Bitmap\\Point.gif")));
        if (!icon.isNull())
            m_tipIcon->setPixmap(icon.scaled(m_tipIcon->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    m_checkImage->setGeometry(width() - px(1200), m_tipIcon->y() + px(15), px(195), px(195));
    m_checkLabel->adjustSize();
    placeChineseSwitch();
    placeButtons();
}

// The Chinese switch at width less 1200 r, moved left when the counter beside it is wider
// than the room the design leaves it, so that the two texts never overlap.
void SentencePage::placeChineseSwitch()
{
    const int left = qMin(width() - px(1200), m_counter->x() - px(90) - m_checkLabel->width() - px(310));
    m_checkImage->move(left, m_checkImage->y());
    m_checkLabel->move(left + px(310), m_checkImage->y());
}

// The buttons on the page's bottom row, right of the help line and left of the Chinese
// switch and the counter: play, Previous (or the sentence-1 button in its place), Next, and
// the end-of-lesson button.
void SentencePage::placeButtons()
{
    const int w = px(900), h = px(360), top = height() - px(465), gap = px(45);
    const int endLeft = m_checkImage->x() - px(200) - w;
    m_end->setGeometry(endLeft, top, w, h);
    m_next->setGeometry(endLeft - gap - w, top, w, h);
    for (QPushButton *button : {m_back, m_twin})
        button->setGeometry(m_next->x() - gap - w, top, w, h);
    m_play->setGeometry(m_back->x() - gap - w, top, w, h);
    m_ab->setGeometry(m_play->x() - gap - w, top, w, h);
    // Recording left of A-B: "录音" and "停止" in one place, then "您的读音".
    for (QPushButton *button : {m_record, m_recordStop})
        button->setGeometry(m_ab->x() - gap - w, top, w, h);
    m_userVoice->setGeometry(m_record->x() - gap - w, top, w, h);
    placeAbTip();
    // On a narrow page the help line gives way to the buttons: it is cut short, and its whole
    // text is its tooltip.
    const QString help = QStringLiteral("点击句中单词可以查词并朗读");
    const int room = qMax(0, m_userVoice->x() - px(90) - m_tipLine->x());
    const QString shown = m_tipLine->fontMetrics().elidedText(help, Qt::ElideRight, room);
    m_tipLine->setText(shown);
    m_tipLine->setToolTip(shown == help ? QString() : help);
    m_tipLine->adjustSize();
    // The notices stand on the window above the page's bottom row; the layout keeps their
    // Left at the page's Left.
    for (QLabel *notice : {m_toast, m_tip}) {
        notice->adjustSize();
        notice->move(notice->parentWidget() == this ? 0 : notice->x(), y() + height() - px(1000));
        notice->raise();
    }
}

// The Chinese line (or the mask line in its place) 135 r under the last word, wrapped at the
// line width; the annotation box 155 r under it down to 690 r above the page's bottom, the
// caption "注释：" and the placeholder inside its left margin.
void SentencePage::layoutLines()
{
    const int n = m_session.words().SenWordCount;
    const QRect t = m_template->geometry();
    int bottom = t.y() + t.height();
    if (n >= 1 && n <= m_words.size())
        bottom = m_words[n - 1]->y() + m_words[n - 1]->height();
    const int limit = linePixels();
    const int top = bottom + px(135);
    m_chinese->setWordWrap(false);
    m_chinese->setMinimumSize(0, 0);
    m_chinese->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_chinese->adjustSize();
    if (limit > 0 && m_chinese->width() > limit) {
        const int lineHeight = m_chinese->height();
        const int lines = (m_chinese->width() + px(45)) / limit + 1;
        m_chinese->setWordWrap(true);
        m_chinese->resize(limit, lines * lineHeight);
    }
    m_chinese->move(px(405), top);
    m_mask->setWordWrap(true);
    m_mask->setGeometry(m_chinese->geometry());
    const int noteTop = m_chinese->y() + m_chinese->height() + px(155);
    const int noteLeft = px(420);
    m_note->setGeometry(noteLeft, noteTop, qMax(px(600), width() - m_chinese->x() - px(300)),
                        qMax(px(360), height() - noteTop - px(690)));
    // The caption and the placeholder take the box's Top (as the window layout sets it);
    // their margins keep the texts off the box's border.
    m_noteCaption->setContentsMargins(4, 4, 0, 0);
    m_noteCaption->adjustSize();
    m_noteCaption->move(noteLeft, noteTop);
    m_noteCaption->raise();
    const QString noteStyle =
        QStringLiteral("QPlainTextEdit { padding-left: %1px; }").arg(m_noteCaption->width());
    if (m_note->styleSheet() != noteStyle)
        m_note->setStyleSheet(noteStyle);
    m_noNote->setContentsMargins(4, 4, 0, 0);
    m_noNote->adjustSize();
    m_noNote->move(noteLeft + m_noteCaption->width() + 2, noteTop);
    m_noNote->raise();
}

void SentencePage::showAB(const QString &caption, bool enabled, bool tipVisible, const QString &tipText)
{
    m_ab->setText(caption);
    m_ab->setEnabled(enabled);
    if (auto *label = m_abTip->findChild<QLabel *>(QStringLiteral("Label1(84)")))
        label->setText(tipText);
    placeAbTip();
    m_abTip->setVisible(tipVisible);
    if (tipVisible)
        m_abTip->raise();
}

// The tip box just above the A-B button, as wide as its label and 150 r more.
void SentencePage::placeAbTip()
{
    auto *label = m_abTip->findChild<QLabel *>(QStringLiteral("Label1(84)"));
    if (!label)
        return;
    label->adjustSize();
    const int w = px(150) + label->width(), h = label->height() + px(120);
    label->move(px(75), (h - label->height()) / 2);
    const int left = qBound(0, m_ab->x(), qMax(0, width() - w));
    m_abTip->setGeometry(left, m_ab->y() - h - px(45), w, h);
}

void SentencePage::mouseMoveEvent(QMouseEvent *event)
{
    if (m_abTip->isVisible())
        emit abTipDismissed();
    // A move over a word reaches the page too: only the background counts as leaving it.
    QWidget *under = childAt(event->position().toPoint());
    if (!under || !m_words.contains(qobject_cast<QLabel *>(under)))
        m_session.SenModePicture_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void SentencePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeDesign();
    ReflowSentenceWords();
}

void SentencePage::setSettingsMenu(QMenu *menu)
{
    m_settingsMenu = menu;
}

void SentencePage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pauseRequested();
    else if (event->button() == Qt::RightButton)
        (m_settingsMenu ? m_settingsMenu.data() : m_menu)->popup(event->globalPosition().toPoint());
    QWidget::mousePressEvent(event);
}

bool SentencePage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ab) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            emit abPressed();
            return true; // a press is the whole step: the button takes no click of its own
        case QEvent::Enter:
            emit abHovered();
            break;
        case QEvent::MouseMove:
            emit abHovered();
            return true; // not passed on to the page, whose moves take the tip away
        case QEvent::EnabledChange:
            emit abEnabledChanged(m_ab->isEnabled());
            break;
        default:
            break;
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == m_play && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
        emit playRightPressed();
        return true; // not the page's own menu
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_chinese)
            m_session.SenChineseLabel_Click();
        else if (watched == m_mask)
            m_session.maskLabel_Click();
        else if (watched == m_settingsIcon)
            (m_settingsMenu ? m_settingsMenu.data() : m_menu)->popup(QCursor::pos());
        else if (watched == m_checkImage || watched == m_checkLabel)
            m_session.toggleSenChinese();
        else if (watched == m_noNote) {
            m_noNote->hide();
            m_note->setFocus();
        }
    } else if (event->type() == QEvent::FocusOut && watched == m_note) {
        commitNote();
    } else if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && watched == m_end) {
        m_session.SenBegainCommand_MouseHover();
    }
    return QWidget::eventFilter(watched, event);
}
