#pragma once

#include "engine/runtime/Timers.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/lifecycle/Roster.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace zq {

struct TimerEvent {
    int count; ///< of this call, from 1
    const std::string& name;
    const std::any& userData;
};
using TimerListener = std::function<void(const TimerEvent&)>;

struct TimerOptions {
    int count = 1; ///< calls to make, or engine::kForever
    std::string name;
    std::any userData;
    TimerListener onEnd; ///< follows the last call, also when that call cancelled the timer
};

/// Names a delayed call that can be paused with the rest of its wait kept. Dropping it changes nothing; a
/// default one names none, and everything is harmless on a timer that has ended.
class PausableTimer {
public:
    PausableTimer() = default;

    void pause() const;
    void resume() const;
    void cancel() const;

    /// Whether a further call is to come, be it only after a resume.
    bool isPending() const;
    bool isPaused() const;
    /// What is left of the present wait, at nominal speed.
    Millis remainingTime() const;

private:
    friend class ZQPausableTimer;
    class State;

    explicit PausableTimer(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

using TimerRoster = Roster<PausableTimer, &PausableTimer::isPending>;

/// Makes the pausable timers and can reach all of them at once. They end with it.
class ZQPausableTimer {
public:
    static constexpr double NORMAL = 1;
    static constexpr double FAST = 0.5;
    static constexpr double SLOW = 2;

    explicit ZQPausableTimer(engine::Timers& clock) : clock_(clock) {}
    ZQPausableTimer(const ZQPausableTimer&) = delete;
    ZQPausableTimer& operator=(const ZQPausableTimer&) = delete;
    ~ZQPausableTimer() { cancelAllTimers(); }

    /// Multiplies the waits of timers started or resumed from now on.
    double speed = NORMAL;

    PausableTimer newTimer(const Owner& owner, Millis duration, TimerListener callback,
                           TimerOptions options = {});

    void pauseAllTimers();
    void resumeAllTimers();
    void cancelAllTimers();

private:
    friend class PausableTimer;

    engine::Timers& clock_;
    TimerRoster timers_;
};

} // namespace zq
