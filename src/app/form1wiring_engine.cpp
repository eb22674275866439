// Form1Wiring: the engine panel "选择发音引擎" and the speech settings windows.
#include "app/form1wiring.h"

#include "app/form1.h"
#include "audio/soundsystem.h"
#include "speech/chinesespeech.h"
#include "speech/englishspeech.h"
#include "speech/speechdialog.h"
#include "state/allports.h"
#include "window/windowsubsystem.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Passed unchanged to the app port's openUrl by openSpeechHelp, which is the help callback Form7
// is given.
const QString SpeechHelpPage = QStringLiteral("\\SETTING\\tts.htm");

} // namespace

// A window placed in the middle of the screen its owner is on.
void Form1Wiring::centreOnScreen(QWidget *window, const QWidget *owner)
{
    // The owner's screen is used, not the window's, so a window that has never been shown still
    // lands on the screen the main form is on. With no screen the window keeps its position.
    const QScreen *screen = owner->screen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Integer centring, for example a screen at x 1920 that is 1920 wide and a window 400 wide
    // gives x = 1920 + (1920 - 400) / 2 = 2680.
    window->move(area.x() + (area.width() - window->width()) / 2, area.y() + (area.height() - window->height()) / 2);
}

// Builds the panel once, hidden, as a child of the form, and registers it and its buttons in the
// control map under these names. The radio buttons and the box are kept so drawEnginePanel can
// show the sound's state.
void Form1Wiring::createEnginePanel()
{
    auto *panel = new QFrame(&m_form);
    panel->setObjectName(QStringLiteral("Picture7(12)"));
    panel->setFrameShape(QFrame::Box);
    // The ID selector keeps the box style off the title QLabel, which is also a QFrame. The
    // parentheses in the name are backslash-escaped for the selector.
    panel->setStyleSheet(QStringLiteral("QFrame#Picture7\\(12\\) { background: #F0F7FF; border: 1px solid #5A7FB0; }"));
    // The child positions below are computed from this fixed size: the group box is 210x90 at
    // (10,30) and the close button starts at x 204.
    panel->setFixedSize(230, 130);
    auto *title = new QLabel(QStringLiteral("选择发音引擎"), panel);
    title->setStyleSheet(QStringLiteral("font-weight: bold;"));
    title->move(10, 6);
    auto *close = new QPushButton(QStringLiteral("×"), panel);
    close->setObjectName(QStringLiteral("Command12(4)"));
    close->setFlat(true);
    close->setGeometry(panel->width() - 26, 3, 22, 20);
    auto *frame = new QGroupBox(QStringLiteral("发音引擎"), panel);
    frame->setGeometry(10, 30, panel->width() - 20, panel->height() - 40);
    auto *options = new QVBoxLayout(frame);
    auto *option4 = new QRadioButton(QStringLiteral("默认引擎"), frame);
    option4->setObjectName(QStringLiteral("Option4"));
    auto *option3 = new QRadioButton(QStringLiteral("备用引擎"), frame);
    option3->setObjectName(QStringLiteral("Option3"));
    options->addWidget(option4);
    options->addWidget(option3);
    // The group is exclusive, so when drawEnginePanel checks one option, the other is unchecked.
    auto *group = new QButtonGroup(panel);
    group->addButton(option4);
    group->addButton(option3);
    panel->hide();
    m_enginePanel = panel;
    m_option3 = option3;
    m_option4 = option4;

    ControlMap &controls = m_form.windowFrame()->controls();
    controls.add(QStringLiteral("Picture7(12)"), panel);
    controls.add(QStringLiteral("Option3"), option3);
    controls.add(QStringLiteral("Option4"), option4);
    controls.add(QStringLiteral("Command12(4)"), close);

    // Both switches run in full also when their engine is in use already; the option
    // clicked is set while they run, and the panel then shows what the sound holds.
    SoundSystem *sound = m_form.sound();
    connect(option4, &QAbstractButton::clicked, this, [this, sound] {
        sound->Option4MouseUp();
        // Redrawing right after the switch puts the check back on the option the sound holds, even
        // if the click did not change it.
        drawEnginePanel();
    });
    connect(option3, &QAbstractButton::clicked, this, [this, sound] {
        sound->controls().Option3 = true;
        sound->ChangePlayMode();
        drawEnginePanel();
    });
    connect(close, &QPushButton::clicked, this, &Form1Wiring::closeEnginePanel);
}

// Does nothing before createEnginePanel. The radio check follows Option3 (true gives Option3,
// false gives Option4) even while the panel stays hidden.
void Form1Wiring::drawEnginePanel()
{
    if (!m_enginePanel)
        return;
    const SoundControls &c = m_form.sound()->controls();
    (c.Option3 ? m_option3 : m_option4)->setChecked(true);
    if (!c.enginePanelVisible) {
        m_enginePanel->hide();
        return;
    }
    // Centred only when it goes from hidden to shown, so redraws of an open panel leave it where
    // it is. For an 800x600 form it lands at (285,235).
    if (!m_enginePanel->isVisible())
        m_enginePanel->move((m_form.width() - m_enginePanel->width()) / 2, (m_form.height() - m_enginePanel->height()) / 2);
    m_enginePanel->show();
    m_enginePanel->raise();
}

void Form1Wiring::closeEnginePanel()
{
    SoundSystem *sound = m_form.sound();
    // The flag is cleared first, so the redraw below takes the hide branch.
    sound->controls().enginePanelVisible = false;
    drawEnginePanel();
    const Ports &p = m_form.ports();
    // Focus goes back to the modes subsystem once the panel is gone.
    p.modes->SetFoc();
    // The video page's player window was behind the panel.
    if (!sound->backupEngine() && m_form.state().ModeIndex == 5)
        p.video->showVideoWindow(true);
}

void Form1Wiring::showForm7()
{
    SoundSystem *sound = m_form.sound();
    // Made once and reused. The QPointer turns null if the window is destroyed, and the next call
    // then builds a new one. A missing skin file gives an empty path.
    if (!m_form7) {
        const QString skin = m_form.folder().resolve(u"\\Bitmap\\face03.jpg").value_or(QString());
        m_form7 = new Form7(sound->Form7(), skin, [this] { openSpeechHelp(); }, &m_form);
    }
    // Refreshed and re-centred on every call, including when an existing window is reused.
    m_form7->refresh();
    centreOnScreen(m_form7, &m_form);
    m_form7->show();
    m_form7->raise();
}

// These read through the QPointers, so they return nullptr before the windows exist and after they
// are destroyed.
Form7 *Form1Wiring::form7() const { return m_form7; }
Form16 *Form1Wiring::form16() const { return m_form16; }

void Form1Wiring::openSpeechHelp()
{
    m_form.ports().app->openUrl(SpeechHelpPage);
}
