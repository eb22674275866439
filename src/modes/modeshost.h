#pragma once

#include "modes/delayactions.h"
#include "modes/icondispatch.h"
#include "modes/keyboard.h"
#include "modes/labeldispatch.h"
#include "modes/minimode.h"
#include "modes/modesport.h"
#include "modes/modeswitch.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class ControlMap;
class ModePages;
class MouseHooks;
class WidgetControls;

// The study modes on the main window: creates the mode code with its widgets, sees every
// key of the window first (without consuming it), follows the window's focus for the
// study-time counter and hands the mouse events of its widgets to the handlers.
class ModesHost final : public QObject, public ModesPort
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModesHost)

public:
    // ports: the other subsystems (and this one, once the window has filled it in); hub gets
    // modeChanged. clock: virtual time for tests.
    ModesHost(Form1State &state, ControlMap &controls, QWidget *window, const Ports &ports, AppHub *hub,
              ManualClock *clock = nullptr, QObject *parent = nullptr);
    ~ModesHost() override;

    // ModesPort
    void ModeSelect() override;
    void SetFoc() override;
    void GoAll() override;
    void SetTabMarker() override;
    void startSetFocusTimer() override;
    void startTimer18() override;
    void KeyReturn() override;
    void ReadWord() override;
    void mbw() override;
    void mbl() override;
    void SetMiniMode() override;
    void EnterMiniMode() override;
    void MiniClose() override;
    void MiniNextSen() override;
    void setMiniWordCount(int n) override;
    void raiseMiniStrip() override;
    void growMiniForChinese() override;
    void startTimer25(int i) override;
    void stopTimer25(int i) override;
    bool isTimer25Running(int i) const override;
    void restartTimer25(int i) override;
    void setPointer(QStringView control, Qt::CursorShape shape) override;

    // A word label whose press starts a hold element and whose release stops it: plain when
    // Alt is not held at the press, alt when it is.
    void watchHold(QWidget *label, int plain, int alt);
    // Hands the mouse events of the registered elements of Label1, IconImage and Picture7
    // that have a behaviour to their dispatch handlers. Run again once more pages exist.
    void hookDispatch();
    // Takes over the clicks of the mini strip's menu items that do the strip's work
    // ("MiniBack", "MiniNext", "MiniPlay", "MiniPause", "MiniChinese", "MiniExit").
    void handOverMenus(const std::function<void(const QString &item, std::function<void(int)>)> &setHandler);

    ModeContext &context() { return *m_ctx; }
    Timer25 &timers() { return *m_timers; }
    ModeSwitch &modeSwitch() { return *m_switch; }
    Keyboard &keyboard() { return *m_keyboard; }
    DelayActions &delayActions() { return *m_actions; }
    MiniMode &miniMode() { return *m_mini; }
    LabelDispatch &labels() { return *m_labels; }
    IconDispatch &icons() { return *m_icons; }
    ModePages &pages() { return *m_pages; }
    WidgetControls &controls() { return *m_controls; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hookWidgets();
    void hookMiniStrip();
    bool isOurs(QObject *watched) const;

    Form1State &m_state;
    ControlMap &m_map;
    QWidget *m_window;
    const Ports &m_ports;
    std::unique_ptr<WidgetControls> m_controls;
    std::unique_ptr<Timer25> m_timers;
    std::unique_ptr<ModeContext> m_ctx;
    std::unique_ptr<ModeSwitch> m_switch;
    std::unique_ptr<Keyboard> m_keyboard;
    std::unique_ptr<DelayActions> m_actions;
    std::unique_ptr<MiniMode> m_mini;
    std::unique_ptr<LabelDispatch> m_labels;
    std::unique_ptr<IconDispatch> m_icons;
    ModePages *m_pages = nullptr;
    MouseHooks *m_hooks = nullptr;
    const QEvent *m_lastKey = nullptr;
    quint64 m_lastKeyStamp = 0;
};
