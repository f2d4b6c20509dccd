/*
 * Counts events against an objective's conditions and works out how far they have come. The
 * objective holds the fixed rules; what changes goes into the ObjectiveProgress that the caller
 * passes in. countEvent() takes an event through the plain conditions and then through the steps
 * in order, and cleanProgress() resets states without an event. The percentages read the same
 * states and change nothing.
 */
#include "zqlibrary/progress/ObjectiveRules.h"

#include <algorithm>

namespace zq {
namespace {

constexpr double kComplete = 100;

bool meets(const ObjectiveValue& compared, const Condition& condition) {
    const auto& value = compared.value;
    const auto& target = condition.value.value;
    switch (condition.evalFunc) {
    case EvalFunc::evalEqual:
        return value == target;
    case EvalFunc::evalNotEqual:
        return value != target;
    case EvalFunc::evalGreater:
        return value > target;
    case EvalFunc::evalGreaterOrEqual:
        return value >= target;
    case EvalFunc::evalLower:
        return value < target;
    case EvalFunc::evalLowerOrEqual:
        return value <= target;
    }
    return false;
}

/// Evaluates the condition on this event, if there is one, and says whether all of them are met.
bool count(const Conditions& conditions, ConditionStates& states, const std::string& name,
           const ObjectiveValue& value) {
    if (const auto found = conditions.find(name); found != conditions.end()) {
        const Condition& condition = found->second;
        ConditionState& state = states[name];
        if (condition.cumulative)
            state.accumulatedValue += value.number();
        // The latest event decides, so a condition can become unmet again. With a cumulative
        // target of 10 and evalGreaterOrEqual, values of 4 and 7 add up to 11 and meet it; without
        // cumulative the 7 is compared alone and falls short.
        state.completed = meets(condition.cumulative ? state.accumulatedValue : value, condition);
    }
    // With no conditions this is true, so an empty set holds nothing back.
    return std::ranges::all_of(conditions, [&](const auto& entry) { return states[entry.first].completed; });
}

void clean(const Conditions& conditions, ConditionStates& states) {
    for (const auto& [name, condition] : conditions) {
        ConditionState& state = states[name];
        if (!condition.persists)
            state = {};
    }
}

// Growing the vector may move its elements, so use the returned reference before asking for a
// later step.
ConditionStates& statesOfStep(ObjectiveProgress& progress, std::size_t step) {
    if (progress.sequentialConditions.size() <= step)
        progress.sequentialConditions.resize(step + 1);
    return progress.sequentialConditions[step];
}

} // namespace

std::set<std::string> eventNamesOf(const Objective& objective) {
    // A set, so that a name used by several conditions or steps comes out once and the objective
    // is not registered twice for it.
    std::set<std::string> names;
    const auto collect = [&](const Conditions& conditions) {
        for (const auto& [name, condition] : conditions)
            names.insert(name);
    };
    collect(objective.conditions);
    std::ranges::for_each(objective.sequentialConditions, collect);
    return names;
}

bool countEvent(const Objective& objective, ObjectiveProgress& progress, const std::string& name,
                const ObjectiveValue& value) {
    const bool areConditionsMet = count(objective.conditions, progress.conditions, name, value);
    bool areStepsMet = true;
    for (std::size_t step = 0; step < objective.sequentialConditions.size(); ++step) {
        const Conditions& conditions = objective.sequentialConditions[step];
        // Steps are judged anew from the first at each event, so an early one that becomes unmet
        // again resets the later ones. Take two cumulative steps on one name that need at least 1
        // and 2: an event of 1 meets the first and leaves the second at 1, and another event of 1
        // brings the second to 2.
        if (areStepsMet)
            areStepsMet = count(conditions, statesOfStep(progress, step), name, value);
        else
            clean(conditions, statesOfStep(progress, step));
    }
    return areConditionsMet && areStepsMet;
}

void cleanProgress(const Objective& objective, ObjectiveProgress& progress) {
    clean(objective.conditions, progress.conditions);
    for (std::size_t step = 0; step < objective.sequentialConditions.size(); ++step)
        clean(objective.sequentialConditions[step], statesOfStep(progress, step));
}

double getConditionCompletePercent(const Condition& condition, const ConditionState& state) {
    if (state.completed)
        return kComplete;
    const double target = condition.value.number();
    // count() gathers values for cumulative conditions only, so an unmet one of another kind shows
    // 0. Having 3 of 12 gives 25, and an unmet evalEqual that has overshot 5 with 6 gives 120. The
    // test also keeps a target of 0 from dividing.
    return target > 0 ? kComplete * state.accumulatedValue / target : 0;
}

double getConditionsCompletePercent(const Conditions& conditions, const ConditionStates& states,
                                    Counting counting) {
    double sum = 0;
    int counted = 0;
    for (const auto& [name, condition] : conditions) {
        if (counting == Counting::persistingOnly && !condition.persists)
            continue;
        ++counted;
        if (const auto state = states.find(name); state != states.end())
            sum += getConditionCompletePercent(condition, state->second);
    }
    // A condition without a state adds nothing but still counts in the divisor. The 1 makes an
    // empty selection give 0 and not divide by zero.
    return sum / std::max(counted, 1);
}

double getSequentialConditionsCompletePercent(const std::vector<Conditions>& steps,
                                              const std::vector<ConditionStates>& states, Counting counting) {
    double percent = 0;
    // Steps without states add 0, and surplus states are ignored. Of four steps, one at 100 and
    // one at 50 give 37.5.
    for (std::size_t step = 0; step < std::min(steps.size(), states.size()); ++step)
        percent += getConditionsCompletePercent(steps[step], states[step], counting) /
                   static_cast<double>(steps.size());
    return percent;
}

double getObjectiveCompletePercent(const Objective& objective, const ObjectiveProgress& progress,
                                   Counting counting) {
    // A group that the objective lacks is left out of the divisor: conditions at 50 without steps
    // give 50, and with steps at 100 they give 75.
    const int parts = !objective.conditions.empty() + !objective.sequentialConditions.empty();
    if (parts == 0)
        return kComplete;
    return (getConditionsCompletePercent(objective.conditions, progress.conditions, counting) +
            getSequentialConditionsCompletePercent(objective.sequentialConditions,
                                                   progress.sequentialConditions, counting)) /
           parts;
}

} // namespace zq
