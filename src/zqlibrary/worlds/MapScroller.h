#pragma once

#include "engine/display/Touch.h"
#include "zqlibrary/worlds/MapBars.h"

#include <map>
#include <optional>
#include <string>

namespace zq {

struct MapMaskOptions {
    std::string maskFile;
    double centerX = 0;
    double centerY = 0;
};

/// What all the maps of one scrolling module have in common.
struct SharedMapState {
    engine::Connection fling; ///< there is at most one, whichever map it moves
    bool isZoomAllowed = true;
};

/// The invisible rectangle behind a map that takes the touches which pan and pinch it.
class MapHitArea : public engine::Rect {
public:
    using Rect::Rect;

    int numTouches = 0;                       ///< the fingers counted; never below 0
    std::map<engine::TouchId, Point> touches; ///< where each one was last stored
};

struct FocusResult {
    bool cancelled; ///< a newer focus move took over
};

/// The group that wraps a map and lets the player pan, fling and pinch it behind fixed borders, which the map
/// always covers. It holds all that the two kinds of scrolling map share; ZQMapScroll and ZQBigMapScroll make
/// them.
///
/// The borders are in content coordinates, so the group must lie unscaled at the content origin. A pinch
/// needs the program to have switched multitouch on. Once the map is removed, nothing here has any effect.
class MapScroller : public Group {
public:
    const Handle<Group> map;
    Bounds scrollBorders;

    /// Null once the scrolling has been cleaned up.
    MapHitArea* hitArea() const { return hitArea_.get(); }
    MapBars& bars() const { return bars_; }
    /// How far the map has been scrolled; the shift that keeps a zoom centred does not count.
    double xOffset() const { return offset_.x; }
    double yOffset() const { return offset_.y; }
    /// The share of the map that the borders show.
    double xProportion() const { return proportion_.x; }
    double yProportion() const { return proportion_.y; }

    /// Scales the map within its limits, about the centre of the borders.
    void zoom(double factor);
    /// Allows or forbids the pinch, on every map of the module.
    void canZoom(bool isAllowed) { shared_.isZoomAllowed = isAllowed; }

    void hideBars() { setBarsVisible(false); }
    void showBars() { setBarsVisible(true); }

    /// Whether the map follows fingers. Switching it off forgets those that are down.
    bool mapControl() const { return mapTouches_.isConnected(); }
    void enableMapControl();
    void disableMapControl();
    /// Whether the sliders can be dragged.
    bool barControl() const { return sideTouches_.isConnected(); }
    void enableBarControl();
    void disableBarControl();
    /// What the sliders do with their touches meanwhile.
    bool sideSliderControl(const TouchEvent& touch) { return dragSlider(bars_.sideSlider, {0, 1}, touch); }
    bool bottomSliderControl(const TouchEvent& touch) {
        return dragSlider(bars_.bottomSlider, {1, 0}, touch);
    }

    bool hasFocusMove() const { return focusMove_.has_value(); }
    /// Ends the focus move where it is and gives the player back the controls that it took.
    void stopFocusMove(bool isCancelled = false);

protected:
    using FocusCallback = engine::Callback<void(FocusResult)>;

    /// Takes the map out of its parent; the caller puts this group there in its place.
    MapScroller(SharedMapState& shared, Group& map, const Bounds& borders, const MapBarOptions& barOptions,
                std::optional<Color> plainBarColor, const std::optional<MapMaskOptions>& maskOptions);

    // How the two kinds differ.
    virtual bool onHitAreaTouch(const TouchEvent& touch) = 0;
    /// The map's scales after a zoom by `factor`; `cover` is the factor at which it would just cover the
    /// borders.
    virtual Point zoomedScale(double factor, double cover) const = 0;
    virtual void setBarsVisible(bool isVisible) = 0;
    virtual void onSlidersMoved() {}
    virtual bool mayMove(Point /*delta*/) { return true; }
    virtual bool mayStartFling() { return true; }
    virtual bool mayStopFling() { return true; }

    // What their touch handlers are made of.
    int numTouches() const { return hitArea_ ? hitArea_->numTouches : 0; }
    void countFinger(const TouchEvent& touch);
    void pan(const TouchEvent& touch);
    void pinch(const TouchEvent& touch);
    /// One of several fingers goes; the others carry on.
    void dropFinger(const TouchEvent& touch);
    /// The only finger goes, with a fling unless it was cancelled.
    void liftFinger(const TouchEvent& touch);
    void forgetFingers();

    /// Brings a point in content coordinates to the centre of the borders.
    void startFocusMove(Point point, FocusCallback onComplete);
    void abandonFocusMove() { focusMove_.reset(); }
    void updateSliders();
    /// A focus move ends with the group, without its callback.
    void onRemove() override { abandonFocusMove(); }

    SharedMapState& shared() const { return shared_; }
    /// Holds the hit area and the map, and carries the mask.
    Group& scrollGroup() const { return scrollGroup_; }

private:
    struct FocusMove {
        Owner frames;
        FocusCallback onComplete;
        bool hadMapControl;
        bool hadBarControl;
        int stepsMade;
    };

    /// Moves the map as far as the borders allow.
    void moveMap(Point delta);
    void snapIntoBorders();
    void startFling(Point speed);
    void requestFlingStop();
    void stepFocusMove(Point step);
    bool dragSlider(DisplayObject& slider, Point axis, const TouchEvent& touch);

    SharedMapState& shared_;
    Group& scrollGroup_;
    Handle<MapHitArea> hitArea_;
    MapBars& bars_;
    Point offset_;
    Point proportion_;
    engine::Connection mapTouches_, sideTouches_, bottomTouches_;
    std::optional<Point> lastPosition_;
    std::optional<Millis> startTime_;
    std::optional<double> pinchReference_; ///< a squared distance; it carries over to the next pinch
    std::optional<FocusMove> focusMove_;
};

} // namespace zq
