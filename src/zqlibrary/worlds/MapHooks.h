#pragma once

#include "zqlibrary/core/Types.h"

#include <functional>

namespace zq {

/// What a big map asks before each step. A hook answers false to refuse; one that is not set agrees. They
/// belong to the map that they came with, and end with it.
struct MapHooks {
    std::function<bool()> onStartMoving;       ///< before a fling starts
    std::function<bool(Point delta)> onMoving; ///< before every move, as it was asked for
    std::function<bool()> onStopMoving;        ///< whenever a fling would end, whether or not one runs
};

} // namespace zq
