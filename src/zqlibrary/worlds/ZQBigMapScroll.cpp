/*
 * Connects a scrolling map to the hooks of its module and decides what each touch of the hit area
 * means. A touch goes first to the map's own listener and to that of a lazy group, then to the
 * gesture methods of MapScroller. Those come back through mayMove(), mayStartFling() and
 * mayStopFling(), which ask the module's hooks. Jumps by setNewCenterPoint() bypass that path and
 * only inform the hook.
 */
#include "zqlibrary/worlds/ZQBigMapScroll.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/worlds/ZQGroupManager.h"

namespace zq {
namespace {

constexpr Color kPlainBarColor{175, 175, 175, 0.75 * 255};

/// The hook comes as a copy, since it may set up another map and so replace itself.
template <class... Args>
bool agrees(engine::Callback<bool(Args...)> hook, Args... args) {
    return !hook || hook(args...);
}

/// std::clamp() for a range that may be empty, as when the map is smaller than what it should hold.
double keepWithin(double value, double low, double high) {
    // For a range from 100 down to 0, a value of 50 gives 100 and one of 150 gives 0, where
    // std::clamp() would be undefined.
    return value < low ? low : std::min(value, high);
}

Point keepWithin(Point center, Size size, const Bounds& area) {
    return {keepWithin(center.x, area.xMin + size.width / 2, area.xMax - size.width / 2),
            keepWithin(center.y, area.yMin + size.height / 2, area.yMax - size.height / 2)};
}

} // namespace

BigScrollingMap& ZQBigMapScroll::addMapScrolling(Group& map, const BigMapScrollOptions& options) {
    Group* const parent = map.parent();
    if (!parent)
        fail("ZQBigMapScroll", "addMapScrolling", "the map must be in a group");
    onStartMoving_ = {map, options.hooks.onStartMoving};
    onMoving_ = {map, options.hooks.onMoving};
    onStopMoving_ = {map, options.hooks.onStopMoving};
    lastDelta_ = {};
    return parent->add<BigScrollingMap>(*this, map, options);
}

BigScrollingMap::BigScrollingMap(ZQBigMapScroll& module, Group& map, const BigMapScrollOptions& options)
    : MapScroller(module.shared_, map, options.scrollBorders, options.barOptions, kPlainBarColor,
                  options.maskOptions),
      module_(module),
      maxScale_(options.maxScale) {
    enableBarControl();
}

void BigScrollingMap::focusOnItem(const DisplayObject& item) {
    if (map)
        focusOnPoint(map->localToContent(item.position()));
}

Point BigScrollingMap::setNewCenterPoint(Point point) {
    if (!map)
        return point;
    const ZQScreenDimensions screen(display());
    const Bounds box = map->contentBounds();
    const Point taken = keepWithin(point, scrollBorders.size(), Bounds::fromCorner({}, box.size()));
    const Point target =
        Bounds::fromCorner({screen.screenLeft, screen.screenTop}, scrollBorders.size()).center();
    // With a map from -100, a point taken at 400 and a target of 240, the shift is 240 - 300 =
    // -60. It does not count in xOffset() or yOffset().
    map->translate(target - (Point{box.xMin, box.yMin} + taken));
    updateSliders();
    // Whatever it answers: the hook is how the map learns to fill its new view.
    mayMove(module_.lastDelta_);
    return taken;
}

DisplayObject& BigScrollingMap::insertObjectAt(std::unique_ptr<DisplayObject> object, Point position,
                                               Point offset) {
    // A lazy group is asked for its full extent, since its local bounds would cover just the tiles
    // present now.
    const auto* lazy = dynamic_cast<const ZQGroupManager*>(map.get());
    const Bounds extent = lazy ? lazy->extent() : map->localBounds().value_or(Bounds());
    object->setReferencePoint(ReferencePoint::center);
    object->setPosition(keepWithin(position, object->contentBounds().size(), extent) + offset);
    return map->insert(std::move(object));
}

void BigScrollingMap::cleanMapScrolling() {
    if (hitArea())
        hitArea()->removeSelf();
    // Drops the focus move without its callback and without switching the controls back on.
    abandonFocusMove();
    shared().fling.disconnect();
}

bool BigScrollingMap::onHitAreaTouch(const TouchEvent& event) {
    if (touch)
        touch(event);
    if (const auto* lazy = dynamic_cast<const ZQGroupManager*>(map.get()); lazy && lazy->touch)
        lazy->touch(event);
    // Tested after the listeners, since they may have cleaned up the scrolling or switched the
    // control off.
    if (!hitArea() || !mapControl())
        return false;

    // Taken before the count changes: when one of two fingers lifts, this is still a pinch and the
    // other carries on.
    const bool isPinch = numTouches() >= 2;
    if (event.phase == TouchPhase::began) {
        countFinger(event);
    } else if (event.phase == TouchPhase::moved) {
        if (!isPinch)
            pan(event);
        else if (shared().isZoomAllowed)
            pinch(event);
    } else if (isPinch) {
        dropFinger(event);
    } else if (numTouches() == 1 || event.phase == TouchPhase::cancelled) {
        liftFinger(event);
    }
    return false;
}

Point BigScrollingMap::zoomedScale(double factor, double cover) const {
    const Point scale{map->xScale, map->yScale};
    // Shrinking stops at the cover: a map 500 wide behind borders of 480 takes 0.96 instead of
    // 0.95.
    if (factor <= 1)
        return scale * std::max(factor, cover);
    if (maxScale_ && scale.x * factor >= *maxScale_)
        return {*maxScale_, *maxScale_};
    return scale * factor;
}

bool BigScrollingMap::mayMove(Point delta) {
    module_.lastDelta_ = delta;
    return agrees(module_.onMoving_, delta);
}

bool BigScrollingMap::mayStartFling() {
    return agrees(module_.onStartMoving_);
}

// Asked on each new finger and pan as well, even when no fling is running.
bool BigScrollingMap::mayStopFling() {
    return agrees(module_.onStopMoving_);
}

} // namespace zq
