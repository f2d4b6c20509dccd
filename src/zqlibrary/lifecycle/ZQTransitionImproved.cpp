/*
 * Starts transitions that can be paused. Both directions meet in start(), which completes the
 * target, creates the transition and lists it in active_, the roster through which the three calls
 * for all of them work, newest first.
 */
#include "zqlibrary/lifecycle/ZQTransitionImproved.h"

#include "engine/physics/Physics.h"

#include <algorithm>

namespace zq {

Transition ZQTransitionImproved::to(const Owner& owner, const TransitionTarget& target,
                                    TransitionOptions options) {
    return start(owner, target, std::move(options), Transition::Direction::to);
}

Transition ZQTransitionImproved::from(const Owner& owner, const TransitionTarget& target,
                                      TransitionOptions options) {
    return start(owner, target, std::move(options), Transition::Direction::from);
}

void ZQTransitionImproved::pauseAll() {
    std::ranges::for_each(active_.newestFirst(), &Transition::pause);
}

void ZQTransitionImproved::resumeAll() {
    std::ranges::for_each(active_.newestFirst(), &Transition::resume);
}

void ZQTransitionImproved::cancelAll() {
    std::ranges::for_each(active_.newestFirst(), &Transition::cancel);
}

Transition ZQTransitionImproved::start(const Owner& owner, TransitionTarget target, TransitionOptions options,
                                       Transition::Direction direction) {
    // Fills in the function's own copy of the target, so the caller's is unchanged. The body is
    // looked up only for an object with vx or vy given, and otherwise stays as the caller set it.
    if (target.object && (options.vx || options.vy))
        target.body = physics_.bodyOf(*target.object);
    Transition transition(runtime_, owner, target, std::move(options), direction);
    active_.add(transition);
    return transition;
}

} // namespace zq
