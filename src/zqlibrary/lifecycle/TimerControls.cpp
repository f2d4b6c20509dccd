/*
 * Starts an object's timers through the shared timer module and keeps their handles in a roster,
 * which the bulk calls walk as a copy.
 */
#include "zqlibrary/lifecycle/TimerControls.h"

#include <algorithm>

namespace zq {

void TimerControls::startTimer(Millis delay, std::function<void()> callback, int count) {
    timers_.add(timer_.delayedCall(*this, delay, std::move(callback), {.count = count}));
}

void TimerControls::startTimer(std::string_view name, Millis delay, std::function<void()> callback,
                               int count) {
    // The new timer is in the roster before the old one is cancelled. An empty name replaces
    // nothing, and the cancel then falls on an empty handle.
    timers_.replace(name, timer_.delayedCall(*this, delay, std::move(callback), {.count = count})).cancel();
}

void TimerControls::pauseAllTimers() {
    std::ranges::for_each(timers_.all(), &PausableTimer::pause);
}

void TimerControls::resumeAllTimers() {
    std::ranges::for_each(timers_.all(), &PausableTimer::resume);
}

void TimerControls::stopAllTimers() {
    std::ranges::for_each(timers_.all(), &PausableTimer::cancel);
}

} // namespace zq
