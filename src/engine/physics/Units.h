#pragma once

#include "engine/display/Geometry.h"

#include <box2d/b2_math.h>

// For the sources of this folder only: the world counts in metres, everything else in content units.
namespace engine {

inline constexpr double kUnitsPerMetre = 30;

inline b2Vec2 toVector(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

inline b2Vec2 toMetres(Point point) {
    return toVector(point / kUnitsPerMetre);
}

inline Point toUnits(b2Vec2 vector) {
    return Point{vector.x, vector.y} * kUnitsPerMetre;
}

} // namespace engine
