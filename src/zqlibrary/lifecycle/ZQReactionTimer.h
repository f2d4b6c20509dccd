#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/core/ZQStateMachine.h"
#include "zqlibrary/lifecycle/TimerControls.h"

namespace zq {

class ZQReactionTimer;

enum class ReactionPhase { start, goal, stop };

struct ReactionTimerEvent {
    ZQReactionTimer& target;
    ReactionPhase phase;
    Millis startTime;
    Millis stopTime;
    Millis reactionTime;
};
inline constexpr engine::Event<void(const ReactionTimerEvent&)> kReactionTimerEvent{"reactionTimer"};

struct ReactionTimerOptions {
    Millis timegoal{0};   ///< from the start to the goal moment
    Millis timeout{5000}; ///< from the goal moment to the automatic stop
};

/// Measures how long after a goal moment the player calls stop(), paused time left out, and puts each phase
/// on the bus. A call that does not fit the present state is ignored.
class ZQReactionTimer : public TimerControls {
public:
    enum class State { stopped, started, goal, startedPaused, goalPaused };

    explicit ZQReactionTimer(ZQTimer& timer, const ReactionTimerOptions& options = {});

    void start() { machine_.transitionWithInput(Input::start); }
    /// The timer calls this itself at the goal moment.
    void strikeGoal() { machine_.transitionWithInput(Input::reachGoal); }
    void stop() { machine_.transitionWithInput(Input::stop); }
    void pause() { machine_.transitionWithInput(Input::pause); }
    void resume() { machine_.transitionWithInput(Input::resume); }
    /// Stops from any state, without an event, and forgets the times.
    void reset() { machine_.transitionWithInput(Input::reset); }

    State state() const { return machine_.state(); }
    Millis startTime() const { return times_.start; }
    Millis stopTime() const { return times_.stop; }
    /// Negative for a stop ahead of the goal.
    Millis reactionTime() const { return times_.reaction; }
    Millis pausedTime() const { return times_.paused; }

private:
    enum class Input { start, reachGoal, pause, resume, stop, reset };
    using Machine = ZQStateMachine<State, Input>;

    struct Times {
        Millis start{0}, stop{0}, reaction{0}, paused{0}, pauseStart{0};
    };

    Machine::Definition definition();
    void onStart();
    void onGoal();
    void onStop();
    void onPause();
    void onResume();
    void onReset();
    void announce(ReactionPhase phase);

    Runtime& runtime_;
    ReactionTimerOptions options_;
    Times times_;
    Machine machine_;
};

} // namespace zq
