#pragma once

#include "engine/display/Easing.h"
#include "engine/runtime/Signal.h"
#include "engine/runtime/Time.h"

#include <optional>

namespace engine {

class DisplayObject;
class Timers;

struct TweenOptions {
    std::optional<double> x, y, width, height, xScale, yScale, alpha, rotation;
    bool delta = false; ///< the values are offsets from the present ones
    Millis time = 500ms;
    Millis delay = 0ms;
    Easing transition = easing::linear;
    std::function<void()> onStart;
    std::function<void()> onComplete;
};

/// Names a running tween. Dropping it lets the tween run on; a default one names none.
class Tween {
public:
    Tween() = default;

    /// Stops where it is, without `onComplete`.
    void cancel() { running_.disconnect(); }
    bool isRunning() const { return running_.isConnected(); }

private:
    friend class Tweens;
    explicit Tween(Connection running) : running_(std::move(running)) {}

    Connection running_;
};

/// The engine's plain tweens: one run, no pause. A tween ends silently when its owner or its target is gone.
class Tweens {
public:
    explicit Tweens(const Timers& clock) : clock_(clock) {}

    /// Moves to the given values from those that the target has when the delay is over.
    Tween to(const Owner& owner, DisplayObject& target, TweenOptions options);
    /// Jumps to the given values at once and moves back to the present ones.
    Tween from(const Owner& owner, DisplayObject& target, TweenOptions options);
    /// Fades one object out and the other in.
    Tween dissolve(const Owner& owner, DisplayObject& outgoing, DisplayObject& incoming, Millis time,
                   Millis delay = 0ms);
    /// Tweens anything else: `apply` gets the eased share of the way, 1 at the end. Of the options only the
    /// timing and the callbacks count.
    Tween animate(const Owner& owner, TweenOptions options, std::function<void(double)> apply);

    void step() { step_.emit(); }

private:
    Tween run(const Owner& owner, Liveness target, TweenOptions options, std::function<void(double)> apply);

    const Timers& clock_;
    Signal<void()> step_;
};

} // namespace engine
