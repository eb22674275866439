/*
 * Builds a frameless volume dialog that deletes itself on close. It holds two radio options and
 * two 0..100 sliders, and keeps them in step with the sentence and word players from SoundSystem
 * and with the TM15, TM16 and TM17 fields of Form1State. When TM15 is "0", the dialog is in
 * automatic mode and the sliders show the players' current volumes. Any other TM15 value means
 * manual mode, which shows the stored TM16 and TM17 values. When the learner moves a slider, the
 * matching player's volume changes at once, the dialog switches to manual mode and the value is
 * stored. Slider positions set by code go through setSliders, which blocks signals. The window is
 * dragged by its body and painted with the skin image or a flat colour.
 */
#include "audio/form17.h"

#include "state/form1state.h"
#include "audio/soundsystem.h"
#include "core/values.h"

#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace {

// open() shows this text only when TM14 is "1".
const QString tipText = QStringLiteral(
    "提示：如果您需要提高中文朗读音量，请提高系统音量并调低句子和单词音量以获取最佳匹配效果。");

// Twips at 96 dpi to pixels.
int px(int twips) { return twips / 15; }

// A stored manual volume outside 0..100 (an edited settings file) is taken to the range.
int storedVolume(const Variant &v)
{
    // The value is parsed from its text, rounded and then clamped, so a stored 250 shows as 100
    // and -3 shows as 0.
    return int(std::clamp<qint64>(values::roundHalfEven(values::numberFromText(v.toText())), 0, 100));
}

// Radio button that reports a mouse release over it, whatever the button.
class ReleaseOption final : public QRadioButton
{
public:
    ReleaseOption(const QString &text, QWidget *parent, std::function<void()> released)
        : QRadioButton(text, parent), m_released(std::move(released))
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // The release only counts when the pointer is still over the button, as with a click. The
        // option is checked before the callback runs, so the callback already sees the new
        // selection.
        if (rect().contains(e->position().toPoint())) {
            setChecked(true);
            m_released();
        }
        e->accept();
    }
    // The press is accepted without calling the base handler, so the radio button's own
    // press-and-click handling never runs. Checking happens only in the release handler above.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }

private:
    std::function<void()> m_released;
};

} // namespace

Form17::Form17(Form1State &state, SoundSystem &sound, const QString &skinPath, QWidget *parent,
               std::function<void(const QString &, const QString &)> message)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool)
    , m_s(state)
    , m_sound(sound)
    , m_message(std::move(message))
    , m_skin(skinPath)
{
    setObjectName(QStringLiteral("Form17"));
    // Closing the window, including through the cross button, destroys the dialog, so a closed
    // Form17 cannot be shown again.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(5670), px(2250));
    auto *title = new QLabel(QStringLiteral("音量调节"), this);
    title->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    title->move(px(405), px(165));
    auto *exit = new QPushButton(this);
    exit->setObjectName(QStringLiteral("ExitCommand"));
    exit->setGeometry(px(5025), 0, px(645), px(315));
    exit->setFlat(true);
    // The close button shows its cross on the title band.
    exit->setText(QStringLiteral("✕"));
    exit->setToolTip(QStringLiteral("关闭"));
    exit->setCursor(Qt::PointingHandCursor);
    exit->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; font-weight: bold; }"
                                       "QPushButton:hover { background-color: rgb(220, 70, 60); }"));
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
    m_option1 = new ReleaseOption(QStringLiteral("自动调节"), this, [this] { automaticChosen(); });
    m_option1->setGeometry(px(195), px(645), px(1320), px(270));
    m_option2 = new ReleaseOption(QStringLiteral("手动调节"), this, [this] { manualChosen(); });
    m_option2->setGeometry(px(1530), px(645), px(2010), px(270));
    for (QRadioButton *o : {m_option1, m_option2})
        o->setStyleSheet(QStringLiteral("background-color: rgb(240, 247, 255);"));
    (new QLabel(QStringLiteral("句子音量："), this))->move(px(210), px(1185));
    (new QLabel(QStringLiteral("单词音量："), this))->move(px(210), px(1725));
    m_slider1 = new QSlider(Qt::Horizontal, this);
    m_slider1->setGeometry(px(1155), px(1110), px(4260), px(345));
    m_slider2 = new QSlider(Qt::Horizontal, this);
    m_slider2->setGeometry(px(1125), px(1635), px(4290), px(345));
    for (QSlider *s : {m_slider1, m_slider2}) {
        s->setRange(0, 100);
        s->setSingleStep(1);
        s->setPageStep(5);
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(1);
    }
    // Only the learner's moves count: code that sets a position runs no handler.
    connect(m_slider1, &QSlider::actionTriggered, this, [this] { sentenceSliderMoved(m_slider1->sliderPosition()); });
    connect(m_slider2, &QSlider::actionTriggered, this, [this] { wordSliderMoved(m_slider2->sliderPosition()); });
    // loadValues writes to both options and sliders, so it must run after they are created.
    loadValues();
}

