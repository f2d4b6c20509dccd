#pragma once

#include "zqlibrary/lifecycle/ZQPausableTimer.h"

#include <functional>

namespace zq {

struct DelayedCallOptions {
    int count = 1;              ///< calls to make, or engine::kForever
    bool joinsCancelAll = true; ///< false keeps the timer out of cancelAll()'s reach
};

/// Where the program's delayed calls come from. An object with several of them mixes in TimerControls.
class ZQTimer {
public:
    explicit ZQTimer(Runtime& runtime);

    PausableTimer delayedCall(const Owner& owner, Millis delay, std::function<void()> callback,
                              DelayedCallOptions options = {});
    void cancelAll();

    Runtime& runtime() const { return runtime_; }

    /// The layer underneath, with the speed factor and the operations on every timer of the program.
    ZQPausableTimer pausable;

private:
    Runtime& runtime_;
    TimerRoster cancelAllList_;
};

} // namespace zq
