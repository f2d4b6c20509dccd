#pragma once

#include "engine/display/Sprite.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/lifecycle/Easing.h"

#include <functional>
#include <optional>
#include <vector>

namespace zq {

/// A `loopCount` without end.
inline constexpr int kLoopForever = -1;

/// A call once in each run, as soon as that share of the run's time has passed. A fraction of 1 is reached
/// only by the last run, and a greater one never.
struct TransitionFraction {
    double fraction = 0;
    std::function<void(double fraction)> listener;
};

/// A path, read at `startT` plus the time that the run has taken.
struct ParametrizedCurve {
    Millis startT{0};
    std::function<Point(Millis t)> curve;
};

/// What a tween does. Designated initialisers must keep this order: values, timing, loops, callbacks.
struct TransitionOptions {
    std::optional<double> x, y, width, height, xScale, yScale, alpha, rotation;
    std::optional<double> maskX, maskY, maskScaleX, maskScaleY, maskRotation;
    std::optional<double> vx, vy;              ///< the velocity of the target's body; ignored without one
    std::optional<double> targetX, targetY;    ///< the target point of a joint; ignored for anything else
    ParametrizedCurve parametrizedCurve;       ///< for the position; ignored with `delta`
    ParametrizedCurve parametrizedCurveTarget; ///< for a joint's target point; likewise
    bool delta = false;                        ///< the values are offsets from the present ones

    Millis time{500}; ///< of one run
    Millis delay{0};  ///< before the first run only
    engine::Easing transition = easing::linear;
    engine::Easing transitionBounce = nullptr; ///< for the way back; without it, the mirror of `transition`

    int loopCount = 0; ///< runs after the first, or kLoopForever
    engine::LoopDirection loopDirection = engine::LoopDirection::forward;

    std::function<void()> onStart; ///< when the delay is over
    std::vector<TransitionFraction> onFrac;
    std::function<void()> onLoop;     ///< between two runs
    std::function<void()> onComplete; ///< after the last run
    std::function<void()> onStop;     ///< after `onComplete`, and at every cancel, even of an ended tween
};

} // namespace zq
