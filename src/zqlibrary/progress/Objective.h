#pragma once

#include "zqlibrary/media/ImageDescription.h"

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace zq {

/// What an event reports and a condition aims at: a number, or for the two equalities also a text.
struct ObjectiveValue {
    template <class Number>
    requires std::is_arithmetic_v<Number> ObjectiveValue(Number number)
        : value(static_cast<double>(number)) {}
    ObjectiveValue(std::string text) : value(std::move(text)) {}
    ObjectiveValue(const char* text) : value(text) {}

    /// 0 for a text.
    double number() const { return std::holds_alternative<double>(value) ? std::get<double>(value) : 0; }

    std::variant<double, std::string> value;
};

enum class EvalFunc { evalEqual, evalNotEqual, evalGreater, evalGreaterOrEqual, evalLower, evalLowerOrEqual };

struct Condition {
    ObjectiveValue value = 0; ///< the target
    bool cumulative = false;  ///< compares the sum of the events' values, not each one alone
    EvalFunc evalFunc = EvalFunc::evalGreaterOrEqual;
    bool persists = false; ///< keeps its progress across runs, and when an earlier step is undone
};
/// By the name of the event that each one counts.
using Conditions = std::map<std::string, Condition>;

struct ConditionState {
    double accumulatedValue = 0;
    bool completed = false; ///< the verdict on the latest event; the next may take it back
};
using ConditionStates = std::map<std::string, ConditionState>;

struct ObjectiveProgress {
    bool open = false; ///< has been active at some time
    bool completed = false;
    ConditionStates conditions;
    std::vector<ConditionStates> sequentialConditions;
};

/// What the banner shows.
struct ObjectiveInfo {
    std::optional<std::string> titleLabel;
    std::optional<std::string> descriptionLabel;
    ImageDescription image;
};

/// Something for the player to achieve.
struct Objective {
    std::string id; ///< under which its progress is stored; when empty, its position in the list
    int level = 0;
    Conditions conditions;                        ///< to be met all at the same time
    std::vector<Conditions> sequentialConditions; ///< steps, to be met one after the other
    std::optional<std::string> achievementID;     ///< its name for analytics and its key in the game network
    std::optional<std::string> facebookURL;       ///< its object in the social network
    std::optional<ObjectiveInfo> info;

    // The manager fills these in when the objective becomes active.
    const ObjectiveProgress* savedInfo = nullptr;
    bool completed = false;
    bool open = false;
};

} // namespace zq
