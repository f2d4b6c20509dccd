#pragma once

#include "engine/runtime/Callback.h"
#include "engine/runtime/Time.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The count of a timer that repeats until it is cancelled.
inline constexpr int kForever = 0;

/// Names a delayed call. Dropping it leaves the call pending; a default one names none.
class Timer {
public:
    Timer() = default;

    void cancel();
    /// Whether a further call is still to come.
    bool isPending() const;

private:
    friend class Timers;

    struct State {
        Callback<void()> callback;
        Millis period;
        int callsLeft; ///< negative: without end

        bool isPending() const { return callsLeft != 0 && callback; }
    };

    explicit Timer(std::weak_ptr<State> state) : state_(std::move(state)) {}

    std::weak_ptr<State> state_;
};

/// The steps' clock and the calls that wait on it.
///
/// Timers fire in order of due time, and the clock reads each one's due time while it runs, so a chain of
/// short one-shots keeps real pace. A repeating timer fires at most once a step, and a delay below 1 ms
/// that a timer starts waits for the next step; either could otherwise keep a step from ending.
class Timers {
public:
    Millis now() const { return now_; }

    /// Calls `callback` `count` times, or kForever, `delay` apart.
    Timer start(const Owner& owner, Millis delay, std::function<void()> callback, int count = 1);

    /// Moves the clock on to `time`, firing what falls due on the way.
    void advanceTo(Millis time);

private:
    struct Entry {
        Millis due;
        std::uint64_t order; ///< first come, first served among equal due times
        std::shared_ptr<Timer::State> state;

        bool operator>(const Entry& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    void enqueue(Millis due, std::shared_ptr<Timer::State> state);
    void dropEndedTimers();

    Millis now_{0};
    bool isFiring_ = false;
    std::uint64_t nextOrder_ = 0;
    std::vector<Entry> queue_; ///< a heap, soonest first
    std::vector<std::shared_ptr<Timer::State>> nextStep_;
};

} // namespace engine
