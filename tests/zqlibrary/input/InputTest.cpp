/*
 * Feeds scripted touches, orientation changes and accelerometer readings into an engine and checks
 * which events the input controls raise. The fixtures build on one that owns a text log and a 400
 * by 300 target. Most listeners turn an event into a short string in that log, so a test compares
 * a whole sequence of events as text. The table-driven tests run one engine step per touch and
 * check after each row that nothing still holds the touch focus. The tilt fixture instead keeps
 * the last event and compares the screen position it carries.
 */
#include "engine/display/Shapes.h"
#include "engine/services/Services.h"
#include "engine/services/System.h"
#include "support/LibraryRig.h"
#include "zqlibrary/input/ZQAccelerometerControl.h"
#include "zqlibrary/input/ZQDPad.h"
#include "zqlibrary/input/ZQGestureRecognizer.h"
#include "zqlibrary/input/ZQSwipe.h"
#include "zqlibrary/input/ZQTouchControl.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zq {
namespace {

using enum engine::TouchPhase;
using engine::Orientation;
using engine::TouchInput;
using testing::ElementsAre;
using testing::IsEmpty;

using Log = std::vector<std::string>;

// The name only labels a failing row. The log must match expected entry for entry, so an empty
// list asserts that nothing was reported.
struct Gestures {
    const char* name;
    std::vector<TouchInput> touches; ///< one a step, placed from the origin of the table
    Log expected;
};

class InputTest : public testing::Test, public support::LibraryRig {
protected:
    /// Each sequence must also leave the focus free.
    void expectLogs(Point origin, const std::vector<Gestures>& table) {
        // Rows share one fixture, so controls and listeners carry their state from row to row;
        // only the log starts afresh.
        for (const Gestures& row : table) {
            log.clear();
            for (const TouchInput& touch : row.touches) {
                engine().queueInput(TouchInput{touch.phase, origin + touch.position, touch.id});
                // A step for each touch lets time pass between the touches of a row, which matters
                // to controls that judge a lift by its speed.
                step();
            }
            EXPECT_EQ(log, row.expected) << row.name;
            EXPECT_TRUE(isFocusFree()) << row.name;
        }
    }

    // Presses a temporary square with a finger of its own and tells whether the press arrives
    // there. If a control had kept the focus, the press would go to that control and the result
    // would stay false.
    bool isFocusFree() {
        // The square starts at (470, 310), clear of the 400 by 300 area, so listeners on the area
        // cannot catch this press merely by lying under it.
        auto& other = stage().add<engine::Rect>(display(), Bounds{470, 310, 480, 320});
        bool isTouched = false;
        other.addEventListener(engine::kTouchEvent, other, [&](const TouchEvent& touch) {
            // Only the press counts; the lift that follows must not turn the result true.
            isTouched |= touch.phase == began;
            return true;
        });
        down(other.position(), 99);
        up(99);
        // Without the removal, each row of a table would leave another square on the stage.
        other.removeSelf();
        return isTouched;
    }

