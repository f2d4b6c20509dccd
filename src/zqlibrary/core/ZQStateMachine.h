#pragma once

#include "engine/runtime/ScopedValue.h"
#include "zqlibrary/core/Diagnostics.h"

#include <functional>
#include <list>
#include <map>
#include <tuple>
#include <utility>

namespace zq {

/// A machine that inputs drive from state to state, as a member or a base of the object whose life it runs.
/// States and inputs are anything ordered, as a rule enumerators. `Parameters` are value types that travel
/// with an input to every action of its transition.
///
///     ZQStateMachine<State, Input> machine_{{
///         .initialState = State::idle,
///         .states = {
///             {State::idle, {.transitionTable = {{Input::go, State::running}}}},
///             {State::running, {.onEnter = [this] { run(); },
///                               .transitionTable = {{Input::halt, {State::idle, [this] { brake(); }}}}}},
///         }}};
///
/// An input that the current state does not list is ignored. One that is sent during a transition waits
/// for its end, first in, first out. An action must not destroy its machine; removing the display object
/// that holds it is fine, as that is only freed at the end of the step.
template <class State, class Input, class... Parameters>
class ZQStateMachine {
public:
    using Action = std::function<void(const Parameters&...)>;

    struct Transition {
        Transition(State next, Action action = {})
            : state(std::move(next)), onTransition(std::move(action)) {}

        State state;
        Action onTransition; ///< runs between the old state's onExit and the new one's onEnter
    };

    struct StateDescription {
        Action onEnter;
        Action onExit;
        std::map<Input, Transition> transitionTable;
    };

    struct Definition {
        State initialState;
        std::tuple<Parameters...> initialParameters; ///< what resetState() passes when it is given none
        std::map<State, StateDescription> states;
    };

    /// Starts in the initial state without running its onEnter.
    explicit ZQStateMachine(Definition definition) : definition_(std::move(definition)) {
        loadState(definition_.initialState);
    }
    ZQStateMachine(const ZQStateMachine&) = delete;
    ZQStateMachine& operator=(const ZQStateMachine&) = delete;

    const State& state() const { return current_->first; }
    bool machineIsOnTransition() const { return isOnTransition_; }

    void transitionWithInput(const Input& input, const Parameters&... parameters) {
        if (isOnTransition_) {
            deferred_.emplace_back(input, parameters...);
            return;
        }
        const engine::ScopedValue transition(isOnTransition_, true);
        handle(input, parameters...);
        for (; !deferred_.empty(); deferred_.pop_front())
            std::apply([this](const auto&... call) { handle(call...); }, deferred_.front());
    }

    /// Changes state at once, also during a transition and also to the current state.
    void setState(const Transition& transition, const Parameters&... parameters) {
        exitState(parameters...);
        run(transition.onTransition, parameters...);
        loadState(transition.state);
        enterState(parameters...);
    }

    void resetState() {
        std::apply([this](const auto&... parameters) { setState(definition_.initialState, parameters...); },
                   definition_.initialParameters);
    }
    void resetState(const Parameters&... parameters) requires(sizeof...(Parameters) > 0) {
        setState(definition_.initialState, parameters...);
    }

    /// Makes a state current without running any action.
    void loadState(const State& state) {
        const auto found = definition_.states.find(state);
        if (found == definition_.states.end())
            fail("ZQUtil", " loadMachineState", "Attempt to transition to nil state.");
        current_ = &*found;
    }

    void enterState(const Parameters&... parameters) { run(current_->second.onEnter, parameters...); }
    void exitState(const Parameters&... parameters) { run(current_->second.onExit, parameters...); }

private:
    static void run(const Action& action, const Parameters&... parameters) {
        if (action)
            action(parameters...);
    }

    void handle(const Input& input, const Parameters&... parameters) {
        const auto& table = current_->second.transitionTable;
        if (const auto found = table.find(input); found != table.end())
            setState(found->second, parameters...);
    }

    const Definition definition_;
    const std::pair<const State, StateDescription>* current_ = nullptr;
    std::list<std::tuple<Input, Parameters...>> deferred_;
    bool isOnTransition_ = false;
};

} // namespace zq
