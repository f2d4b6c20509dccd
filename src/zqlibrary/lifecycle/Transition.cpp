/*
 * Runs a tween from frame to frame. The constructor builds a State and subscribes it to the frame
 * event; the listener's shared pointer keeps it alive, while handles hold weak ones. Each frame
 * goes from onFrame() to advanceTo(), which picks step(), complete() or loop(). Completing and
 * losing the target both end in cancel(), which drops the subscription.
 */
#include "zqlibrary/lifecycle/Transition.h"

#include "engine/physics/Body.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/ScopedValue.h"

namespace zq {

using engine::kTimeTolerance;

namespace {

/// What few tweens have, kept apart so that the many stay small.
struct Extras {
    std::vector<TransitionFraction> fractions;
    std::vector<bool> isUsed; ///< for each fraction, in this run
    ParametrizedCurve path;
    ParametrizedCurve jointPath;

    /// Null when the options have none of it.
    static std::unique_ptr<Extras> takeFrom(TransitionOptions& options) {
        Extras extras{std::move(options.onFrac)};
        extras.isUsed.resize(extras.fractions.size());
        if (!options.delta) {
            extras.path = std::move(options.parametrizedCurve);
            extras.jointPath = std::move(options.parametrizedCurveTarget);
        }
        const bool isEmpty = extras.fractions.empty() && !extras.path.curve && !extras.jointPath.curve;
        return isEmpty ? nullptr : std::make_unique<Extras>(std::move(extras));
    }
};

} // namespace

/// Any callback may cancel the tween or remove its owner or its target, so nothing is written or called
/// without another look at them.
class Transition::State {
public:
    State(Runtime& runtime, const Owner& owner, const TransitionTarget& target, TransitionOptions options)
        : owner_(owner.liveness()),
          target_(target),
          tracks_(target, options),
          extras_(Extras::takeFrom(options)),
          previousTime_(runtime.now()),
          time_(options.time),
          delay_(options.delay),
          easing_(options.transition),
          easingBack_(options.transitionBounce ? options.transitionBounce : easing::mirror(easing_)),
          loopsLeft_(options.loopCount),
          loopDirection_(options.loopDirection),
          console_(runtime.console),
          onStart_(std::move(options.onStart)),
          onLoop_(std::move(options.onLoop)),
          onComplete_(std::move(options.onComplete)),
          onStop_(std::move(options.onStop)) {}

    engine::Connection subscription;
    double timeScale = 1;
    bool isActive = true;

    // An owner that is gone counts as an end, though nothing sets hasEnded_ then.
    bool isPending() const { return !hasEnded_ && owner_; }

    // For a "from" tween, whose options name the place to come from. With alpha now 1 and an
    // option of 0, the track 1 to 0 writes 0 at once, even before a delay, and then turns into 0
    // to 1.
    void jumpToEndAndTurn() {
        tracks_.apply(target_, 1);
        tracks_.reverse();
    }

    void onFrame(Millis time) {
        // The clock moves on even while paused. If the pause check came first, the tween would
        // leap by the whole pause on resuming.
        const Millis passed = time - std::exchange(previousTime_, time);
        if (!isActive)
            return;
        if (target_.isGone()) {
            console_.print("Transition Warning: Object Missing. Cancelling transition.");
            cancel();
            return;
        }
        // The scale covers the delay too: at a scale of 2, a delay of 500 ms is over after 250 ms.
        timePassed_ += passed * timeScale;
        if (const Millis elapsed = timePassed_ - delay_; elapsed > kTimeTolerance)
            advanceTo(elapsed);
    }

    void cancel() {
        // Set before `onStop` runs, so that isPending() is already false there and a step in
        // progress stops at its next check.
        hasEnded_ = true;
        subscription.disconnect();
        // An `onStop` that cancels its own tween again would never return.
        if (!isStopping_) {
            const engine::ScopedValue stopping(isStopping_, true);
            call(onStop_);
        }
    }

private:
    // For writes, which go through the target's raw pointers. Callbacks need only isPending().
    bool canGoOn() const { return isPending() && !target_.isGone(); }

    // Looks at the owner but not at hasEnded_, because `onStop` is called after the tween is
    // marked as ended.
    void call(const std::function<void()>& callback) const {
        if (callback && owner_)
            callback();
    }

