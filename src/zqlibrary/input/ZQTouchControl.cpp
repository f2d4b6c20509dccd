/*
 * Reduces the touches on a group to one steering position and sends it out on the bus. touches_
 * holds the fingers that are down in the order in which they landed, and the newest one steers.
 * The first finger down announces the beginning and the last one up the end, while fingers in
 * between change the position silently.
 */
#include "zqlibrary/input/ZQTouchControl.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

namespace zq {

ZQTouchControl::ZQTouchControl(DisplayObject& group) : group(group), display_(group.display()) {}

ZQTouchControl::~ZQTouchControl() {
    if (group && !touches_.empty())
        display_.touches().releaseFocus(*group);
}

void ZQTouchControl::activate() {
    if (!listener_.isConnected())
        listener_ = group->addEventListener(engine::kTouchEvent, *this,
                                            [this](const TouchEvent& touch) { return onTouch(touch); });
}

// Sends an end with the last position even if no finger is down, and without a touch of its own.
void ZQTouchControl::deactivate() {
    listener_.disconnect();
    removeFocus();
    touches_.clear();
    display_.runtime().bus.dispatchEvent(kTouchControlEvent, {TouchPhase::ended, position_});
}

void ZQTouchControl::setFocus() {
    display_.touches().setFocus(*group);
}

void ZQTouchControl::removeFocus() {
    display_.touches().releaseFocus();
}

bool ZQTouchControl::onTouch(const TouchEvent& touch) {
    // Determined before the list changes, since a lift removes the entry it is compared with.
    const bool isNewest = !touches_.empty() && touches_.back().id == touch.id;
    if (touch.phase == TouchPhase::began) {
        touches_.push_back(touch);
        position_ = touch.position;
        if (touches_.size() == 1) {
            setFocus();
            announce(TouchPhase::began, touch);
        }
    } else if (touch.isLifted()) {
        std::erase_if(touches_, [&](const TouchEvent& down) { return down.id == touch.id; });
        if (touches_.empty()) {
            removeFocus();
            announce(TouchPhase::ended, touch);
        } else if (isNewest) {
            // The finger that landed before takes over from its stored touch, without an event.
            position_ = touches_.back().position;
        }
    } else if (isNewest) {
        announce(TouchPhase::moved, touch);
    }
    return true;
}

// The last thing that each case does, as a listener may destroy the control.
void ZQTouchControl::announce(TouchPhase phase, const TouchEvent& touch) {
    position_ = touch.position;
    display_.runtime().bus.dispatchEvent(kTouchControlEvent, {phase, touch.position, touch});
}

} // namespace zq
