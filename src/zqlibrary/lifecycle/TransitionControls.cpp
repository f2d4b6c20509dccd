/*
 * Gives an object's tweens their owner and keeps their handles by key. Every startTransition()
 * ends in the one that takes both key and target, which has the tween made and hands it to
 * keepTransition().
 */
#include "zqlibrary/lifecycle/TransitionControls.h"

#include "engine/display/DisplayObject.h"
#include "zqlibrary/core/Diagnostics.h"

#include <algorithm>

namespace zq {

Transition TransitionControls::startTransition(TransitionOptions options) {
    return startTransition(std::string_view(), std::move(options));
}

Transition TransitionControls::startTransition(std::string_view key, TransitionOptions options) {
    // The mix-in is no display object itself, so the cast looks across to another base of the
    // whole object, which only a dynamic_cast can do.
    auto* self = dynamic_cast<DisplayObject*>(this);
    if (!self)
        fail("ZQTransitionImproved", "startTransition", "only a display object can be its own target");
    return startTransition(key, *self, std::move(options));
}

Transition TransitionControls::startTransition(const TransitionTarget& target, TransitionOptions options) {
    return startTransition(std::string_view(), target, std::move(options));
}

Transition TransitionControls::startTransition(std::string_view key, const TransitionTarget& target,
                                               TransitionOptions options) {
    return keepTransition(key, tweens_.to(*this, target, std::move(options)));
}

Transition TransitionControls::keepTransition(std::string_view key, Transition transition) {
    // The roster holds the new tween before the old one is cancelled, so the old `onStop` already
    // finds the new one under the key.
    transitions_.replace(key, transition).cancel();
    return transition;
}

void TransitionControls::pauseAllTransitions() {
    std::ranges::for_each(transitions_.all(), &Transition::pause);
}

void TransitionControls::resumeAllTransitions() {
    std::ranges::for_each(transitions_.all(), &Transition::resume);
}

void TransitionControls::cancelAllTransitions() {
    std::ranges::for_each(transitions_.all(), &Transition::cancel);
}

} // namespace zq
