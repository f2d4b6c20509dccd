/*
 * Works out what a level costs from the cost of the level before it, and writes the curve's
 * settings out as JSON. No running total is kept, so a caller goes up level by level and feeds
 * each result into the next call.
 */
#include "zqlibrary/progress/ExperienceProgression.h"

#include "engine/runtime/JsonData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace zq {

double ExperienceProgression::increment(int level, double previous) const {
    if (type == kConstantProgression)
        return params.base;
    if (type == kTabledProgression) {
        const auto entry = params.progressionTable.find(level);
        return entry == params.progressionTable.end() ? previous : entry->second;
    }
    const double grown = type == kGeometricProgression ? previous * params.base : previous + params.base;
    // Without a ceiling the cost is compared with itself and stays. Geometric with base 2 and
    // ceiling 300, a previous 200 grows to 400 and is cut to 300.
    return std::min(grown, params.ceiling.value_or(grown));
}

engine::Json ExperienceProgression::toJson() const {
    // In the order of ProgressionType, whose value is the index.
    constexpr std::array kTypeNames{"kGeometricProgression", "kLinearProgression", "kConstantProgression",
                                    "kTabledProgression"};
    engine::Json stored{{"base", engine::jsonNumber(params.base)}};
    if (params.ceiling)
        stored["ceiling"] = engine::jsonNumber(*params.ceiling);
    for (const auto& [level, cost] : params.progressionTable)
        stored["progressionTable"][std::to_string(level)] = engine::jsonNumber(cost);
    return {{"type", kTypeNames.at(static_cast<std::size_t>(type))}, {"params", stored}};
}

} // namespace zq