    Log log;
    // Being a base member, this exists before the members and constructors of the derived
    // fixtures, which attach their listeners and controls to it.
    DisplayObject& area = stage().add<engine::Rect>(display(), Bounds{0, 0, 400, 300});
};

class SwipeTest : public InputTest {
protected:
    SwipeTest() {
        area.addEventListener(kSwipeEvent, *this, [this](const SwipeEvent& swipe) {
            const char* const directions[] = {"left", "right", "up", "down"};
            // The numeric direction indexes the names, so the array must keep the order of the
            // enum. A phase other than moved is logged as lifting.
            log.push_back(fmt::format("{} {}", directions[static_cast<int>(swipe.direction)],
                                      swipe.phase == moved ? "moving" : "lifting"));
        });
    }
};

// A move must go beyond the limit: 60 swipes at once, while exactly 50 waits for the lift and
// swipes there because the lift is fast. Each axis is judged by itself, x first, so {60, 60} gives
// two swipes. After a swipe the touch is spent: going on from 60 to -90 adds nothing. A cancel is
// no lift, so its 40 units of quick travel stay silent.
TEST_F(SwipeTest, SwipesAtTheLimitsOrAtAFastLiftAndThenIgnoresTheTouch) {
    ZQSwipe::addSwipeEventListener(area, {.xLimit = 50, .yLimit = 50});
    // This second call must leave the first limits in force. With a limit of 1, the row that moves
    // exactly 50 units would log "left moving" instead of "left lifting".
    ZQSwipe::addSwipeEventListener(area, {.xLimit = 1});
    expectLogs(
        {200, 150},
        {
            {"no travel", {{began}, {ended}}, {}},
            {"once", {{began}, {moved, {60, 0}}, {moved, {-90, 0}}, {ended, {-90, 0}}}, {"right moving"}},
            {"diagonal", {{began}, {moved, {60, 60}}, {ended}}, {"right moving", "down moving"}},
            {"at the limit",
             {{began}, {moved, {-50, -50}}, {ended, {-50, -50}}},
             {"left lifting", "up lifting"}},
            {"off the object", {{began}, {moved, {0, -500}}, {ended}}, {"up moving"}},
            {"cancelled", {{began}, {cancelled, {40, 0}}}, {}},
        });
}

TEST_F(SwipeTest, ALiftSwipesByItsAverageSpeedUntilTheRecogniserIsRemoved) {
    // Nothing has been added yet, so this also checks that removing an absent recogniser does no
    // harm.
    ZQSwipe::removeSwipeEventListener(area);
    ZQSwipe::addSwipeEventListener(area);
    // 150 units in 2 s average 75 units a second, too slow for a swipe. The same distance in 500
    // ms averages 300 and swipes left, while the 10 units on y make only 20 a second and add
    // nothing.
    drag({300, 100}, {150, 100}, 2s);
    EXPECT_THAT(log, IsEmpty());
    drag({300, 100}, {150, 110}, 500ms);
    ZQSwipe::removeSwipeEventListener(area);
    drag({100, 100}, {250, 100}, 500ms);

    ZQSwipe::addSwipeEventListener(area);
    // Both touches are queued before a single step, so there is next to no duration to divide by.
    // One unit down must still count as a fast lift, and the zero travel on x must not.
    engine().queueInput(TouchInput{began, {100, 100}});
    engine().queueInput(TouchInput{ended, {100, 101}});
    step();
    EXPECT_THAT(log, ElementsAre("left lifting", "down lifting"));
}

// The recogniser takes both a small start area and the large area. It is declared after startArea
// because its initialiser uses it, and its callback writes to the base's log, which outlives it.
class GestureTest : public InputTest {
protected:
    GestureTest() { recognizer.start(); }

