/*
 * Checks timers, a chronometer and a reaction timer against simulated time. Callbacks record a
 * label with the time at which they ran, so one list shows the order, the moment and the number of
 * calls. Since only wait() and step() move the clock, expected times can be worked out by adding
 * the waits and leaving out the pauses.
 */
#include "support/LibraryRig.h"
#include "zqlibrary/lifecycle/ZQChronometer.h"
#include "zqlibrary/lifecycle/ZQReactionTimer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimersTest : public testing::Test, public support::LibraryRig {
protected:
    ZQTimer& timer = library().timer;
    // Declared after timer, from which it is built.
    TimerControls controls{timer};
    std::vector<std::string> calls; ///< each as "label@time"

    void record(std::string_view label) {
        // Milliseconds are rounded to whole numbers, so tiny floating-point errors do not reach
        // the comparison.
        calls.push_back(fmt::format("{}@{:.0f}", label, runtime().now().count()));
    }
    std::function<void()> recorder(std::string label) {
        return [this, label = std::move(label)] { record(label); };
    }
    TimerListener listener(std::string label) {
        return [this, label = std::move(label)](const TimerEvent& event) {
            // The number of the call joins the label, so the second call of "three" is recorded as
            // "three2".
            record(fmt::format("{}{}", label, event.count));
        };
    }
};

// At 1500 ms "three" has 500 ms left and "endless", due at 2800, has 1300. Everything resumes at
// 3500, so they run at 4000 and 4800. Pausing or resuming a single timer already in that state
// changes nothing.
TEST_F(TimersTest, APauseKeepsWhatIsLeftOfTheWait) {
    const auto three =
        timer.pausable.newTimer(*this, 1s, listener("three"), {.count = 3, .onEnd = listener("end")});
    timer.delayedCall(*this, 1400ms, recorder("endless"), {.count = engine::kForever});
    wait(1500ms);
    timer.pausable.pauseAllTimers();
    wait(1s);
    three.pause();
    EXPECT_NEAR(three.remainingTime().count(), 500, 1e-6);
    wait(1s);
    timer.pausable.resumeAllTimers();
    three.resume();
    wait(3s);
    EXPECT_THAT(calls, ElementsAre("three1@1000", "endless@1400", "three2@4000", "endless@4800",
                                   "three3@5000", "end3@5000", "endless@6200"));
    EXPECT_FALSE(three.isPending());
}

TEST_F(TimersTest, ATimerMayCancelOrPauseItselfFromItsCall) {
    // The callbacks reach their own timers through these variables by reference, so they must
    // exist before the timers do and stay alive during the wait.
    PausableTimer early, last, pausing;
    early = timer.pausable.newTimer(*this, 100ms, [&](auto&) { early.cancel(); },
                                    {.count = 2, .onEnd = listener("early")});
    // Cancelling in the final call comes too late to suppress onEnd, whereas "early" cancels with
    // a call still to come and never reports its end.
    last = timer.pausable.newTimer(*this, 100ms, [&](auto&) { last.cancel(); }, {.onEnd = listener("last")});
    pausing = timer.delayedCall(*this, 200ms,
                                [&] {
                                    record("pausing");
                                    pausing.pause();
                                    pausing.resume();
                                },
                                {.count = 2});
    wait(1s);
    EXPECT_THAT(calls, ElementsAre("last1@100", "pausing@200", "pausing@400"));
}

// SLOW doubles the wait, so 500 ms ends at 1000. After 400 ms, 600 are left on the clock, but
// remainingTime() gives them in the timer's own measure: 600 / 2 = 300. A count of -1 runs once.
TEST_F(TimersTest, TheEventCarriesTheTimersDataAndTheSpeedStretchesItsWaits) {
    timer.pausable.speed = ZQPausableTimer::SLOW;
    const auto slow = timer.pausable.newTimer(
        *this, 500ms,
        [&](const TimerEvent& event) { record(event.name + std::any_cast<std::string>(event.userData)); },
        {.count = -1, .name = "slow", .userData = std::string("!")});
    wait(400ms);
    slow.pause();
    EXPECT_NEAR(slow.remainingTime().count(), 300, 1e-6);
    slow.resume();
    wait(3s);
    EXPECT_THAT(calls, ElementsAre("slow!@1000"));
}

