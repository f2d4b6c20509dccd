/*
 * Fires callbacks in order of their due times as advanceTo moves the clock. Entries up to the step
 * horizon_ wait in the heap soon_; those beyond it wait unsorted in later_, grouped by step in
 * linked chunks. advanceTo raises the horizon, moves the steps it has reached into the heap and
 * fires from there. Used chunks and map nodes are kept for reuse.
 */
#include "engine/runtime/Timers.h"

#include "engine/runtime/ScopedValue.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    // Only positive counts are counted down, so -1 never runs out.
    const int calls = count == kForever ? -1 : std::max(count, 1);
    auto state = std::make_shared<Timer::State>(Timer::State{{owner, std::move(callback)}, delay, calls});
    Timer timer(state);
    // Without this, a callback that starts itself again with no delay would keep the loop in
    // advanceTo from ending.
    if (isFiring_ && delay < 1ms) {
        nextStep_.push_back(std::move(state));
    } else {
        if (queued_ >= sweepAt_)
            dropEndedTimers();
        enqueue(now_ + delay, std::move(state));
    }
    return timer;
}

// `time` must not lie before now_, since the clamp below needs its bounds in order.
void Timers::advanceTo(Millis time) {
    for (auto& state : nextStep_)
        enqueue(now_, std::move(state));
    nextStep_.clear();

    const Millis limit = time + kTimeTolerance;
    // Whatever is still later lies beyond the limit, and whatever a callback starts up to it joins the heap.
    horizon_ = std::max(horizon_, stepOf(limit));
    while (!later_.empty() && later_.begin()->first <= horizon_) {
        auto step = later_.extract(later_.begin());
        for (std::uint32_t index = step.mapped().first; index != kEndOfList; index = chunks_[index].next) {
            Chunk& chunk = chunks_[index];
            for (std::uint32_t i = 0; i < chunk.count; ++i) {
                soon_.push_back(std::move(chunk.entries[i]));
                std::push_heap(soon_.begin(), soon_.end(), std::greater());
            }
        }
        freeChunks(step.mapped().first);
        spareSteps_.push_back(std::move(step));
    }

    const ScopedValue firing(isFiring_, true);
    while (!soon_.empty() && soon_.front().due <= limit) {
        std::pop_heap(soon_.begin(), soon_.end(), std::greater());
        // Taken out of the heap before the call, because the callback may start timers and so
        // change soon_.
        Entry entry = std::move(soon_.back());
        soon_.pop_back();
        --queued_;

        Timer::State& state = *entry.state;
        if (!state.isPending())
            continue;
        // During a callback the clock shows its due time, not the end of the step. A timer due at
        // 10 ms that starts one of 5 ms gets it at 15 ms, still within a step that ends at 16.7
        // ms.
        now_ = std::clamp(entry.due, now_, time);
        if (state.callsLeft > 0)
            --state.callsLeft;
        state.callback();

        if (!state.isPending())
            continue;
        // Counts from the due time, so that a repeating timer does not drift. One that would be
        // due again within this advance waits for the next: a 5 ms timer runs once per step, not
        // three times.
        if (const Millis due = entry.due + state.period; due > limit)
            enqueue(due, std::move(entry.state));
        else
            nextStep_.push_back(std::move(entry.state));
    }
    now_ = time;
}

Timers::Step Timers::stepOf(Millis due) {
    // Far enough for any wait, and short of what a Step can hold.
    constexpr double kLastStep = 1e15;
    const double step = due / kStepTime;
    return static_cast<Step>(step < kLastStep ? std::floor(step) : kLastStep);
}

void Timers::enqueue(Millis due, std::shared_ptr<Timer::State> state) {
    Entry entry{due, nextOrder_++, std::move(state)};
    ++queued_;
    // Keeps later_ strictly beyond the horizon; an entry put there for a step already reached
    // would miss this advance.
    if (const Step step = stepOf(due); step > horizon_) {
        StepChunks& chunks = chunksOf(step);
        if (chunks.last == kEndOfList || chunks_[chunks.last].count == Chunk::kSize) {
            const std::uint32_t fresh = newChunk();
            (chunks.last == kEndOfList ? chunks.first : chunks_[chunks.last].next) = fresh;
            chunks.last = fresh;
        }
        // Fetched only now, because newChunk may have grown chunks_.
        Chunk& chunk = chunks_[chunks.last];
        chunk.entries[chunk.count++] = std::move(entry);
    } else {
        soon_.push_back(std::move(entry));
        std::push_heap(soon_.begin(), soon_.end(), std::greater());
    }
}

Timers::StepChunks& Timers::chunksOf(Step step) {
    auto found = later_.lower_bound(step);
    if (found != later_.end() && found->first == step)
        return found->second;
    if (spareSteps_.empty())
        return later_.emplace_hint(found, step, StepChunks())->second;
    // Gives a used map node a new key, which saves an allocation. The handle is empty after the
    // insert and can then be dropped.
    auto& spare = spareSteps_.back();
    spare.key() = step;
    spare.mapped() = {};
    found = later_.insert(found, std::move(spare));
    spareSteps_.pop_back();
    return found->second;
}

std::uint32_t Timers::newChunk() {
    if (firstFreeChunk_ == kEndOfList) {
        chunks_.emplace_back();
        return static_cast<std::uint32_t>(chunks_.size() - 1);
    }
    const std::uint32_t index = firstFreeChunk_;
    // Takes the chunk off the free list and ends its link, so that it can close a step's list.
    firstFreeChunk_ = std::exchange(chunks_[index].next, kEndOfList);
    return index;
}

void Timers::freeChunks(std::uint32_t first) {
    for (std::uint32_t index = first; index != kEndOfList;) {
        Chunk& chunk = chunks_[index];
        for (std::uint32_t i = 0; i < chunk.count; ++i)
            chunk.entries[i].state.reset();
        chunk.count = 0;
        const std::uint32_t next = std::exchange(chunk.next, firstFreeChunk_);
        firstFreeChunk_ = index;
        index = next;
    }
}

// A cancelled timer stays queued until it falls due, which may be never. Sweeping only when the queue has
// doubled since the last sweep keeps the cost per timer constant.
void Timers::dropEndedTimers() {
    const auto isEnded = [](const Entry& entry) { return !entry.state->isPending(); };
    std::erase_if(soon_, isEnded);
    // Erasing entries broke the heap order.
    std::make_heap(soon_.begin(), soon_.end(), std::greater());
    queued_ = soon_.size();
    for (auto step = later_.begin(); step != later_.end();) {
        std::size_t kept = 0;
        for (std::uint32_t index = step->second.first; index != kEndOfList; index = chunks_[index].next) {
            Chunk& chunk = chunks_[index];
            const auto end =
                std::remove_if(chunk.entries.begin(), chunk.entries.begin() + chunk.count, isEnded);
            // remove_if only moves the kept entries forward, so states left behind them are
            // released here.
            std::for_each(end, chunk.entries.begin() + chunk.count,
                          [](Entry& entry) { entry.state.reset(); });
            chunk.count = static_cast<std::uint32_t>(end - chunk.entries.begin());
            kept += chunk.count;
        }
        queued_ += kept;
        // Taken before the extract, which would leave `step` unusable for moving on.
        const auto next = std::next(step);
        if (kept == 0) {
            freeChunks(step->second.first);
            spareSteps_.push_back(later_.extract(step));
        }
        step = next;
    }
    // With 100 entries left, the next sweep comes at 200; small queues wait until 64.
    sweepAt_ = std::max<std::size_t>(64, 2 * queued_);
}

} // namespace engine