    void advanceTo(Millis elapsed) {
        if (!std::exchange(hasStarted_, true))
            call(onStart_);
        if (!canGoOn())
            return;
        // A frame within the tolerance of the end counts as the end. kLoopForever is not 0, so it
        // leads to loop() every time.
        if (elapsed < time_ - kTimeTolerance)
            step(elapsed);
        else if (loopsLeft_ == 0)
            complete();
        else
            loop();
    }

    void step(Millis elapsed) {
        // Listeners come before the write, so they see the values of the frame before and may
        // still prevent this one. The share stays below 1 here, which leaves a fraction of 1 to
        // complete(). A run of no time never gets this far, so the division holds.
        reachFraction((elapsed + kTimeTolerance) / time_);
        if (canGoOn())
            write(easing_(elapsed / time_), elapsed);
    }

    void complete() {
        // Writes the end itself and not the curve's last value, and does so before the listeners,
        // which thus find the target in place.
        write(1, time_);
        reachFraction(1);
        if (!isPending())
            return;
        call(onComplete_);
        cancel();
    }

    /// Time beyond the end of the run is dropped, and nothing is written until the next frame.
    void loop() {
        // A count of 2 makes three runs. A negative count is left alone and so never reaches 0.
        if (loopsLeft_ > 0)
            --loopsLeft_;
        if (loopDirection_ == engine::LoopDirection::bounce) {
            tracks_.reverse();
            // With the mirrored curve the way back retraces the way out. For x from 0 to 100 with
            // inCubic, x is 42.1875 at 0.75 of the way out, and again at 0.25 of the way back,
            // where outCubic gives 0.578125.
            std::swap(easing_, easingBack_);
        }
        // Back to the delay and not to 0, so that the next run starts without waiting again.
        timePassed_ = delay_;
        if (extras_)
            extras_->isUsed.assign(extras_->fractions.size(), false);
        call(onLoop_);
    }

    void reachFraction(double reached) {
        // Entries are tried in the order given, not by size. A frame that goes from 0.2 to 0.6
        // calls those at 0.25 and 0.5 both. A listener that cancels the tween stops the walk.
        for (std::size_t i = 0; extras_ && i < extras_->fractions.size() && isPending(); ++i) {
            const TransitionFraction& entry = extras_->fractions[i];
            if (extras_->isUsed[i] || entry.fraction > reached)
                continue;
            extras_->isUsed[i] = true;
            if (entry.listener)
                entry.listener(entry.fraction);
        }
    }

    void write(double share, Millis elapsed) const {
        // Tracks come first, so a path has the last word on the position. Paths get the plain
        // elapsed time: neither the easing nor a bounce changes how they are read.
        tracks_.apply(target_, share);
        if (!extras_)
            return;
        if (const auto& path = extras_->path; path.curve && target_.object)
            target_.object->setPosition(path.curve(path.startT + elapsed));
        if (const auto& path = extras_->jointPath; path.curve && target_.joint)
            target_.joint->setTarget(path.curve(path.startT + elapsed));
    }

    // What every frame reads comes first and lies together.
    engine::Liveness owner_;
    TransitionTarget target_;
    Tracks tracks_;
    std::unique_ptr<Extras> extras_;
    Millis previousTime_;
    Millis timePassed_{0}; ///< scaled, the delay included
    Millis time_;
    Millis delay_;
    // Must stay declared before easingBack_, whose initialiser reads it.
    engine::Easing easing_;
    bool hasStarted_ = false;
    bool hasEnded_ = false;

    bool isStopping_ = false;
    engine::Easing easingBack_;
    int loopsLeft_;
    engine::LoopDirection loopDirection_;
    const engine::Console& console_;
    std::function<void()> onStart_, onLoop_, onComplete_, onStop_;
};

Transition::Transition(Runtime& runtime, const Owner& owner, const TransitionTarget& target,
                       TransitionOptions options, Direction direction) {
    const auto state = std::make_shared<State>(runtime, owner, target, std::move(options));
    // Done before subscribing, so the first frame already finds the tracks turned.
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

// The locked pointer keeps the State alive through `onStop`, even once the subscription is gone. A
// handle without a tween does nothing.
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
