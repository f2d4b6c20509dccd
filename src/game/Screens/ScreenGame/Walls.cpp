/*
 * Builds five static sensor bodies around the screen, which register contact without blocking
 * anything. Four form a frame that catches only fish, and the fifth is a floor that catches only
 * coins. The frame's bodies are kept so that they can be switched together.
 */
#include "game/Screens/ScreenGame/Walls.h"

#include "engine/Engine.h"
#include "engine/display/Shapes.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "game/Screens/ScreenGame/GameShapes.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

namespace game {
namespace {

constexpr double kThickness = 100;
constexpr double kFloorDepth = 50; // below the screen

} // namespace

Walls::Walls(zq::ZQLibrary& library) : Group(library.display) {
    isVisible = false;
    const auto addWall = [&](const Bounds& place, std::uint16_t catches) {
        auto& wall = add<engine::Rect>(display(), place);
        wall.id = kBodyIdWall;
        return &library.engine.physics.addBody(
            wall, {.type = engine::BodyType::static_,
                   .fixtures = {{.density = 10, .isSensor = true, .filter = {kCategoryWall, catches}}}});
    };

    const zq::ZQScreenDimensions& screen = library.screen;
    // The frame is twice the screen's size about the same centre: for a 320 by 480 screen its
    // inner edges lie 160 beyond each side and 240 above and below.
    const auto [left, top, right, bottom] =
        Bounds::around(screen.bounds().center(), {2 * screen.screenWidth, 2 * screen.screenHeight});
    frame_ = {
        addWall({left, top - kThickness, right, top}, kCategorySpawn),
        addWall({left, bottom, right, bottom + kThickness}, kCategorySpawn),
        addWall({left - kThickness, top, left, bottom}, kCategorySpawn),
        addWall({right, top, right + kThickness, bottom}, kCategorySpawn),
    };
    // Not added to `frame_`, so switching the frame leaves the floor as it is.
    const double floor = screen.screenBottom + kFloorDepth;
    addWall({left, floor, right, floor + kThickness}, kCategoryCoin);
}

void Walls::setFrameActive(bool isActive) {
    for (engine::Body* wall : frame_)
        wall->setActive(isActive);
}

} // namespace game
