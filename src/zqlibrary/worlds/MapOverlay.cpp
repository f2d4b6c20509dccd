/*
 * Watches touches over the map and hands them to the hit area below, so that a second finger can
 * join the first. A single finger is counted and remembered but not claimed; from the second on,
 * touches are claimed. A finger that reaches the edge band is dropped from the count.
 */
#include "zqlibrary/worlds/MapOverlay.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/worlds/MapScroller.h"

namespace zq {
namespace {

constexpr double kEdgeBand = 5;

} // namespace

MapOverlay::MapOverlay(const Bounds& borders, MapHitArea& hitArea)
    : Rect(hitArea.display(), borders), hitArea_(hitArea), inner_(borders.expanded(-kEdgeBand)) {
    isVisible = false;
    isHitTestable = true;
    addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& touch) { return onTouch(touch); });
    display().runtime().bus.addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& touch) {
        if (touch.isLifted())
            lose(touch.id);
        return false;
    });
}

bool MapOverlay::onTouch(const TouchEvent& touch) {
    if (touches_ >= 2 && touch.phase != TouchPhase::ended) {
        forward(touch);
        return true;
    }
    if (touches_ == 1 && touch.phase == TouchPhase::began) {
        touches_ = 2;
        // The hit area has not counted the first finger yet, so its stored touch is sent ahead of
        // the second one.
        if (hitArea_ && hitArea_->numTouches == 0 && firstTouch_)
            forward(*firstTouch_);
        forward(touch);
        return true;
    }
    if (touch.phase == TouchPhase::began) {
        touches_ = 1;
        firstTouch_ = touch;
    } else if (touch.isLifted()) {
        lift();
    } else {
        onMoved(touch);
    }
    return false;
}

void MapOverlay::onMoved(const TouchEvent& touch) {
    const Point at = touch.position;
    // With borders from 0 to 320, an x of 5 or less, or of 315 or more, counts as outside.
    if (at.x <= inner_.xMin || at.x >= inner_.xMax || at.y <= inner_.yMin || at.y >= inner_.yMax) {
        lose(touch.id);
        return;
    }
    // A finger that slid in from elsewhere had no `began` here, so its first move counts as one.
    if (touches_ == 0) {
        touches_ = 1;
        firstTouch_ = touch;
    }
    forward(touch);
}

void MapOverlay::lift() {
    if (--touches_ <= 0)
        reset();
}

void MapOverlay::reset() {
    touches_ = 0;
    firstTouch_.reset();
}

void MapOverlay::lose(engine::TouchId id) {
    touches_ = std::max(0, touches_ - 1);
    if (firstTouch_ && firstTouch_->id == id)
        firstTouch_.reset();
}

// Takes the event by value, as the target is changed for the hit area and the caller's event must
// keep its own.
void MapOverlay::forward(TouchEvent touch) const {
    touch.target = hitArea_.get();
    if (hitArea_)
        hitArea_->dispatchEvent(engine::kTouchEvent, touch);
}

} // namespace zq
