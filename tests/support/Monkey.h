#pragma once

#include "engine/runtime/Random.h"
#include "support/GameRig.h"

namespace support {

/// Plays the game at random: taps anywhere and on buttons, drags, back keys, suspends and answers to alerts.
/// It has its own chance, so it does not disturb the game's. It never quits the game, and it leaves it
/// running with no finger down.
class Monkey {
public:
    Monkey(GameRig& rig, std::uint64_t seed);

    /// The longest that it rests between two deeds.
    engine::Millis maxRest = 400ms;

    /// The time includes that spent suspended.
    void play(engine::Millis time);
    /// One deed and the rest after it.
    void act();

private:
    engine::Point anywhere();
    engine::Millis upTo(engine::Millis time);
    bool pressAny(const std::function<bool(const engine::DisplayObject&)>& isWanted);
    void suspendAndResume();

    GameRig& rig_;
    engine::Random random_;
};

} // namespace support