    DisplayObject& startArea = stage().add<engine::Rect>(display(), Bounds::around({200, 150}, {50, 50}));
    ZQGestureRecognizer recognizer{
        {startArea, area, [this](Gesture gesture, int count, const GestureTouches&) {
             log.push_back(fmt::format("{} {}", gesture.name, count));
         }}};
};

// Up to 10 units on both axes is a tap, and 30 on an axis is enough for a swipe. A swipe stays
// straight with 20 on the other axis and turns diagonal with 30. The gaps report nothing: 11 and
// 29 lie between tap and swipe, and in {35, 25} the 25 is too much for a straight swipe and too
// little for a diagonal.
TEST_F(GestureTest, TellsEightDirectionsAndTheGapsBetweenThem) {
    const std::pair<Point, Log> travels[] = {
        {{30, 20}, {"kSwipeRight 1"}},
        {{-30, -20}, {"kSwipeLeft 1"}},
        {{20, 30}, {"kSwipeDown 1"}},
        {{-20, -30}, {"kSwipeUp 1"}},
        {{30, 30}, {"kSwipeBottomRight 1"}},
        {{30, -30}, {"kSwipeUpperRight 1"}},
        {{-30, 30}, {"kSwipeBottomLeft 1"}},
        {{-30, -30}, {"kSwipeUpperLeft 1"}},
        {{10, -10}, {"kTap 1"}},
        {{11, 0}, {}},
        {{29, 0}, {}},
        {{35, 25}, {}},
    };
    for (const auto& [travel, expected] : travels)
        expectLogs({200, 150}, {{"one finger", {{began}, {moved, travel}, {ended, travel}}, expected}});
}

// Each finger's travel runs from its own start to its last move: firstUp and secondUp lift at the
// origin, yet "swipe" still gives kSwipeUp for two. In "drifting back" finger 1 returns from 50 to
// 20, which is no swipe any more, so the pair reports nothing. A first finger must start in the
// start area, but once one is down a second may join from 100 units away.
TEST_F(GestureTest, ReportsOnlyWhenAllFingersAgree) {
    const TouchInput first{began, {}, 1}, second{began, {}, 2}, firstUp{ended, {}, 1}, secondUp{ended, {}, 2};
    expectLogs({200, 150},
               {
                   {"swipe",
                    {first, second, {moved, {0, -40}, 1}, {moved, {0, -40}, 2}, firstUp, secondUp},
                    {"kSwipeUp 2"}},
                   {"tap", {first, second, firstUp, secondUp}, {"kTap 2"}},
                   {"drifting back",
                    {first,
                     second,
                     {moved, {50, 0}, 1},
                     {moved, {20, 0}, 1},
                     {moved, {50, 0}, 2},
                     firstUp,
                     {ended, {50, 0}, 2}},
                    {}},
                   {"apart",
                    {first,
                     second,
                     {moved, {50, 0}, 1},
                     {moved, {-50, 0}, 2},
                     {ended, {50, 0}, 1},
                     {ended, {-50, 0}, 2}},
                    {}},
                   {"outside", {{began, {50, 0}}, {moved, {90, 0}}, {ended, {90, 0}}}, {}},
                   {"joining from outside",
                    {first,
                     {began, {100, 0}, 2},
                     {moved, {100, 5}, 2},
                     {moved, {0, 40}, 1},
                     {moved, {100, 40}, 2},
                     firstUp,
                     secondUp},
                    {"kSwipeDown 2"}},
               });
    // The fixture's constructor has already called start(), and from that state this call must
    // return false.
    EXPECT_FALSE(recognizer.startRecognizing());
}

// Stopping drops the touch in progress, so the later lift gives no tap. The argument true leaves
// multitouch enabled; a second stop() without it turns multitouch off even though recognising has
// already ended.
TEST_F(GestureTest, StoppingInMidTouchFreesTheFocusAndMayKeepMultitouch) {
    down({200, 150});
    recognizer.stop(true);
    up();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_TRUE(isFocusFree());
    EXPECT_TRUE(display().touches().isMultitouchEnabled);
    recognizer.stop();
    EXPECT_FALSE(display().touches().isMultitouchEnabled);
}

class TouchControlTest : public InputTest {
protected:
    TouchControlTest() {
        // The two-finger rows need multitouch, so the fixture enables it itself.
        display().touches().isMultitouchEnabled = true;
        runtime().bus.addEventListener(kTouchControlEvent, *this, [this](const TouchControlEvent& event) {
            const char* const phases[] = {"began", "moved", "ended", "cancelled"};
            // An event without a position is logged as -1, which no touch in these tests uses as
            // its x.
            log.push_back(fmt::format("{} {}", phases[static_cast<int>(event.phase)],
                                      event.position.value_or(Point{-1, 0}).x));
        });
        control.activate();
    }

