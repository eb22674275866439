/*
 * Exercises VbTimer against a ManualClock that only moves when a test advances it, plus one case
 * on the real event loop. Each test connects a lambda to timeout, arms the timer through
 * startWith, setEnabled or setInterval, then advances the clock and compares the firings, usually
 * logged as "name@time" strings. Together they fix the rules that a zero interval never counts,
 * that re-enabling or starting a running timer keeps its deadline, that restart and a changed
 * interval begin a new countdown, and that a single shot is already off inside its handler. Timers
 * sharing one clock fire in deadline order, and a destroyed timer leaves the clock.
 */
#include "core/vbtimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Keeps every firing as one "name@now" string, so a test checks the whole order and timing with a
// single list comparison; clock must be set before note runs, since note reads it.
struct Log
{
    QStringList events;
    ManualClock *clock = nullptr;
    void note(const char *name) { events << QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(clock->now()); }
};

} // namespace

// An enabled timer with interval 0 is not counting, so 100000 ms pass with no firing; setting 50
// while enabled then starts a countdown from the current time, which fires once 50 ms later.
TEST(VbTimer, IntervalZeroNeverFires)
{
    ManualClock clock;
    VbTimer t(&clock);
    int fired = 0;
    QObject::connect(&t, &VbTimer::timeout, &t, [&] { ++fired; });
    t.setEnabled(true);
    clock.advance(100000);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(t.isEnabled());
    EXPECT_FALSE(t.isCounting());
    // Giving it an interval while enabled starts it.
    t.setInterval(50);
    clock.advance(50);
    EXPECT_EQ(fired, 1);
}

TEST(VbTimer, EnablingARunningTimerKeepsItsCountdown)
{
    ManualClock clock;
    Log log{{}, &clock};
    VbTimer t(&clock);
    t.setInterval(100);
    QObject::connect(&t, &VbTimer::timeout, &t, [&] { log.note("t"); });
    t.setEnabled(true);
    clock.advance(60);
    // At 60 the timer is already running, so neither this call nor start() may reset it: the one
    // firing lands at 100, whereas a reset would have moved it to 160, past the 120 reached.
    t.setEnabled(true);
    t.start();
    clock.advance(60);
    EXPECT_EQ(log.events, QStringList{QStringLiteral("t@100")});
}

TEST(VbTimer, RestartAndNewIntervalStartFreshCountdowns)
{
    ManualClock clock;
    Log log{{}, &clock};
    VbTimer t(&clock);
    t.setSingleShot(true);
    QObject::connect(&t, &VbTimer::timeout, &t, [&] { log.note("t"); });
    t.startWith(100);
    clock.advance(60);
    // Trace: startWith(100) at 0, restart at 60 sets 160, so it fires at 160 and stops; startWith
    // at 260 aims at 360, the same interval at 290 keeps 360, interval 50 at 320 aims at 370.
    t.restart();
    clock.advance(200);
    t.startWith(100);
    clock.advance(30);
    t.setInterval(100); // same interval: countdown kept
    clock.advance(30);
    t.setInterval(50); // new interval: new countdown
    clock.advance(200);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("t@160"), QStringLiteral("t@370")}));
}

TEST(VbTimer, OneShotIsOffInsideItsHandlerAndMayRearm)
{
    ManualClock clock;
    Log log{{}, &clock};
    VbTimer t(&clock);
    t.setSingleShot(true);
    int left = 3;
    // The handler re-enables the one-shot timer twice, each time for another 40 from the firing
    // time, giving 40, 80, 120; the 1000 ms advance shows it then stays off.
    QObject::connect(&t, &VbTimer::timeout, &t, [&] {
        EXPECT_FALSE(t.isEnabled());
        log.note("t");
        if (--left > 0)
            t.setEnabled(true);
    });
    t.startWith(40);
    clock.advance(1000);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("t@40"), QStringLiteral("t@80"), QStringLiteral("t@120")}));
}

TEST(VbTimer, RepeatingTimersInterleaveByDeadline)
{
    ManualClock clock;
    Log log{{}, &clock};
    VbTimer a(&clock), b(&clock);
    QObject::connect(&a, &VbTimer::timeout, &a, [&] { log.note("a"); });
    // b stops itself in its first handler, so it fires once at 50 while a repeats every 30.
    QObject::connect(&b, &VbTimer::timeout, &b, [&] {
        log.note("b");
        b.stop();
    });
    a.startWith(30);
    b.startWith(50);
    clock.advance(100);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("a@30"), QStringLiteral("b@50"), QStringLiteral("a@60"),
                                        QStringLiteral("a@90")}));
    // At 100, a's next deadline is 120, so 20 remain; advanceToNext jumps there and reports a
    // firing.
    EXPECT_EQ(clock.untilNext(), 20);
    EXPECT_TRUE(clock.advanceToNext());
    EXPECT_EQ(clock.now(), 120);
    a.stop();
    EXPECT_EQ(clock.untilNext(), -1);
    // With no timer left, untilNext gives -1 and advanceToNext returns false, yet still moves the
    // clock by the 500 given, from 120 to 620.
    EXPECT_FALSE(clock.advanceToNext(500));
    EXPECT_EQ(clock.now(), 620);
}

TEST(VbTimer, DestroyedTimerLeavesTheClock)
{
    ManualClock clock;
    {
        VbTimer t(&clock);
        t.startWith(10);
    }
    // The timer went out of scope after arming for 10; advancing past that must not reach it, and
    // the clock has nothing pending left.
    clock.advance(100); // must not touch the destroyed timer
    EXPECT_EQ(clock.untilNext(), -1);
}

// The real timer on the event loop: a bounded wait for an event, no duration asserted.
TEST(VbTimer, RealTimerFiresOnTheEventLoop)
{
    // Built without a clock, so it runs on the real event loop.
    VbTimer t;
    t.setSingleShot(true);
    int fired = 0;
    QObject::connect(&t, &VbTimer::timeout, &t, [&] { ++fired; });
    t.startWith(5);
    QElapsedTimer guard;
    guard.start();
    // Each processEvents call blocks at most 50 ms waiting for events, and the 5000 ms guard ends
    // the wait when the timer never fires, so a failure cannot hang the run.
    while (fired == 0 && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(t.isEnabled());
    // The zero-interval rule holds on the real timer too: enabled but not counting.
    t.setInterval(0);
    t.setEnabled(true);
    EXPECT_FALSE(t.isCounting());
}
