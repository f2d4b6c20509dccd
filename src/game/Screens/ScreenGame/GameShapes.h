#pragma once

#include "engine/physics/Body.h"

#include <vector>

namespace game {

// Collision categories. Every pair that can meet includes a sensor, so nothing ever pushes anything.
inline constexpr std::uint16_t kCategoryCharacter = 1;
inline constexpr std::uint16_t kCategoryBackground = 2;
inline constexpr std::uint16_t kCategorySpawn = 4;
inline constexpr std::uint16_t kCategoryWall = 8;
inline constexpr std::uint16_t kCategoryCoin = 16;

enum class BodyShape {
    character, ///< the ring that notices fish, then the core that picks up coins
    background,
    spawn,
    coin
};

/// A body's fixtures, which were measured on the full-resolution art, times `scale`.
std::vector<engine::Fixture> physicsData(BodyShape shape, double scale = 1);

/// A dynamic body of that shape in content units, which gravity leaves alone.
engine::BodyOptions swimmingBody(BodyShape shape);

} // namespace game
