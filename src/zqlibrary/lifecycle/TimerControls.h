#pragma once

#include "zqlibrary/lifecycle/ZQTimer.h"

#include <functional>
#include <string_view>

namespace zq {

/// A mix-in that gives an object timers of its own, to pause, resume and stop by name or all at once. They
/// end with the object. A name that no timer has is ignored.
class TimerControls : public virtual Owner {
public:
    explicit TimerControls(ZQTimer& timer) : timer_(timer) {}

    /// Makes `count` calls, or engine::kForever, `delay` apart.
    void startTimer(Millis delay, std::function<void()> callback, int count = 1);
    /// The same in place of the timer of that name, running or paused.
    void startTimer(std::string_view name, Millis delay, std::function<void()> callback, int count = 1);

    void pauseTimer(std::string_view name) { timers_.find(name).pause(); }
    void resumeTimer(std::string_view name) { timers_.find(name).resume(); }
    void stopTimer(std::string_view name) { timers_.find(name).cancel(); }
    /// Whether the timer of that name has a call to come, paused or not.
    bool hasTimer(std::string_view name) const { return timers_.find(name).isPending(); }

    /// A timer started after this runs.
    void pauseAllTimers();
    void resumeAllTimers();
    void stopAllTimers();

private:
    ZQTimer& timer_;
    TimerRoster timers_;
};

} // namespace zq
