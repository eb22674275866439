#include "window/windowsubsystem.h"

#include "app/apphub.h"
#include "app/form1.h"
#include "app/form1state.h"

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

WindowSubsystem::WindowSubsystem(Form1State &state, AppHub *hub, QWidget *window, const ProgramFolder *folder,
                                 QObject *parent)
    : QObject(parent)
    , m_state(state)
{
    m_controls.setRoot(window);
    m_layout = std::make_unique<WindowLayout>(state, m_controls, window);
    m_layout->setFullScreenCaption([this] {
        return m_calls.allScreenCaption ? m_calls.allScreenCaption() : QStringLiteral("全屏播放");
    });
    m_frame = std::make_unique<MainFrame>(state, m_controls, *m_layout, window, folder, m_calls);
    m_chooser = std::make_unique<QtFontChooser>(window);
    m_fonts = std::make_unique<FontMenus>(state, m_controls, *m_chooser, m_calls);
    QPointer<QWidget> owner(window);
    m_themes = std::make_unique<ColourThemes>(
        state, m_controls,
        [owner]() -> std::optional<QColor> {
            const QColor c = QColorDialog::getColor(Qt::white, owner, QStringLiteral("颜色"));
            return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
        },
        m_calls);
    connect(m_layout.get(), &WindowLayout::laidOut, this, [this] { m_laidOut = true; });
    registerProcedures(window);
    if (hub) {
        connect(hub, &AppHub::settingsRestored, this, &WindowSubsystem::applySettings);
        connect(hub, &AppHub::startupFinished, this, &WindowSubsystem::applyStartBounds);
    }
}

// The frame's and the layout's procedures in the main window's table, so that the lesson
// reader, mini mode and the mode pages reach them by name.
void WindowSubsystem::registerProcedures(QWidget *window)
{
    auto *form = dynamic_cast<Form1 *>(window);
    if (!form)
        return;
    MainFrame *frame = m_frame.get();
    WindowLayout *layout = m_layout.get();
    form->registerProcedure(QStringLiteral("WinMax"), [layout] { layout->WinMax(); });
    form->registerProcedure(QStringLiteral("SetChineseLabel"), [layout] { layout->SetChineseLabel(); });
    form->registerProcedure(QStringLiteral("SetOptionPicture"), [layout] { layout->SetOptionPicture(); });
    form->registerProcedure(QStringLiteral("SetAllOptionImage"), [layout] { layout->SetAllOptionImage(); });
    form->registerProcedure(QStringLiteral("MaxCommand_Click"), [frame] { frame->MaxCommand_Click(); });
    form->registerProcedure(QStringLiteral("NormalCommand_Click"), [frame] { frame->NormalCommand_Click(); });
    form->registerProcedure(QStringLiteral("MiniCommand_Click"), [frame] { frame->MiniCommand_Click(); });
    form->registerProcedure(QStringLiteral("WinSize"), [frame] { frame->WinSize(); });
}

void WindowSubsystem::applyStartBounds()
{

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
        if (event->type() == QEvent::Show && !m_armed) {
            m_armed = true;
            // Give the first layout and the fonts a moment to settle before the grab.
            QTimer::singleShot(1500, this, [this] {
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
    const QString file = qEnvironmentVariable("TALVENOR_SCREENSHOT");
    if (!file.isEmpty() && window)
        new ScreenshotOnShow(window, file);
}
