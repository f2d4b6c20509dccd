#pragma once

#include "game/Context.h"
#include "game/Screens/ScreenGame/GameConstants.h"

#include <vector>

namespace game {

/// Steers the live fish, each towards a point of its own around the hero's head or straight away from it, and
/// keeps those poking that are inside the hero's ring. Whatever it is told of a fish that it does not hold,
/// or no longer holds, is ignored.
class Swarm {
public:
    Swarm(const Context& context, const DisplayObject& head) : context_(context), head_(head) {}

    void add(Spawn& fish);
    void remove(const Spawn& fish);

    /// One of these runs on every frame.
    void attract() const;
    void repel() const;

    void enterRing(Spawn& fish);
    void leaveRing(Spawn& fish);
    /// From the one to the other the fish steers itself.
    void beginPoke(const Spawn& fish);
    void endPoke(Spawn& fish);
    void stopPokes();

private:
    struct Attraction {
        Handle<Spawn> fish;
        double speed = 0; ///< of the distance to its aim, a second
        Point offset;     ///< of its aim from the head
        bool isPoking = false;
        bool collided = false; ///< it touches the ring
    };

    Attraction* find(const Spawn& fish);
    double drawSpeed() const;
    Point drawOffset() const;

    const Context& context_;
    const DisplayObject& head_;
    std::vector<Attraction> attractions_;
};

} // namespace game
