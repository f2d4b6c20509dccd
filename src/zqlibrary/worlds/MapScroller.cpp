/*
 * Turns touches, slider drags and timed steps into moves of a map that has to keep covering its
 * borders. Pans, slider drags, flings and focus moves end in moveMap(), which asks mayMove(), cuts
 * the move at the borders and refreshes the sliders; zoom() goes through snapIntoBorders()
 * instead. A finger enters by countFinger(), acts by pan() or pinch(), and leaves by dropFinger()
 * or liftFinger(), as the subclass chooses. Hooks and callbacks run in between may remove the map,
 * so handles are tested again after them.
 */
#include "zqlibrary/worlds/MapScroller.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

namespace zq {
namespace {

constexpr double kFriction = 0.9;   // per frame, however long
constexpr double kStopSpeed = 0.01; // units per ms
constexpr double kPinchRatio = 1.1; // of squared distances
constexpr double kZoomStep = 1.05;
constexpr int kFocusSteps = 25;

/// A move along one axis, cut so that it uncovers no border. The gaps are the moves that would bring the
/// map's edges onto the borders.
double shorten(double move, double toLowBorder, double toHighBorder) {
    // With borders from 0 and a map from -30, a move of 50 becomes 30. The other way both the move
    // and the gap are negative, so std::max picks the shorter one.
    if (move > 0)
        return std::min(move, toLowBorder);
    return move < 0 ? std::max(move, toHighBorder) : 0;
}

} // namespace

MapScroller::MapScroller(SharedMapState& shared, Group& map, const Bounds& borders,
                         const MapBarOptions& barOptions, std::optional<Color> plainBarColor,
                         const std::optional<MapMaskOptions>& maskOptions)
    : Group(map.display()),
      map(map),
      scrollBorders(borders),
      shared_(shared),
      // With a mask, the bars need a place outside the group that carries it.
      scrollGroup_(maskOptions ? add<Group>(display()) : *this),
      hitArea_(scrollGroup_.add<MapHitArea>(display(), borders)),
      bars_(add<MapBars>(display(), borders, barOptions, plainBarColor)) {
    hitArea_->isVisible = false;
    hitArea_->isHitTestable = true;
    if (maskOptions) {
        scrollGroup_.setMask(display().loadMask(maskOptions->maskFile));
        scrollGroup_.maskX = maskOptions->centerX;
        scrollGroup_.maskY = maskOptions->centerY;
    }
    // The hit area is child 1, so at 2 the map lies just above it; without a mask this pushes the
    // bars up to 3.
    scrollGroup_.insert(2, map);
    map.setReferencePoint(ReferencePoint::center);
    updateSliders();
    enableMapControl();
}

void MapScroller::updateSliders() {
    const Bounds box = map->contentBounds();
    proportion_ = {scrollBorders.width() / box.width(), scrollBorders.height() / box.height()};
    bars_.showView(scrollBorders, box);
    onSlidersMoved();
}

void MapScroller::moveMap(Point delta) {
    // The hook hears the full move, before the borders cut it. It is asked first because it may
    // remove the map.
    if (!mayMove(delta) || !map)
        return;
    const Bounds box = map->contentBounds();
    const Point move{shorten(delta.x, scrollBorders.xMin - box.xMin, scrollBorders.xMax - box.xMax),
                     shorten(delta.y, scrollBorders.yMin - box.yMin, scrollBorders.yMax - box.yMax)};
    map->translate(move);
    offset_ = offset_ + move;
    updateSliders();
}

void MapScroller::zoom(double factor) {
    if (!map)
        return;
    const Point center = scrollBorders.center();
    const Point anchor = map->contentToLocal(center);
    const Bounds box = map->contentBounds();
    // The larger ratio counts, as both axes must stay covered: borders of 480 by 320 over a map of
    // 960 by 400 give max(0.5, 0.8) = 0.8.
    const Point scale = zoomedScale(
        factor, std::max(scrollBorders.width() / box.width(), scrollBorders.height() / box.height()));
    map->xScale = scale.x;
    map->yScale = scale.y;
    map->translate(center - map->localToContent(anchor));
    snapIntoBorders();
    updateSliders();
}

// Only an edge that has come inside the borders adds to the shift: a left edge at 15 with the
// border at 0 gives -15.
void MapScroller::snapIntoBorders() {
    const Bounds box = map->contentBounds();
    const Point shift{
        std::min(0.0, scrollBorders.xMin - box.xMin) + std::max(0.0, scrollBorders.xMax - box.xMax),
        std::min(0.0, scrollBorders.yMin - box.yMin) + std::max(0.0, scrollBorders.yMax - box.yMax)};
    map->translate(shift);
    offset_ = offset_ + shift;
}

void MapScroller::enableMapControl() {
    if (hitArea_ && !mapControl())
        mapTouches_ = hitArea_->addEventListener(
            engine::kTouchEvent, *this, [this](const TouchEvent& touch) { return onHitAreaTouch(touch); });
}

// The ends of the touches in progress will not be heard, so their count and their focus must go now.
void MapScroller::disableMapControl() {
    mapTouches_.disconnect();
    forgetFingers();
    if (hitArea_)
        display().touches().releaseFocus(*hitArea_);
}

void MapScroller::enableBarControl() {
    if (barControl())
        return;
    sideTouches_ = bars_.sideSlider.addEventListener(engine::kTouchEvent, *this,
                                                     std::bind_front(&MapScroller::sideSliderControl, this));
    bottomTouches_ = bars_.bottomSlider.addEventListener(
        engine::kTouchEvent, *this, std::bind_front(&MapScroller::bottomSliderControl, this));
}

void MapScroller::disableBarControl() {
    sideTouches_.disconnect();
    bottomTouches_.disconnect();
    display().touches().releaseFocus(bars_.sideSlider);
    display().touches().releaseFocus(bars_.bottomSlider);
}

// The map goes against the slider, and further: at a proportion of 0.25, a drag of 10 moves it by
// -40. The axis zeroes the other direction.
bool MapScroller::dragSlider(DisplayObject& slider, Point axis, const TouchEvent& touch) {
    if (touch.isLifted()) {
        lastPosition_.reset();
        display().touches().releaseFocus();
        return true;
    }
    const Point drag = touch.position - lastPosition_.value_or(touch.position);
    lastPosition_ = touch.position;
    if (touch.phase == TouchPhase::began)
        display().touches().setFocus(slider);
    else
        moveMap({-drag.x * axis.x / proportion_.x, -drag.y * axis.y / proportion_.y});
    return true;
}

void MapScroller::countFinger(const TouchEvent& touch) {
    lastPosition_ = touch.position;
    startTime_ = touch.time;
    display().touches().setFocus(*hitArea_);
    // The first finger drops positions left by touches whose end was not heard, which pinch()
    // would otherwise take for a second finger.
    if (hitArea_->numTouches++ == 0)
        hitArea_->touches.clear();
    hitArea_->touches[touch.id] = touch.position;
    requestFlingStop();
}

void MapScroller::pan(const TouchEvent& touch) {
    requestFlingStop();
    // dropFinger() leaves no last position, so the finger that stays starts with a drag of zero
    // and the map does not jump.
    const Point drag = touch.position - lastPosition_.value_or(touch.position);
    lastPosition_ = touch.position;
    startTime_ = startTime_.value_or(touch.time);
    moveMap(drag);
}

void MapScroller::pinch(const TouchEvent& touch) {
    auto& fingers = hitArea_->touches;
    fingers[touch.id] = touch.position;
    if (fingers.size() < 2)
        return;
    const Point span = fingers.begin()->second - std::next(fingers.begin())->second;
    const double distance = span.x * span.x + span.y * span.y;
    if (pinchReference_) {
        // From 100 apart (10000), the fingers must pass about 104.9 (11000) to zoom one step.
        // Smaller changes keep the old reference, so a slow spread adds up until it counts.
        if (*pinchReference_ * kPinchRatio < distance)
            zoom(kZoomStep);
        else if (distance * kPinchRatio < *pinchReference_)
            zoom(2 - kZoomStep);
        else
            return;
    }
    pinchReference_ = distance;
}

void MapScroller::dropFinger(const TouchEvent& touch) {
    hitArea_->numTouches = std::max(0, hitArea_->numTouches - 1);
    hitArea_->touches.erase(touch.id);
    lastPosition_.reset();
}

void MapScroller::liftFinger(const TouchEvent& touch) {
    // Read before the start time is reset below. A drag of 120 units in 200 ms flings at 0.6 units
    // per ms; a duration of zero never reaches the division.
    const Millis duration = touch.time - startTime_.value_or(touch.time);
    dropFinger(touch);
    startTime_.reset();
    display().touches().releaseFocus();
    if (touch.phase == TouchPhase::ended && duration != 0ms && mayStartFling())
        startFling((touch.position - touch.start) / duration.count());
}

void MapScroller::forgetFingers() {
    if (!hitArea_)
        return;
    hitArea_->numTouches = 0;
    hitArea_->touches.clear();
}

// The first frame only sets the clock; each later one moves by speed times elapsed time, then
// keeps 0.9 of the speed. From 0.6 units per ms that makes 39 moves, unless something stops it
// earlier or mayStopFling() refuses the end.
void MapScroller::startFling(Point speed) {
    shared_.fling.disconnect();
    auto onFrame = [this, speed,
                    lastTime = std::optional<Millis>()](const engine::FrameEvent& frame) mutable {
        const auto previous = std::exchange(lastTime, frame.time);
        if (!previous)
            return;
        moveMap(speed * (frame.time - *previous).count());
        speed = speed * kFriction;
        if (!map)
            shared_.fling.disconnect();
        else if (std::abs(speed.x) < kStopSpeed && std::abs(speed.y) < kStopSpeed)
            requestFlingStop();
    };
    shared_.fling = display().runtime().bus.addEventListener(engine::kFrameEvent, *this, std::move(onFrame));
}

void MapScroller::requestFlingStop() {
    if (mayStopFling())
        shared_.fling.disconnect();
}

void MapScroller::startFocusMove(Point point, FocusCallback onComplete) {
    const Point step = (scrollBorders.center() - point) / kFocusSteps;
    // The older move must hand back its controls before their state is noted below, or they would
    // be recorded as off. Its callback may remove this group, hence the test that follows.
    stopFocusMove(true);
    if (!isAlive())
        return;
    FocusMove& move = focusMove_.emplace();
    move.onComplete = std::move(onComplete);
    move.hadMapControl = mapControl();
    move.hadBarControl = barControl();
    move.stepsMade = 0;
    display().runtime().bus.addEventListener(
        engine::kFrameEvent, move.frames, [this, step](const engine::FrameEvent&) { stepFocusMove(step); });
}

void MapScroller::stepFocusMove(Point step) {
    disableMapControl();
    disableBarControl();
    // Steps count even where the borders or the hook hold the map still, so a blocked move also
    // ends after 25 frames.
    ++focusMove_->stepsMade;
    moveMap(step);
    // The move's hook may have ended this focus move or begun another.
    if (focusMove_ && focusMove_->stepsMade == kFocusSteps)
        stopFocusMove();
}

void MapScroller::stopFocusMove(bool isCancelled) {
    if (!focusMove_)
        return;
    if (focusMove_->hadBarControl)
        enableBarControl();
    if (focusMove_->hadMapControl)
        enableMapControl();
    // Moved out and reset before the call, so that the callback finds no focus move in progress.
    const FocusCallback onComplete = std::move(focusMove_->onComplete);
    focusMove_.reset();
    onComplete({isCancelled});
}

} // namespace zq
