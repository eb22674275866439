/*
 * Builds the main window's layout, frame, font chooser, font menus and colour themes around one
 * ControlMap rooted at the window, and forwards each WindowPort call to the layout or the frame.
 * The layout is created before the frame because the frame takes a reference to it. The laidOut
 * signal sets a flag, and when the hub reports that start-up has finished, the saved bounds are
 * applied only if no layout has happened yet. installScreenshotOnShow attaches a one-shot grab of
 * the window when an environment variable names a file.
 */
#include "window/windowsubsystem.h"

#include "state/apphub.h"
#include "state/form1state.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

WindowSubsystem::WindowSubsystem(Form1State &state, AppHub *hub, QWidget *window, const ProgramFolder *folder,
                                 const Ports &ports, QObject *parent)
    : QObject(parent)
    , m_state(state)
{
    // The root must be set before the subsystems below are built on the same map.
    m_controls.setRoot(window);
    m_layout = std::make_unique<WindowLayout>(state, m_controls, window, ports);
    m_frame = std::make_unique<MainFrame>(state, m_controls, *m_layout, window, folder, ports);
    // m_chooser is declared before m_fonts, so it is destroyed after the font menus that hold a
    // reference to it.
    m_chooser = std::make_unique<QtFontChooser>(window);
    m_fonts = std::make_unique<FontMenus>(state, m_controls, *m_chooser, ports);
    // QPointer turns into nullptr if the window is deleted, so the colour dialog is then opened
    // without a parent. A cancelled dialog gives an invalid colour, which becomes nullopt.
    QPointer<QWidget> owner(window);
    m_themes = std::make_unique<ColourThemes>(
        state, m_controls,
        [owner]() -> std::optional<QColor> {
            const QColor c = QColorDialog::getColor(Qt::white, owner, QStringLiteral("颜色"));
            return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
        },
        ports);
    connect(m_layout.get(), &WindowLayout::laidOut, this, [this] { m_laidOut = true; });
    // Without a hub, applySettings and applyStartBounds run only when called directly.
    if (hub) {
        connect(hub, &AppHub::settingsRestored, this, &WindowSubsystem::applySettings);
        connect(hub, &AppHub::startupFinished, this, &WindowSubsystem::applyStartBounds);
    }
}

void WindowSubsystem::WinMax() { m_layout->WinMax(); }
void WindowSubsystem::WinSize() { m_frame->WinSize(); }
void WindowSubsystem::MaxCommand_Click() { m_frame->MaxCommand_Click(); }
void WindowSubsystem::NormalCommand_Click() { m_frame->NormalCommand_Click(); }
void WindowSubsystem::MiniCommand_Click() { m_frame->MiniCommand_Click(); }
void WindowSubsystem::SetChineseLabel() { m_layout->SetChineseLabel(); }
void WindowSubsystem::SetOptionPicture() { m_layout->SetOptionPicture(); }
void WindowSubsystem::SetAllOptionImage() { m_layout->SetAllOptionImage(); }

// Edge sizing hides the skin's edge tiles while the edge is dragged.
void WindowSubsystem::showSkinTiles(bool on)
{
    m_layout->setTilesVisible(QStringLiteral("Image14"), on);
    m_layout->setTilesVisible(QStringLiteral("Image5"), on);
}

void WindowSubsystem::applyStartBounds()
{

    // Any earlier full layout means opening the lesson has already applied the bounds. A
    // WindowsMode of "1" maximizes the window, and any other value goes through WinSize.
    if (m_laidOut)
        return;
    if (m_state.WindowsMode == u"1")
        m_frame->MaxCommand_Click();
    else
        m_frame->WinSize();
}

WindowSubsystem::~WindowSubsystem() = default;

void WindowSubsystem::applySettings()
{
    m_fonts->applyFromState();
    m_themes->restoreAtStartup();
}

namespace {

// Parented to the window, so it is deleted together with the window.
class ScreenshotOnShow final : public QObject
{
public:
    ScreenshotOnShow(QWidget *window, QString file)
        : QObject(window), m_window(window), m_file(std::move(file))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only the first Show arms the timer. Later shows are ignored, and returning false lets
        // every event continue as usual.
        if (event->type() == QEvent::Show && !m_armed) {
            m_armed = true;
            // Give the first layout and the fonts a moment to settle before the grab.
            QTimer::singleShot(1500, this, [this] {
                // The exit code is 0 only if the window still exists and the PNG was saved, and 1
                // otherwise.
                const bool ok = m_window && m_window->grab().save(m_file, "PNG");
                QCoreApplication::exit(ok ? 0 : 1);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    QString m_file;
    bool m_armed = false;
};

} // namespace

void installScreenshotOnShow(QWidget *window)
{
    // With the variable unset or empty, or no window, nothing is installed.
    const QString file = qEnvironmentVariable("TALVENOR_SCREENSHOT");
    if (!file.isEmpty() && window)
        new ScreenshotOnShow(window, file);
}
