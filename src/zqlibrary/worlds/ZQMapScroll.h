#pragma once

#include "engine/display/Tweens.h"
#include "zqlibrary/lifecycle/ZQPausableTimer.h"
#include "zqlibrary/worlds/MapOverlay.h"
#include "zqlibrary/worlds/MapScroller.h"

namespace zq {

class ZQTimer;
class ZQTransition;

/// Scales of the map. Covering the borders wins over `max`, and `min` wins over both.
struct ZoomLimits {
    std::optional<double> max;
    std::optional<double> min;
};

struct MapScrollOptions {
    Bounds scrollBorders;
    /// Options of the caller's own start from MapBarOptions' defaults instead: thick, dark and always shown.
    MapBarOptions barOptions{.width = 5, .customSliderRGB = {175, 175, 175}, .fade = true};
    std::optional<MapMaskOptions> maskOptions;
    ZoomLimits zoomLimits;
    bool useOverlay = false; ///< for a map whose own objects take touches; see MapOverlay
};

class ScrollingMap;

/// Makes maps scroll. Its maps share one fling and one switch for the pinch, so it must outlive their use.
class ZQMapScroll {
public:
    ZQMapScroll(ZQTimer& timer, ZQTransition& transition) : timer_(timer), transition_(transition) {}
    ZQMapScroll(const ZQMapScroll&) = delete;
    ZQMapScroll& operator=(const ZQMapScroll&) = delete;

    /// Wraps a map that has its content and sits in its parent. The result goes in front in that parent, and
    /// the map's `x` and `y` give its centre from then on.
    ScrollingMap& addMapScrolling(Group& map, const MapScrollOptions& options);

private:
    friend class ScrollingMap;

    ZQTimer& timer_;
    ZQTransition& transition_;
    SharedMapState shared_;
};

/// A map that is whole from the start. It keeps its touches from what lies behind, its plain bars show only
/// their sliders, and those cannot be dragged until enableBarControl().
class ScrollingMap : public MapScroller {
public:
    ScrollingMap(ZQMapScroll& module, Group& map, const MapScrollOptions& options);

    /// Null without `useOverlay`.
    MapOverlay* overlay() const { return overlay_.get(); }
    /// hideBars() and showBars() concern the sliders alone.
    bool barsVisible() const { return bars().sideSlider.isVisible; }

    /// Glides a point in the map's own coordinates towards the centre of the borders. The player's controls
    /// are off meanwhile.
    void focusOnPoint(Point point, engine::Callback<void(FocusResult)> onComplete = {});
    /// The item is a child of the map.
    void focusOnItem(const DisplayObject& item, engine::Callback<void(FocusResult)> onComplete = {});

    /// Forgets the fingers counted, for when their ends were never reported.
    void resetMapScrollTouches();

private:
    bool onHitAreaTouch(const TouchEvent& touch) override;
    Point zoomedScale(double factor, double cover) const override;
    void setBarsVisible(bool isVisible) override;
    void onSlidersMoved() override;
    void fadeBarsOut();

    ZQMapScroll& module_;
    ZoomLimits zoomLimits_;
    bool isFadeEnabled_;
    Handle<MapOverlay> overlay_;
    std::optional<engine::Tween> fadeIn_; ///< set from a wake-up until the next fade-out
    engine::Tween fadeOut_;
    PausableTimer idle_;
};

} // namespace zq
