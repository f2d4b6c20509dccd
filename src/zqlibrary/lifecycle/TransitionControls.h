#pragma once

#include "zqlibrary/lifecycle/ZQTransitionImproved.h"

#include <string_view>

namespace zq {

/// A mix-in that gives an object tweens of its own, to pause, resume and cancel by key or all at once. They
/// end with the object, whatever they move. A key that no tween has is ignored.
///
///     startTransition("fade", {.alpha = 0, .time = 500ms, .onComplete = [this] { isVisible = false; }});
///     startTransition(fin, {.xScale = 0.5, .loopCount = kLoopForever});
class TransitionControls : public virtual Owner {
public:
    explicit TransitionControls(ZQTransitionImproved& tweens) : tweens_(tweens) {}

    /// Without a target the object itself moves, and must be a display object. With a key, the tween that was
    /// under that key is cancelled; without one, the tween runs beside the others.
    Transition startTransition(TransitionOptions options);
    Transition startTransition(std::string_view key, TransitionOptions options);
    Transition startTransition(const TransitionTarget& target, TransitionOptions options);
    Transition startTransition(std::string_view key, const TransitionTarget& target,
                               TransitionOptions options);

    /// Takes in a tween made elsewhere, such as by ZQTransitionImproved::from(). The key may be empty.
    Transition keepTransition(std::string_view key, Transition transition);

    void pauseTransition(std::string_view key) { transitions_.find(key).pause(); }
    void resumeTransition(std::string_view key) { transitions_.find(key).resume(); }
    void cancelTransition(std::string_view key) { transitions_.find(key).cancel(); }
    /// Whether the tween under the key has yet to end.
    bool hasTransition(std::string_view key) const { return transitions_.find(key).isPending(); }

    /// A tween started after this runs.
    void pauseAllTransitions();
    void resumeAllTransitions();
    void cancelAllTransitions();

private:
    ZQTransitionImproved& tweens_;
    Roster<Transition, &Transition::isHeld> transitions_;
};

} // namespace zq
