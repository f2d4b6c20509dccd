/*
 * Steps the rig's frames and compares the overlay's texts with the frame rate and texture memory
 * that those steps must produce.
 */
#include "support/LibraryRig.h"
#include "zqlibrary/ui/ZQDebug.h"

#include <gmock/gmock.h>

namespace {

using namespace zq;
using namespace testing;

class DebugOverlay : public Test, public support::LibraryRig {};

TEST_F(DebugOverlay, ComesUpOnceAndShowsTheRealFrameRateAndTheMemory) {
    library().debug.showFPS(ZQDebug::Position::right, ZQDebug::Position::left);
    library().debug.showFPS(ZQDebug::Position::right);
    wait(100ms);
    EXPECT_THAT(texts(), IsEmpty());
    // 1000 / 16.667 is 59.999 and is cut to 59, hence a minimum below the rate of 60.
    wait(150ms);
    // The rig's frames take 16.667 or 16.666 ms of wall time.
    EXPECT_THAT(texts(), ElementsAre("Tex: 0 mb", "FPS: 60 (min: 59)", MatchesRegex("Mem: [1-9].+")));
    EXPECT_EQ(stage().child(stage().numChildren()).contentBounds().center().x, 52.5);

    skipWallTime(1s);
    auto picture = display().loadMask("assets/General/mask_settings.png");
    step(10);
    EXPECT_THAT(texts(), ElementsAre(Ne("Tex: 0 mb"), "FPS: 59 (min: 0)", _));
    picture.reset();
    // The long frame has dropped out of the minimum by now, so the minimum covers a limited
    // stretch.
    step(30);
    EXPECT_THAT(texts(), ElementsAre("Tex: 0 mb", "FPS: 59 (min: 59)", _));

    runtime().bus.dispatchEvent(engine::kFrameEvent, {runtime().now()});
    step(5);
    EXPECT_THAT(texts(), ElementsAre(_, MatchesRegex("FPS: (59|60) \\(min: 0\\)"), _))
        << "a frame of no time measures 0";
}

} // namespace
