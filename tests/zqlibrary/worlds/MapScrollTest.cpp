/*
 * Drives the two map scrollers and the lazy group with simulated fingers and compares where the
 * map's corner ends up. The map is four times as large as the borders on both axes, so expected
 * numbers follow from a factor of 4: sliders are a quarter of their bar, and 0.25 is the scale at
 * which the map just covers the borders. Behaviour common to both scrollers runs twice through a
 * parameterised fixture, and the rest is tested on one of them. The lazy group is tested alone
 * first and then as the content of a big map, whose hooks tell it when to create and destroy
 * elements.
 */
#include "support/Gallery.h"
#include "support/LibraryRig.h"
#include "zqlibrary/worlds/ZQBigMapScroll.h"
#include "zqlibrary/worlds/ZQGroupManager.h"
#include "zqlibrary/worlds/ZQMapScroll.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;

// Compares by distance with a small tolerance, since positions come out of scaled and summed
// coordinates.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return (arg - Point{double(x), double(y)}).length() < 1e-6;
}

constexpr Bounds kBorders{0, 0, 400, 200};
constexpr Bounds kScreen{0, 0, 480, 320};

class MapTest : public testing::Test, public support::LibraryRig {
protected:
    // Without multitouch the second finger of pinch() would not count as a touch of its own.
    MapTest() { display().touches().isMultitouchEnabled = true; }

    /// 1600 by 800, with its top-left corner at the origin.
    Group& newMap() {
        Group& group = stage().add<Group>(display());
        group.add<engine::Rect>(display(), Bounds{0, 0, 1600, 800});
        return group;
    }

    // Converts the map's own origin, so the result holds whatever the reference point and scale
    // are. It follows the handle, so a test that assigns another group to map measures that one.
    Point corner() const { return map->localToContent({}); }

    /// A drag without a fling.
    void pan(Point from, Point to) {
        // Ends in a cancel because a lift would let the map glide on and blur the expected
        // position.
        down(from);
        move(to);
        cancel();
    }

    /// Two fingers whose distance is multiplied by `factor` at each move. The first move only sets the
    /// reference.
    void pinch(double distance, double factor, int moves) {
        down({20, 100}, 1);
        down({20 + distance, 100}, 2);
        // The first factor is factor^0 = 1, so n moves make n - 1 zoom steps.
        for (int i = 0; i < moves; ++i)
            move({20 + distance * std::pow(factor, i), 100}, 2);
        cancel(2);
        cancel(1);
    }

    /// 1 unit a millisecond to the left, over 100 units.
    void flick() {
        // The steps between press and move give the drag its duration, and with it the speed of
        // the fling.
        down({300, 100});
        step(4);
        move({200, 100});
        up();
    }

    /// Whether touches get to an object outside the borders, which a focus left behind would prevent.
    bool areOtherObjectsTouchable() {
        auto& other = stage().add<engine::Rect>(display(), Bounds{440, 280, 480, 320});
        bool isTouched = false;
        // The assignment both records the touch and returns true, which claims it.
        other.addEventListener(engine::kTouchEvent, other,
                               [&](const TouchEvent&) { return isTouched = true; });
        tap(other.position());
        // Removed again so that repeated calls don't pile up objects on the stage.
        other.removeSelf();
        return isTouched;
    }

    ZQMapScroll small{library().timer, library().transition};
    ZQBigMapScroll big;
    // A handle and not a reference, because tests remove the map or point this at another group.
    Handle<Group> map = newMap();
};

enum class Kind { small, big };

class BothMapsTest : public MapTest, public testing::WithParamInterface<Kind> {
protected:
    // Hides the difference between the two option types: the largest scale is a field of its own
    // for the big map and the first of the zoom limits for the small one.
    MapScroller& scroll(Group& group, std::optional<double> maxScale = {}, const MapBarOptions& bars = {}) {
        if (GetParam() == Kind::big)
            return big.addMapScrolling(group,
                                       {.scrollBorders = kBorders, .barOptions = bars, .maxScale = maxScale});
        return small.addMapScrolling(
            group, {.scrollBorders = kBorders, .barOptions = bars, .zoomLimits = {maxScale}});
    }

