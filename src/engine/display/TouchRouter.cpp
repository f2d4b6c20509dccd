/*
 * Turns finger input into touch and tap events for the objects of two layers. Input enters at
 * deliver, which keeps a record of each accepted finger until it is lifted; route tells a focused
 * object first, and propagate offers the event to the others under the finger. While route runs,
 * isDelivering_ holds back a cancelTouches asked for by a listener, and deliver catches up on it
 * afterwards.
 */
#include "engine/display/TouchRouter.h"

#include "engine/display/Group.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/ScopedValue.h"

namespace engine {
namespace {

// In content coordinates; two taps of a double tap may lie twice as far apart, up to 20.
constexpr double kTapRadius = 10;
constexpr Millis kDoubleTapTime = 300ms;

} // namespace

TouchRouter::TouchRouter(Runtime& runtime, Group& stage, Group& nativeLayer)
    : runtime_(runtime), stage_(stage), nativeLayer_(nativeLayer) {}

void TouchRouter::setFocus(DisplayObject& object) {
    focus_ = object;
}

void TouchRouter::setFocus(DisplayObject& object, TouchId id) {
    if (const auto finger = fingers_.find(id); finger != fingers_.end()) {
        finger->second.focus = object;
        // Whoever took the focus for all touches before this one would never see the end to give it back.
        if (!isMultitouchEnabled)
            releaseFocus();
    }
}

void TouchRouter::releaseFocus() {
    focus_ = nullptr;
}

void TouchRouter::releaseFocus(TouchId id) {
    if (const auto finger = fingers_.find(id); finger != fingers_.end())
        finger->second.focus = nullptr;
}

void TouchRouter::releaseFocus(const DisplayObject& object) {
    if (focus_.get() == &object)
        releaseFocus();
    for (const auto& [id, finger] : fingers_) {
        if (finger.focus.get() == &object)
            releaseFocus(id);
    }
}

std::optional<TouchId> TouchRouter::touchFocusedOn(const DisplayObject& object) const {
    for (const auto& [id, finger] : fingers_) {
        if (focusOf(finger).get() == &object)
            return id;
    }
    return std::nullopt;
}

void TouchRouter::cancelTouches() {
    isCancelDue_ = isDelivering_;
    if (isDelivering_)
        return;
    // Each cancelled route erases its finger, which is what ends this loop.
    while (!fingers_.empty())
        route(fingers_.begin()->first, TouchPhase::cancelled);
    isCancelDue_ = false;
    releaseFocus();
}

void TouchRouter::deliver(const TouchInput& input) {
    // A refused finger gets no record, so its later moves and its end stop at the lookup below.
    if (input.phase == TouchPhase::began && !begin(input))
        return;
    const auto found = fingers_.find(input.id);
    if (found == fingers_.end())
        return;

    Finger& finger = found->second;
    finger.position = input.position;
    // Once set it stays: a finger that strays 12 away and comes back still makes no tap.
    finger.hasStrayed |= (finger.position - finger.start).length() > kTapRadius;
    route(input.id, input.phase);
    if (isCancelDue_)
        cancelTouches();
}

bool TouchRouter::begin(const TouchInput& input) {
    // The host lost the end of this finger's last touch.
    if (const auto lost = fingers_.find(input.id); lost != fingers_.end())
        deliver({TouchPhase::cancelled, lost->second.position, input.id});
    if (!isMultitouchEnabled && !fingers_.empty())
        return false;

    std::vector<Handle<DisplayObject>> hits;
    const bool isNative = nativeLayer_.collectHits(input.position, hits);
    if (!isNative && !isStageTouchable)
        return false;
    fingers_[input.id] = {input.position, input.position, isNative ? &nativeLayer_ : &stage_};
    return true;
}

void TouchRouter::route(TouchId id, TouchPhase phase) {
    const ScopedValue delivering(isDelivering_, true);
    const Finger& finger = fingers_.at(id);
    const Handle<DisplayObject> focused = focusOf(finger);
    const TouchEvent event{phase, finger.position, finger.start, runtime_.now(), id, focused.get()};

    bool isSettled = false;
    // A focus still held afterwards, even by another object, settles the event without a claim. If
    // it was given back unclaimed, the others are asked, and event.target keeps this object from
    // being asked twice.
    if (focused)
        isSettled = focused->dispatchEvent(kTouchEvent, event) || focusOf(finger);
    if (!isSettled)
        propagate(kTouchEvent, event, *finger.layer, event.target);

    if (phase == TouchPhase::ended && !finger.hasStrayed && !isCancelDue_)
        tap(*finger.layer, finger.position);
    if (event.isLifted())
        fingers_.erase(id);
}

// Each tap is measured against the one before, not the first: taps at 0, 250 and 500 ms in one
// place count 1, 2 and 3.
void TouchRouter::tap(Group& layer, Point position) {
    const bool isRepeat = lastTap_ && runtime_.now() - lastTap_->time <= kDoubleTapTime &&
                          (position - lastTap_->position).length() <= 2 * kTapRadius;
    lastTap_ = {position, runtime_.now(), isRepeat ? lastTap_->count + 1 : 1};
    propagate(kTapEvent, {position, lastTap_->count, nullptr}, layer, nullptr);
}

// A finger's own focus outranks the shared one. Either counts only while the object's topmost
// parent is the finger's layer, so an object taken out of the tree gets nothing; the layers
// themselves must therefore have no parent.
Handle<DisplayObject> TouchRouter::focusOf(const Finger& finger) const {
    const Handle<DisplayObject>& focused = finger.focus ? finger.focus : focus_;
    const DisplayObject* root = focused.get();
    while (root && root->parent())
        root = root->parent();
    return root == finger.layer ? focused : nullptr;
}

template <class Payload>
void TouchRouter::propagate(Event<bool(const Payload&)> event, Payload payload, Group& layer,
                            const DisplayObject* alreadyTold) {
    // Also holds when the stage is switched off in mid-touch: from then on only a focused object
    // hears of it.
    if (&layer == &stage_ && !isStageTouchable)
        return;
    std::vector<Handle<DisplayObject>> hits;
    layer.collectHits(payload.position, hits);
    // Each handle is tested on its turn, since an earlier listener may have destroyed the object.
    for (const auto& hit : hits) {
        payload.target = hit.get();
        if (hit && payload.target != alreadyTold && hit->dispatchEvent(event, payload))
            return;
    }
    payload.target = nullptr;
    if (&layer == &stage_)
        runtime_.bus.dispatchEvent(event, payload);
}

} // namespace engine
