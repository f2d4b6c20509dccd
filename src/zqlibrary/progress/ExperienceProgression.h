#pragma once

#include "engine/runtime/Json.h"

#include <map>
#include <optional>

namespace zq {

enum class ProgressionType { geometric, linear, constant, tabled };
/// Each level costs `base` times as much as the one before.
inline constexpr auto kGeometricProgression = ProgressionType::geometric;
/// Each level costs `base` more than the one before.
inline constexpr auto kLinearProgression = ProgressionType::linear;
/// Each level costs `base`.
inline constexpr auto kConstantProgression = ProgressionType::constant;
/// Each level costs its entry in the table or, without one, as much as the one before.
inline constexpr auto kTabledProgression = ProgressionType::tabled;

/// How the experience that a level costs grows from level to level.
struct ExperienceProgression {
    struct Params {
        double base = 1.32;
        std::optional<double> ceiling;          ///< the highest cost on a geometric or linear curve
        std::map<int, double> progressionTable; ///< costs by level
    };

    /// What `level` costs, given what the level before it did.
    double increment(int level, double previous) const;
    engine::Json toJson() const;

    ProgressionType type = kGeometricProgression;
    Params params;
};

} // namespace zq