// cancelAll() also reaches timers started through controls. The spared ones are still subject to
// cancelAllTimers(), which removes "late" at 500 ms, ahead of its 900.
TEST_F(TimersTest, CancelAllSparesOnlyThoseThatAskedForIt) {
    timer.delayedCall(*this, 100ms, recorder("listed"));
    timer.delayedCall(*this, 100ms, recorder("spared"), {.joinsCancelAll = false});
    timer.delayedCall(*this, 900ms, recorder("late"), {.joinsCancelAll = false});
    controls.startTimer(100ms, recorder("controlled"));
    timer.cancelAll();
    wait(500ms);
    timer.pausable.cancelAllTimers();
    wait(1s);
    EXPECT_THAT(calls, ElementsAre("spared@100"));
}

TEST_F(TimersTest, ANamedStartReplacesARunningOrPausedTimer) {
    controls.startTimer("a", 1s, recorder("old a"));
    controls.startTimer("b", 1s, recorder("old b"));
    controls.pauseTimer("b");
    wait(500ms);
    controls.startTimer("a", 1s, recorder("a"));
    controls.startTimer("b", 2s, recorder("b"));
    // "b" already runs, so this must neither delay it nor bring back the paused timer it replaced.
    controls.resumeTimer("b");
    EXPECT_TRUE(controls.hasTimer("a"));
    wait(3s);
    EXPECT_THAT(calls, ElementsAre("a@1500", "b@2500"));
    EXPECT_FALSE(controls.hasTimer("a"));
}

TEST_F(TimersTest, NoTimerEscapesItsObject) {
    auto gone = std::make_unique<TimerControls>(timer);
    gone->startTimer(100ms, recorder("gone"));
    // Destroying the owner while its timers are paused must cancel them too, so that the general
    // resume finds nothing to revive.
    gone->pauseAllTimers();
    gone.reset();
    timer.pausable.resumeAllTimers();

    // No time passes in the loop, so all 40 timers are still waiting when they are stopped,
    // whether they were started before or during a pause.
    for (int round = 0; round < 20; ++round) {
        controls.startTimer(100ms, recorder("before the pause"));
        controls.pauseAllTimers();
        controls.startTimer(100ms, recorder("during the pause"));
        controls.resumeAllTimers();
    }
    controls.pauseAllTimers();
    controls.stopAllTimers();
    controls.resumeAllTimers();
    wait(1s);
    EXPECT_THAT(calls, IsEmpty());
}

class ChronometerTest : public TimersTest {
protected:
    ChronometerTest() {
        runtime().bus.addEventListener(kChronometerEvent, *this, [this](const ChronometerEvent& event) {
            // Times are in seconds with two decimals, followed by the clock in milliseconds:
            // "0.25@250".
            record(fmt::format("{}{:.2f}", event.phase == ChronometerPhase::timeUp ? "up " : "",
                               event.time.count()));
        });
    }
};

TEST_F(ChronometerTest, PausedTimeIsLeftOutButStoppedTimeIsNot) {
    // The sign of the tick is ignored: -250 ms ticks every 250 ms.
    ZQChronometer chronometer(timer, {.tick = -250ms});
    chronometer.start();
    wait(400ms);
    chronometer.pause();
    wait(2s);
    chronometer.resume();
    wait(100ms);
    chronometer.stop();
    // Pausing a stopped chronometer reports nothing and does not exclude the second that follows:
    // 0.50 + 1.00 + 0.25 = 1.75 at the next tick.
    chronometer.pause();
    wait(1s);
    chronometer.start();
    wait(250ms);
    EXPECT_THAT(calls, ElementsAre("0.00@0", "0.25@250", "0.40@400", "0.50@2500", "1.75@3750"));
    EXPECT_EQ(chronometer.tickCount(), 3);
}

