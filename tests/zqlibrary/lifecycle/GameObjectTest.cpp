/*
 * Checks how notifications start, pause, resume and end objects, and that the timers and tweens of
 * an object follow it through those states. Fish and Enemy append a word for each callback they
 * get, so the order of a whole life is compared as one string. The global operator new and delete
 * are replaced to count allocations, which lets one test show that a running step makes none.
 */
#include "support/LibraryRig.h"
#include "zqlibrary/lifecycle/ZQEntity.h"
#include "zqlibrary/lifecycle/ZQGameObject.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace {
// Counted per thread, so work on other threads does not disturb a measurement.
thread_local long allocations = 0;
}

// This program counts its allocations.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc(0) may return null, which would look like a failed allocation, so at least one byte
    // is requested.
    return std::malloc(std::max<std::size_t>(size, 1));
}
void* operator new(std::size_t size) {
    // Going through the nothrow form counts each request once and leaves the throw to this one.
    void* const memory = operator new(size, std::nothrow);
    return memory ? memory : throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    // Memory from the replaced operator new comes from malloc, so it must go back through free,
    // which also accepts null.
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}

namespace zq {
namespace {

constexpr Notification<void()> kPause{"pause"}, kResume{"resume"}, kTeardown{"teardown"};

// Both a display group and a game object, so it can sit on the stage and own timers and tweens.
class Fish : public Group, public ZQGameObject {
public:
    Fish(ZQLibrary& library, const GameObjectNotifications& names)
        : Group(library.display), ZQGameObject(library.life, names) {}

    std::string log;
    // Starts as a function that does nothing, because onStop calls it unconditionally and calling
    // an empty std::function throws.
    std::function<void()> whenStopping = [] {};

private:
    void onStart() override { log += "start "; }
    void onPause() override { log += "pause "; }
    void onResume() override { log += "resume "; }
    void onStop() override {
        log += "stop ";
        whenStopping();
    }
};

class GameObjectTest : public testing::Test, public support::LibraryRig {
protected:
    ZQNotification& centre = library().notification;
    Fish& fish = addFish({.pause = kPause, .resume = kResume, .teardown = kTeardown});

