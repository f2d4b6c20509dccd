#pragma once

#include "engine/display/Touch.h"
#include "zqlibrary/input/SteeringControl.h"

#include <optional>
#include <vector>

namespace zq {

struct TouchControlEvent {
    /// The first finger goes down, the newest one moves, or the last one lifts or is cancelled.
    TouchPhase phase;
    std::optional<Point> position;   ///< missing only when a control is deactivated before any touch
    std::optional<TouchEvent> touch; ///< missing when deactivate() sends the end
};
/// On the bus.
inline constexpr engine::Event<void(const TouchControlEvent&)> kTouchControlEvent{"touchControl"};

/// Steers by the newest of the fingers on a group, and claims their touches.
class ZQTouchControl : public SteeringControl {
public:
    explicit ZQTouchControl(DisplayObject& group);
    ~ZQTouchControl() override;

    const Handle<DisplayObject> group;

    const std::optional<Point>& position() const { return position_; }
    /// The events with which the fingers that are down began, oldest first.
    const std::vector<TouchEvent>& touches() const { return touches_; }

    void activate() override;
    /// Always sends an end, as if the last finger had lifted.
    void deactivate() override;
    void initialize() override { position_.reset(); }
    void calibrate() override {}

    /// The focus for all touches.
    void setFocus();
    void removeFocus();

    bool onTouch(const TouchEvent& touch);

private:
    void announce(TouchPhase phase, const TouchEvent& touch);

    Display& display_;
    engine::Connection listener_;
    std::optional<Point> position_;
    std::vector<TouchEvent> touches_;
};

} // namespace zq
