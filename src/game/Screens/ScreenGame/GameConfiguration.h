#pragma once

#include "game/Screens/ScreenGame/GameConstants.h"

#include <optional>
#include <vector>

namespace game {

class UpgradesManager;

struct SpawnTypes {
    std::vector<SpawnType> available;
    std::optional<SpawnType> newest; ///< the one that this very level unlocks
};

/// Turns upgrade levels into the rules of a game. The functions without a level take the player's present
/// one.
class GameConfiguration {
public:
    static constexpr Millis kChronometerTick = 250ms;

    explicit GameConfiguration(const UpgradesManager& upgrades) : upgrades_(upgrades) {}

    static SpawnTypes getSpawnTypesForLevel(int level);
    /// The pokes at which the hero inflates.
    static int getMaxPokeForLevel(int level);
    /// From one fish to the next.
    static Millis getSpawnTimeForLevel(int level);
    /// The fish of one game.
    static int getSpawnLimitForLevel(int level);

    SpawnTypes getSpawnTypes() const;
    int getMaxPoke() const;
    Millis getSpawnTime() const;
    int getSpawnLimit() const;
    static Millis getCoinsSpawnTime() { return 5000ms; }

private:
    const UpgradesManager& upgrades_;
};

} // namespace game
