/*
 * Works out the rules of a game from upgrade levels by plain formulas. The functions without a
 * level look up the matching upgrade at each call and store nothing, so a new level counts from
 * the next call.
 */
#include "game/Screens/ScreenGame/GameConfiguration.h"

#include "game/Application/UpgradesManager.h"

namespace game {

SpawnTypes GameConfiguration::getSpawnTypesForLevel(int level) {
    SpawnTypes types;
    for (SpawnType type = 1; type <= kSpawnTypeCount; ++type) {
        // Level 4 gives types 1 to 5 with 5 as the newest; past level 14 there is no newest.
        const int unlockedAt = type - 1;
        if (unlockedAt <= level)
            types.available.push_back(type);
        if (unlockedAt == level)
            types.newest = type;
    }
    return types;
}

int GameConfiguration::getMaxPokeForLevel(int level) {
    return level == 0 ? 2 : 5 * level;
}

Millis GameConfiguration::getSpawnTimeForLevel(int level) {
    // The pieces join without a step upwards: 2200 ms at level 10 and 2000 at 11, 1100 at 20 and
    // 1000 at 21, 300 at 35 and 290 at 36.
    if (level <= 10)
        return 4200ms - 200ms * level;
    if (level <= 20)
        return 3100ms - 100ms * level;
    if (level <= 35)
        return 2050ms - 50ms * level;
    return 650ms - 10ms * level;
}

int GameConfiguration::getSpawnLimitForLevel(int level) {
    return level == 0 ? 1 : 3 * level;
}

SpawnTypes GameConfiguration::getSpawnTypes() const {
    return getSpawnTypesForLevel(upgrades_.getUpgradeLevel(Upgrade::spawnType).level);
}

int GameConfiguration::getMaxPoke() const {
    return getMaxPokeForLevel(upgrades_.getUpgradeLevel(Upgrade::maxPoke).level);
}

Millis GameConfiguration::getSpawnTime() const {
    return getSpawnTimeForLevel(upgrades_.getUpgradeLevel(Upgrade::spawnTime).level);
}

int GameConfiguration::getSpawnLimit() const {
    return getSpawnLimitForLevel(upgrades_.getUpgradeLevel(Upgrade::spawnLimit).level);
}

} // namespace game
