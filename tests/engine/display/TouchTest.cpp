/*
 * Checks which listeners hear a touch, in what order, and when it stops being passed on. Listeners
 * made by listen() write to one shared log, and heard() hands it over and empties it, so each
 * expectation covers only what came since the last one. The bus hears what nothing on the stage
 * has claimed, which makes a "bus" entry the sign that a touch fell through. The back key test
 * uses rigs of its own, one for each device it tries.
 */
#include "engine/display/Shapes.h"
#include "support/Rig.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Listeners write their name and the first letter of the phase into `heard`.
class TouchTest : public testing::Test, public support::Rig {
protected:
    using Answer = std::function<bool(const TouchEvent&)>;

    TouchTest() { listen(runtime().bus, "bus"); }

    void listen(EventTarget& target, const std::string& name, const Answer& answer = {}) {
        // Name and answer are captured by copy because the listener outlives this call. Without an
        // answer it returns false and the touch goes on.
        target.addEventListener(kTouchEvent, *this, [=, this](const TouchEvent& event) {
            // The letters stand in the order of TouchPhase, whose number picks one.
            heard_ += name + ':' + "bmec"[static_cast<int>(event.phase)] + ' ';
            return answer && answer(event);
        });
    }

    Rect& square(Group& parent, const std::string& name, const Answer& answer = {}) {
        auto& rect = parent.add<Rect>(display(), Bounds{0, 0, 100, 100});
        listen(rect, name, answer);
        return rect;
    }

    std::string heard() { return std::exchange(heard_, {}); }

    TouchRouter& touches = display().touches();
    const Answer claim = [](auto&) { return true; };
    // Claims only the beginning; later events stay with the target through the focus alone, though
    // it answers false to them.
    const Answer grab = [this](const TouchEvent& event) {
        touches.setFocus(*event.target, event.id);
        return event.phase == TouchPhase::began;
    };

private:
    std::string heard_;
};

TEST_F(TouchTest, GoesFrontToBackThroughWhatIsTouchableUntilClaimed) {
    auto& back = square(stage(), "back");
    auto& group = stage().add<Group>(display());
    listen(group, "group");
    square(group, "hidden").isVisible = false;
    square(group, "faded").alpha = 0;
    square(group, "flat").xScale = 0;
    auto& ghost = square(group, "ghost");
    ghost.isVisible = false;
    ghost.isHitTestable = true;
    listen(group.add<Circle>(display(), Point{50, 50}, 50), "circle");

    // (5, 5) lies inside the squares but about 64 from the circle's centre, beyond its radius of
    // 50. The second touch, in the middle, hits the circle first.
    down({5, 5});
    EXPECT_EQ(heard(), "ghost:b group:b back:b bus:b ");
    listen(back, "claim", claim);
    move({50, 50});
    EXPECT_EQ(heard(), "circle:m ghost:m group:m back:m claim:m ");
}

TEST_F(TouchTest, TheFocusIsExclusiveUntilItIsGivenBack) {
    square(stage(), "back", claim);
    // Taking the focus does not claim the event, so "back" still hears the beginning. Giving it
    // back during the end lets that same event go on to "back" as well.
    square(stage(), "list", [this](const TouchEvent& event) {
        touches.setFocus(*event.target);
        if (event.isLifted())
            touches.releaseFocus();
        return false;
    });
    down({50, 50});
    move({300, 300});
    move({50, 50});
    up();
    EXPECT_EQ(heard(), "list:b back:b list:m list:m list:e back:e ");
}

TEST_F(TouchTest, EachFingerKeepsItsOwnFocusAndOnlyMultitouchReportsASecond) {
    square(stage(), "left", grab);
    square(stage(), "right", grab).x += 200;
    down({50, 50}, 1);
    down({250, 50}, 2);
    up(2);
    EXPECT_EQ(heard(), "left:b ");

    touches.isMultitouchEnabled = true;
    down({250, 50}, 2);
    // The fingers trade places, and each square still hears its own finger.
    move({250, 50}, 1);
    move({50, 50}, 2);
    EXPECT_EQ(heard(), "right:b left:m right:m ");
}

TEST_F(TouchTest, CancellingFromAListenerEndsTheTouchOnceAndDropsTheRest) {
    square(stage(), "start", [this](const TouchEvent&) {
        // The cancellation comes back to this listener, which cancels again; that must not start
        // another round. The move and lift that follow reach nobody, not even the bus.
        touches.cancelTouches();
        return true;
    });
    down({50, 50});
    move({300, 50});
    up();
    EXPECT_EQ(heard(), "start:b start:c ");
    tap({300, 50});
    EXPECT_EQ(heard(), "bus:b bus:e ");
}

TEST_F(TouchTest, ATouchWhoseEndWasLostIsCancelledWithoutHarmToTheNext) {
    square(stage(), "old", [this](const TouchEvent& event) {
        if (event.phase == TouchPhase::cancelled)
            touches.cancelTouches();
        return true;
    });
    down({50, 50});
    // The same finger goes down again without a lift, so the old touch is cancelled first. The
    // cancelTouches() its listener then calls must not take the new touch with it.
    tap({300, 50});
    EXPECT_EQ(heard(), "old:b old:c bus:b bus:e ");
}

TEST_F(TouchTest, TheNativeLayerKeepsItsTouchesAndWorksWhileTheStageIsBlocked) {
    touches.setFocus(square(stage(), "stage"));
    square(display().nativeLayer(), "native");
    touches.isStageTouchable = false;
    drag({50, 50}, {60, 50}, kStepTime);
    EXPECT_EQ(heard(), "native:b native:m native:e ");

    // A touch that began while the stage was blocked stays unheard to its end, even though the
    // stage is open again by then.
    down({300, 50});
    touches.isStageTouchable = true;
    up();
    EXPECT_EQ(heard(), "");
}

TEST(BackKey, OnAndroidAReleaseThatNothingTakesLeavesTheGame) {
    const auto leaves = [](const char* device, const std::function<bool(const KeyEvent&)>& listener) {
        support::Rig rig({.device = device});
        rig.runtime().bus.addEventListener(kKeyEvent, rig, listener);
        rig.back();
        return rig.runtime().isExitRequested();
    };
    const auto none = [](const KeyEvent&) { return false; };
    EXPECT_TRUE(leaves("android", none));
    // Taking the press alone does not hold the game; the release has to be taken.
    EXPECT_TRUE(leaves("kindle-fire", [](const KeyEvent& key) { return key.phase == KeyPhase::down; }));
    EXPECT_FALSE(leaves("android", [](const KeyEvent& key) { return key.phase == KeyPhase::up; }));
    EXPECT_FALSE(leaves("iphone", none));
    EXPECT_FALSE(leaves("desktop", none));
}

TEST_F(TouchTest, TapsAreCountedAndDragsAreNone) {
    std::vector<int> taps;
    square(stage(), "").addEventListener(kTapEvent, *this, [&](const TapEvent& event) {
        taps.push_back(event.numTaps);
        return true;
    });
    tap({50, 50});
    tap({52, 50});
    // The drag starts and ends inside the square, yet it is no tap, and the next tap counts from
    // one again.
    drag({20, 50}, {80, 50}, 500ms);
    tap({50, 50});
    EXPECT_EQ(taps, (std::vector{1, 2, 1}));
}

} // namespace
} // namespace engine
