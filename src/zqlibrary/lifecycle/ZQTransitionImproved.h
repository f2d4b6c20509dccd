#pragma once

#include "zqlibrary/lifecycle/Transition.h"

namespace engine {
class Physics;
}

namespace zq {

/// The library's tween engine. Each tween advances with the frame event, can pause and loop, and starts from
/// the values that its target has when it is made, not when its delay is over. An object that animates itself
/// mixes in TransitionControls.
class ZQTransitionImproved {
public:
    ZQTransitionImproved(Runtime& runtime, const engine::Physics& physics)
        : runtime_(runtime), physics_(physics) {}

    Transition to(const Owner& owner, const TransitionTarget& target, TransitionOptions options);
    /// Jumps to the given values at once and travels back to the present ones.
    Transition from(const Owner& owner, const TransitionTarget& target, TransitionOptions options);

    void pauseAll();
    void resumeAll();
    /// Newest first.
    void cancelAll();

private:
    Transition start(const Owner& owner, TransitionTarget target, TransitionOptions options,
                     Transition::Direction direction);

    Runtime& runtime_;
    const engine::Physics& physics_;
    TransitionRoster active_;
};

} // namespace zq