    ZQTouchControl control{area};
};

// The control reports one stroke however many fingers take part. A second finger takes over
// silently, moves of the older one are then ignored, and lifting either is silent while the other
// stays down. Only the last finger to leave ends the stroke, and a cancel is reported as "ended"
// too. Moving to 450, outside the 400 wide area, is still followed.
TEST_F(TouchControlTest, FollowsTheNewestFinger) {
    const TouchInput first{began, {1, 0}, 1}, second{began, {2, 0}, 2};
    expectLogs({0, 100}, {
                             {"one",
                              {first, {moved, {450, 0}, 1}, {ended, {460, 0}, 1}},
                              {"began 1", "moved 450", "ended 460"}},
                             {"the newer lifts",
                              {first,
                               second,
                               {moved, {10, 0}, 1},
                               {moved, {20, 0}, 2},
                               {ended, {}, 2},
                               {moved, {11, 0}, 1},
                               {ended, {12, 0}, 1}},
                              {"began 1", "moved 20", "moved 11", "ended 12"}},
                             {"the older lifts",
                              {first, second, {ended, {}, 1}, {ended, {21, 0}, 2}},
                              {"began 1", "ended 21"}},
                             {"cancelled",
                              {first, second, {cancelled, {}, 2}, {cancelled, {5, 0}, 1}},
                              {"began 1", "ended 5"}},
                         });
}

TEST_F(TouchControlTest, FallsBackToWhereTheOlderFingerBeganAndEndsWhenDeactivated) {
    // The control is active but untouched, so its closing event has no position and logs "ended
    // -1".
    control.deactivate();
    control.activate();
    down({10, 10}, 1);
    move({15, 10}, 1);
    down({20, 20}, 2);
    EXPECT_EQ(control.position(), (Point{20, 20}));
    // Control returns to finger 1 at x 10, where it began, not at 15, where it last moved. The
    // deactivation that follows therefore logs "ended 10", and the late lift of finger 1 logs
    // nothing.
    up(2);
    control.deactivate();
    up(1);
    EXPECT_THAT(log, ElementsAre("ended -1", "began 10", "moved 15", "ended 10"));
    EXPECT_THAT(control.touches(), IsEmpty());
    EXPECT_TRUE(isFocusFree());
}

class DPadTest : public InputTest {
protected:
    /// 168 units square, without a left button.
    ZQDPad& addPad(DPadOptions options) {
        const auto button = [](double x, double y) {
            return DPadButtonSpec{"assets/General/General-sheet.png",
                                  "assets.General.General-sheet",
                                  "bt_back_notpressed",
                                  "bt_back_pressed",
                                  x,
                                  y};
        };
        options.buttons = {.up = button(0, -56), .right = button(56, 0), .down = button(0, 56)};
        // Set after the assignment above, which would otherwise overwrite the builder. The
        // circle's radius of 84 gives the pad its width of 168.
        options.buttons.center.builder = [this] {
            return std::make_unique<engine::Circle>(display(), Point{}, 84);
        };
        auto& pad = stage().add<ZQDPad>(library().images, library().timer, options);
        runtime().bus.addEventListener(kDPadEvent, pad, [this, &pad](const DPadEvent& event) {
            const char* const phases[] = {"pressed", "moved", "released"};
            const char* const buttons[] = {"left", "up", "right", "down"};
            // Events whose target is not the pad itself are logged as "held". An event without a
            // button, as over the absent left one, is logged as "nothing".
            log.push_back(fmt::format("{} {}",
                                      event.target == &pad ? phases[static_cast<int>(event.phase)] : "held",
                                      event.button ? buttons[static_cast<int>(*event.button)] : "nothing"));
        });
        return pad;
    }
};

// The longer axis picks the button: {40, -50} is still up, {60, -50} is right. A tie, as at the
// centre, goes to up. Half the width plus the padding is 84 + 10 = 94, so 93 is still on the pad
// and 95 is off it. Sliding off releases the button, and lifting with no button pressed logs
// nothing.
TEST_F(DPadTest, TheDiagonalsDecideTheButtonAsTheFingerSlides) {
    const ZQDPad& pad = addPad({.x = 200, .y = 150, .padding = 10});
    expectLogs({200, 150},
               {
                   {"round",
                    {{began, {0, -50}}, {moved, {40, -50}}, {moved, {60, -50}}, {moved, {0, 93}}, {ended}},
                    {"pressed up", "moved up", "released up", "pressed right", "released right",
                     "pressed down", "released down"}},
                   {"centre", {{began}, {cancelled}}, {"pressed up", "released up"}},
                   {"missing button",
                    {{began, {-50, 0}}, {moved, {50, 0}}, {ended}},
                    {"pressed nothing", "pressed right", "released right"}},
                   {"off the pad",
                    {{began, {50, 0}}, {moved, {95, 0}}, {moved, {150, 0}}, {ended, {50, 0}}},
                    {"pressed right", "released right", "moved nothing"}},
               });

    down({250, 150});
    EXPECT_TRUE(pad.button(kDPadRight)->pressed());
    log.clear();
    // No holdDelayTime was given, so a second of holding adds no "held" entry.
    wait(1s);
    up();
    EXPECT_THAT(log, ElementsAre("released right"));
    EXPECT_FALSE(pad.button(kDPadRight)->pressed());
}

// Repeats start a little after the 300 ms delay: none has come when the finger moves to x 81, and
// two come in the next 150 ms. That move stays on the same button and so does not restart the
// delay. Sliding to right does: nothing repeats within 350 ms, and one repeat comes in the 50 ms
// after that.
TEST_F(DPadTest, AHeldButtonRepeatsAfterTheDelayUntilItChanges) {
    ZQDPad& pad = addPad({.holdDelayTime = 300ms});
    // The touches below are absolute, so they depend on this default place: (80, 200) is 35 units
    // above the centre and (130, 235) is 50 to its right.
    ASSERT_EQ(pad.position(), (Point{80, 235}));
    down({80, 200});
    wait(300ms);
    move({81, 200});
    wait(150ms);
    move({130, 235});
    wait(350ms);
    EXPECT_THAT(log,
                ElementsAre("pressed up", "moved up", "held up", "held up", "released up", "pressed right"));
    log.clear();
    wait(50ms);
    // Only the one repeat logged before this call may remain after another second with the finger
    // down.
    pad.pauseAllTimers();
    wait(1s);
    EXPECT_THAT(log, ElementsAre("held right"));
}

class TiltTest : public InputTest {
protected:
    TiltTest() {
        runtime().bus.addEventListener(kAccelerometerControlEvent, *this,
                                       [this](const AccelerometerControlEvent& event) { last = event; });
    }

