/*
 * Turns touches on the list into movement along its axis. onTouch() opens a drag, dragTo() moves
 * the list once the finger has gone far enough, and the end of the touch picks one of two
 * finishes. Normally snapAfter() locks on an item; with options_.disableFocus, glideAfter() starts
 * a frame listener that moves the list through moveGroup() ever more slowly.
 */
#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/ui/widgets/ZQScrollList.h"

namespace zq {
namespace {

constexpr double kDragThreshold = 10;
constexpr Millis kFlickTime = 500ms;
constexpr double kReleaseSpeedDivisor = 50; ///< from units a second to units a step
constexpr double kFriction = 0.9;
constexpr double kStopSpeed = 0.2;

/// What is left of a step when the edges `near` and `far` must not come inside the borders; nothing when
/// both are inside already.
std::optional<double> clampStep(double step, double near, double far, std::optional<double> lower,
                                std::optional<double> upper) {
    // An axis without movement must still give a step, because moveGroup() moves on neither axis
    // when one of them gives nothing.
    if (step == 0)
        return step;
    if (lower && upper && *lower <= near && far <= *upper)
        return std::nullopt;
    // With lower 0, near -5 and step 8 the step shrinks to 5. If near is 3, already past the
    // border, it becomes -3 and pulls the list back.
    if (lower && near + step > *lower)
        step = *lower - near;
    if (upper && far + step < *upper)
        step = *upper - far;
    return step;
}

} // namespace

bool ZQScrollList::onTouch(const TouchEvent& event) {
    // A button in an item takes its touch away for good, and the list never sees that one end.
    if (drag_ && drag_->start != event.start)
        drag_.reset();
    display().touches().setFocus(touchArea_, event.id);

    if (event.phase == TouchPhase::began) {
        drag_ = {event.start, event.position, event.time};
        stopMovementWithSpeed();
        return false;
    }
    if (event.phase == TouchPhase::moved) {
        if (drag_)
            dragTo(event.position);
        return drag_ && drag_->isMoving;
    }

    display().touches().releaseFocus(event.id);
    const auto drag = std::exchange(drag_, std::nullopt);
    if (!drag || !drag->isMoving)
        return false;
    if (options_.disableFocus)
        glideAfter(*drag, event);
    else
        snapAfter(*drag, event);
    return true;
}

void ZQScrollList::dragTo(Point point) {
    const double distance = along(point - drag_->last);
    // `last` stays put until the threshold is passed, so small moves add up: from 100, touches at
    // 104 and 108 do nothing and 112 moves the list by the whole 12. After that isMoving stays set
    // and any distance counts.
    drag_->isMoving |= std::abs(distance) > kDragThreshold;
    if (!drag_->isMoving)
        return;

    drag_->last = point;
    snap_.cancel();
    // A step over a border is dropped whole, not shortened as in clampStep().
    if (const Point step = axis() * distance; !options_.disableFocus || !leavesABorder(step))
        list_.translate(step);
    loseFocus();
}

bool ZQScrollList::leavesABorder(Point step) const {
    const Bounds bounds = list_.contentBounds();
    return (step.x > 0 && options_.leftBorder && bounds.xMin + step.x > *options_.leftBorder) ||
           (step.x < 0 && options_.rightBorder && bounds.xMax + step.x < *options_.rightBorder) ||
           (step.y > 0 && options_.topBorder && bounds.yMin + step.y > *options_.topBorder) ||
           (step.y < 0 && options_.bottomBorder && bounds.yMax + step.y < *options_.bottomBorder);
}

void ZQScrollList::snapAfter(const Drag& drag, const TouchEvent& event) {
    const int closest = getClosestItem();
    const double travelled = along(event.position - event.start);
    const bool isFlick = event.time - drag.beganAt < kFlickTime && std::abs(travelled) > kDragThreshold;
    // A short flick can end with its starting item still the closest, and locking on that would
    // undo the flick, so it goes on to the next one. `closest` counts from 1.
    if (isFlick && closest > 0 && items_[closest - 1].object == lastFocus_)
        lockOnNextItem(closest, travelled < 0);
    if (!focusedItem_)
        lockOnClosestItem();
}

void ZQScrollList::glideAfter(const Drag& drag, const TouchEvent& event) {
    const double seconds = Seconds(event.time - drag.beganAt).count();
    if (seconds <= 0)
        return;
    // The mean speed of the whole touch: 300 units in half a second are 600 a second, so 12 a
    // step.
    const double speed = along(event.position - event.start) / seconds / kReleaseSpeedDivisor;
    startMovementWithSpeed(axis() * speed, options_.leftBorder ? options_.leftBorder : options_.topBorder,
                           options_.rightBorder ? options_.rightBorder : options_.bottomBorder);
}

void ZQScrollList::startMovementWithSpeed(Point speed, std::optional<double> lower,
                                          std::optional<double> upper) {
    stopMovementWithSpeed();
    glide_ = display().runtime().bus.addEventListener(
        engine::kFrameEvent, *this, [this, speed, lower, upper](const engine::FrameEvent&) mutable {
            // The listener owns `speed` and lowers it on each frame event: 12 falls below 0.2
            // after 39 steps, about 118 units on.
            moveGroup(speed, lower, upper);
            speed = speed * kFriction;
            if (std::abs(speed.x) < kStopSpeed && std::abs(speed.y) < kStopSpeed)
                stopMovementWithSpeed();
        });
}

void ZQScrollList::moveGroup(Point step, std::optional<double> lower, std::optional<double> upper) {
    const Bounds bounds = list_.contentBounds();
    const auto dx = clampStep(step.x, bounds.xMin, bounds.xMax, lower, upper);
    const auto dy = clampStep(step.y, bounds.yMin, bounds.yMax, lower, upper);
    if (dx && dy)
        list_.translate({*dx, *dy});
}

} // namespace zq
