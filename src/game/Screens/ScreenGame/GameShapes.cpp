/*
 * Builds the physics bodies of the play scene from circles and polygons measured in art pixels.
 * swimmingBody() has physicsData() shrink them to a quarter for the screen, and the filters decide
 * who meets whom.
 */
#include "game/Screens/ScreenGame/GameShapes.h"

namespace game {
namespace {

using engine::Fixture;

constexpr double kContentUnitsPerArtPixel = 0.25;
constexpr std::uint16_t kCharacterAndWalls = kCategoryCharacter | kCategoryWall;

std::vector<Fixture> measuredFixtures(BodyShape shape) {
    switch (shape) {
    case BodyShape::character:
        // The ring's mask lists only fish and the core's only coins, so a fish is noticed at 412 *
        // 0.25 = 103 units from the centre, a coin's edge at about 49.
        return {
            {.density = 2, .isSensor = true, .filter = {kCategoryCharacter, kCategorySpawn}, .radius = 412},
            {.density = 2, .filter = {kCategoryCharacter, kCategoryCoin}, .radius = 196.255}};
    case BodyShape::background:
        return {{.density = 0, .isSensor = true, .filter = {kCategoryBackground, 0}, .radius = 18.111}};
    case BodyShape::spawn:
        return {{.density = 2,
                 .filter = {kCategorySpawn, kCharacterAndWalls},
                 .shape = {{1, 33}, {-71, -7}, {2, -36}, {66, -1}}}};
    case BodyShape::coin:
        return {
            {.density = 0, .isSensor = true, .filter = {kCategoryCoin, kCharacterAndWalls}, .radius = 53}};
    }
    return {};
}

} // namespace

std::vector<Fixture> physicsData(BodyShape shape, double scale) {
    std::vector<Fixture> fixtures = measuredFixtures(shape);
    for (Fixture& fixture : fixtures) {
        fixture.friction = fixture.bounce = 0;
        // A circle has a radius and no corners, a polygon corners and no radius, so each fixture
        // is scaled by just one of these steps.
        if (fixture.radius)
            *fixture.radius *= scale;
        for (engine::Point& corner : fixture.shape)
            corner = corner * scale;
    }
    return fixtures;
}

engine::BodyOptions swimmingBody(BodyShape shape) {
    return {.fixtures = physicsData(shape, kContentUnitsPerArtPixel),
            .gravityScale = 0,
            .isFixedRotation = shape == BodyShape::character};
}

} // namespace game
