/*
 * Runs a tween whose step writes a blended colour into the target, which it holds by a handle and
 * checks at each step.
 */
#include "zqlibrary/ui/widgets/ZQColorTransition.h"

#include "engine/display/Drawable.h"
#include "zqlibrary/lifecycle/ZQTransition.h"

namespace zq {

engine::Tween colorTransition(ZQTransition& transition, const Owner& owner, DisplayObject& target,
                              ColorTransitionOptions options) {
    const Handle<engine::Drawable> filled = dynamic_cast<engine::Drawable*>(&target);
    const auto recolor = [filled, from = options.startColor, to = options.endColor](double share) {
        if (!filled)
            return;
        // Channels blend one by one: red from 255 to 0 at a share of 0.25 gives 191.25. Without a
        // start alpha, the target's is read anew at each step, so a change made meanwhile lasts.
        filled->fillColor = {
            std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            from.a ? std::lerp(*from.a, to.a.value_or(*from.a), share) : filled->fillColor.a};
    };
    return transition.animate(owner,
                              {.time = options.time,
                               .delay = options.delay,
                               .transition = options.easing,
                               .onComplete = std::move(options.onComplete)},
                              recolor, /*joinsCancelAll=*/false);
}

} // namespace zq
