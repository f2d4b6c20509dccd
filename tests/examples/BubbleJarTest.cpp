/*
 * Drives a BubbleJar through a rig that provides the library, the stage, taps and waiting. Taps
 * blow bubbles, waiting pops them, and the setting under kPoppedSetting carries the total across a
 * restart.
 */
#include "BubbleJar.h"

#include "support/LibraryRig.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <gmock/gmock.h>

namespace example {
namespace {

using namespace std::chrono_literals;

TEST(BubbleJarTest, TouchesBlowBubblesThatPopByThemselvesAndTheTotalIsKept) {
    support::LibraryRig rig;
    const auto play = [&rig](int touches) {
        auto& jar = rig.stage().insert(std::make_unique<BubbleJar>(rig.library()));
        jar.gameObject_start();
        for (int touch = 0; touch < touches; ++touch)
            rig.tap(rig.library().screen.center());
        EXPECT_EQ(jar.numChildren(), 2 + touches); // the water and the count, and the bubbles
        rig.wait(3500ms);
        EXPECT_EQ(jar.numChildren(), 2);
        EXPECT_TRUE(rig.sees(std::to_string(touches) + " popped"));
        return jar.popped();
    };
    EXPECT_EQ(play(3), 3);
    rig.restart();
    EXPECT_EQ(play(2), 2);
    // Each jar's popped() starts from nothing, while the setting adds up over both jars: 3 from
    // the first and 2 after the restart make 5.
    EXPECT_EQ(rig.library().settings.read<double>(BubbleJar::kPoppedSetting), 5);
}

TEST(BubbleJarTest, APausedJarHoldsItsBubbles) {
    support::LibraryRig rig;
    auto& jar = rig.stage().insert(std::make_unique<BubbleJar>(rig.library()));
    jar.gameObject_start();
    rig.tap(rig.library().screen.center());
    jar.gameObject_pause();
    // Far longer than the 3500 ms after which the bubbles are gone elsewhere, so a count of 0
    // shows the pause at work and not too short a wait.
    rig.wait(10s);
    EXPECT_EQ(jar.popped(), 0);
    jar.gameObject_resume();
    rig.wait(3500ms);
    EXPECT_EQ(jar.popped(), 1);
}

} // namespace
} // namespace example
