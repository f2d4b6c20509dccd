#pragma once

#include "zqlibrary/progress/Objective.h"

#include <set>

// How one objective counts events. Percentages run from 0 to 100 as a rule, but nothing clamps them.
namespace zq {

/// The events that the objective counts, in its conditions and in its steps.
std::set<std::string> eventNamesOf(const Objective& objective);

/// Counts an event and says whether every condition and step is now met. The event that completes a step
/// also counts for the next; steps beyond an unmet one lose what does not persist.
bool countEvent(const Objective& objective, ObjectiveProgress& progress, const std::string& name,
                const ObjectiveValue& value);

/// Makes a state for each condition, and resets those that do not persist.
void cleanProgress(const Objective& objective, ObjectiveProgress& progress);

enum class Counting { all, persistingOnly };

double getConditionCompletePercent(const Condition& condition, const ConditionState& state);
double getConditionsCompletePercent(const Conditions& conditions, const ConditionStates& states,
                                    Counting counting = Counting::all);
double getSequentialConditionsCompletePercent(const std::vector<Conditions>& steps,
                                              const std::vector<ConditionStates>& states,
                                              Counting counting = Counting::all);
/// The mean of the two above, as far as the objective has them; 100 when it has neither.
double getObjectiveCompletePercent(const Objective& objective, const ObjectiveProgress& progress,
                                   Counting counting);

} // namespace zq