    // The cast is right as long as the scroller came from scroll() in the same test, since both go
    // by the same parameter.
    void focusOn(MapScroller& scroller, const DisplayObject& item) {
        if (GetParam() == Kind::big)
            static_cast<BigScrollingMap&>(scroller).focusOnItem(item);
        else
            static_cast<ScrollingMap&>(scroller).focusOnItem(item);
    }
};
INSTANTIATE_TEST_SUITE_P(, BothMapsTest, testing::Values(Kind::small, Kind::big),
                         [](const auto& info) { return info.param == Kind::big ? "big" : "small"; });

TEST_P(BothMapsTest, PansUpToTheBordersWithTheSlidersInStep) {
    const MapScroller& scroller = scroll(*map, {}, {.customArrow = MapBarImage{"Icon.png", 12, 12}});
    const MapBars& bars = scroller.bars();
    // Adding the scrolling moves the reference point to the centre, (800, 400), while the map
    // itself stays where it was.
    EXPECT_THAT(map->position(), IsAt(800, 400));
    // The slider is to its bar as the borders are to the map: 400 * 400 / 1600 = 100 wide, and 200
    // * 200 / 800 = 50 high at the side. Both lie 5 units outside the borders.
    EXPECT_EQ(bars.bottomSlider.contentBounds(), (Bounds{0, 205, 100, 215}));
    EXPECT_EQ(bars.sideSlider.contentBounds(), (Bounds{405, 0, 415, 50}));

    // Moves by (-200, +50). The downward part would open a gap above the map, so y stays 0.
    pan({300, 100}, {100, 150});
    EXPECT_THAT(corner(), IsAt(-200, 0));
    pan({300, 100}, {-5000, -5000});
    // The far limit is the borders less the map: 400 - 1600 and 200 - 800. The sliders end flush
    // with the bars, so their centres, which the arrows share, are at 400 - 50 and 200 - 25.
    EXPECT_THAT(corner(), IsAt(-1200, -600));
    EXPECT_THAT((Point{scroller.xOffset(), scroller.yOffset()}), IsAt(-1200, -600));
    EXPECT_THAT(bars.bottomArrow->position(), IsAt(350, 210));
    EXPECT_THAT(bars.sideArrow->position(), IsAt(410, 175));
    EXPECT_TRUE(areOtherObjectsTouchable());
}

TEST_P(BothMapsTest, ASliderFollowsTheFingerThatDragsIt) {
    MapScroller& scroller = scroll(*map);
    // Dragging the bars is on by default for the big map and off for the small one.
    EXPECT_EQ(scroller.barControl(), GetParam() == Kind::big);
    scroller.enableBarControl();
    // Only the part of the drag along the bar counts. 60 units to the right move the map by 60 * 4
    // = 240 to the left, and 20 down on the side bar move it up by 80.
    drag({50, 210}, {110, 260}, 50ms);
    drag({410, 25}, {300, 45}, 50ms);
    EXPECT_THAT(corner(), IsAt(-240, -80));
    EXPECT_THAT(scroller.bars().bottomSlider.position(), IsAt(110, 210));
    EXPECT_TRUE(areOtherObjectsTouchable());
}

TEST_P(BothMapsTest, AFlingSlowsByFrictionAndEndsAtATouchOnAnyMap) {
    scroll(*map);
    flick();
    wait(2s);
    // The fling starts at 1 unit a millisecond and keeps 0.9 of its speed at each step. The sum 1
    // + 0.9 + 0.9^2 and so on over 44 steps is (1 - 0.9^44) / 0.1, and by then the speed is below
    // a hundredth of what it was.
    const double glide = engine::kStepTime.count() * (1 - std::pow(0.9, 44)) / 0.1;
    EXPECT_THAT(corner(), IsAt(-100 - glide, 0));

    flick();
    // The new map lies on top and takes the touch, yet the fling of the first one, which corner()
    // still follows, has to stop.
    scroll(newMap());
    down({10, 10});
    const Point stopped = corner();
    step(10);
    EXPECT_EQ(corner(), stopped);
}

