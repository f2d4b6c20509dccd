#pragma once

#include "engine/display/Tweens.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/lifecycle/Roster.h"

#include <string_view>

namespace zq {

using PlainTweenRoster = Roster<engine::Tween, &engine::Tween::isRunning>;

/// Starts the engine's plain tweens, which neither pause nor loop, and remembers them for cancelAll(). The
/// richer ones are ZQTransitionImproved's.
class ZQTransition {
public:
    explicit ZQTransition(engine::Tweens& tweens) : tweens_(tweens) {}

    engine::Tween to(const Owner& owner, DisplayObject& target, engine::TweenOptions options,
                     bool joinsCancelAll = true);
    engine::Tween from(const Owner& owner, DisplayObject& target, engine::TweenOptions options,
                       bool joinsCancelAll = true);
    engine::Tween dissolve(const Owner& owner, DisplayObject& outgoing, DisplayObject& incoming, Millis time,
                           Millis delay = {}, bool joinsCancelAll = true);
    /// Tweens something other than a display object's properties; see engine::Tweens::animate().
    engine::Tween animate(const Owner& owner, engine::TweenOptions options, std::function<void(double)> apply,
                          bool joinsCancelAll = true);

    void cancelAll();

private:
    engine::Tween remember(engine::Tween tween, bool joinsCancelAll);

    engine::Tweens& tweens_;
    PlainTweenRoster cancelAllList_;
};

/// A mix-in that keeps an object's plain tweens, to cancel by key or all at once.
class PlainTransitionControls {
public:
    void startTransition(engine::Tween tween) { tweens_.add(std::move(tween)); }
    /// Cancels the tween that was under the key.
    void startTransition(std::string_view key, engine::Tween tween) {
        tweens_.replace(key, std::move(tween)).cancel();
    }

    void cancelTransition(std::string_view key) { tweens_.find(key).cancel(); }
    void cancelAllTransitions();

protected:
    ~PlainTransitionControls() = default;

private:
    PlainTweenRoster tweens_;
};

} // namespace zq
