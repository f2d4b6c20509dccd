/*
 * Builds timers that can pause out of engine timers that cannot. Copies of a handle share one
 * State, which holds the engine timer of the present wait. A new timer runs on a repeating engine
 * timer; a pause cancels that and keeps the remainder, and a resume waits out the remainder once
 * before full periods start again. Durations are stored at nominal speed and multiplied by the
 * module's speed when handed to the engine.
 */
#include "zqlibrary/lifecycle/ZQPausableTimer.h"

#include "engine/runtime/Handle.h"

#include <algorithm>

namespace zq {

/// The engine's timers cannot pause, so each stretch of waiting is an engine timer of its own.
class PausableTimer::State : public std::enable_shared_from_this<State> {
public:
    State(ZQPausableTimer& module, const Owner& owner, Millis duration, TimerListener callback,
          TimerOptions options)
        : module_(module),
          owner_(owner),
          duration_(duration),
          callback_(std::move(callback)),
          options_(std::move(options)) {}

    bool isPending() const { return !hasEnded_ && owner_; }
    bool isPaused() const { return isPending() && isPaused_; }

    Millis remainingTime() const {
        if (!isPending())
            return {};
        // Engine time becomes nominal time here. At speed 0.5 a wait of 1000 ms takes 500 ms; 200
        // ms into it, 400 ms count as waited and 600 ms remain. While paused, wait_ already is the
        // remainder, so nothing is taken off and a second pause() changes nothing.
        const Millis waited = isPaused_ ? Millis() : (module_.clock_.now() - waitStart_) / module_.speed;
        return std::max(wait_ - waited, Millis());
    }

    void runFullPeriods() {
        beginWait(duration_);
        // The captured pointer keeps the State alive while the engine holds the callback, even if
        // the handles are dropped.
        pending_ = module_.clock_.start(
            *owner_, duration_ * module_.speed, [self = shared_from_this()] { self->tick(); },
            engine::kForever);
    }

    void pause() {
        wait_ = remainingTime();
        isPaused_ = true;
        pending_.cancel();
    }

    void resume() {
        if (!isPaused())
            return;
        isPaused_ = false;
        beginWait(wait_);
        pending_ = module_.clock_.start(*owner_, wait_ * module_.speed, [self = shared_from_this()] {
            // In this order, a pause or a cancel from the callback finds the next wait to act on.
            self->runFullPeriods();
            self->tick();
        });
    }

    void cancel() {
        hasEnded_ = true;
        pending_.cancel();
    }

private:
    void beginWait(Millis wait) {
        wait_ = wait;
        waitStart_ = module_.clock_.now();
    }

    void tick() {
        // The next period starts before the callback, which therefore reads a full wait as
        // remaining unless this call is the last.
        beginWait(duration_);
        const TimerEvent event{++calls_, options_.name, options_.userData};
        const bool isLast = options_.count != engine::kForever && calls_ >= options_.count;
        // Ended before the callback runs, so isPending() is already false during the last call,
        // the third for a count of 3.
        if (isLast)
            cancel();
        if (callback_)
            callback_(event);
        if (isLast && options_.onEnd && owner_)
            options_.onEnd(event);
    }

    // Must not be used once the module is gone. An ended State returns from pause(), resume() and
    // remainingTime() without reaching for it.
    ZQPausableTimer& module_;
    Handle<const Owner> owner_;
    Millis duration_;
    TimerListener callback_;
    TimerOptions options_;
    engine::Timer pending_;
    Millis wait_{0}; ///< nominal time from `waitStart_` to the next call
    Millis waitStart_{0};
    int calls_ = 0;
    bool isPaused_ = false;
    bool hasEnded_ = false;
};

void PausableTimer::pause() const {
    if (state_)
        state_->pause();
}

void PausableTimer::resume() const {
    if (state_)
        state_->resume();
}

void PausableTimer::cancel() const {
    if (state_)
        state_->cancel();
}

bool PausableTimer::isPending() const {
    return state_ && state_->isPending();
}

bool PausableTimer::isPaused() const {
    return state_ && state_->isPaused();
}

Millis PausableTimer::remainingTime() const {
    return state_ ? state_->remainingTime() : Millis();
}

PausableTimer ZQPausableTimer::newTimer(const Owner& owner, Millis duration, TimerListener callback,
                                        TimerOptions options) {
    if (!owner.isAlive())
        return {};
    PausableTimer timer(std::make_shared<PausableTimer::State>(*this, owner, duration, std::move(callback),
                                                               std::move(options)));
    // Cannot move into the constructor: shared_from_this() needs a shared_ptr that already owns
    // the State.
    timer.state_->runFullPeriods();
    timers_.add(timer);
    return timer;
}

void ZQPausableTimer::pauseAllTimers() {
    std::ranges::for_each(timers_.newestFirst(), &PausableTimer::pause);
}

void ZQPausableTimer::resumeAllTimers() {
    std::ranges::for_each(timers_.newestFirst(), &PausableTimer::resume);
}

void ZQPausableTimer::cancelAllTimers() {
    std::ranges::for_each(timers_.newestFirst(), &PausableTimer::cancel);
}

} // namespace zq
