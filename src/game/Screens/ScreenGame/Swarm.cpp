/*
 * Sets the velocity of the fish it holds from where they are relative to the hero's head, either
 * towards an offset point near it or away from it. Each fish has a record with a speed and an
 * offset drawn at random and two flags. While `isPoking` is set, the steering passes the fish
 * over, so that its dash is not overwritten. `collided` remembers that the fish is in the ring,
 * and so whether the end of one poke schedules the next.
 */
#include "game/Screens/ScreenGame/Swarm.h"

#include "engine/physics/Body.h"
#include "engine/runtime/Runtime.h"
#include "game/Screens/ScreenGame/GameConfiguration.h"
#include "game/Screens/ScreenGame/Spawn.h"

namespace game {
namespace {

constexpr double kAimDistance = 70;
constexpr double kAimDistanceSpread = 10;
constexpr double kFleeSpeed = 3000; // units a second, times the fish's own speed

/// Points the fish's nose along `heading` without ever turning it on its back. Straight up or down it stays
/// mirrored as it was, and without a heading it stays as it is.
void face(Spawn& fish, Point heading) {
    if (heading == Point{})
        return;
    if (heading.x != 0)
        fish.xScale = std::copysign(1.0, heading.x);
    // The angle is measured for a nose that may be mirrored, hence the factor on y. A heading of
    // -1, 1 gives an xScale of -1 and a rotation of -45 degrees, which shows as down and to the
    // left.
    fish.rotation = engine::toDegrees(std::atan2(fish.xScale * heading.y, std::abs(heading.x)));
}

// Undoes `face`: a rotation of -45 degrees with an xScale of -1 gives back about -0.71, 0.71, a
// vector of length 1.
Point headingOf(const Spawn& fish) {
    const double angle = engine::toRadians(fish.rotation);
    return Point{std::cos(angle), std::sin(angle)} * fish.xScale;
}

} // namespace

void Swarm::add(Spawn& fish) {
    attractions_.push_back({.fish = fish, .speed = drawSpeed(), .offset = drawOffset()});
}

void Swarm::remove(const Spawn& fish) {
    std::erase_if(attractions_, [&](const Attraction& each) { return each.fish.get() == &fish; });
}

// The pointer leads into the vector, so it holds only until the next add or remove.
Swarm::Attraction* Swarm::find(const Spawn& fish) {
    const auto found =
        std::ranges::find(attractions_, &fish, [](const Attraction& each) { return each.fish.get(); });
    return found != attractions_.end() ? &*found : nullptr;
}

/// The larger the swarm, the slower its stragglers.
double Swarm::drawSpeed() const {
    // The ranges are 1.1 for a lone fish, 0.3 to 1.1 up to a limit of 10, 0.1 to 0.9 up to 50, 0.1
    // to 1.0 up to 100 and 0.08 to 0.98 beyond.
    const int limit = context_.configuration.getSpawnLimit();
    if (limit == 1)
        return 1.1;
    const double chance = context_.library.runtime.random.uniform();
    if (limit <= 10)
        return 0.3 + chance * 0.8;
    if (limit <= 50)
        return 0.1 + chance * 0.8;
    return (limit <= 100 ? 0.1 : 0.08) + chance * 0.9;
}

Point Swarm::drawOffset() const {
    engine::Random& random = context_.library.runtime.random;
    const double distance = kAimDistance + random.uniform() * kAimDistanceSpread;
    const double across = 2 * random.uniform() - 1;
    // Completes a unit vector: 0.6 across leaves 0.8 up or down, which at a distance of 75 makes
    // an offset of 45, 60 or 45, -60.
    const double down = std::sqrt(1 - across * across);
    return Point{across, random.uniform() > 0.5 ? -down : down} * distance;
}

void Swarm::attract() const {
    for (const Attraction& each : attractions_) {
        if (each.isPoking)
            continue;
        Spawn& fish = *each.fish;
        const Point toHead = head_.position() - fish.position();
        face(fish, toHead);
        // The velocity shrinks with the distance left, so a fish slows as it nears its aim: 100
        // units away at speed 0.5 it moves at 50 units a second. It faces the head itself, not the
        // aim.
        fish.body().setLinearVelocity((toHead + each.offset) * each.speed);
    }
}

void Swarm::repel() const {
    for (const Attraction& each : attractions_) {
        if (each.isPoking)
            continue;
        Spawn& fish = *each.fish;
        face(fish, fish.position() - head_.position());
        // Taken from the fish's pose rather than from the difference in position, so a fish
        // exactly on the head still flees, the way it already faces.
        fish.body().setLinearVelocity(headingOf(fish) * (kFleeSpeed * each.speed));
    }
}

void Swarm::enterRing(Spawn& fish) {
    if (Attraction* const attraction = find(fish)) {
        fish.schedulePoke();
        attraction->collided = true;
    }
}

void Swarm::leaveRing(Spawn& fish) {
    if (Attraction* const attraction = find(fish)) {
        // A new offset sends the fish back to a different point around the head.
        attraction->offset = drawOffset();
        fish.unschedulePoke();
        attraction->collided = false;
    }
}

void Swarm::beginPoke(const Spawn& fish) {
    if (Attraction* const attraction = find(fish))
        attraction->isPoking = true;
}

void Swarm::endPoke(Spawn& fish) {
    if (Attraction* const attraction = find(fish)) {
        attraction->isPoking = false;
        if (attraction->collided)
            fish.schedulePoke();
    }
}

void Swarm::stopPokes() {
    for (Attraction& each : attractions_) {
        each.fish->stopPoke();
        // Cleared here because a stopped poke does not report its end; otherwise the steering
        // would go on skipping the fish.
        each.isPoking = false;
    }
}

} // namespace game
