/*
 * Tests Timer25, a set of numbered delays run on a ManualClock, and delaySpecs, the table giving
 * each delay's kind and interval. Timer25 emits fired(index) each time a delay's interval passes.
 * start leaves a running countdown alone, restart begins a full one, startWith sets the interval,
 * and stop cancels. Delays 20 and 21 run from construction.
 */
#include "modes/delaytimers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace modes;

TEST(DelayTimers, DesignTable)
{
    const auto &s = delaySpecs();
    ASSERT_EQ(s.size(), 46u);
    const std::set<int> repeating{15, 16, 20, 21, 32, 44};
    const std::set<int> idle{2, 19, 24, 25, 30, 35};
    for (int i = 0; i < DelayTimerCount; ++i) {
        const DelayKind expected = repeating.count(i) ? DelayKind::Repeating
            : idle.count(i)                        ? DelayKind::Idle
                                                   : DelayKind::OneShot;
        EXPECT_EQ(int(s[i].kind), int(expected)) << i;
    }
    const std::pair<int, int> intervals[] = {{0, 300}, {1, 200}, {4, 1000}, {5, 2000}, {6, 10},
        {7, 1500}, {8, 150}, {13, 150}, {14, 250}, {15, 30}, {22, 300}, {23, 850}, {26, 200},
        {27, 500}, {28, 400}, {32, 50}, {33, 1}, {38, 10}, {44, 50}, {45, 10}};
    for (auto [i, ms] : intervals)
        EXPECT_EQ(s[i].interval, ms) << i;
    // These delays all share the 300 ms interval.
    for (int i : {34, 36, 37, 39, 40, 41, 42, 43, 17, 18, 31, 3, 9})
        EXPECT_EQ(s[i].interval, 300) << i;
}

TEST(DelayTimers, OneShotFiresOncePerStartAndStopCancels)
{
    ManualClock clock;
    Timer25 t(&clock);
    QSignalSpy spy(&t, &Timer25::fired);
    t.stop(20);
    t.stop(21);
    t.start(39);
    clock.advance(299);
    EXPECT_EQ(spy.count(), 0);
    clock.advance(1);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 39);
    EXPECT_FALSE(t.isRunning(39));
    clock.advance(1000);
    EXPECT_EQ(spy.count(), 1);
    t.start(39);
    clock.advance(200);
    t.stop(39);
    clock.advance(1000);
    EXPECT_EQ(spy.count(), 1);
}

TEST(DelayTimers, RepeatingKeepsTickingAndCountersStartEnabled)
{
    ManualClock clock;
    Timer25 t(&clock);
    EXPECT_TRUE(t.isRunning(20));
    EXPECT_TRUE(t.isRunning(21));
    QSignalSpy spy(&t, &Timer25::fired);
    t.stop(21);
    clock.advance(3000);
    // With 21 stopped, only delay 20 ticks, every 1000 ms: three times in 3000 ms.
    EXPECT_EQ(spy.count(), 3);
    t.stop(20);
    t.start(15);
    // Delay 15 repeats every 30 ms: 90 ms adds three more.
    clock.advance(90);
    EXPECT_EQ(spy.count(), 6);
}

TEST(DelayTimers, IntervalZeroNeverFiresAndStartKeepsCountdown)
{
    ManualClock clock;
    Timer25 t(&clock);
    t.stop(20);
    t.stop(21);
    QSignalSpy spy(&t, &Timer25::fired);
    // Delay 29's interval is 0 until startWith gives one, so it never fires before then.
    t.start(29); // no word-sound length yet
    clock.advance(5000);
    EXPECT_EQ(spy.count(), 0);
    t.startWith(29, 700);
    clock.advance(700);
    EXPECT_EQ(spy.count(), 1);
    t.start(26);
    clock.advance(150);
    // The countdown begun at 0 still ends at 200 ms.
    t.start(26); // a second start keeps the running countdown
    clock.advance(50);
    EXPECT_EQ(spy.count(), 2);
    t.start(14);
    clock.advance(200);
    // Delay 14 (250 ms) restarted at 200 ms fires at 450 ms instead of 250 ms.
    t.restart(14); // a fresh full delay
    clock.advance(200);
    EXPECT_EQ(spy.count(), 2);
    clock.advance(50);
    EXPECT_EQ(spy.count(), 3);
}
