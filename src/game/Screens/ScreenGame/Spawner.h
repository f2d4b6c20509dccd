#pragma once

#include "engine/display/ImageGroup.h"
#include "game/Screens/ScreenGame/GameConfiguration.h"
#include "game/Screens/ScreenGame/PlayObject.h"
#include "game/Utils/Pools.h"
#include "zqlibrary/media/Images.h"

namespace zq {
class ZQChronometer;
}

namespace game {

/// Brings a game's fish and coins on from just off screen, and holds them. It announces each one with
/// kSpawnerNotification; starting it, and giving it back when it leaves play, is up to whoever hears that.
class Spawner : public engine::ImageGroup, public PlayObject {
public:
    /// The chronometer tells how old the game is, on which the rarer species wait.
    Spawner(const Context& context, const zq::ZQChronometer& chronometer);

    /// The pools last from one game to the next, so they do not follow the spawner's own starts and stops.
    void initCaches();
    void cleanupCaches();
    /// Stops it, and says whether it was kept for reuse rather than removed.
    bool addToCache(Spawn& fish);
    bool addToCache(Coin& coin);

private:
    void onStart() override;
    void onStop() override;

    void readUpgrades();
    SpawnType drawSpawnType() const;
    void placeFish();
    void scheduleFish();
    void dropCoin();
    void park(DisplayObject& object) const;

    const zq::ZQChronometer& chronometer_;
    zq::LoadedSheet sheet_;
    Pools<SpawnType, Spawn> fishPools_;
    Pools<int, Coin> coinPool_;

    std::vector<SpawnType> spawnTypes_;
    Millis timeToSpawn_{0};
    int maxSpawns_ = 0;
    int spawnCount_ = 0;
};

} // namespace game
