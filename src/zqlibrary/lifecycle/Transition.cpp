#include "zqlibrary/lifecycle/Transition.h"

#include "engine/physics/Body.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/ScopedValue.h"

namespace zq {

using engine::kTimeTolerance;

/// Any callback may cancel the tween or remove its owner or its target, so nothing is written or called
/// without another look at them.
class Transition::State {
public:
    State(Runtime& runtime, const Owner& owner, const TransitionTarget& target, TransitionOptions options)
        : owner_(owner.liveness()),
          target_(target),
          tracks_(Track::allOf(target, options)),
          previousTime_(runtime.now()),
          options_(std::move(options)),
          fractionsUsed_(options_.onFrac.size()),
          console_(runtime.console) {
        if (!options_.transitionBounce)
            options_.transitionBounce = easing::mirror(options_.transition);
        if (options_.delta)
            options_.parametrizedCurve = options_.parametrizedCurveTarget = {};
    }

    engine::Connection subscription;
    double timeScale = 1;
    bool isActive = true;

    bool isPending() const { return !hasEnded_ && owner_; }

    void jumpToEndAndTurn() {
        for (Track& track : tracks_) {
            track.apply(target_, 1);
            track.reverse();
        }
    }

    void onFrame(Millis time) {
        const Millis passed = time - std::exchange(previousTime_, time);
        if (!isActive)
            return;
        if (target_.isGone()) {
            console_.print("Transition Warning: Object Missing. Cancelling transition.");
            cancel();
            return;
        }
        timePassed_ += passed * timeScale;
        if (const Millis elapsed = timePassed_ - options_.delay; elapsed > kTimeTolerance)
            advanceTo(elapsed);
    }

    void cancel() {
        hasEnded_ = true;
        subscription.disconnect();
        // An `onStop` that cancels its own tween again would never return.
        if (!isStopping_) {
            const engine::ScopedValue stopping(isStopping_, true);
            call(options_.onStop);
        }
    }

private:
    bool canGoOn() const { return isPending() && !target_.isGone(); }

    void call(const std::function<void()>& callback) const {
        if (callback && owner_)
            callback();
    }

    void advanceTo(Millis elapsed) {
        if (!std::exchange(hasStarted_, true))
            call(options_.onStart);
        if (!canGoOn())
            return;
        if (elapsed < options_.time - kTimeTolerance)
            step(elapsed);
        else if (options_.loopCount == 0)
            complete();
        else
            loop();
    }

    void step(Millis elapsed) {
        reachFraction((elapsed + kTimeTolerance) / options_.time);
        if (canGoOn())
            write(options_.transition(elapsed / options_.time), elapsed);
    }

    void complete() {
        write(1, options_.time);
        reachFraction(1);
        if (!isPending())
            return;
        call(options_.onComplete);
        cancel();
    }

    /// Time beyond the end of the run is dropped, and nothing is written until the next frame.
    void loop() {
        if (options_.loopCount > 0)
            --options_.loopCount;
        if (options_.loopDirection == engine::LoopDirection::bounce) {
            std::ranges::for_each(tracks_, &Track::reverse);
            std::swap(options_.transition, options_.transitionBounce);
        }
        timePassed_ = options_.delay;
        fractionsUsed_.assign(fractionsUsed_.size(), false);
        call(options_.onLoop);
    }

    void reachFraction(double reached) {
        for (std::size_t i = 0; i < fractionsUsed_.size() && isPending(); ++i) {
            const TransitionFraction& entry = options_.onFrac[i];
            if (fractionsUsed_[i] || entry.fraction > reached)
                continue;
            fractionsUsed_[i] = true;
            if (entry.listener)
                entry.listener(entry.fraction);
        }
    }

    void write(double share, Millis elapsed) const {
        for (const Track& track : tracks_)
            track.apply(target_, share);
        if (const auto& path = options_.parametrizedCurve; path.curve && target_.object)
            target_.object->setPosition(path.curve(path.startT + elapsed));
        if (const auto& path = options_.parametrizedCurveTarget; path.curve && target_.joint)
            target_.joint->setTarget(path.curve(path.startT + elapsed));
    }

    engine::Liveness owner_;
    TransitionTarget target_;
    std::vector<Track> tracks_;
    Millis previousTime_;
    Millis timePassed_{0}; ///< scaled, the delay included
    bool hasStarted_ = false;
    bool hasEnded_ = false;
    bool isStopping_ = false;
    TransitionOptions options_;
    std::vector<bool> fractionsUsed_;
    const engine::Console& console_;
};

Transition::Transition(Runtime& runtime, const Owner& owner, const TransitionTarget& target,
                       TransitionOptions options, Direction direction) {
    const auto state = std::make_shared<State>(runtime, owner, target, std::move(options));
    if (direction == Direction::from)
        state->jumpToEndAndTurn();
    state->subscription = runtime.bus.addEventListener(
        engine::kFrameEvent, owner, [state](const engine::FrameEvent& frame) { state->onFrame(frame.time); });
    state_ = state;
}

void Transition::pause() const {
    if (const auto state = state_.lock())
        state->isActive = false;
}

void Transition::resume() const {
    if (const auto state = state_.lock())
        state->isActive = true;
}

void Transition::cancel() const {
    if (const auto state = state_.lock())
        state->cancel();
}

void Transition::setTimeScale(double scale) const {
    if (const auto state = state_.lock())
        state->timeScale = scale;
}

bool Transition::isPending() const {
    const auto state = state_.lock();
    return state && state->isPending();
}

bool Transition::isPaused() const {
    const auto state = state_.lock();
    return state && state->isPending() && !state->isActive;
}

} // namespace zq
