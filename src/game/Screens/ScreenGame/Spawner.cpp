/*
 * Brings fish and coins into the game on two separate timers. Each fish placed sets the timer for
 * the next one, until the number placed reaches the limit, while the coin timer repeats for as
 * long as it runs. Both kinds are taken from a pool when it has one to give and built otherwise,
 * put outside the visible screen, then announced by a notification. An upgrade rereads the limits
 * and sets the fish timer going again, and objects that are handed back are parked before their
 * pool is offered them.
 */
#include "game/Screens/ScreenGame/Spawner.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "game/Screens/ScreenGame/Coin.h"
#include "game/Screens/ScreenGame/Spawn.h"
#include "game/Sheets.h"
#include "game/Utils/Utils.h"
#include "zqlibrary/core/ZQMath.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/lifecycle/ZQChronometer.h"

namespace game {
namespace {

struct Species {
    double freq;   ///< the weight of each of its colourings
    Seconds delay; ///< into the game before it may appear
};
// Indexed by species number less one. With every species available and 1.5 seconds played, only
// the first two are in the draw, and a colouring of the first, weight 20, is twice as likely as
// one of the second, weight 10.
constexpr std::array<Species, 5> kSpecies{{{20, 0s}, {10, 1s}, {5, 2s}, {3, 3s}, {3, 4s}}};

constexpr int kPoolSize = 20;
constexpr double kFishMargin = 110;
constexpr double kCoinMargin = 20; // inside the sides, and at least this far above the top
constexpr double kCoinHeightSpread = 40;

constexpr const char* kSpawnTimer = "spawnTimerId";
constexpr const char* kCoinTimer = "spawnCoinTimerId";

// The pool size applies to each kind by itself, so a run of one colouring does not use up the
// places of another.
std::map<SpawnType, int> fishPoolSizes() {
    std::map<SpawnType, int> sizes;
    for (SpawnType type = 1; type <= kSpawnTypeCount; ++type)
        sizes[type] = kPoolSize;
    return sizes;
}

zq::LoadedSheet loadSpawnSheet(zq::ZQLibrary& library) {
    return library.images.newImageSheet(kSpawnSheet.imageSheet(), kSpawnSheet.sheetInfo());
}

} // namespace

// The base group needs the sheet's image before `sheet_` exists, since bases are initialised
// before members, hence the two loads. The chronometer is held by reference and must outlive the
// spawner.
Spawner::Spawner(const Context& context, const zq::ZQChronometer& chronometer)
    : ImageGroup(context.library.display, loadSpawnSheet(context.library).imageSheet),
      PlayObject(context),
      chronometer_(chronometer),
      sheet_(loadSpawnSheet(library_)),
      fishPools_(fishPoolSizes()),
      coinPool_(std::map<int, int>{{Coin::cacheId, kPoolSize}}) {}

// The count is cleared and the upgrades are read before the first fish, because placing it draws
// from the available types and then checks the limit. That fish comes at once; the first coin
// waits for its timer.
void Spawner::onStart() {
    spawnCount_ = 0;
    readUpgrades();
    placeFish();
    startTimer(
        kCoinTimer, GameConfiguration::getCoinsSpawnTime(), [this] { dropCoin(); }, engine::kForever);

    // Once the limit is reached no fish timer is set, so a raised limit needs this fresh start.
    // With 5 of 5 placed, a new limit of 6 brings one more fish.
    library_.notification.register_(kUpgradeNotification, *this, [this](const UpgradeInfo& info) {
        if (info.phase != UpgradePhase::didUpgrade)
            return;
        readUpgrades();
        scheduleFish();
    });
}

void Spawner::onStop() {
    library_.notification.deregister(kUpgradeNotification, *this);
}

void Spawner::readUpgrades() {
    spawnTypes_ = context_.configuration.getSpawnTypes().available;
    timeToSpawn_ = context_.configuration.getSpawnTime();
    maxSpawns_ = context_.configuration.getSpawnLimit();
}

SpawnType Spawner::drawSpawnType() const {
    std::vector<zq::DistributionEntry<SpawnType>> distribution;
    for (const SpawnType type : spawnTypes_) {
        const Species& species = kSpecies.at(speciesOf(type) - 1);
        // The tolerance lets in a species whose delay is up but for a rounding error in the clock.
        if (species.delay <= chronometer_.elapsedTime() + engine::kTimeTolerance)
            distribution.push_back({species.freq, type});
    }
    // If the draw yields nothing, type 1 is used, so there is a fish to place either way.
    return zq::drawNumberFromDistribution(library_.runtime.random, distribution).value_or(1);
}

void Spawner::placeFish() {
    const SpawnType type = drawSpawnType();
    Spawn* fish = fishPools_.take(type);
    if (fish)
        insert(*fish);
    else
        fish = &insert(library_.images.newImage<Spawn>(
            {frameOfSpawnType(type), sheet_.imageSheet, sheet_.sheetInfo}, context_, type));
    fish->setPosition(library_.screen.center() + drawPointAroundScreen(library_, kFishMargin));
    // Counts the fish placed since the start, not those alive: nothing here lowers it when a fish
    // is given back.
    ++spawnCount_;
    library_.notification.notify(kSpawnerNotification, {*this, fish});
    scheduleFish();
}

void Spawner::scheduleFish() {
    if (spawnCount_ >= maxSpawns_)
        return;
    startTimer(kSpawnTimer, timeToSpawn_, [this] { placeFish(); });
    // Upgrades are bought over a paused game.
    if (gameObject_state() == LifeState::paused)
        pauseTimer(kSpawnTimer);
}

void Spawner::dropCoin() {
    Coin* coin = coinPool_.take(Coin::cacheId);
    if (coin)
        insert(*coin);
    else
        coin = &add<Coin>(context_, sheet_);

    const zq::ZQScreenDimensions& screen = library_.screen;
    engine::Random& random = library_.runtime.random;
    // On a screen 320 wide, x falls from 20 to 300 units right of the left edge, and y from 20 to
    // 60 above the top.
    coin->x = screen.screenLeft + kCoinMargin + random.uniform() * (screen.screenWidth - 2 * kCoinMargin);
    coin->y = screen.screenTop - kCoinMargin - random.uniform() * kCoinHeightSpread;
    library_.notification.notify(kSpawnerNotification, {*this, coin});
}

void Spawner::initCaches() {
    fishPools_.initCache();
    coinPool_.initCache();
}

void Spawner::cleanupCaches() {
    fishPools_.cleanupCache();
    coinPool_.cleanupCache();
}

bool Spawner::addToCache(Spawn& fish) {
    park(fish);
    return fishPools_.addToCache(fish);
}

bool Spawner::addToCache(Coin& coin) {
    park(coin);
    return coinPool_.addToCache(coin);
}

/// What waits in a pool is kept out of the group and far off screen.
void Spawner::park(DisplayObject& object) const {
    const zq::ZQScreenDimensions& screen = library_.screen;
    display().stage().insert(object);
    // A full screen to the left of and above the top left corner: for a 320 by 480 screen with its
    // corner at 0, 0 that is -320, -480.
    object.setPosition({screen.screenLeft - screen.screenWidth, screen.screenTop - screen.screenHeight});
}

} // namespace game
