/*
 * Puts a scroller around a group, in the group's own parent, and decides how it answers fingers,
 * zoom limits and idle time. Touches on the hit area pass through onHitAreaTouch(), which turns
 * them into counting, panning, pinching or lifting. Slider movements drive a separate cycle of
 * fade-in, waiting and fade-out, whose timer and transition are borrowed from the module.
 */
#include "zqlibrary/worlds/ZQMapScroll.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/lifecycle/ZQTimer.h"
#include "zqlibrary/lifecycle/ZQTransition.h"

namespace zq {
namespace {

constexpr Millis kFadeInTime = 150ms;
constexpr Millis kIdleTime = 500ms;
constexpr Millis kFadeOutTime = 500ms;

} // namespace

ScrollingMap& ZQMapScroll::addMapScrolling(Group& map, const MapScrollOptions& options) {
    Group* const parent = map.parent();
    if (!parent)
        fail("ZQMapScroll", "addMapScrolling", "the map must be in a group");
    return parent->add<ScrollingMap>(*this, map, options);
}

ScrollingMap::ScrollingMap(ZQMapScroll& module, Group& map, const MapScrollOptions& options)
    : MapScroller(module.shared_, map, options.scrollBorders, options.barOptions, std::nullopt,
                  options.maskOptions),
      module_(module),
      zoomLimits_(options.zoomLimits),
      isFadeEnabled_(options.barOptions.fade) {
    if (!options.useOverlay)
        return;
    overlay_ = scrollGroup().add<MapOverlay>(scrollBorders, *hitArea());
    // A finger lifted while the app is suspended may go unreported. If it stayed counted, the next
    // single finger would make two and be taken for a pinch.
    display().runtime().bus.addEventListener(engine::kSystemEvent, *this, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend)
            resetMapScrollTouches();
    });
}

void ScrollingMap::focusOnPoint(Point point, engine::Callback<void(FocusResult)> onComplete) {
    // Once the map is gone, nothing moves and onComplete is not called.
    if (map)
        startFocusMove(map->localToContent(point), std::move(onComplete));
}

void ScrollingMap::focusOnItem(const DisplayObject& item, engine::Callback<void(FocusResult)> onComplete) {
    focusOnPoint(item.position(), std::move(onComplete));
}

void ScrollingMap::resetMapScrollTouches() {
    if (overlay_)
        overlay_->reset();
    forgetFingers();
}

bool ScrollingMap::onHitAreaTouch(const TouchEvent& touch) {
    const bool isMove = touch.phase == TouchPhase::moved;
    const bool isPinch = numTouches() >= 2;
    // The order of the branches matters. A lone finger may first show up here in mid-move, and
    // must be counted before it can pan. A two-finger move with zooming off falls through to
    // dropFinger(), as a lift from a pinch does.
    if (touch.phase == TouchPhase::began || (isMove && !isPinch && !hitArea()->touches.contains(touch.id)))
        countFinger(touch);
    else if (isMove && !isPinch)
        pan(touch);
    else if (isMove && shared().isZoomAllowed)
        pinch(touch);
    else if (isPinch)
        dropFinger(touch);
    else if (numTouches() == 1 || touch.phase == TouchPhase::cancelled)
        liftFinger(touch);
    else
        return true;

    // While the hit area has the focus, the overlay hears nothing by itself.
    if (touch.isLifted() && overlay_)
        overlay_->lift();
    return true;
}

Point ScrollingMap::zoomedScale(double factor, double cover) const {
    const auto limited = [&](double scale) {
        // From scale 1, a factor of 3 with a max of 2 gives 2. A cover of 2.5 would raise that to
        // 2.5, and a min of 3 to 3.
        const double wanted = std::min(scale * factor, zoomLimits_.max.value_or(scale * factor));
        return std::max({wanted, scale * cover, zoomLimits_.min.value_or(0)});
    };
    return {limited(map->xScale), limited(map->yScale)};
}

void ScrollingMap::setBarsVisible(bool isVisible) {
    bars().bottomSlider.isVisible = bars().sideSlider.isVisible = isVisible;
}

void ScrollingMap::onSlidersMoved() {
    if (!isFadeEnabled_)
        return;
    fadeOut_.cancel();
    idle_.cancel();
    // The tween stays set after it has ended, so further movements do not start another fade-in;
    // they only restart the wait. With movements at 0 and 300 ms, the fade-out begins at 800 ms.
    if (!fadeIn_)
        fadeIn_ = module_.transition_.to(*this, bars(), {.alpha = 1, .time = kFadeInTime});
    idle_ = module_.timer_.delayedCall(*this, kIdleTime, [this] { fadeBarsOut(); });
}

void ScrollingMap::fadeBarsOut() {
    fadeOut_ = module_.transition_.to(*this, bars(), {.alpha = 0, .time = kFadeOutTime});
    if (fadeIn_)
        fadeIn_->cancel();
    // Without this, the next movement would find a fade-in still set and leave the bars faded out.
    fadeIn_.reset();
}

} // namespace zq