void Form17::loadValues()
{
    // When a player is missing, its slider shows 0.
    if (m_s.TM15 == u"0") {
        m_option1->setChecked(true);
        MediaPlayer *a = m_sound.WindowsMediaPlayer1();
        MediaPlayer *b = m_sound.WindowsMediaPlayer2();
        setSliders(a ? a->volume() : 0, b ? b->volume() : 0);
    } else {
        m_option2->setChecked(true);
        // In manual mode the stored values are only shown; the players are not changed here.
        setSliders(storedVolume(m_s.TM16), storedVolume(m_s.TM17));
    }
}

void Form17::open()
{
    // When m_message is set, the tip goes through it; otherwise a QMessageBox is shown over the
    // parent. QMessageBox::information blocks, so in that case the window appears only after the
    // box is dismissed.
    if (m_s.TM14 == u"1") {
        if (m_message)
            m_message(QStringLiteral("提示"), tipText);
        else
            QMessageBox::information(parentWidget(), QStringLiteral("提示"), tipText);
    }
    show();
}

void Form17::setSliders(int sentence, int word)
{
    // Both blockers last until the end of the function, so these writes emit no slider signals.
    const QSignalBlocker a(m_slider1), b(m_slider2);
    m_slider1->setValue(sentence);
    m_slider2->setValue(word);
}

void Form17::applySliders()
{
    // Without the default engine's players there is nothing to set (the backup engine
    // has no volume).
    if (MediaPlayer *a = m_sound.WindowsMediaPlayer1())
        a->setVolume(m_slider1->value());
    if (MediaPlayer *b = m_sound.WindowsMediaPlayer2())
        b->setVolume(m_slider2->value());
}

void Form17::automaticChosen()
{
    m_s.TM15 = Variant(QStringLiteral("0"));
    // The notebook book uses the note voice setup and any other book uses the general one.
    // Afterwards the sliders show whatever volumes the players then have, and a missing player
    // leaves its slider where it was.
    if (m_s.CurrentBook == QStringLiteral("我的笔记本"))
        m_sound.NoteVoiceSet();
    else
        m_sound.VoiceSet();
    MediaPlayer *a = m_sound.WindowsMediaPlayer1();
    MediaPlayer *b = m_sound.WindowsMediaPlayer2();
    setSliders(a ? a->volume() : m_slider1->value(), b ? b->volume() : m_slider2->value());
    applySliders();
}

void Form17::manualChosen()
{
    m_s.TM15 = Variant(QStringLiteral("1"));
    // Switching to manual mode writes the stored volumes both to the sliders and to the players.
    setSliders(storedVolume(m_s.TM16), storedVolume(m_s.TM17));
    applySliders();
}

void Form17::sentenceSliderMoved(int value)
{
    if (MediaPlayer *a = m_sound.WindowsMediaPlayer1())
        a->setVolume(value);
    // Moving either slider switches the dialog to manual mode but stores only the moved slider's
    // value; the other stored value stays as it was.
    m_option2->setChecked(true);
    m_s.TM15 = Variant(QStringLiteral("1"));
    m_s.TM16 = Variant(value);
}

void Form17::wordSliderMoved(int value)
{
    if (MediaPlayer *b = m_sound.WindowsMediaPlayer2())
        b->setVolume(value);
    m_option2->setChecked(true);
    m_s.TM15 = Variant(QStringLiteral("1"));
    m_s.TM17 = Variant(value);
}

void Form17::mousePressEvent(QMouseEvent *event)
{
    // The press point is kept in window coordinates so that the spot grabbed stays under the
    // pointer while dragging.
    m_press = event->position().toPoint();
}

void Form17::mouseMoveEvent(QMouseEvent *event)
{
    // The window moves only while the left button alone is held. For example, pressed at (10,5)
    // and now at (30,5), the window moves 20 pixels right.
    if (event->buttons() == Qt::LeftButton)
        move(pos() - m_press + event->position().toPoint());
}

void Form17::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A skin path that is empty or cannot be loaded leaves m_skin null, and the window is then
    // filled with the same colour as the options.
    if (!m_skin.isNull())
        p.drawPixmap(rect(), m_skin);
    else
        p.fillRect(rect(), QColor(240, 247, 255));
}