TEST_P(BothMapsTest, APinchZoomsAboutTheCentreBetweenCoverAndTheLargestScale) {
    MapScroller& scroller = scroll(*map, 1.2);
    // Puts the corner at (-300, -150), so the centre of the borders, (200, 100), shows the map's
    // point (500, 250). Zooming must leave that point in place.
    pan({300, 150}, {0, 0});
    // Two zoom steps. The distance grows by 1.06 each time, but a step is held to 1.05.
    pinch(100, 1.06, 3);
    EXPECT_DOUBLE_EQ(map->xScale, 1.05 * 1.05);
    EXPECT_THAT(map->contentToLocal(kBorders.center()), IsAt(500, 250));
    // Changes of about one unit in finger distance are too small to zoom.
    pinch(112, 1.01, 3);
    EXPECT_DOUBLE_EQ(map->xScale, 1.05 * 1.05);
    // Four steps of 1.05 would lead to about 1.34, so the largest scale of 1.2 takes over.
    pinch(150, 1.1, 5);
    EXPECT_EQ(map->yScale, 1.2);

    scroller.hideBars();
    // 39 steps of 0.95 would lead to about 0.16. The scale stops at 400 / 1600 = 0.25, where the
    // map covers the borders exactly and the slider fills its bar. The slider is kept up to date
    // even while hidden.
    pinch(300, 0.9, 40);
    EXPECT_NEAR(map->xScale, 0.25, 1e-9);
    EXPECT_THAT(corner(), IsAt(0, 0));
    EXPECT_NEAR(scroller.bars().bottomSlider.width(), 400, 1e-6);
    EXPECT_FALSE(scroller.bars().bottomSlider.isShown());
    scroller.showBars();
    EXPECT_TRUE(scroller.bars().sideSlider.isShown());
    // The background behind the slider comes back for the big map but stays hidden for the small
    // one.
    EXPECT_EQ(scroller.bars().sideBar.isShown(), GetParam() == Kind::big);
}

TEST_P(BothMapsTest, ForbiddingThePinchOnOneMapForbidsItOnAll) {
    // The ban is set through a different map, yet the pinch on this one neither zooms nor leaves
    // fingers counted. It covers fingers alone: zoom() called from code still works.
    scroll(newMap()).canZoom(false);
    MapScroller& scroller = scroll(*map);
    pinch(100, 1.2, 5);
    EXPECT_EQ(map->xScale, 1);
    EXPECT_EQ(scroller.hitArea()->numTouches, 0);
    scroller.zoom(2);
    EXPECT_EQ(map->xScale, 2);
}

TEST_P(BothMapsTest, ACancelWithNoFingerCountedLeavesLaterPinchesWorking) {
    MapScroller& scroller = scroll(*map);
    // The press falls while control is off and is not counted, but its cancel arrives after
    // control is back. The count must stop at 0, because below that the next two fingers would not
    // add up to a pinch.
    scroller.disableMapControl();
    down({100, 100});
    scroller.enableMapControl();
    cancel();
    EXPECT_EQ(scroller.hitArea()->numTouches, 0);
    pinch(100, 1.2, 2);
    EXPECT_EQ(map->xScale, 1.05);
}

TEST_P(BothMapsTest, AFocusMoveTakes25FramesAndHoldsTheControlsMeanwhile) {
    MapScroller& scroller = scroll(*map);
    const auto& item = map->add<engine::Circle>(display(), Point{700, 20}, 5);
    // This finger is already down when the move switches the controls off.
    down({10, 10});
    focusOn(scroller, item);
    step(23);
    up();
    EXPECT_FALSE(scroller.mapControl() || scroller.barControl());
    // The target is (200 - 700, 100 - 20) = (-500, 80), with y held at 0 by the border. That makes
    // 20 units a frame, and -480 is 24 of the 25.
    EXPECT_THAT(corner(), IsAt(-480, 0));
    step();
    EXPECT_THAT(corner(), IsAt(-500, 0));
    EXPECT_TRUE(scroller.mapControl());
    // The controls return to what they were before the move, so bar control doesn't come on for
    // the small map.
    EXPECT_EQ(scroller.barControl(), GetParam() == Kind::big);

    // The finger that lifted while the controls were off is neither counted nor holding the focus.
    EXPECT_TRUE(areOtherObjectsTouchable());
    pan({100, 100}, {90, 100});
    EXPECT_THAT(corner(), IsAt(-510, 0));
}

// Fling, focus move and fading bars are all under way when the object goes, so anything still due
// to run would meet a removed object.
TEST_P(BothMapsTest, RemovingTheMapOrItsWrapperInMidMoveIsSafe) {
    for (const bool removesWrapper : {false, true}) {
        Group& doomed = newMap();
        const Handle<MapScroller> scroller = scroll(doomed, {}, {.fade = true});
        flick();
        focusOn(*scroller, doomed.child(1));
        step(2);
        (removesWrapper ? *scroller : doomed).removeSelf();
        // Long enough for whatever was pending to come due.
        wait(2s);
        flick();
        pinch(100, 1.2, 3);
        EXPECT_TRUE(areOtherObjectsTouchable());
        // Removing the map leaves its wrapper alive; removing the wrapper empties the handle.
        EXPECT_EQ(static_cast<bool>(scroller), !removesWrapper);
    }
}

