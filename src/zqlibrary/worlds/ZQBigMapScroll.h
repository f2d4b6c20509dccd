#pragma once

#include "zqlibrary/worlds/MapHooks.h"
#include "zqlibrary/worlds/MapScroller.h"

#include <functional>

namespace zq {

struct BigMapScrollOptions {
    Bounds scrollBorders;
    MapBarOptions barOptions;
    std::optional<MapMaskOptions> maskOptions;
    std::optional<double> maxScale;
    MapHooks hooks;
};

class BigScrollingMap;

/// Makes maps scroll whose content comes and goes as they move, such as a ZQGroupManager. Its maps share one
/// fling, one switch for the pinch and one set of hooks, so it must outlive their use.
class ZQBigMapScroll {
public:
    ZQBigMapScroll() = default;
    ZQBigMapScroll(const ZQBigMapScroll&) = delete;
    ZQBigMapScroll& operator=(const ZQBigMapScroll&) = delete;

    /// Wraps a map as ZQMapScroll does. Its hooks, set or not, replace those of all earlier maps.
    BigScrollingMap& addMapScrolling(Group& map, const BigMapScrollOptions& options);

private:
    friend class BigScrollingMap;

    SharedMapState shared_;
    engine::Callback<bool()> onStartMoving_;
    engine::Callback<bool(Point)> onMoving_;
    engine::Callback<bool()> onStopMoving_;
    Point lastDelta_; ///< what onMoving was last asked about
};

/// A map that asks the module's hooks before it moves. It claims no touch, its bars never fade, and its
/// sliders can be dragged from the start.
class BigScrollingMap : public MapScroller {
public:
    BigScrollingMap(ZQBigMapScroll& module, Group& map, const BigMapScrollOptions& options);

    /// Hears each touch of the hit area before it has any effect. So does the `touch` of a lazy group.
    std::function<void(const TouchEvent&)> touch;

    /// Glides a point in content coordinates towards the centre of the borders. The player's controls are off
    /// meanwhile.
    void focusOnPoint(Point point) { startFocusMove(point, {}); }
    /// The item is a child of the map.
    void focusOnItem(const DisplayObject& item);

    /// Jumps to a point, measured on the screen from the map's top-left corner, for borders that begin at the
    /// screen's. Returns the nearest point at which the map still covers them, which is the one that it took.
    Point setNewCenterPoint(Point point);
    /// Centres an object on a position in the map's own coordinates, as nearly as keeps all of it on the map,
    /// and then shifts it by `offset`. The map must still be there.
    DisplayObject& insertObjectAt(std::unique_ptr<DisplayObject> object, Point position, Point offset = {});

    /// Ends the scrolling for good, and the module's fling with it, without asking a hook.
    void cleanMapScrolling();

private:
    bool onHitAreaTouch(const TouchEvent& event) override;
    Point zoomedScale(double factor, double cover) const override;
    void setBarsVisible(bool isVisible) override { bars().isVisible = isVisible; }
    bool mayMove(Point delta) override;
    bool mayStartFling() override;
    bool mayStopFling() override;

    ZQBigMapScroll& module_;
    std::optional<double> maxScale_;
};

} // namespace zq
