/*
 * Tests when timers fire, in which order, and how they fit into an engine step. The fixture is
 * itself a rig and so serves as the owner of its timers. A step moves the clock by a sixtieth of a
 * second, about 16.7 ms, and during a callback the clock shows the time at which that timer was
 * due.
 */
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

class TimersTest : public testing::Test, public support::Rig {
protected:
    Timers& timers = runtime().timers;
};

// One step covers the delays up to 12 ms but not the 17 ms one. Timers due at the same time fire
// in the order they were started, 'a' before 'c'.
TEST_F(TimersTest, FireInOrderOfDueTimeWithTheClockAtThatTime) {
    std::vector<std::pair<char, double>> calls;
    for (const auto& [name, delay] : {std::pair{'a', 12ms}, {'b', 3ms}, {'c', 12ms}, {'d', 17ms}})
        timers.start(*this, delay, [&, name = name] { calls.emplace_back(name, timers.now().count()); });
    step();
    EXPECT_THAT(calls, ElementsAre(std::pair('b', 3.0), std::pair('a', 12.0), std::pair('c', 12.0)));
}

// Sixty steps make one second. The chain counts each new delay from the due time of the last, so
// 1000 / 10 = 100 calls fit in. The 1 ms repeat and the restarted zero delay are held to one call
// a step, 60, and 25 ms gives 40.
TEST_F(TimersTest, ChainsKeepRealPaceWhileRepeatsAndZeroDelaysFireOnceAStep) {
    int chained = 0, instant = 0, fast = 0, slow = 0, counted = 0;
    std::function<void()> chain = [&] { timers.start(*this, 10ms, [&] { ++chained, chain(); }); };
    std::function<void()> again = [&] { timers.start(*this, 0ms, [&] { ++instant, again(); }); };
    chain();
    again();
    timers.start(
        *this, 1ms, [&] { ++fast; }, kForever);
    timers.start(
        *this, 25ms, [&] { ++slow; }, kForever);
    timers.start(
        *this, 25ms, [&] { ++counted; }, 3);
    step(60);
    EXPECT_THAT((std::array{chained, instant, fast, slow, counted}), ElementsAre(100, 60, 60, 40, 3));
}

TEST_F(TimersTest, ManyOverSecondsFireInOrderOfDueTimeAndStartAndTheCancelledNever) {
    // Many share a due time, most lie steps ahead, and every third is cancelled at once, so that starting
    // the others sweeps the queue a few times.
    std::vector<std::pair<double, int>> fired, expected;
    for (int i = 0; i < 1000; ++i) {
        // Spreads the delays over multiples of 10 from 0 to 2990: for i = 1, 7919 % 3000 is 1919,
        // which becomes 1910.
        const Millis delay(i * 7919 % 3000 / 10 * 10);
        Timer timer = timers.start(*this, delay, [&, i] { fired.emplace_back(timers.now().count(), i); });
        if (i % 3 == 0)
            timer.cancel();
        else
            expected.emplace_back(delay.count(), i);
    }
    int repeats = 0;
    timers.start(
        *this, 250ms, [&] { ++repeats; }, kForever);
    step(200);
    // Sorting pairs orders by due time and then by index, which is the order of starting.
    std::ranges::sort(expected);
    EXPECT_EQ(fired, expected);
    // 200 steps last 3333 ms, and 250 goes into that 13 times.
    EXPECT_EQ(repeats, 13);
}

// All three are due in the same step. The first to run ends the other two, one by its timer and
// one by its owner, and stops its own repetition, so a single call is counted.
TEST_F(TimersTest, ACallbackMayEndItselfOrAnotherThatIsAlreadyDue) {
    std::optional<Owner> doomed(std::in_place);
    int calls = 0;
    Timer second;
    Timer first = timers.start(
        *this, 5ms,
        [&] {
            ++calls;
            first.cancel();
            second.cancel();
            doomed.reset();
        },
        kForever);
    second = timers.start(*this, 5ms, [&] { ++calls; });
    timers.start(*doomed, 5ms, [&] { ++calls; });
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first.isPending());
}

TEST_F(TimersTest, AStepRunsInputAnswersTimersTweensAndFrameInThatOrderAndNotWhileSuspended) {
    // The listeners are registered in another order than the one expected, so that cannot be what
    // decides it.
    std::vector<std::string> order;
    runtime().bus.addEventListener(kFrameEvent, *this, [&](auto&) { order.emplace_back("frame"); });
    display().tweens().animate(*this, {}, [&](double) { order.emplace_back("tween"); });
    timers.start(*this, 0ms, [&] { order.emplace_back("timer"); });
    runtime().post(*this, [&] { order.emplace_back("answer"); });
    runtime().bus.addEventListener(kTouchEvent, *this,
                                   [&](auto&) { return order.emplace_back("touch").empty(); });

    engine().suspend();
    engine().step();
    // A step while suspended neither moves the clock nor runs anything, as the list below starts
    // with the touch.
    EXPECT_EQ(timers.now(), 0ms);
    engine().resume();
    down({10, 10});
    EXPECT_THAT(order, ElementsAre("touch", "answer", "timer", "tween", "frame"));
}

} // namespace
} // namespace engine