TEST_F(MapTest, DefaultBarsFadeWhenIdleAndWakeAtAMove) {
    const MapBars& bars = small.addMapScrolling(*map, {.scrollBorders = kBorders}).bars();
    // The countdown to the fade starts with a move, so bars that were never used stay visible.
    wait(2s);
    EXPECT_EQ(bars.alpha, 1);
    pan({100, 100}, {90, 100});
    wait(750ms - engine::kStepTime);
    EXPECT_NEAR(bars.alpha, 0.5, 0.04);
    wait(300ms);
    EXPECT_EQ(bars.alpha, 0);
    // A move during or after the fade brings the bars back to full within 150 ms.
    pan({100, 100}, {90, 100});
    wait(150ms);
    EXPECT_EQ(bars.alpha, 1);
}

TEST_F(MapTest, AMaskClipsTheMapButNotItsBars) {
    // Spans x from 14 to 426 and y from 16 to 244.
    constexpr Bounds window = Bounds::around({220, 130}, {412, 228});
    const auto& scroller = small.addMapScrolling(
        *map,
        {.scrollBorders = window,
         .barOptions = {.customSliderRGB = {255, 0, 0}, .sideBarBG = MapBarImage{"Icon.png", 20, 200, 3, 4}},
         .maskOptions = MapMaskOptions{"assets/General/mask_settings.png", 220, 130}});
    EXPECT_EQ(pixel({220, 130}), engine::kWhite);
    // The white map reaches down here, so black proves the mask. The slider below the window shows
    // its red because the bars are not inside the masked part.
    EXPECT_EQ(pixel({220, 300}), engine::kBlack);
    EXPECT_EQ(pixel(scroller.bars().bottomSlider.position()), (Color{255, 0, 0}));
    EXPECT_THAT(scroller.bars().sideBar.position(), IsAt(449, 120));
}

TEST_F(MapTest, CoverWinsOverTheLargestScaleAndTheSmallestOverBoth) {
    // A largest scale of 0.1 would leave the borders uncovered, so zoom(2) ends at the covering
    // scale of 0.25.
    small.addMapScrolling(*map, {.scrollBorders = kBorders, .zoomLimits = {.max = 0.1}}).zoom(2);
    EXPECT_EQ(map->xScale, 0.25);
    Group& other = newMap();
    // Here the limits contradict each other, and the smallest scale wins: asking for 0.1 gives
    // 0.75, above the maximum of 0.5.
    small.addMapScrolling(other, {.scrollBorders = kBorders, .zoomLimits = {.max = 0.5, .min = 0.75}})
        .zoom(0.1);
    EXPECT_EQ(other.xScale, 0.75);
}

TEST_F(MapTest, ANewFocusMoveCancelsTheOldAndACallbackMayStartAnother) {
    ScrollingMap& scroller = small.addMapScrolling(*map, {.scrollBorders = kBorders});
    scroller.enableBarControl();
    std::vector<bool> cancelled;
    scroller.focusOnPoint({900, 100},
                          {*this, [&](FocusResult result) { cancelled.push_back(result.cancelled); }});
    step(5);
    // Starting this move ends the first one, whose callback hears cancelled = true. This one runs
    // to its end, hears false and starts a third from inside its own callback.
    scroller.focusOnPoint({600, 400}, {*this, [&](FocusResult result) {
                                           cancelled.push_back(result.cancelled);
                                           scroller.focusOnPoint({300, 200});
                                       }});
    step(25);
    EXPECT_THAT(cancelled, ElementsAre(true, false));
    // The targets are (200 - 600, 100 - 400), and then (200 - 300, 100 - 200) for the third move.
    EXPECT_THAT(corner(), IsAt(-400, -300));
    step(25);
    EXPECT_THAT(corner(), IsAt(-100, -100));
    // Had a later move saved the controls as the interrupted one left them, they would stay off
    // here.
    EXPECT_TRUE(scroller.mapControl() && scroller.barControl());
}

