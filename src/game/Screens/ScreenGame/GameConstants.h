#pragma once

#include "game/Constants.h"

#include <variant>

// The notifications through which the objects of the play scene talk to each other and to the overlays.
namespace game {

class Coin;
class Game;
class Spawn;
class Spawner;

/// Whoever opens an overlay over the game posts the first, and the overlay posts the second as it closes.
inline constexpr Notification<void()> kPauseNotification{"kGlubberPauseNotification"};
inline constexpr Notification<void()> kResumeNotification{"kGlubberResumeNotification"};
/// Stops every object of the play scene and the scenery.
inline constexpr Notification<void()> kTeardownNotification{"kGlubberTeardownNotification"};
/// Neither of these is posted.
inline constexpr Notification<void()> kFinishNotification{"kGlubberFinishNotification"};
inline constexpr Notification<void()> kCoinNotification{"kCoinNotification"};

/// The HUD asks the play scene for an overlay.
inline constexpr Notification<void()> kGoToUpgradeNotification{"kGlubberUpgradeNotification"};
inline constexpr Notification<void()> kGoToShopNotification{"kGlubberShopNotification"};
inline constexpr Notification<void()> kGoToMenuNotification{"kGlubberMenuNotification"};

enum class GamePhase { start, over, collect };
struct GameInfo {
    GamePhase phase;
    Game* target = nullptr;
    Coin* object = nullptr; ///< with `collect`
};
inline constexpr Notification<void(const GameInfo&)> kGameNotification{"kGlubberGameNotification"};

/// A fish or a coin has been put in its place and waits to be started.
struct SpawnerInfo {
    Spawner& target;
    std::variant<Spawn*, Coin*> spawn;
};
inline constexpr Notification<void(const SpawnerInfo&)> kSpawnerNotification{"kSpawnerNotification"};

enum class PokePhase { willPoke, poke, didPoke };
/// The answer to `willPoke` is what the fish dashes at; to the other phases, null.
inline constexpr Notification<const DisplayObject*(PokePhase, Spawn& target)> kSpawnNotification{
    "kSpawnNotification"};

/// Every live fish, or coin, answers with itself.
inline constexpr Notification<Spawn*()> kPingSpawnNotification{"kPingSpawnNotification"};
inline constexpr Notification<Coin*()> kPingCoinNotification{"kPingCoinNotification"};

/// The `id` of each object that has a body, by which a collision listener tells what it met.
inline constexpr const char* kBodyIdCharacter = "kBodyIdCharacter";
inline constexpr const char* kBodyIdSpawn = "kBodyIdSpawn";
inline constexpr const char* kBodyIdWall = "kBodyIdWall";
inline constexpr const char* kBodyIdCoin = "kBodyIdCoin";

/// A fish is put away once it has reached a wall, and only once.
enum class SpawnState { initial, final };
/// A coin is collected once in each life, and its sparkles end it.
enum class CoinState { initial, collected, final };

/// A kind of fish, numbered from 1 in the order of unlocking: five species in three colourings each.
using SpawnType = int;
inline constexpr int kSpawnTypeCount = 15;

/// From 1 to 5.
constexpr int speciesOf(SpawnType type) {
    return (type - 1) / 3 + 1;
}

} // namespace game
