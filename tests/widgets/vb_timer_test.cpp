#include "widgets/vb_timer.h"

#include "support/windows/manual_timers.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace qv::test {
namespace {

TEST(VbTimer, TicksAreDueAtFixedPointsFromTheStart) {
    struct Case {
        qint64 elapsed, next, expected;
    };
    // A late tick shortens the wait for the next one instead of pushing every later one back.
    const std::vector<Case> cases = {
        {0, 1, 1000}, {1003, 2, 997},     {1999, 2, 1},
        {2500, 2, 0}, {5400000, 5400, 0}, {5398990, 5399, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VbTimer::delayUntilTick(c.elapsed, c.next, 1000), c.expected)
            << c.elapsed << " " << c.next;
}

TEST(VbTimer, ATickAWholeIntervalLateRestartsTheSchedule) {
    struct Case {
        qint64 start, now, tick, expected;
    };
    const std::vector<Case> cases = {
        {0, 1000, 1, 0},        // on time
        {0, 1999, 1, 0},        // late, but the next tick is still due at 2000
        {0, 2000, 1, 1000},     // a whole interval late: this tick counts as on time
        {0, 7000, 1, 6000},     // after a six-second block the next tick is due at 8000
        {6000, 9400, 3, 6000},  // the restarted schedule keeps its own pace
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VbTimer::startAfterTick(c.start, c.now, c.tick, 1000), c.expected)
            << c.now << " " << c.tick;
    }
}

// Plays the schedule against an event loop that runs each tick as soon as it is due, except
// while the window thread is blocked from 1500 ms to 7500 ms.
TEST(VbTimer, ABlockedThreadCostsOneTickNotTheWholeBlock) {
    qint64 start = 0;
    qint64 now = 0;
    std::vector<qint64> ticks;
    while (true) {
        now += VbTimer::delayUntilTick(now - start, static_cast<qint64>(ticks.size()) + 1, 1000);
        if (now >= 1500 && now < 7500) now = 7500;
        if (now > 10000) break;
        ticks.push_back(now);
        start = VbTimer::startAfterTick(start, now, static_cast<qint64>(ticks.size()), 1000);
    }
    // One tick for the block, then one a second: never a burst of the missed ones.
    EXPECT_EQ(ticks, (std::vector<qint64>{1000, 7500, 8500, 9500}));
}

TEST(VbTimer, TicksOnlyWhileEnabled) {
    ManualTimers manual;
    VbTimer timer;
    timer.setInterval(1000);
    QSignalSpy ticks(&timer, &VbTimer::Timer);
    timer.fire();
    EXPECT_EQ(ticks.count(), 0);
    timer.setEnabled(true);
    timer.fire();
    timer.fire();
    EXPECT_EQ(ticks.count(), 2);
    timer.setEnabled(false);
    timer.fire();
    EXPECT_EQ(ticks.count(), 2);
}

}  // namespace
}  // namespace qv::test
