#include "engine/runtime/Timers.h"

#include "engine/runtime/ScopedValue.h"

#include <algorithm>

namespace engine {

void Timer::cancel() {
    if (const auto state = state_.lock())
        state->callsLeft = 0;
}

bool Timer::isPending() const {
    const auto state = state_.lock();
    return state && state->isPending();
}

Timer Timers::start(const Owner& owner, Millis delay, std::function<void()> callback, int count) {
    delay = delay > 0ms ? delay : 0ms; // written so that a NaN becomes 0 too
    const int calls = count == kForever ? -1 : std::max(count, 1);
    auto state = std::make_shared<Timer::State>(Timer::State{{owner, std::move(callback)}, delay, calls});
    Timer timer(state);
    if (isFiring_ && delay < 1ms) {
        nextStep_.push_back(std::move(state));
    } else {
        if (queue_.size() == queue_.capacity())
            dropEndedTimers();
        enqueue(now_ + delay, std::move(state));
    }
    return timer;
}

void Timers::advanceTo(Millis time) {
    for (auto& state : nextStep_)
        enqueue(now_, std::move(state));
    nextStep_.clear();

    const ScopedValue firing(isFiring_, true);
    const Millis limit = time + kTimeTolerance;
    while (!queue_.empty() && queue_.front().due <= limit) {
        std::pop_heap(queue_.begin(), queue_.end(), std::greater());
        Entry entry = std::move(queue_.back());
        queue_.pop_back();

        Timer::State& state = *entry.state;
        if (!state.isPending())
            continue;
        now_ = std::clamp(entry.due, now_, time);
        if (state.callsLeft > 0)
            --state.callsLeft;
        state.callback();

        if (!state.isPending())
            continue;
        if (const Millis due = entry.due + state.period; due > limit)
            enqueue(due, std::move(entry.state));
        else
            nextStep_.push_back(std::move(entry.state));
    }
    now_ = time;
}

void Timers::enqueue(Millis due, std::shared_ptr<Timer::State> state) {
    queue_.push_back({due, nextOrder_++, std::move(state)});
    std::push_heap(queue_.begin(), queue_.end(), std::greater());
}

// A cancelled timer stays queued until it falls due, which may be never. Sweeping only when the queue is
// full, and leaving it half empty, keeps the cost per timer constant.
void Timers::dropEndedTimers() {
    std::erase_if(queue_, [](const Entry& entry) { return !entry.state->isPending(); });
    std::make_heap(queue_.begin(), queue_.end(), std::greater());
    queue_.reserve(2 * queue_.size());
}

} // namespace engine
