/*
 * Times a reaction with a state machine and one timer at a time: the first leads from the start to
 * the goal moment, the second from there to an automatic stop. Pauses are summed in times_ and
 * taken out of the result, while the timers are paused alongside. The two paused states keep apart
 * which phase a resume returns to.
 */
#include "zqlibrary/lifecycle/ZQReactionTimer.h"

#include "engine/runtime/Runtime.h"

namespace zq {

ZQReactionTimer::ZQReactionTimer(ZQTimer& timer, const ReactionTimerOptions& options)
    : TimerControls(timer), runtime_(timer.runtime()), options_(options), machine_(definition()) {}

ZQReactionTimer::Machine::Definition ZQReactionTimer::definition() {
    using enum State;
    using Row = std::pair<const Input, Machine::Transition>;
    // The rows are shared between states. The paused states have no stop row, so stop() is ignored
    // there until a resume.
    const Row start{Input::start, {started, [this] { onStart(); }}};
    const Row reachGoal{Input::reachGoal, {goal, [this] { onGoal(); }}};
    const Row stop{Input::stop, {stopped, [this] { onStop(); }}};
    const Row reset{Input::reset, {stopped, [this] { onReset(); }}};
    const auto pauseTo = [this](State next) { return Row{Input::pause, {next, [this] { onPause(); }}}; };
    const auto resumeTo = [this](State next) { return Row{Input::resume, {next, [this] { onResume(); }}}; };
    return {.initialState = stopped,
            .states = {
                {stopped, {.transitionTable = {start, reset}}},
                {started, {.transitionTable = {pauseTo(startedPaused), reachGoal, stop, reset}}},
                {goal, {.transitionTable = {pauseTo(goalPaused), stop, reset}}},
                {startedPaused, {.transitionTable = {resumeTo(started), reset}}},
                {goalPaused, {.transitionTable = {resumeTo(goal), reset}}},
            }};
}

void ZQReactionTimer::onStart() {
    times_.start = runtime_.now();
    times_.paused = 0ms;
    startTimer(options_.timegoal, [this] { strikeGoal(); });
    announce(ReactionPhase::start);
}

void ZQReactionTimer::onGoal() {
    announce(ReactionPhase::goal);
    startTimer(options_.timeout, [this] { stop(); });
}

void ZQReactionTimer::onStop() {
    // On an early stop the goal timer is still waiting and could strike in a later run.
    stopAllTimers();
    times_.stop = runtime_.now();
    // Started at 1000 with a goal after 2000 and 500 paused, the goal falls at 3500; a stop at
    // 3800 gives 300, one at 3200 gives -300.
    times_.reaction = times_.stop - (times_.start + options_.timegoal + times_.paused);
    announce(ReactionPhase::stop);
}

void ZQReactionTimer::onPause() {
    times_.pauseStart = runtime_.now();
    pauseAllTimers();
}

void ZQReactionTimer::onResume() {
    // Added up, since one run can be paused more than once.
    times_.paused += runtime_.now() - times_.pauseStart;
    resumeAllTimers();
}

void ZQReactionTimer::onReset() {
    times_ = {};
    stopAllTimers();
}

void ZQReactionTimer::announce(ReactionPhase phase) {
    runtime_.bus.dispatchEvent(kReactionTimerEvent,
                               {*this, phase, times_.start, times_.stop, times_.reaction});
}

} // namespace zq