TEST_F(MapTest, TheOverlayPansAndPinchesOverAnObjectThatClaimsTouches) {
    int claimed = 0;
    // Returns true each time, so without the overlay this object would keep the touches from the
    // map.
    map->child(1).addEventListener(engine::kTouchEvent, *this,
                                   [&](const TouchEvent&) { return ++claimed > 0; });
    ScrollingMap& scroller = small.addMapScrolling(*map, {.scrollBorders = kBorders, .useOverlay = true});
    const auto isAtRest = [&] {
        // Overlay and hit area count fingers separately, and both must be back at 0. One left over
        // would turn the next single finger into a pinch.
        return scroller.overlay()->touches() == 0 && scroller.hitArea()->numTouches == 0;
    };

    tap({100, 100});
    // The object still hears both the press and the release of a plain tap.
    EXPECT_EQ(claimed, 2);
    pinch(100, 1.2, 2);
    EXPECT_EQ(map->xScale, 1.05);
    EXPECT_TRUE(isAtRest());

    const Point before = corner();
    down({300, 100});
    // The first move starts the pan and is not applied itself: the map moves by 250 - 290 = -40,
    // not -50.
    move({290, 100});
    move({250, 100});
    EXPECT_THAT(corner() - before, IsAt(-40, 0));
    up();
    EXPECT_TRUE(isAtRest());

    down({300, 100});
    cancel();
    EXPECT_TRUE(isAtRest());
    down({300, 100});
    // Close to the border at 400 the overlay lets go of the finger, so everything is at rest
    // before the lift.
    move({396, 100});
    EXPECT_TRUE(isAtRest());
    up();

    // Stands for a finger whose lift never arrived because the application went to the background.
    // Suspending clears it.
    scroller.hitArea()->numTouches = 1;
    engine().suspend();
    EXPECT_TRUE(isAtRest());
    engine().resume();
    scroller.removeSelf();
    step();
    // Passes by not failing: suspending must not reach for the scroller that was removed.
    engine().suspend();
}

TEST_F(MapTest, OnlyTheBigMapLetsTouchesThroughToWhatLiesBehind) {
    int reached = 0;
    runtime().bus.addEventListener(engine::kTouchEvent, *this,
                                   [&](const TouchEvent&) { return ++reached > 0; });
    int heard = 0;
    big.addMapScrolling(*map, {.scrollBorders = kBorders}).touch = [&](const TouchEvent&) { ++heard; };
    tap({100, 100});
    small.addMapScrolling(newMap(), {.scrollBorders = kBorders});
    tap({100, 100});
    // Both come from the tap on the big map. The small one, lying on top for the second tap,
    // claims press and release, so neither count rises.
    EXPECT_EQ(reached, 2);
    EXPECT_EQ(heard, 2);
}

TEST_F(MapTest, EachHookOfTheBigMapCanRefuseItsStep) {
    bool mayStart = false, mayMove = false, mayStop = false;
    Point asked;
    // The hooks read the flags at the time of the call, so the test can change its answers in
    // mid-gesture.
    big.addMapScrolling(*map, {.scrollBorders = kBorders,
                               .hooks = {.onStartMoving = [&] { return mayStart; },
                                         .onMoving = [&](Point delta) { return asked = delta, mayMove; },
                                         .onStopMoving = [&] { return mayStop; }}});
    // Lets two steps pass, so it sees movement that goes on by itself and not the drag before it.
    const auto isMoving = [&] {
        const Point before = corner();
        step(2);
        return corner() != before;
    };

    pan({100, 100}, {70, 150});
    // The hook is asked with the finger's raw movement: the 50 downwards is there although the
    // border would not allow it.
    EXPECT_THAT(asked, IsAt(-30, 50));
    EXPECT_THAT(corner(), IsAt(0, 0));
    mayMove = true;
    // The drag itself is now allowed, but onStartMoving still refuses the glide after it.
    flick();
    EXPECT_FALSE(isMoving());
    mayStart = true;
    flick();
    // A touch would normally end the fling, and so would friction after 44 steps. With
    // onStopMoving refusing, it is still going after 60.
    down({100, 100});
    step(60);
    EXPECT_TRUE(isMoving());
    mayStop = true;
    step();
    EXPECT_FALSE(isMoving());
    up();

    // A later map takes the hooks away, and its clean-up ends the first one's fling.
    mayMove = false;
    // Its borders lie away from the path of flick(), so the flick still goes to the first map.
    // That map moves although mayMove is false, since its hooks are no longer asked.
    BigScrollingMap& later = big.addMapScrolling(newMap(), {.scrollBorders = {0, 250, 100, 300}});
    flick();
    EXPECT_TRUE(isMoving());
    later.cleanMapScrolling();
    EXPECT_FALSE(isMoving());
    EXPECT_EQ(later.hitArea(), nullptr);
}

