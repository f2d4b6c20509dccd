#include "zqlibrary/lifecycle/ZQEntity.h"

namespace zq {

ZQEntity::ZQEntity(const Lifecycle& life, const EntityNotifications& notifications)
    : TimerControls(life.timer),
      TransitionControls(life.tweens),
      centre_(life.notification),
      names_(notifications) {}

void ZQEntity::init() {
    if (finished() || initialized())
        return;
    registrations_.emplace();
    follow(names_.pause, &ZQEntity::doPause);
    follow(names_.resume, &ZQEntity::resume);
    follow(names_.restart, &ZQEntity::restart);
    follow(names_.gameOver, &ZQEntity::finish);
    follow(names_.exitGame, &ZQEntity::finish);
    onInit();
}

void ZQEntity::doPause() {
    pauseAllTimers();
    pauseAllTransitions();
    onPause();
}

void ZQEntity::resume() {
    resumeAllTimers();
    resumeAllTransitions();
    onResume();
}

void ZQEntity::finish() {
    // Marked first, so that a callback which finishes the entity again finds nothing to do.
    if (std::exchange(isFinished_, true))
        return;
    stopAllTimers();
    cancelAllTransitions();
    registrations_.reset();
    onFinish();
}

void ZQEntity::follow(Notification<void()> name, void (ZQEntity::*action)()) {
    // A removed display object keeps its members until the end of the step.
    centre_.register_(name, *registrations_, [this, action] {
        if (isAlive())
            (this->*action)();
    });
}

void ZQEntity::restart() {
    finish();
    isFinished_ = false;
    init();
}

} // namespace zq
