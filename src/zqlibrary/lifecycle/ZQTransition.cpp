/*
 * Passes each request to the engine's tweens and sends the result through remember(), which lists
 * it for cancelAll() if the caller agrees. The mix-in's cancelAllTransitions() works on a roster
 * of its own, so it reaches the tweens handed to that object, whoever started them.
 */
#include "zqlibrary/lifecycle/ZQTransition.h"

#include <algorithm>

namespace zq {

using engine::Tween;
using engine::TweenOptions;

Tween ZQTransition::to(const Owner& owner, DisplayObject& target, TweenOptions options, bool joinsCancelAll) {
    return remember(tweens_.to(owner, target, std::move(options)), joinsCancelAll);
}

Tween ZQTransition::from(const Owner& owner, DisplayObject& target, TweenOptions options,
                         bool joinsCancelAll) {
    return remember(tweens_.from(owner, target, std::move(options)), joinsCancelAll);
}

Tween ZQTransition::dissolve(const Owner& owner, DisplayObject& outgoing, DisplayObject& incoming,
                             Millis time, Millis delay, bool joinsCancelAll) {
    return remember(tweens_.dissolve(owner, outgoing, incoming, time, delay), joinsCancelAll);
}

Tween ZQTransition::animate(const Owner& owner, TweenOptions options, std::function<void(double)> apply,
                            bool joinsCancelAll) {
    return remember(tweens_.animate(owner, std::move(options), std::move(apply)), joinsCancelAll);
}

void ZQTransition::cancelAll() {
    std::ranges::for_each(cancelAllList_.all(), &Tween::cancel);
}

Tween ZQTransition::remember(Tween tween, bool joinsCancelAll) {
    // With false, cancelAll() passes the tween by, and ending it early is left to the holder of
    // the returned handle.
    if (joinsCancelAll)
        cancelAllList_.add(tween);
    return tween;
}

void PlainTransitionControls::cancelAllTransitions() {
    std::ranges::for_each(tweens_.all(), &Tween::cancel);
}

} // namespace zq