TEST_F(MapTest, TheBigMapJumpsAndTakesObjectsWithinItsEdges) {
    BigScrollingMap& scroller = big.addMapScrolling(*map, {.scrollBorders = kBorders});
    // The centre is held half a window from the edges: x to 1600 - 200 = 1400 and y to 100. The
    // point returned is the one actually used.
    EXPECT_THAT(scroller.setNewCenterPoint({1590, 30}), IsAt(1400, 100));
    EXPECT_THAT(corner(), IsAt(-1200, 0));
    EXPECT_THAT(scroller.bars().bottomSlider.position(), IsAt(350, 210));

    scroller.zoom(2);
    const auto insertAt = [&](Point position, Point offset) {
        auto object = std::make_unique<engine::Rect>(display(), Bounds{0, 0, 40, 20});
        return scroller.insertObjectAt(std::move(object), position, offset).position();
    };
    EXPECT_THAT(insertAt({500, 300}, {}), IsAt(500, 300));
    // The object is first held inside the map by half its size, at (1600 - 20, 0 + 10), and the
    // offset is added afterwards: (1579, 12). Positions are in the map's own units, so the scale
    // of 2 doesn't matter.
    EXPECT_THAT(insertAt({1595, -50}, {-1, 2}), IsAt(1579, 12));
}

class LazyGroupTest : public MapTest {
protected:
    LazyElement element(const std::string& id, Point corner, bool isForeground = false) {
        // Captures the id by value, because the function outlives the reference it was passed as.
        const auto create = [this, id](const LazyElement& own) {
            auto box = std::make_unique<engine::Rect>(display(), Bounds{0, 0, own.width, own.height});
            box->setReferencePoint(ReferencePoint::topLeft);
            box->id = id;
            return box;
        };
        // The group leaves the removal to this function; the count lets tests see that elements
        // really go.
        const auto destroy = [this](const LazyElement&, DisplayObject& object) {
            ++destroyed;
            object.removeSelf();
        };
        return {corner.x, corner.y, 50, 50, create, destroy, isForeground};
    }

    int destroyed = 0;
};

// The margin is 100 units around the screen: x = 580 is just held and 581 is not, while "left"
// ends at -100 and is held. The unnamed child divides the background before it from the foreground
// after it.
TEST_F(LazyGroupTest, HoldsWhatLiesWithinTheMarginAtItsUnscaledPlace) {
    auto& lazy = stage().add<ZQGroupManager>(
        display(), GroupManagerOptions{{element("edge", {580, 0}), element("front", {581, 0}, true),
                                        element("back", {581, 420}), element("left", {-150, -150})}});
    const auto ids = [&] {
        std::vector<std::string> result;
        for (const DisplayObject* child : lazy.children())
            result.push_back(child->id);
        return result;
    };
    EXPECT_THAT(ids(), ElementsAre("left", "edge", ""));
    // Covers all elements, including those not created yet: 581 + 50 = 631 and 420 + 50 = 470.
    EXPECT_EQ(lazy.contentBounds(), (Bounds{-150, -150, 631, 470}));
    EXPECT_EQ(lazy.getWidth(), 781);

    // One unit to the left brings "front" and "back" to 580 and pushes "left" out. The scale of 3
    // must not count here, as followsScale is off; otherwise they would be far outside.
    lazy.x = -1;
    lazy.setScale(3);
    lazy.onMoving();
    EXPECT_THAT(ids(), ElementsAre("back", "edge", "", "front"));
    EXPECT_EQ(destroyed, 1);
}

