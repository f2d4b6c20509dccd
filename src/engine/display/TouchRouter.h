#pragma once

#include "engine/display/Touch.h"
#include "engine/runtime/Handle.h"

#include <map>
#include <optional>
#include <vector>

namespace engine {

class Group;
class Runtime;

/// Takes each touch to its listeners.
///
/// An event goes to the objects under the finger from front to back, each group after its children, until a
/// listener claims it; if none does, it goes to the bus. An object that holds the focus gets the event
/// wherever the finger is, and gets it alone unless it gives the focus back without claiming it. A touch
/// that begins on the native layer stays there, and no other touch ever reaches that layer.
class TouchRouter {
public:
    TouchRouter(Runtime& runtime, Group& stage, Group& nativeLayer);

    /// Off, only the first finger on the screen is reported.
    bool isMultitouchEnabled = false;
    /// Off, touches that begin on the stage are dropped whole.
    bool isStageTouchable = true;

    /// The focus for all touches, or for one. A touch's own focus ends with it.
    void setFocus(DisplayObject& object);
    void setFocus(DisplayObject& object, TouchId id);
    void releaseFocus();
    void releaseFocus(TouchId id);
    /// Takes from one object whatever focus it holds.
    void releaseFocus(const DisplayObject& object);
    /// A touch in progress whose events go to the object, if there is one.
    std::optional<TouchId> touchFocusedOn(const DisplayObject& object) const;

    /// Ends the touches in progress with "cancelled" and drops whatever those fingers still do. Called from
    /// a touch listener, it takes effect when that event has been delivered.
    void cancelTouches();

    void deliver(const TouchInput& input);

private:
    struct Finger {
        Point start;
        Point position;
        Group* layer = nullptr;
        Handle<DisplayObject> focus;
        bool hasStrayed = false; ///< too far from its start to be a tap
    };
    struct Tap {
        Point position;
        Millis time;
        int count;
    };

    bool begin(const TouchInput& input);
    void route(TouchId id, TouchPhase phase);
    void tap(Group& layer, Point position);
    Handle<DisplayObject> focusOf(const Finger& finger) const;

    template <class Payload>
    void propagate(Event<bool(const Payload&)> event, Payload payload, Group& layer,
                   const DisplayObject* alreadyTold);

    Runtime& runtime_;
    Group& stage_;
    Group& nativeLayer_;
    std::map<TouchId, Finger> fingers_;
    Handle<DisplayObject> focus_;
    std::optional<Tap> lastTap_;
    bool isDelivering_ = false;
    bool isCancelDue_ = false;
};

} // namespace engine
