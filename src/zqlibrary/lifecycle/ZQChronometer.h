#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/lifecycle/TimerControls.h"

#include <limits>
#include <optional>

namespace zq {

class ZQChronometer;

enum class ChronometerPhase {
    timeChanged,
    timeUp ///< the time would have left its bounds, and stays as it was
};

struct ChronometerEvent {
    ChronometerPhase phase;
    ZQChronometer& target;
    Millis tick;
    int tickCount;
    Seconds time;
    std::optional<Seconds> elapsedTime; ///< only with `timeChanged`
};
inline constexpr engine::Event<void(const ChronometerEvent&)> kChronometerEvent{"chronometer"};

struct ChronometerOptions {
    Millis tick{1000}; ///< its sign is ignored
    bool countdown = false;
    Seconds initialTime{0};
    Seconds minTime{0};
    Seconds maxTime{std::numeric_limits<double>::infinity()};
};

/// A ticking clock or countdown that leaves paused time out and puts every change on the bus. It does not
/// stop at a bound: it goes on reporting `timeUp`.
class ZQChronometer : public TimerControls {
public:
    /// Reset, which posts the first event, but not started.
    explicit ZQChronometer(ZQTimer& timer, const ChronometerOptions& options = {});

    /// Both times read to the microsecond, so that a sum of ticks is exact and safe to round down.
    Seconds time() const;
    /// All the time counted since the reset, whichever way and whatever the bounds.
    Seconds elapsedTime() const;
    int tickCount() const { return tickCount_; }
    bool isPaused() const { return isPaused_; }
    bool isStopped() const { return isStopped_; }

    /// The first tick counts from the last reset, resume or update, not from here.
    void start();
    /// The time since the last tick is not counted.
    void stop();
    void pause();
    void resume();
    /// Back to the initial time, ticking or not as before.
    void reset();
    /// Counts the time up to now without waiting for a tick.
    void update();
    void tickEvent();

    void setTime(Seconds time);
    void incrementTime(Seconds change);
    void increaseTime(Seconds change) { incrementTime(change); }
    void decreaseTime(Seconds change) { incrementTime(-change); }

private:
    Runtime& runtime_;
    ChronometerOptions options_;
    Seconds time_;
    Seconds elapsedTime_{0};
    Millis referenceTime_{0};
    int tickCount_ = 0;
    bool isPaused_ = false;
    bool isStopped_ = false;
};

} // namespace zq
