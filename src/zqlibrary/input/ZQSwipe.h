#pragma once

#include "engine/display/Touch.h"
#include "zqlibrary/core/Types.h"

#include <limits>

namespace zq {

struct SwipeOptions {
    double speedSensitivity = 100; ///< the average speed, in units a second, from which a lift is a swipe
    /// The travel beyond which a finger swipes while it is still down.
    double xLimit = std::numeric_limits<double>::infinity();
    double yLimit = std::numeric_limits<double>::infinity();
};

enum class SwipeDirection { left, right, up, down };
struct SwipeEvent : TouchEvent {
    SwipeDirection direction;
};
/// Sent to the watched object. A diagonal gives two, the horizontal one first; the rest of that touch is
/// ignored.
inline constexpr engine::Event<void(const SwipeEvent&)> kSwipeEvent{"swipe"};

/// Turns the touches on an object into swipes, without claiming them. The recogniser lives on the object.
namespace ZQSwipe {

/// An object that is watched already keeps its options.
void addSwipeEventListener(DisplayObject& object, const SwipeOptions& options = {});
void removeSwipeEventListener(DisplayObject& object);

} // namespace ZQSwipe
} // namespace zq
