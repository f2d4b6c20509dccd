/*
 * Watches the touches on an object and sends it swipe events. A listener on the object holds a
 * Recognizer, which checks the travel against fixed limits during moves and against the average
 * speed at the lift. Its state machine lets one touch swipe once: an announcement moves it to
 * ended, and the next touch that begins moves it back. A second listener, for kStopWatching, marks
 * the object as watched and disconnects the first when the watching stops.
 */
#include "zqlibrary/input/ZQSwipe.h"

#include "engine/display/Display.h"
#include "zqlibrary/core/ZQStateMachine.h"

#include <utility>

namespace zq {
namespace {

/// Only a watched object has a listener for this, which takes the recogniser off.
constexpr engine::Event<void()> kStopWatching{"swipeEventListener"};

class Recognizer {
public:
    Recognizer(DisplayObject& object, const SwipeOptions& options) : object_(object), options_(options) {}

    void onTouch(const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began) {
            object_.display().touches().setFocus(object_, touch.id);
            startTime_ = touch.time;
            machine_.transitionWithInput(Input::begin);
        } else if (machine_.state() == State::began) {
            if (touch.phase == TouchPhase::moved)
                onMoved(touch);
            else if (touch.phase == TouchPhase::ended)
                onEnded(touch);
        }
    }

private:
    enum class State { began, ended };
    enum class Input { begin, end };

    void onMoved(const TouchEvent& touch) {
        // Gives a start time to a touch whose beginning did not set one.
        startTime_ = startTime_.value_or(touch.time);
        const Point travel = touch.position - touch.start;
        // The comparison is strict, so with the default infinite limits no move swipes and the
        // decision falls at the lift.
        swipe(touch, std::abs(travel.x) > options_.xLimit, std::abs(travel.y) > options_.yLimit);
    }

    void onEnded(const TouchEvent& touch) {
        releaseFocus(touch);
        // Taking the time out leaves none behind for the next touch.
        const auto startTime = std::exchange(startTime_, std::nullopt);
        if (!startTime)
            return;
        // At the default sensitivity of 100, a touch of 0.3 s needs a travel of 30 along an axis:
        // (45, 10) swipes right and not down.
        const double leastTravel = options_.speedSensitivity * Seconds(touch.time - *startTime).count();
        // For a touch that took no time the least travel is 0, which an axis without movement
        // would also meet; the test for zero rules that out.
        const auto isFast = [&](double travel) { return travel != 0 && std::abs(travel) >= leastTravel; };
        const Point travel = touch.position - touch.start;
        swipe(touch, isFast(travel.x), isFast(travel.y));
    }

    // Both flags are settled before the first announcement, so a diagonal still sends its vertical
    // event after the horizontal one has ended the recognition.
    void swipe(const TouchEvent& touch, bool isHorizontal, bool isVertical) {
        if (isHorizontal)
            announce(touch, touch.position.x < touch.start.x ? SwipeDirection::left : SwipeDirection::right);
        if (isVertical)
            announce(touch, touch.position.y < touch.start.y ? SwipeDirection::up : SwipeDirection::down);
    }

    void announce(const TouchEvent& touch, SwipeDirection direction) {
        releaseFocus(touch);
        object_.dispatchEvent(kSwipeEvent, SwipeEvent{touch, direction});
        machine_.transitionWithInput(Input::end);
    }

    void releaseFocus(const TouchEvent& touch) const {
        object_.display().touches().releaseFocus(object_);
        object_.display().touches().releaseFocus(touch.id);
    }

    DisplayObject& object_;
    SwipeOptions options_;
    std::optional<Millis> startTime_;
    ZQStateMachine<State, Input> machine_{{
        .initialState = State::began,
        .states = {{State::began, {.transitionTable = {{Input::end, State::ended}}}},
                   {State::ended, {.transitionTable = {{Input::begin, State::began}}}}},
    }};
};

} // namespace

void ZQSwipe::addSwipeEventListener(DisplayObject& object, const SwipeOptions& options) {
    // This listener exists just while the object is watched, so it serves as the mark for that.
    if (object.signalFor(kStopWatching))
        return;
    auto touches = object.addEventListener(
        engine::kTouchEvent, object,
        [recognizer = std::make_shared<Recognizer>(object, options)](const TouchEvent& touch) {
            recognizer->onTouch(touch);
            return false;
        });
    object.addEventListener(kStopWatching, object, [touches]() mutable { touches.disconnect(); });
}

void ZQSwipe::removeSwipeEventListener(DisplayObject& object) {
    // The dispatch has to come before the removal, because the listener being removed is what
    // disconnects the touches. Afterwards the object can be watched again with other options.
    object.dispatchEvent(kStopWatching);
    object.removeAllEventListeners(kStopWatching);
}

} // namespace zq
