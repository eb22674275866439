#pragma once

#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <vector>

class VbTimer;

// Virtual time for tests: timers bound to a ManualClock never touch the event loop;
// advance() fires them in the order their deadlines fall.
class ManualClock final
{
public:
    ManualClock() = default;
    ~ManualClock();
    Q_DISABLE_COPY_MOVE(ManualClock)

    qint64 now() const { return m_now; }
    // Moves time forward by ms, firing every timer that falls due on the way
    // (including timers started by the handlers themselves).
    void advance(qint64 ms);
    // Moves to the next deadline at or before now + limit and fires that timer.
    // Returns false (and moves to now + limit) when none falls due.
    bool advanceToNext(qint64 limit = 3600000);
    // Milliseconds until the next deadline, or -1 when no timer runs.
    qint64 untilNext() const;

private:
    friend class VbTimer;
    void attach(VbTimer *timer);
    void detach(VbTimer *timer);
    VbTimer *nextDue(qint64 limit) const;

    qint64 m_now = 0;
    std::vector<VbTimer *> m_timers;
};

// A timer with the rules of the original program's timer control:
// - it counts only while enabled and its interval is above 0 (interval 0 never fires);
// - enabling a timer that already runs keeps its countdown;
// - changing the interval of a running timer starts a new countdown;
// - a one-shot timer switches itself off before its handler runs, so the handler may
//   switch it on again;
// - restart() starts a fresh countdown on purpose.
// Everything runs on the GUI thread.
class VbTimer final : public QObject
{
    Q_OBJECT

public:
    explicit VbTimer(QObject *parent = nullptr);
    // A timer on virtual time (tests); clock must outlive the timer or be destroyed first.
    explicit VbTimer(ManualClock *clock, QObject *parent = nullptr);
    ~VbTimer() override;
    Q_DISABLE_COPY_MOVE(VbTimer)

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool isSingleShot() const { return m_singleShot; }
    void setSingleShot(bool on) { m_singleShot = on; }
    // True while a countdown is pending (enabled with an interval above 0).
    bool isCounting() const;
    // Switches on and starts a new countdown even if one was pending.
    void restart();
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    // Sets the interval and enables (VB-style "Interval = x: Enabled = True").
    void startWith(int ms)
    {
        setInterval(ms);
        setEnabled(true);
    }

signals:
    void timeout();

private:
    friend class ManualClock;
    void arm();
    void disarm();
    void fire();

    ManualClock *m_clock = nullptr;
    QTimer *m_qtimer = nullptr;
    int m_interval = 0;
    bool m_enabled = false;
    bool m_singleShot = false;
    bool m_armed = false;
    qint64 m_due = 0; // virtual deadline when on a ManualClock
};