    void send(const engine::Input& input) {
        engine().queueInput(input);
        step();
    }

    // Returns the position from the last event seen. If the reading raises no event, that is the
    // position of an earlier one.
    Point tilt(double x, double y) {
        send(engine::AccelerometerEvent{.xGravity = x, .yGravity = y});
        return {last.x, last.y};
    }

    AccelerometerControlEvent last;
};

// The centre is (240, 160) and the range 480 by 320. Portrait gives x = 240 + 0.25 * 480 = 360 and
// y = 160 - 0.125 * 320 = 120; upside down flips both signs. landscapeLeft swaps the axes: 240 +
// 0.125 * 480 = 300 and 160 - 0.25 * 320 = 80.
TEST_F(TiltTest, MapsTheTiltToTheScreenForEachSupportedOrientation) {
    // Sent before the control exists, which must still start out with this orientation.
    send(Orientation::portraitUpsideDown);
    ZQAccelerometerControl control(
        engine(), services().system,
        {.suportedOrientations = {Orientation::portrait, Orientation::portraitUpsideDown,
                                  Orientation::landscapeLeft, Orientation::faceUp}});
    control.activate();
    EXPECT_EQ(tilt(0.25, 0.125), (Point{120, 200}));

    // The order matters: landscapeRight is not in the supported list and keeps the portrait
    // mapping before it, and faceUp, though listed, keeps that of landscapeLeft.
    const std::pair<Orientation, Point> turns[] = {{Orientation::portrait, {360, 120}},
                                                   {Orientation::landscapeRight, {360, 120}},
                                                   {Orientation::landscapeLeft, {300, 80}},
                                                   {Orientation::faceUp, {300, 80}}};
    for (const auto& [orientation, position] : turns) {
        send(orientation);
        EXPECT_EQ(tilt(0.25, 0.125), position);
    }
    // Gravity is limited to -0.5, half the range, so a reading of -3 ends exactly at the edge of
    // the screen.
    EXPECT_EQ(tilt(-3, -3), (Point{0, 320}));
    EXPECT_EQ(last.xGravity, -0.5);
}

// The x range of 100 to 200 has its centre at 150, and the acceleration doubles the tilt: 150 +
// 0.125 * 2 * 100 = 175. Calibrating makes the current tilt the neutral one, so the same reading
// then gives the centre.
TEST_F(TiltTest, CalibratesScalesAndSumsWhileActive) {
    ZQAccelerometerControl control(engine(), services().system,
                                   {.xMin = 100, .xMax = 200, .xAcceleration = 2, .frequency = 30});
    EXPECT_EQ(services().system.accelerometerFrequency, 30);
    control.activate();
    control.activate();
    EXPECT_EQ(tilt(0.125, 0.125), (Point{175, 120}));
    control.calibrate();
    EXPECT_EQ(tilt(0.125, 0.125), (Point{150, 160}));

    // The instants sum to 0.25. The x total is doubled by its acceleration to 0.5, and the y total
    // has its sign turned, as screen y grows downwards.
    for (const double instant : {0.1, 0.2, -0.05})
        send(engine::AccelerometerEvent{.xInstant = instant, .yInstant = instant});
    EXPECT_DOUBLE_EQ(last.xGravityTotal, 0.5);
    EXPECT_DOUBLE_EQ(last.yGravityTotal, -0.25);

    control.deactivate();
    // Initialising does not activate the control again, so the strong tilt after it must not move
    // the position from the centre.
    control.initialize();
    tilt(1, 1);
    EXPECT_EQ(control.position(), (Point{150, 160}));
    EXPECT_THROW(ZQAccelerometerControl(engine(), services().system, {.suportedOrientations = {}}),
                 engine::Error);
}

} // namespace
} // namespace zq
