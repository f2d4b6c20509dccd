#pragma once

#include "engine/runtime/Callback.h"
#include "engine/runtime/Time.h"

#include <array>
#include <cstdint>
#include <map>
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

    /// The number of the step in which a due time falls.
    using Step = std::int64_t;
    static Step stepOf(Millis due);

    static constexpr std::uint32_t kEndOfList = UINT32_MAX;

    /// Timers that wait for a later step, side by side for the caches' sake.
    struct Chunk {
        static constexpr std::uint32_t kSize = 16;
        std::array<Entry, kSize> entries;
        std::uint32_t count = 0;
        std::uint32_t next = kEndOfList; ///< the step's next chunk, or the next free one
    };
    struct StepChunks {
        std::uint32_t first = kEndOfList;
        std::uint32_t last = kEndOfList;
    };

    void enqueue(Millis due, std::shared_ptr<Timer::State> state);
    StepChunks& chunksOf(Step step);
    std::uint32_t newChunk();
    void freeChunks(std::uint32_t first);
    void dropEndedTimers();

    Millis now_{0};
    bool isFiring_ = false;
    std::uint64_t nextOrder_ = 0;
    // Only what falls due by the end of the latest step is kept in order, so the heap stays small and the
    // cost per timer hardly grows with their number. Once the queue has grown to its size, neither it nor
    // a step of repeating timers allocates.
    std::vector<Entry> soon_; ///< a heap, soonest first, of what falls due up to the end of `horizon_`
    Step horizon_ = 0;
    std::map<Step, StepChunks> later_; ///< the rest, by the step that it falls due in
    std::vector<Chunk> chunks_;        ///< those of `later_`, and free ones
    std::uint32_t firstFreeChunk_ = kEndOfList;
    std::vector<decltype(later_)::node_type> spareSteps_; ///< taken out, to be used again
    std::size_t queued_ = 0; ///< in the heap and the lists, ended timers included
    std::size_t sweepAt_ = 64;
    std::vector<std::shared_ptr<Timer::State>> nextStep_;
};

} // namespace engine
