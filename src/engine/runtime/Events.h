#pragma once

#include "engine/runtime/EventTarget.h"
#include "engine/runtime/Json.h"
#include "engine/runtime/Time.h"

#include <string_view>

// The events that the engine itself puts on the application-wide bus. Touches are in display/Touch.h.
namespace engine {

struct FrameEvent {
    Millis time;
};
/// Once in every step, after timers, physics, sprites and the engine's tweens.
inline constexpr Event<void(const FrameEvent&)> kFrameEvent{"frame"};

enum class SystemEvent { start, suspend, resume, exit };
inline constexpr Event<void(SystemEvent)> kSystemEvent{"system"};

enum class Key { back, menu, search, volumeUp, volumeDown };
enum class KeyPhase { down, up };
struct KeyEvent {
    Key key;
    KeyPhase phase;
};
/// A listener answers true to consume the key.
inline constexpr Event<bool(const KeyEvent&)> kKeyEvent{"key"};

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown };
inline constexpr Event<void(Orientation)> kOrientationEvent{"orientation"};

/// In units of the earth's gravity, along the axes of the device held upright.
struct AccelerometerEvent {
    double xGravity = 0, yGravity = 0, zGravity = 0; ///< the smoothed part
    double xInstant = 0, yInstant = 0, zInstant = 0; ///< what is left of the reading
    bool isShake = false;
};
inline constexpr Event<void(const AccelerometerEvent&)> kAccelerometerEvent{"accelerometer"};

/// Something that the program showed or sent to the outside: a scene, a sound, a request, a purchase.
/// Nothing in the program depends on these; they are how logs, tests and replays see what it did.
struct TraceEvent {
    std::string_view kind;
    std::string_view name;
    const Json& data;
};
inline constexpr Event<void(const TraceEvent&)> kTraceEvent{"trace"};

} // namespace engine
