#pragma once

#include "modes/delayactions.h"
#include "modes/icondispatch.h"
#include "modes/keyboard.h"
#include "modes/labeldispatch.h"
#include "modes/minimode.h"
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
class ModesHost final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModesHost)

public:
    // external: the calls into the other subsystems. clock: virtual time for tests.
    ModesHost(Form1State &state, ControlMap &controls, QWidget *window, ModeServices external,
              ManualClock *clock = nullptr, QObject *parent = nullptr);
    ~ModesHost() override;

    // The procedures this subsystem answers, by name, for the main window's registry
    // ("ModeSelect", "SetFoc", "GoAll", "ReadWord", "Timer25(42)", ...).
    const QHash<QString, std::function<void()>> &procedures() const { return m_procedures; }
    bool runProcedure(QStringView name);

    // A word label whose press starts a hold element and whose release stops it: plain when
    // Alt is not held at the press, alt when it is.
    void watchHold(QWidget *label, int plain, int alt);
    // Hands the mouse events of the registered elements of Label1, IconImage and Picture7
    // that have a behaviour to their dispatch handlers. Run again once more pages exist.
    void hookDispatch();
    // Takes over the clicks of the mini strip's menu items that do the strip's work
    // ("MiniBack", "MiniNext", "MiniPlay", "MiniPause", "MiniChinese", "MiniExit").
    void handOverMenus(const std::function<void(const QString &item, std::function<void(int)>)> &setHandler);
    // "Form2.MiniReadTimeSet(3)" -> "MiniReadTimeSet", 3; "Form2.MiniNext" -> "MiniNext", -1.
    static std::pair<QString, int> menuItemName(QStringView name);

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
    void registerProcedures();
    void hookWidgets();
    void hookMiniStrip();
    bool isOurs(QObject *watched) const;
    void setTopmost(bool on);
    bool setPointer(QStringView name);

    Form1State &m_state;
    ControlMap &m_map;
    QWidget *m_window;
    ModeServices m_external;
    ModeServices m_services;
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
    QHash<QString, std::function<void()>> m_procedures;
    const QEvent *m_lastKey = nullptr;
    quint64 m_lastKeyStamp = 0;
};
