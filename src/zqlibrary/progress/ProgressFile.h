#pragma once

#include "zqlibrary/progress/Objective.h"

// The objectives' file. It is an array where the ids are the positions 1 to n, and otherwise an object.
namespace zq {

/// By the objective's id.
using ProgressTable = std::map<std::string, ObjectiveProgress>;

/// A stored value of the wrong type counts as missing, with a warning.
ProgressTable readProgressFile(const Runtime& runtime);
void writeProgressFile(const Runtime& runtime, const ProgressTable& table);

} // namespace zq
