#pragma once

#include "modes/modecontext.h"

#include <QObject>

#include <functional>

class VbTimer;

// The mode switch of the main window: the tab strip's click, the page switch
// (ModeSelect), the focus rule (SetFoc), the return from a temporary word page (GoAll) and
// the two one-shot focus timers.
class ModeSwitch final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModeSwitch)

public:
    explicit ModeSwitch(ModeContext &context, ManualClock *clock = nullptr, QObject *parent = nullptr);
    ~ModeSwitch() override;

    // Click on tab image n (1..11).
    void TabImage_Click(int n);
    // Shows the page of ModeIndex and does its entry work.
    void ModeSelect();
    // Focus to the input of the current mode.
    void SetFoc();
    // Leaves a temporary word page.
    void GoAll();
    // The return of the fill-in page's blank page (its return hint is Picture7(59)).
    void ReturnFromFillPage();
    // Enter in the input box of the word page or the fill-in page: back without the tests.
    void ReturnByEnter();
    // The marker on the tab of mode m.
    void SetTabMarker(int m);

    // SetFocusTimer (500 ms) and Timer18 (100 ms), one-shot.
    void startSetFocusTimer();
    void startTimer18();
    VbTimer *setFocusTimer() const { return m_setFocusTimer; }
    // Uses the main window's SetFocusTimer (others start it too) instead of an own one.
    void adoptSetFocusTimer(VbTimer *timer);
    VbTimer *timer18() const { return m_timer18; }

    // Entering mini mode, for the return into it (set by the owner).
    std::function<void()> enterMiniMode;

private:
    void returnTo(QStringView hint);
    void entryBeforePanels(int m);
    void entryAfterPanels(int m);
    void showPanels(int m);
    void placeVideoOutput(int m);
    void resetHintCard();
    void alignFirstRowIcons();
    void applyTestBar(int m);
    void applyVideoTab();
    void applyDictationTabs();

    ModeContext &m_ctx;
    VbTimer *m_setFocusTimer = nullptr;
    VbTimer *m_timer18 = nullptr;
};
