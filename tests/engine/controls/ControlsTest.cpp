/*
 * Sends simulated touches to a button and a scroll view and checks what they report, show and let
 * through. The button fixture logs phases and releases, and a listener on the bus counts the touch
 * events that the button did not keep. The scroll view is judged by where its content comes to
 * rest.
 */
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "engine/display/Shapes.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kOnButton{100, 100};
constexpr Point kOffButton{300, 200};
constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class ButtonTest : public testing::Test {
protected:
    ButtonTest() {
        button.setPosition(kOnButton);
        button.handlers.onEvent = [this](const ButtonEvent& event) { phases.push_back(event.phase); };
        button.handlers.onRelease = [this](const ButtonEvent&) { ++releases; };
        rig.runtime().bus.addEventListener(kTouchEvent, rig,
                                           [this](const TouchEvent&) { return ++eventsBeneath; });
    }

    support::Rig rig;
    Button& button =
        rig.stage().add<Button>(rig.display(), ButtonOptions{.defaultColor = kRed, .overColor = kBlue});
    std::vector<ButtonPhase> phases;
    int releases = 0;
    int eventsBeneath = 0;
};

TEST_F(ButtonTest, ItsLookFollowsTheFingerAndItKeepsTheTouch) {
    rig.down(kOnButton);
    EXPECT_EQ(rig.pixel(kOnButton), kBlue);
    rig.move(kOffButton);
    EXPECT_EQ(rig.pixel(kOnButton), kRed);
    rig.move(kOnButton);
    EXPECT_TRUE(button.isPressed());
    rig.up();
    EXPECT_FALSE(button.isPressed());
    // Leaving and coming back are plain drags; only the place of the lift decides between release
    // and releaseOutside.
    EXPECT_THAT(phases,
                ElementsAre(ButtonPhase::press, ButtonPhase::drag, ButtonPhase::drag, ButtonPhase::release));
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(eventsBeneath, 0);
}

TEST_F(ButtonTest, LiftingOutsideOrCancellingIsNoRelease) {
    rig.drag(kOnButton, kOffButton, 50ms);
    EXPECT_EQ(phases.back(), ButtonPhase::releaseOutside);
    rig.down(kOnButton);
    // The finger is still on the button here, yet a cancelled touch does not count as a release.
    rig.cancel();
    EXPECT_EQ(phases.back(), ButtonPhase::releaseOutside);
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(releases, 0);
}

TEST_F(ButtonTest, ATouchThatSlidesOverItPassesThrough) {
    rig.down(kOffButton);
    rig.move(kOnButton);
    rig.up();
    EXPECT_THAT(phases, IsEmpty());
    // Press, move and lift all reach the bus, because the touch did not begin on the button.
    EXPECT_EQ(eventsBeneath, 3);
}

TEST_F(ButtonTest, AHandlerMayRemoveIt) {
    button.handlers.onRelease = [](const ButtonEvent& event) {
        // This clears the handlers while one of them runs, and before the release is passed to
        // onEvent, so `phases` ends with the press. The button still keeps the touch from the bus.
        event.target.handlers = {};
        event.target.removeSelf();
    };
    rig.tap(kOnButton);
    EXPECT_THAT(phases, ElementsAre(ButtonPhase::press));
    EXPECT_EQ(eventsBeneath, 0);
}

TEST(ScrollViewTest, FollowsADragGlidesOnAndSpringsBackToItsEnds) {
    support::Rig rig;
    auto& view = rig.stage().add<ScrollView>(
        rig.display(),
        ScrollViewOptions{.left = 50, .top = 50, .width = 200, .height = 200, .hideBackground = true});
    view.content().add<Rect>(rig.display(), Bounds{0, 0, 100, 500});

    rig.down({200, 200});
    rig.move({180, 160});
    // Holding still before the lift takes away the speed, so the content stays at -40 with no
    // glide. It is narrower than the view, so the 20 sideways are ignored.
    rig.wait(300ms);
    rig.up();
    rig.wait(1s);
    EXPECT_EQ(view.content().position(), (Point{0, -40}));

    rig.drag({200, 240}, {200, 90}, 100ms);
    // The drag itself reaches only about -40 - 150 = -190. The glide must cover the rest and
    // settle exactly on the end, 200 - 500 = -300.
    EXPECT_GT(view.content().y, -300);
    rig.wait(2s);
    EXPECT_DOUBLE_EQ(view.content().y, -300);
}

} // namespace
} // namespace engine