TEST_F(LazyGroupTest, TenThousandElementsArePannedFlungAndPinchedAFewHundredAtATime) {
    GroupManagerOptions options{.followsScale = true};
    for (int i = 0; i < 10'000; ++i) {
        // 100 by 100 tiles of 50 units make a world of 5000 by 5000.
        const int column = i % 100, row = i / 100;
        options.elements.push_back(element("tile", {column * 50.0, row * 50.0}));
    }
    auto& lazy = stage().add<ZQGroupManager>(display(), std::move(options));
    // Makes corner() follow the lazy group instead of the fixture's map.
    map = lazy;
    // The hooks are what keeps the group in step: it learns from them that the map has moved.
    BigScrollingMap& scroller = big.addMapScrolling(lazy, {.scrollBorders = kScreen, .hooks = lazy.hooks()});

    const auto expectOnlyTheView = [&] {
        const auto children = lazy.children();
        // The four corners and the middle of the screen must be covered, which shows that no tile
        // in view is missing.
        for (const Point point : {Point{0, 0}, {480, 0}, {0, 320}, {480, 320}, {240, 160}}) {
            EXPECT_TRUE(std::ranges::any_of(children, [&](const DisplayObject* child) {
                return child->id == "tile" && child->contentBounds().contains(point);
            }));
        }
        for (const DisplayObject* child : children)
            ASSERT_TRUE(child->contentBounds().intersects(kScreen.expanded(200)));
        // The screen with a margin of 100 is 680 by 520, or about 14 by 11 tiles. The limit leaves
        // room for the smaller tiles after the pinch.
        EXPECT_LT(children.size(), 300U);
    };

    expectOnlyTheView();
    scroller.setNewCenterPoint({3000, 3000});
    expectOnlyTheView();
    drag({400, 300}, {50, 20}, 200ms);
    const Point released = corner();
    expectOnlyTheView();
    wait(1s);
    // The glide after the lift must have gone on for over 200 units, so tiles were also exchanged
    // without a finger down.
    EXPECT_LT(corner().x, released.x - 200);
    expectOnlyTheView();

    pinch(300, 0.9, 5);
    // Five moves make four steps, each held to 0.95 although the fingers close by 0.9.
    EXPECT_NEAR(lazy.xScale, std::pow(0.95, 4), 1e-9);
    drag({100, 100}, {300, 200}, 200ms);
    expectOnlyTheView();
    EXPECT_GT(destroyed, 400);
    // The width is that of the whole unscaled world, whatever the scale and however few tiles
    // exist.
    EXPECT_NEAR(lazy.width(), 5000, 1e-6);
}

TEST_F(LazyGroupTest, GalleryShowsAMaskedLazyWorldWithItsBars) {
    // The fixture's white map would show outside the window and spoil the checks for black.
    map->removeSelf();
    GroupManagerOptions options{.followsScale = true};
    for (int i = 0; i < 10'000; ++i) {
        const int column = i % 100, row = i / 100;
        LazyElement tile = element("tile", {column * 50.0, row * 50.0});
        tile.create = [this, i](const LazyElement& own) {
            auto box = std::make_unique<engine::Rect>(display(), Bounds{0, 0, own.width, own.height});
            box->setReferencePoint(ReferencePoint::topLeft);
            // The sum of column and row alternates the colours like a chessboard, so a missing or
            // misplaced tile stands out on the page.
            box->fillColor = (i % 100 + i / 100) % 2 ? Color{40, 90, 140} : Color{230, 180, 40};
            return box;
        };
        options.elements.push_back(std::move(tile));
    }
    auto& lazy = stage().add<ZQGroupManager>(display(), std::move(options));
    constexpr Bounds window = Bounds::around({220, 130}, {412, 228});
    BigScrollingMap& scroller = big.addMapScrolling(
        lazy, {.scrollBorders = window,
               .barOptions = {.width = 8},
               .maskOptions = MapMaskOptions{"assets/General/mask_settings.png", 220, 130},
               .hooks = lazy.hooks()});
    scroller.setNewCenterPoint({2500, 1200});
    drag({300, 200}, {100, 150}, 100ms);
    wait(1s);
    pinch(200, 0.9, 3);

    EXPECT_EQ(pixel({220, 300}), engine::kBlack) << "the mask keeps the world to its window";
    // The window starts at x = 14, so this point lies just to its left.
    EXPECT_EQ(pixel({12, 130}), engine::kBlack);
    EXPECT_NE(pixel({220, 130}), engine::kBlack);
    EXPECT_NEAR(pixel({20, window.yMax + 8}).r, 0.75 * 175, 1) << "the bars lie outside the mask";
    support::saveGalleryPage(*this, "scrolling-world");
}

} // namespace
} // namespace zq
