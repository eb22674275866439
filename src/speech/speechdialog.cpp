/*
 * Builds the settings dialogs of the speech windows. SpeechDialog places its children at fixed
 * twip positions converted by px() at 15 twips per pixel, paints a skin image or a pale fill, and
 * can be dragged though it has no frame. The voice list and rate slider pass user choices to the
 * SpeechWindow and are filled by refresh(), which runs again when the voice list changes while the
 * dialog is shown. Form7 serves the English voice; Form16 adds the auto-show box and the
 * reading-count list of ChineseSpeech.
 */
#include "speech/speechdialog.h"

#include "speech/chinesespeech.h"
#include "speech/englishspeech.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

SpeechDialog::SpeechDialog(SpeechWindow &speech, const QString &title, const QString &testText, int heightTwips,
                           const QString &skinPath, std::function<void()> openHelp, QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool)
    , m_speech(speech)
    , m_skin(skinPath)
{
    // 6450 twips wide is 430 pixels; the height varies by dialog (Form7 3990 → 266, Form16 4020 →
    // 268).
    setFixedSize(px(6450), px(heightTwips));
    auto *t = new QLabel(title, this);
    t->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    t->move(px(420), px(170));
    auto *exit = new QPushButton(this);
    exit->setObjectName(QStringLiteral("ExitCommand"));
    exit->setFlat(true);
    // The invisible exit button covers the top-right corner, 645 × 315 twips (43 × 21 pixels) from
    // x = 386.
    exit->setGeometry(px(5800), 0, px(645), px(315));
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);
    (new QLabel(QStringLiteral("朗读测试文本："), this))->move(px(225), px(590));
    m_text = new QPlainTextEdit(testText, this);
    // Dialogs taller than 4000 twips (Form16) get a text box 510 twips high and controls from base
    // 1500; Form7 gets 900 and 1905.
    m_text->setGeometry(px(210), px(900), px(5955), px(heightTwips > 4000 ? 510 : 900));
    m_voices = new QComboBox(this);
    m_rate = new QSlider(Qt::Horizontal, this);
    m_rate->setRange(-10, 10);
    const int base = heightTwips > 4000 ? 1500 : 1905;
    auto *voiceLabel = new QLabel(QStringLiteral("选择电子语音引擎："), this);
    voiceLabel->setObjectName(QStringLiteral("Label2(0)"));
    voiceLabel->move(px(240), px(base));
    // The list height is fixed at 24 pixels, not in twips.
    m_voices->setGeometry(px(225), px(base + 315), px(5910), 24);
    // An engine lists hundreds of voices and variants: the list scrolls.
    m_voices->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    m_voices->setMaxVisibleItems(16);
    (new QLabel(QStringLiteral("朗读速度："), this))->move(px(240), px(base + 750));
    m_rate->setGeometry(px(210), px(base + 1050), px(5970), px(375));
    auto *link = new QPushButton(heightTwips > 4000 ? QStringLiteral("下载中文语音引擎>>") : QStringLiteral("下载高清电子语音引擎>>"), this);
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    link->setStyleSheet(QStringLiteral("color: #000080; border: none;"));
    // The link's wording and place differ between the two dialogs, using the same height test as
    // above.
    link->move(heightTwips > 4000 ? px(4530) : px(240), heightTwips > 4000 ? px(600) : px(3555));
    connect(link, &QPushButton::clicked, this, [openHelp] {
        if (openHelp)
            openHelp();
    });
    auto *read = new QPushButton(QStringLiteral("朗读"), this);
    // The buttons sit 510 twips above the bottom edge: for Form7 3990 − 510 = 3480 twips, 232
    // pixels.
    read->setGeometry(px(3390), px(heightTwips - 510), px(1365), px(390));
    // The test reads whatever the text box holds at the click, edits included.
    connect(read, &QPushButton::clicked, this, [this] { m_speech.testRead(m_text->toPlainText()); });
    auto *ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setGeometry(px(4800), px(heightTwips - 510), px(1380), px(390));
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    // activated comes only from a user choice, so refresh() filling the list does not change the
    // voice.
    connect(m_voices, &QComboBox::activated, this, [this](int i) { m_speech.chooseVoice(i); });
    // The list arrives when the engine is up, which may be after the window was opened.
    connect(&m_speech, &SpeechWindow::voicesChanged, this, [this] {
        if (isVisible())
            refresh();
    });
    // During actionTriggered the slider position already reflects the action but value() does not
    // yet, so the position is passed on.
    connect(m_rate, &QSlider::actionTriggered, this, [this] {
        m_speech.chooseRate(m_rate->sliderPosition());
    });
}

