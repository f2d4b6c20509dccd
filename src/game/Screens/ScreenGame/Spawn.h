#pragma once

#include "engine/display/Image.h"
#include "game/Screens/ScreenGame/PlayObject.h"
#include "zqlibrary/core/ZQStateMachine.h"

namespace engine {
class Body;
}

namespace game {

/// The frame of a kind of fish, from "fish1 a" to "fish5 c". Its icon has "icon_" in front.
std::string frameOfSpawnType(SpawnType type);

/// A little fish. The swarm steers it and tells it when to poke; the poke, a dash at the hero and back, is
/// its own and is reported with kSpawnNotification. It is hidden and out of the physics while it is stopped.
class Spawn : public engine::Image, public PlayObject {
public:
    /// Made by the image factory from the frame of its kind, at the frame's packed size: the fish frames
    /// are not trimmed.
    Spawn(engine::Display& display, std::shared_ptr<const engine::ImageSheet> sheet, int frame,
          const Context& context, SpawnType type);

    const SpawnType cacheId;

    engine::Body& body() const { return body_; }

    SpawnState state() const { return machine_.state(); }
    void transitionWithInput(SpawnState input) { machine_.transitionWithInput(input); }

    /// Pokes after a short random wait, which replaces one that is under way.
    void schedulePoke();
    /// A poke that has begun still goes on to its end.
    void unschedulePoke();
    void doPoke();
    /// Ends the wait and the poke, without reporting the rest of it.
    void stopPoke();

private:
    void onStart() override;
    void onStop() override;
    void setInPlay(bool isInPlay);
    void turnBack(Point dash);

    using Machine = zq::ZQStateMachine<SpawnState, SpawnState>;

    engine::Body& body_;
    Machine machine_;
};

} // namespace game
