#pragma once

#include "window/windowbounds.h"
#include "state/ports.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

struct Form1State;
class ControlMap;
class ProgramFolder;
class QAbstractButton;
class QLabel;
class QMouseEvent;
class TileArray;
class WindowLayout;

// The self-drawn frame of the borderless main window: skin tiles, caption buttons, the size
// grip and edge handles, the version caption and the option strip; moving the window by its
// title band or background, resizing by the grip and the edges, maximising to the screen
// less the taskbar, restoring the learner's own bounds, the minimum size, and the video and
// subtitle windows that follow the window.
class MainFrame final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainFrame)

public:
    MainFrame(Form1State &state, ControlMap &controls, WindowLayout &layout, QWidget *window,
              const ProgramFolder *folder, const Ports &ports, QObject *parent = nullptr);
    ~MainFrame() override;

    void MaxCommand_Click();
    void NormalCommand_Click();
    void MiniCommand_Click();
    void WinSize();
    short GetTaskbarHeight() const;

    // The title icon of the tab strip drags and toggles like the title band.
    void titlePress(QWidget *handle, QMouseEvent *event);
    void titleMove(QWidget *handle, QMouseEvent *event, bool onBackground = false);
    void toggleMaximised();

    // The screen the window is on, and all screens, as the bounds rules see them.
    winbounds::Screen screen() const;
    QList<winbounds::Screen> screens() const;

    // The path of a skin picture ("face.svg"): the program folder's \Bitmap\skin\ first,
    // then the installation data.
    QString skinFile(const QString &name) const;

signals:
    // The exit button was clicked (start-up and settings saves and closes).
    void exitClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QAbstractButton *makeButton(const QString &name, const QString &svg, const QRect &designTw);
    void resizeHandler();
    void scheduleRelayout();
    void placeVideoAfterDrag(bool onBackground);
    bool gripEvent(QWidget *grip, QEvent *event);
    int mode() const;
    QWidget *control(const QString &name) const;

    Form1State &m_state;
    ControlMap &m_controls;
    WindowLayout &m_layout;
    QPointer<QWidget> m_window;
    const ProgramFolder *m_folder;
    const Ports &m_ports;
    std::unique_ptr<TileArray> m_face, m_left, m_right, m_bottom, m_strip;
    QPointer<QWidget> m_background, m_grip, m_rightEdge, m_bottomEdge;
    QPoint m_gripPress;  // pointer inside the grip or edge at its mouse-down (pixels)
    QSize m_laidOutSize; // the window's size at the last full layout
    bool m_relayoutPending = false;
};