void SpeechDialog::refresh()
{
    // Loading first makes sure the voice list, the selection and the rate come from an engine that
    // has been started.
    m_speech.load();
    // The blockers silence the two widgets' signals while they are refilled.
    const QSignalBlocker a(m_voices), b(m_rate);
    m_voices->clear();
    m_voices->addItems(m_speech.voiceNames());
    m_voices->setCurrentIndex(m_speech.selectedVoice());
    m_rate->setValue(m_speech.rate());
}

void SpeechDialog::mousePressEvent(QMouseEvent *event)
{
    // The press point is kept in window coordinates, so dragging keeps that point under the
    // cursor.
    m_press = event->position().toPoint();
}

void SpeechDialog::mouseMoveEvent(QMouseEvent *event)
{
    // The window moves only while the left button alone is held.
    if (event->buttons() == Qt::LeftButton)
        move(pos() - m_press + event->position().toPoint());
}

void SpeechDialog::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A skin that failed to load leaves a null pixmap, and the plain fill is used.
    if (!m_skin.isNull())
        p.drawPixmap(rect(), m_skin);
    else
        p.fillRect(rect(), QColor(240, 247, 255));
}

Form7::Form7(EnglishSpeech &speech, const QString &skinPath, std::function<void()> openHelp, QWidget *parent)
    : SpeechDialog(speech, QStringLiteral("电子语音设置"), QStringLiteral("please input words here"), 3990, skinPath,
                   std::move(openHelp), parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("电子语音设置"));
}

Form16::Form16(ChineseSpeech &speech, const QString &skinPath, std::function<void()> openHelp, QWidget *parent)
    : SpeechDialog(speech, QStringLiteral("中文朗读设置"), QStringLiteral("请在这里输入朗读测试文本\n"), 4020, skinPath,
                   std::move(openHelp), parent)
    , m_cn(speech)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("中文朗读设置"));
    // The base class's voice label is found by its object name and given the Chinese wording.
    if (auto *voiceLabel = findChild<QLabel *>(QStringLiteral("Label2(0)"))) {
        voiceLabel->setText(QStringLiteral("选择中文语音引擎（请选择带有\"Chinese\"或其他中文标识的引擎）："));
        voiceLabel->adjustSize();
    }
    m_check = new QCheckBox(QStringLiteral("朗读时自动显示中文（中文关闭时）"), this);
    m_check->setGeometry(px(195), px(3000), px(3300), px(375));
    m_check->setStyleSheet(QStringLiteral("background-color: #F0F7FF;"));
    // The filter catches mouse releases on the box, so a click can be told apart from a keyboard
    // toggle.
    m_check->installEventFilter(this);
    // A keyboard toggle changes what the next read-aloud does, not the slot.
    connect(m_check, &QCheckBox::toggled, this, [this](bool on) { m_cn.setAutoShowKeyed(on); });
    (new QLabel(QStringLiteral("朗读次数："), this))->move(px(210), px(3525));
    m_count = new QComboBox(this);
    m_count->setEditable(true);
    m_count->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                       QStringLiteral("5")});
    m_count->setGeometry(px(1185), px(3495), px(1410), 24);
    // chooseCount stores the position + 1 in TM13, so the third entry stores 3.
    connect(m_count, &QComboBox::activated, this, [this](int i) { m_cn.chooseCount(i); });
    // Loading runs onLoaded, which sets the count and auto-show from TM13 and TM23 before the
    // controls copy them.
    speech.load();
    const QSignalBlocker b(m_check), c(m_count);
    m_check->setChecked(speech.autoShow());
    // A count index of -1 leaves the list with no entry selected.
    m_count->setCurrentIndex(speech.selectedCount());
}

bool Form16::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_check && event->type() == QEvent::MouseButtonRelease) {
        // The box toggles after this filter: read its state once the release is handled.
        QTimer::singleShot(0, this, [this] { m_cn.setAutoShowClicked(m_check->isChecked()); });
    }
    return SpeechDialog::eventFilter(watched, event);
}
