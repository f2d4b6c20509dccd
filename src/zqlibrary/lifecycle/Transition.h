#pragma once

#include "zqlibrary/lifecycle/Roster.h"
#include "zqlibrary/lifecycle/TransitionTarget.h"

#include <memory>

namespace zq {

/// Names one of the library's tweens. Dropping it lets the tween run on; a default one names none.
///
/// A tween whose owner is gone ends silently. One whose target is gone cancels itself with a console line.
class Transition {
public:
    Transition() = default;

    /// Paused time is never counted, in the delay or in a run.
    void pause() const;
    void resume() const;
    /// Stops where it is, with `onStop` and without `onComplete`.
    void cancel() const;
    /// Scales the time that passes for this tween from now on.
    void setTimeScale(double scale) const;

    /// Whether it has yet to complete or be cancelled; a paused tween has.
    bool isPending() const;
    bool isPaused() const;
    /// Whether the handle still reaches its tween, which it does until a step after the end at most.
    bool isHeld() const { return !state_.expired(); }

private:
    friend class ZQTransitionImproved;
    class State;

    enum class Direction { to, from };
    Transition(Runtime& runtime, const Owner& owner, const TransitionTarget& target,
               TransitionOptions options, Direction direction);

    std::weak_ptr<State> state_; ///< the frame subscription owns it
};

using TransitionRoster = Roster<Transition, &Transition::isPending>;

} // namespace zq
