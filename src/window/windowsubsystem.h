#pragma once

#include "window/colourthemes.h"
#include "window/controlmap.h"
#include "window/fontmenus.h"
#include "window/mainframe.h"
#include "window/windowlayout.h"
#include "window/windowport.h"

#include <QObject>

#include <memory>

struct Form1State;
class AppHub;
class ProgramFolder;

// Everything the main window's frame, layout, themes and fonts are made of, created by
// Form1 in one place. Pages register their controls in controls(); the other subsystems are
// reached through the ports.
class WindowSubsystem final : public QObject, public WindowPort
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowSubsystem)

public:
    WindowSubsystem(Form1State &state, AppHub *hub, QWidget *window, const ProgramFolder *folder,
                    const Ports &ports, QObject *parent = nullptr);
    ~WindowSubsystem() override;

    ControlMap &controls() { return m_controls; }
    WindowLayout &layout() { return *m_layout; }
    MainFrame &frame() { return *m_frame; }
    ColourThemes &themes() { return *m_themes; }
    FontMenus &fonts() { return *m_fonts; }

    // Start-up: the fonts and colours of the settings onto the controls.
    void applySettings();
    // The end of start-up: when opening the lesson has not applied the saved bounds (it
    // does so through MaxCommand_Click or WinSize), they are applied here.
    void applyStartBounds();

    // WindowPort
    void WinMax() override;
    void WinSize() override;
    void MaxCommand_Click() override;
    void NormalCommand_Click() override;
    void MiniCommand_Click() override;
    void SetChineseLabel() override;
    void SetOptionPicture() override;
    void SetAllOptionImage() override;
    void showSkinTiles(bool on) override;

private:

    Form1State &m_state;
    ControlMap m_controls;
    std::unique_ptr<WindowLayout> m_layout;
    std::unique_ptr<MainFrame> m_frame;
    std::unique_ptr<QtFontChooser> m_chooser;
    std::unique_ptr<FontMenus> m_fonts;
    std::unique_ptr<ColourThemes> m_themes;
    bool m_laidOut = false;
};

// When TALVENOR_SCREENSHOT names a file, the window is grabbed into it (PNG) shortly after
// it is first shown, and the program quits. Used by tools/screenshot.
void installScreenshotOnShow(QWidget *window);
