/*
 * Follows the fingers on a parent object and calls back once all tracked ones amount to the same
 * tap or swipe. A touch that begins in the start area opens a recognition; later events are
 * classified by their travel, stored by touch id in touches_, and compared in analiseGestures. A
 * report or the lifting of the last tracked finger closes the recognition, and further moves are
 * ignored until another touch begins in the area.
 */
#include "zqlibrary/input/ZQGestureRecognizer.h"

#include "engine/display/Display.h"

#include <algorithm>
#include <utility>

namespace zq {
namespace {

constexpr double kTapTravel = 10;
constexpr double kSwipeTravel = 30;
constexpr double kStraightDrift = 20;

/// -1 or 1 for a travel that swipes, 0 for mere drift, and nothing for one between the two.
std::optional<int> wayOf(double travel) {
    // The gap between the two limits keeps a slanted travel undecided: (35, 10) is a swipe to the
    // right, (35, 25) is nothing yet, and (35, 30) is one to the bottom right.
    if (std::abs(travel) >= kSwipeTravel)
        return travel > 0 ? 1 : -1;
    return std::abs(travel) <= kStraightDrift ? std::optional(0) : std::nullopt;
}

std::optional<Gesture> classify(const TouchEvent& touch) {
    const Point travel = touch.position - touch.start;
    // A lift can only be a tap. A swipe has to be recognised while the finger is still down.
    if (touch.isLifted()) {
        const bool isTap = std::abs(travel.x) <= kTapTravel && std::abs(travel.y) <= kTapTravel;
        return isTap ? std::optional(kGestureTap) : std::nullopt;
    }
    constexpr std::optional<Gesture> compass[3][3] = {
        {kGestureSwipeUpperLeft, kGestureSwipeUp, kGestureSwipeUpperRight},
        {kGestureSwipeLeft, std::nullopt, kGestureSwipeRight},
        {kGestureSwipeBottomLeft, kGestureSwipeDown, kGestureSwipeBottomRight},
    };
    const auto column = wayOf(travel.x);
    const auto row = wayOf(travel.y);
    // Rows follow the vertical way and columns the horizontal one, each shifted from -1..1 to
    // 0..2. A travel of (35, -32) gives column 1 and row -1, hence compass[0][2], the upper right.
    return column && row ? compass[*row + 1][*column + 1] : std::nullopt;
}

} // namespace

ZQGestureRecognizer::ZQGestureRecognizer(GestureRecognizerOptions options)
    : display_(options.parentGroup.display()),
      group_(options.group),
      parentGroup_(options.parentGroup),
      callback_(std::move(options.callback)) {}

ZQGestureRecognizer::~ZQGestureRecognizer() {
    releaseFocus();
}

void ZQGestureRecognizer::start() {
    display_.touches().isMultitouchEnabled = true;
    // Keeps a repeated start from leaving two listeners connected.
    listener_.disconnect();
    listener_ = parentGroup_->addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& touch) {
        touchEventListener(touch);
        return false;
    });
    touches_.clear();
}

void ZQGestureRecognizer::stop(bool keepsMultitouch) {
    // Has to precede the disconnect, since releaseFocus does nothing once the listener is gone.
    releaseFocus();
    listener_.disconnect();
    isRecognizing_ = false;
    if (!keepsMultitouch)
        display_.touches().isMultitouchEnabled = false;
}

// A finger that is still down would otherwise leave the focus with an object that no longer listens.
void ZQGestureRecognizer::releaseFocus() const {
    if (parentGroup_ && listener_.isConnected())
        display_.touches().releaseFocus(*parentGroup_);
}

void ZQGestureRecognizer::touchEventListener(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::began) {
        if (isInStartArea(touch.position)) {
            isRecognizing_ = true;
            // Stored without a gesture, so a newly placed finger holds back the report until it
            // has one too.
            touches_.insert_or_assign(touch.id, GestureTouch{touch});
        }
        if (touch.target)
            display_.touches().setFocus(*touch.target);
        return;
    }
    if (touch.isLifted())
        display_.touches().releaseFocus();
    if (isRecognizing_) {
        touches_.insert_or_assign(touch.id, GestureTouch{touch, classify(touch)});
        analiseGestures();
    }
}

bool ZQGestureRecognizer::isInStartArea(Point position) const {
    if (!group_)
        return false;
    const Point local = group_->contentToLocal(position);
    // Compares with the full width and height on both sides of the origin: a group 100 wide
    // accepts a local x between -100 and 100, ends excluded.
    return std::abs(local.x) < group_->width() && std::abs(local.y) < group_->height();
}

void ZQGestureRecognizer::analiseGestures() {
    const auto gesture = touches_.empty() ? std::nullopt : touches_.begin()->second.gesture;
    const auto agrees = [&](const auto& entry) { return entry.second.gesture == gesture; };
    if (!gesture || !std::ranges::all_of(touches_, agrees)) {
        resetRecognitionIfNeeded();
        return;
    }
    isRecognizing_ = false;
    // Copies, so that the callback may restart or destroy the recogniser.
    const GestureTouches touches = std::exchange(touches_, {});
    if (const auto callback = callback_)
        callback(*gesture, static_cast<int>(touches.size()), touches);
}

void ZQGestureRecognizer::resetRecognitionIfNeeded() {
    // Lifted fingers stay in the map until then. This is how a two-finger tap works: the first
    // finger's tap waits there for the second finger to lift.
    if (std::ranges::all_of(touches_, [](const auto& entry) { return entry.second.isLifted(); })) {
        isRecognizing_ = false;
        touches_.clear();
    }
}

} // namespace zq
