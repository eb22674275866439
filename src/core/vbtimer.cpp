/*
 * Keeps an interval timer that runs either on a QTimer or on the virtual time of a ManualClock. A
 * timer built with a clock registers with it and is fired by advance or advanceToNext in order of
 * due time; otherwise its QTimer calls fire. Enabled and armed are tracked apart: a timer enabled
 * with interval 0 stays disarmed until it gets a positive interval. The clock and its timers point
 * at each other, so whichever is destroyed first unlinks itself from the other.
 */
#include "core/vbtimer.h"

#include <algorithm>
#include <limits>

ManualClock::~ManualClock()
{
    // Clearing each timer's clock pointer stops a timer that outlives the clock from detaching
    // from it.
    for (VbTimer *t : m_timers)
        t->m_clock = nullptr;
}

void ManualClock::attach(VbTimer *timer)
{
    m_timers.push_back(timer);
}

void ManualClock::detach(VbTimer *timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

VbTimer *ManualClock::nextDue(qint64 limit) const
{
    VbTimer *best = nullptr;
    // Ties go to the timer created first, as one event loop would order them.
    for (VbTimer *t : m_timers) {
        if (t->m_armed && t->m_due <= limit && (!best || t->m_due < best->m_due))
            best = t;
    }
    return best;
}

qint64 ManualClock::untilNext() const
{
    VbTimer *t = nextDue(std::numeric_limits<qint64>::max());
    // -1 means no timer is armed.
    return t ? t->m_due - m_now : -1;
}

bool ManualClock::advanceToNext(qint64 limit)
{
    VbTimer *t = nextDue(m_now + limit);
    if (!t) {
        // When nothing is due within the limit, time still moves forward by the whole limit.
        m_now += limit;
        return false;
    }
    m_now = t->m_due;
    t->fire();
    return true;
}

void ManualClock::advance(qint64 ms)
{
    const qint64 end = m_now + ms;
    // A firing may rearm timers, so the next due timer is searched for again after every firing; a
    // periodic timer whose new due time still falls within end fires again.
    while (VbTimer *t = nextDue(end)) {
        m_now = t->m_due;
        t->fire();
    }
    // Time finishes at end even when the last firing came earlier.
    m_now = end;
}

VbTimer::VbTimer(QObject *parent)
    : QObject(parent)
    , m_qtimer(new QTimer(this))
{
    // The sound watcher needs 10 ms steps; coarse timers would drift by 5 %.
    m_qtimer->setTimerType(Qt::PreciseTimer);
    connect(m_qtimer, &QTimer::timeout, this, &VbTimer::fire);
}

VbTimer::VbTimer(ManualClock *clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    if (m_clock)
        m_clock->attach(this);
    else {
        m_qtimer = new QTimer(this);
        m_qtimer->setTimerType(Qt::PreciseTimer);
        connect(m_qtimer, &QTimer::timeout, this, &VbTimer::fire);
    }
}

VbTimer::~VbTimer()
{
    if (m_clock)
        m_clock->detach(this);
}

bool VbTimer::isCounting() const
{
    return m_armed;
}

void VbTimer::setInterval(int ms)
{
    // A negative interval counts as 0, which arm treats as stopped.
    ms = std::max(ms, 0);
    if (ms == m_interval)
        return;
    m_interval = ms;
    // A new interval restarts the countdown from now when the timer is enabled.
    disarm();
    if (m_enabled)
        arm();
}

void VbTimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return; // switching on a running timer keeps its countdown
    m_enabled = on;
    if (on)
        arm();
    else
        disarm();
}

void VbTimer::restart()
{
    // Unlike setEnabled(true) on a running timer, restart always begins a fresh full interval.
    m_enabled = true;
    disarm();
    arm();
}

void VbTimer::arm()
{
    // With interval 0 the timer stays enabled but never fires until setInterval gives it a
    // positive interval.
    if (m_interval <= 0)
        return;
    m_armed = true;
    if (m_qtimer)
        m_qtimer->start(m_interval);
    else if (m_clock)
        m_due = m_clock->now() + m_interval;
}

void VbTimer::disarm()
{
    m_armed = false;
    if (m_qtimer)
        m_qtimer->stop();
}

void VbTimer::fire()
{
    if (!m_armed)
        return;
    if (m_singleShot) {
        // A single-shot timer is disabled before timeout is emitted, so a handler may enable it
        // again.
        m_enabled = false;
        disarm();
    } else if (!m_qtimer && m_clock) {
        // The virtual due time moves by exactly one interval, so the periods do not drift.
        m_due += m_interval; // next period on virtual time
    }
    emit timeout();
}
