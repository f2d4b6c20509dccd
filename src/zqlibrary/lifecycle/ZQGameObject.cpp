/*
 * Drives an object's life through a state machine whose transitions run the step methods below.
 * Those steps call the object's callbacks, take its timers and tweens along, and swap the
 * registrations so that each state listens for what it can act on. Notifications and direct calls
 * enter by the same inputs.
 */
#include "zqlibrary/lifecycle/ZQGameObject.h"

namespace zq {

ZQGameObject::ZQGameObject(const Lifecycle& life, const GameObjectNotifications& notifications)
    : TimerControls(life.timer),
      TransitionControls(life.tweens),
      centre_(notifications.notificationsObserver ? *notifications.notificationsObserver : life.notification),
      names_(notifications),
      machine_(lifeDefinition()) {}

ZQGameObject::LifeMachine::Definition ZQGameObject::lifeDefinition() {
    using enum LifeState;
    using enum LifeInput;
    // stopSteps() does not touch resumeHandler_. Resuming first drops it, and lets onStop() find
    // the timers and tweens running.
    const auto resumeAndStop = [this] {
        resumeSteps();
        stopSteps();
    };
    // clang-format off
    return {.initialState = dead, .states = {
        {dead, {.transitionTable = {{start, {alive, [this] { startSteps(); }}}}}},
        {alive, {.transitionTable = {{pause, {paused, [this] { pauseSteps(); }}},
                                     {stop, {dead, [this] { stopSteps(); }}}}}},
        {paused, {.transitionTable = {{resume, {alive, [this] { resumeSteps(); }}},
                                      {stop, {dead, resumeAndStop}}}}},
    }};
    // clang-format on
}

void ZQGameObject::startSteps() {
    pauseHandler_ = follow(names_.pause, LifeInput::pause);
    teardownHandler_ = follow(names_.teardown, LifeInput::stop);
    onStart();
}

void ZQGameObject::stopSteps() {
    // Comes before the clean-up, so a timer that onStop() starts is ended too.
    onStop();
    stopAllTimers();
    cancelAllTransitions();
    pauseHandler_.disconnect();
    teardownHandler_.disconnect();
}

void ZQGameObject::pauseSteps() {
    if (names_.pause)
        resumeHandler_ = follow(names_.resume, LifeInput::resume);
    // Called ahead of the pausing, so a timer started in onPause() is paused with the rest.
    onPause();
    pauseAllTimers();
    pauseAllTransitions();
    pauseHandler_.disconnect();
}

void ZQGameObject::resumeSteps() {
    pauseHandler_ = follow(names_.pause, LifeInput::pause);
    resumeAllTimers();
    resumeAllTransitions();
    onResume();
    resumeHandler_.disconnect();
}

engine::Connection ZQGameObject::follow(const std::optional<Notification<void()>>& name, LifeInput input) {
    if (!name)
        return {};
    return centre_.register_(*name, *this, [this, input] { machine_.transitionWithInput(input); });
}

} // namespace zq