// Reaching zero at 300 ms is still an ordinary tick; "up" comes from the next one on. The shown
// time stays at zero while elapsedTime() keeps growing to 0.5 s.
TEST_F(ChronometerTest, ACountdownReachesItsBoundAndThenReportsTimeUp) {
    ZQChronometer chronometer(timer, {.tick = 100ms, .countdown = true, .initialTime = 300ms});
    chronometer.start();
    wait(500ms);
    EXPECT_THAT(calls,
                ElementsAre("0.30@0", "0.20@100", "0.10@200", "0.00@300", "up 0.00@400", "up 0.00@500"));
    EXPECT_NEAR(chronometer.elapsedTime().count(), 0.5, 1e-9);
    chronometer.reset();
    EXPECT_EQ(chronometer.elapsedTime(), 0s);
    EXPECT_EQ(calls.back(), "0.30@500");

    chronometer.increaseTime(2s);
    chronometer.decreaseTime(500ms);
    EXPECT_EQ(calls.back(), "1.80@500");
    // After the reset, 0.30 + 2 - 0.5 gives the shown 1.80, while elapsedTime() holds the sum of
    // both amounts, 2000 + 500 ms.
    EXPECT_EQ(chronometer.elapsedTime(), 2500ms);
}

// A tick takes 7 + 8 = 15 running steps, with a pause in its middle. The comparison is exact
// because multiples of 0.25 have exact binary values; adding up the time of single steps could
// drift away from them.
TEST_F(ChronometerTest, TicksAddUpExactlyAcrossPauses) {
    step();
    ZQChronometer chronometer(timer, {.tick = 250ms});
    chronometer.start();
    for (int tick = 1; tick <= 40; ++tick) {
        step(7);
        chronometer.pause();
        step();
        chronometer.resume();
        step(8);
        ASSERT_EQ(chronometer.elapsedTime().count(), tick * 0.25);
        ASSERT_EQ(chronometer.time().count(), tick * 0.25);
    }
}

// The listener answers each event with pause(), which reports an event itself, so the calls nest.
// The second before the pause must be counted once, and the rest of the 3 s not at all.
TEST_F(ChronometerTest, AListenerThatPausesDoesNotCountATickTwice) {
    ZQChronometer chronometer(timer);
    runtime().bus.addEventListener(kChronometerEvent, *this,
                                   [](const ChronometerEvent& event) { event.target.pause(); });
    chronometer.start();
    wait(3s);
    EXPECT_NEAR(chronometer.time().count(), 1, 1e-9);
}

TEST_F(TimersTest, TheReactionTimeCountsFromTheGoalWithoutPauses) {
    ZQReactionTimer reaction(timer, {.timegoal = 2s});
    std::string phases;
    runtime().bus.addEventListener(kReactionTimerEvent, *this, [&](const ReactionTimerEvent& event) {
        phases += std::array{"start ", "goal ", "stop"}[static_cast<int>(event.phase)];
    });
    // The result is running time minus the 2 s goal: 500 + 1000 - 2000 = -500, a stop ahead of the
    // goal. The last case would give 7000, but the timer stops itself 5000 ms after the goal, and
    // the stop() that follows reports nothing more.
    const struct {
        Millis beforePause, afterPause;
        const char* phases;
        double reactionTime;
    } cases[] = {{500ms, 1000ms, "start stop", -500},
                 {500ms, 1800ms, "start goal stop", 300},
                 {2100ms, 200ms, "start goal stop", 300},
                 {0ms, 9000ms, "start goal stop", 5000}};
    for (const auto& c : cases) {
        phases.clear();
        reaction.start();
        wait(c.beforePause);
        // A start while running and a stop while paused must both be ignored, and the 700 ms of
        // pause must not count.
        reaction.start();
        reaction.pause();
        reaction.stop();
        wait(700ms);
        reaction.resume();
        wait(c.afterPause);
        reaction.stop();
        EXPECT_EQ(phases, c.phases);
        EXPECT_NEAR(reaction.reactionTime().count(), c.reactionTime, 1e-6);
    }

    phases.clear();
    reaction.start();
    reaction.reset();
    // 8 s is longer than the goal plus the longest reaction, 2 + 5 s, so a reset that left
    // anything running would show up as "goal" or "stop".
    wait(8s);
    EXPECT_EQ(phases, "start ");
    EXPECT_EQ(reaction.startTime(), 0ms);
}

} // namespace
} // namespace zq
