/*
 * Wraps a plain callback as a pausable timer's listener and, unless told otherwise, lists the
 * timer for cancelAll().
 */
#include "zqlibrary/lifecycle/ZQTimer.h"

#include "engine/runtime/Runtime.h"

#include <algorithm>

namespace zq {

ZQTimer::ZQTimer(Runtime& runtime) : pausable(runtime.timers), runtime_(runtime) {}

PausableTimer ZQTimer::delayedCall(const Owner& owner, Millis delay, std::function<void()> callback,
                                   DelayedCallOptions options) {
    TimerListener listener;
    // An empty callback leaves the listener empty, which the tick skips; wrapped, it would throw
    // std::bad_function_call when called.
    if (callback)
        listener = [callback = std::move(callback)](const TimerEvent&) { callback(); };
    PausableTimer timer = pausable.newTimer(owner, delay, std::move(listener), {.count = options.count});
    if (options.joinsCancelAll)
        cancelAllList_.add(timer);
    return timer;
}

void ZQTimer::cancelAll() {
    std::ranges::for_each(cancelAllList_.all(), &PausableTimer::cancel);
}

} // namespace zq
