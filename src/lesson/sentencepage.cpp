#include "lesson/sentencepage.h"

#include "app/form1state.h"
#include "lesson/lessonlogic.h"
#include "lesson/lessonsession.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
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
    resize(760, 480);
    m_counter = makeLabel(this, QStringLiteral("Label1(9)"));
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
    m_note->installEventFilter(this);
    m_noNote = makeLabel(this, QStringLiteral("NoneNotePicture"), QStringLiteral("[点此添加注释]"));
    m_noNote->installEventFilter(this);
    m_toast = makeLabel(this, QStringLiteral("Picture7(29)"), QStringLiteral("当前已是第1句"));
    m_toast->setStyleSheet(QStringLiteral("background: #ffffe0; border: 1px solid gray; padding: 4px;"));
    m_tip = makeLabel(this, QStringLiteral("Picture7(17)"), QStringLiteral("点击这里或按Home键返回首句"));
    m_tip->setStyleSheet(m_toast->styleSheet());
    m_keyIcon = makeLabel(this, QStringLiteral("IconImage(28)"), QStringLiteral("★"));
    m_checkImage = makeLabel(this, QStringLiteral("SenChineseCheckImage"));
    m_checkImage->installEventFilter(this);
    m_checkLabel = makeLabel(this, QStringLiteral("SenShowChineseLabel"), QStringLiteral("中文"));
    m_checkLabel->installEventFilter(this);

    m_back = makeButton(this, QStringLiteral("SenBackCommand"), QStringLiteral("上一句"));
    m_twin = makeButton(this, QStringLiteral("Command2"), QStringLiteral("上一句"));
    m_next = makeButton(this, QStringLiteral("SenNextCommand"), QStringLiteral("下一句"));
    m_end = makeButton(this, QStringLiteral("SenBegainCommand"), QStringLiteral("下一课"));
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

    m_counter->setGeometry(width() - 120, 8, 110, 20);
    m_checkImage->setGeometry(300, height() - 36, 16, 16);
    m_checkLabel->setGeometry(320, height() - 38, 40, 20);
    placeButtons();

    connect(&m_session, &LessonSession::sentenceChanged, this, &SentencePage::refresh);
    connect(&m_session, &LessonSession::controlsChanged, this, &SentencePage::refresh);
    connect(&m_session, &LessonSession::lessonOpened, this, &SentencePage::refresh);
    refresh();
}

QLabel *SentencePage::wordLabel(int k)
{
    while (m_words.size() < k) {
        auto *label = makeLabel(this, QStringLiteral("SenWordLabel(%1)").arg(m_words.size() + 1));
        label->setFont(QFont(QStringLiteral("新宋体"), 18));
        label->hide();
        m_words.append(label);
    }
    return m_words[k - 1];
}

void SentencePage::refresh()
{
    const ControlRegistry &controls = m_session.controls();
    const SentenceWords &words = m_session.words();
    const QString newWordColour = QStringLiteral("color: #c00000;");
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
    if (!m_note->hasFocus())
        m_note->setPlainText(controls.caption(QStringLiteral("SenNoteText")));
    m_chinese->setVisible(controls.isVisible(QStringLiteral("SenChineseLabel")));
    m_mask->setVisible(controls.isVisible(QStringLiteral("Label1(114)")));
    m_note->setVisible(controls.isVisible(QStringLiteral("SenNoteText")));
    m_noteCaption->setVisible(m_note->isVisibleTo(this));
    m_noNote->setVisible(controls.isVisible(QStringLiteral("NoneNotePicture")));
    m_toast->setVisible(controls.isVisible(QStringLiteral("Picture7(29)")));
    m_tip->setVisible(controls.isVisible(QStringLiteral("Picture7(17)")));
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
    m_chineseAction->setText(controls.caption(QStringLiteral("Form2.SenModeChinese")));
    m_autoNextAction->setChecked(m_session.autoNextLesson());
    setCheckImage();
    ReflowSentenceWords();
}

void SentencePage::setCheckImage()
{
    const bool shown = m_session.controls().caption(QStringLiteral("Form2.SenModeChinese")) != u"显示中文";
    const QString file = qEnvironmentVariable("TALVENOR_HOME") + (shown ? QStringLiteral("/Bitmap/check_1.jpg")
                                                                         : QStringLiteral("/Bitmap/check_0.jpg"));
    const QPixmap image(file);
    if (!image.isNull())
        m_checkImage->setPixmap(image.scaled(16, 16));
    else
        m_checkImage->setText(shown ? QStringLiteral("☑") : QStringLiteral("☐"));
}

void SentencePage::ReflowSentenceWords()
{
    const int n = m_session.words().SenWordCount;
    QList<lesson::Box> sizes;
    QStringList texts;
    for (int k = 1; k <= n && k <= m_words.size(); ++k) {
        sizes.append({0, 0, double(m_words[k - 1]->width()), double(m_words[k - 1]->height())});
        texts.append(m_words[k - 1]->text());
    }
    const lesson::Box templ{20, 40, 0, 0};
    const QList<lesson::Box> boxes = lesson::flowLabels(templ, sizes, texts, width() - px(300), px(60));
    for (int k = 0; k < boxes.size(); ++k)
        m_words[k]->move(int(boxes[k].left), int(boxes[k].top));
    if (!boxes.isEmpty())
        m_keyIcon->move(int(boxes.back().right()) + px(30), int(boxes.back().top));
    layoutLines();
}

// The navigation buttons and their tips stay on the page's bottom line whatever its size,
// below the annotation box that grows with the page.
void SentencePage::placeButtons()
{
    for (QWidget *button : {static_cast<QWidget *>(m_back), static_cast<QWidget *>(m_twin)})
        button->setGeometry(20, height() - 40, 80, 28);
    m_next->setGeometry(110, height() - 40, 80, 28);
    m_end->setGeometry(200, height() - 40, 80, 28);
    m_toast->adjustSize();
    m_toast->move(20, height() - 80);
    m_tip->adjustSize();
    m_tip->move(200, height() - 80);
}

void SentencePage::layoutLines()
{
    const int n = m_session.words().SenWordCount;
    int bottom = 40;
    for (int k = 1; k <= n && k <= m_words.size(); ++k)
        bottom = qMax(bottom, m_words[k - 1]->geometry().bottom());
    const int lineWidth = width() - 40;
    const int top = bottom + px(135);
    for (QLabel *line : {m_chinese, m_mask}) {
        line->setFixedWidth(lineWidth);
        line->adjustSize();
        line->move(20, top);
    }
    const int noteTop = top + m_chinese->height() + px(155);
    m_noteCaption->setGeometry(20, noteTop, 50, 20);
    m_note->setGeometry(70, noteTop, lineWidth - 50, qMax(30, height() - noteTop - px(690)));
    m_noNote->adjustSize();
    m_noNote->move(72, noteTop + 2);
    m_noNote->raise();
}

void SentencePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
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
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_chinese)
            m_session.SenChineseLabel_Click();
        else if (watched == m_mask)
            m_session.maskLabel_Click();
        else if (watched == m_checkImage || watched == m_checkLabel)
            m_session.toggleSenChinese();
        else if (watched == m_noNote) {
            m_noNote->hide();
            m_note->setFocus();
        }
    } else if (event->type() == QEvent::FocusOut && watched == m_note) {
        m_session.commitAnnotation(m_note->toPlainText());
    } else if ((event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) && watched == m_end) {
        m_session.SenBegainCommand_MouseHover();
    }
    return QWidget::eventFilter(watched, event);
}