    Fish& addFish(const GameObjectNotifications& names) { return stage().add<Fish>(library(), names); }
    void post(std::initializer_list<Notification<void()>> names) {
        for (const auto name : names)
            centre.notify(name);
    }
};

// Notifications before the start are ignored, as are a second start and a repeated pause or
// resume. A teardown while paused resumes the object first, hence "resume stop". The handler
// registered for fish by hand is independent of that life: it hears one pause before the start,
// three during it and one after the stop, five in all.
TEST_F(GameObjectTest, ItFollowsItsNotificationsFromStartToStop) {
    int ownHandlerCalls = 0;
    centre.register_(kPause, fish, [&] { ++ownHandlerCalls; });
    post({kPause, kTeardown});
    fish.gameObject_start();
    fish.gameObject_start();
    post({kResume, kPause, kPause, kResume, kResume, kPause, kTeardown, kResume, kPause, kTeardown});
    EXPECT_EQ(fish.log, "start pause resume pause resume stop ");
    EXPECT_EQ(ownHandlerCalls, 5);
}

TEST_F(GameObjectTest, ItHearsOnlyItsOwnCentreAndResumesByNameOnlyIfItPausesByName) {
    ZQNotification own;
    // No pause name is given, so the resume name must have no effect after a pause by call, while
    // the teardown name still works.
    Fish& scenery = addFish({.notificationsObserver = &own, .resume = kResume, .teardown = kTeardown});
    scenery.gameObject_start();
    scenery.gameObject_pause();
    post({kTeardown});
    own.notify(kResume);
    EXPECT_EQ(scenery.gameObject_state(), ZQGameObject::LifeState::paused);
    own.notify(kTeardown);
    EXPECT_EQ(scenery.log, "start pause resume stop ");
}

// The fade stops the object after 400 ms of running time, 250 before the pause and 150 after it.
// The endless timer ticks at 100, 200, 300 and 400 ms, the last one still counting, and the linear
// move is cut at 400 of its 1000 units.
TEST_F(GameObjectTest, ItsTimersAndTweensShareItsLife) {
    int ticks = 0;
    fish.gameObject_start();
    fish.startTimer(
        100ms, [&] { ++ticks; }, engine::kForever);
    fish.startTransition({.x = 1000, .time = 1s});
    fish.startTransition("fade", {.alpha = 0, .time = 400ms, .onComplete = [&] { fish.gameObject_stop(); }});
    wait(250ms);
    post({kPause});
    wait(1s);
    EXPECT_EQ(ticks, 2);
    post({kResume});
    wait(2s);
    EXPECT_EQ(fish.log, "start pause resume stop ");
    EXPECT_EQ(ticks, 4);
    EXPECT_NEAR(fish.x, 400, 1e-6);
}

// A timer started while stopping is dropped with the others, a nested stop is ignored, and a
// nested start waits until the stop has finished. The closing pause shows that the restarted
// object listens again.
TEST_F(GameObjectTest, CallsFromTheStopCallbackWaitTheirTurn) {
    fish.whenStopping = [&] {
        fish.startTimer(0ms, [&] { fish.log += "leaked "; });
        fish.gameObject_stop();
        fish.gameObject_start();
    };
    fish.gameObject_start();
    fish.gameObject_stop();
    step(2);
    post({kPause});
    EXPECT_EQ(fish.log, "start stop start pause ");
}

// The tween's own completion stops and removes its owner while the tween is still being handled.
// Neither the pending timer nor onStop may be called afterwards. From the wait on, only calls is
// read, as fish may no longer exist.
TEST_F(GameObjectTest, ItMayRemoveItselfFromItsOwnTween) {
    int calls = 0;
    fish.whenStopping = [&] { fish.removeSelf(); };
    fish.gameObject_start();
    fish.startTimer(1s, [&] { ++calls; });
    fish.startTransition({.x = 1, .onComplete = [&] { fish.gameObject_stop(); }, .onStop = [&] { ++calls; }});
    wait(2s);
    post({kPause, kTeardown});
    EXPECT_EQ(calls, 0);
}

TEST_F(GameObjectTest, AStepOfRunningTweensAndTimersAllocatesNothing) {
    int calls = 0;
    for (int i = 1; i <= 50; ++i) {
        fish.startTimer(
            Millis(7 * i), [&] { ++calls; }, engine::kForever);
        fish.startTransition({.x = 9,
                              .alpha = 0,
                              .time = Millis(20 * i),
                              .loopCount = kLoopForever,
                              .loopDirection = engine::LoopDirection::bounce,
                              .onFrac = {{0.5, [&](double) { ++calls; }}}});
    }
    // Shows that the counter works; otherwise the zero expected below would prove nothing.
    ASSERT_GT(allocations, 0);
    // The longest tween lasts 20 * 50 = 1000 ms, so each timer and tween has had time for a first
    // full run before the count is reset.
    wait(1s);
    calls = 0;
    allocations = 0;
    for (int i = 0; i < 120; ++i)
        engine().step();
    EXPECT_EQ(allocations, 0);
    // Confirms that the measured steps really ran callbacks.
    EXPECT_GT(calls, 500);
}

class Enemy : public ZQEntity {
public:
    using ZQEntity::ZQEntity;

    std::string log;

private:
    void onInit() override { log += "init "; }
    void onPause() override { log += "pause "; }
    void onResume() override { log += "resume "; }
    void onFinish() override {
        log += "finish ";
        // Finishing from within the callback must not run it a second time.
        finish();
    }
};

// A restart finishes the entity, drops its timers and initialises it again. gameOver and exitGame
// end it for good, so later notifications and init() change nothing. The 100 ms timer keeps its
// whole wait across the 1 s pause.
TEST_F(GameObjectTest, AnEntityFollowsTheGameUntilItIsFinishedForGood) {
    const EntityNotifications game;
    for (const auto ending : {game.gameOver, game.exitGame}) {
        Enemy enemy(library().life);
        enemy.init();
        enemy.init();
        enemy.startTimer(0ms, [&] { enemy.log += "leaked "; });
        post({game.restart});
        enemy.startTimer(100ms, [&] { enemy.log += "timer "; });
        post({game.pause});
        wait(1s);
        post({game.resume});
        wait(100ms);
        post({ending, game.gameOver, game.pause, game.restart});
        enemy.init();
        EXPECT_EQ(enemy.log, "init finish init pause resume timer finish ");
        EXPECT_TRUE(enemy.finished());
        EXPECT_FALSE(enemy.initialized());
    }
}

} // namespace
} // namespace zq
