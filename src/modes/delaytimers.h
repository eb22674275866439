#pragma once

#include "core/vbtimer.h"

#include <QObject>

#include <array>

// The array of 46 delay timers of the main window (Timer25(0)..Timer25(45)): press-and-hold,
// auto-repeat, hover delays, short deferrals and the two one-second counters. Every element
// is a VbTimer, so an interval of 0 never fires and enabling a running element keeps its
// countdown.
namespace modes {

enum class DelayKind {
    OneShot,   // switches itself off before its action runs
    Repeating, // keeps ticking until its owner stops it (15, 16, 20, 21, 32, 44)
    Idle,      // exists, nothing starts it (2, 19, 24, 25, 30, 35)
};

struct DelaySpec
{
    int interval; // design interval in ms
    DelayKind kind;
};

constexpr int DelayTimerCount = 46;

// The design table, by index.
const std::array<DelaySpec, DelayTimerCount> &delaySpecs();

} // namespace modes

class Timer25 final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Timer25)

public:
    // Elements on the event loop, or on virtual time when clock is given (tests). Elements 20
    // and 21 are enabled from the start, as the design has them.
    explicit Timer25(ManualClock *clock = nullptr, QObject *parent = nullptr);
    ~Timer25() override;

    // Start element i (keeps a running countdown); nothing for an index outside 0..45.
    void start(int i);
    // Stop element i: a pending action is cancelled.
    void stop(int i);
    // Stop and start again: a fresh full delay.
    void restart(int i);
    bool isRunning(int i) const;
    int interval(int i) const;
    void setInterval(int i, int ms);
    // Element 29 takes the current word-sound length each time it is started.
    void startWith(int i, int ms);

    VbTimer *element(int i) const;
    // Uses another subsystem's timer as element i (that subsystem keeps its action, so the
    // array does not dispatch its ticks): one timer per element however the work is split.
    void adopt(int i, VbTimer *timer);
    bool isAdopted(int i) const { return i >= 0 && i < modes::DelayTimerCount && m_adopted[i]; }

signals:
    // The tick of element i (Timer25_Timer(index)).
    void fired(int index);

private:
    std::array<VbTimer *, modes::DelayTimerCount> m_timers{};
    std::array<bool, modes::DelayTimerCount> m_adopted{};
};
