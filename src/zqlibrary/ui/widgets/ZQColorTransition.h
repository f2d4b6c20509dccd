#pragma once

#include "engine/display/Tweens.h"
#include "zqlibrary/core/Types.h"

namespace zq {

class ZQTransition;

/// A colour that need not say how opaque it is.
struct TransitionColor {
    double r = 0;
    double g = 0;
    double b = 0;
    std::optional<double> a;
};

struct ColorTransitionOptions {
    TransitionColor startColor{255, 255, 255, 255}; ///< without an alpha, the target keeps its own
    TransitionColor endColor{0, 0, 0, 255};         ///< without an alpha, the start's holds
    Millis time = 1000ms;
    Millis delay = 0ms;
    engine::Easing easing = engine::easing::linear;
    std::function<void()> onComplete;
};

/// Tweens the fill colour of a shape, an image or a text. With any other target, or one that is gone, the
/// tween runs and completes all the same. It is out of the reach of ZQTransition::cancelAll().
engine::Tween colorTransition(ZQTransition& transition, const Owner& owner, DisplayObject& target,
                              ColorTransitionOptions options = {});

} // namespace zq
