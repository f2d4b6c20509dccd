#pragma once

#include "engine/display/Geometry.h"
#include "engine/runtime/EventTarget.h"
#include "engine/runtime/Time.h"

#include <cstdint>

namespace engine {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };
using TouchId = std::int64_t;

/// What a host reports of one finger.
struct TouchInput {
    TouchPhase phase;
    Point position; ///< content coordinates
    TouchId id = 0;
};

struct TouchEvent {
    TouchPhase phase;
    Point position; ///< content coordinates
    Point start;    ///< where the touch began
    Millis time;
    TouchId id;
    DisplayObject* target; ///< the object whose listener is called; null on the bus

    bool isLifted() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};
/// A listener answers true to keep the event from what lies behind.
inline constexpr Event<bool(const TouchEvent&)> kTouchEvent{"touch"};

struct TapEvent {
    Point position;
    int numTaps; ///< 2 for the second tap of a double tap
    DisplayObject* target;
};
/// Follows the end of a touch that stayed where it began.
inline constexpr Event<bool(const TapEvent&)> kTapEvent{"tap"};

} // namespace engine
