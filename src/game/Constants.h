#pragma once

#include "zqlibrary/core/ZQNotification.h"

#include <set>

namespace engine {
class Scene;
struct SceneEvent;
} // namespace engine

// The names that the game's modules share. The texts of the keys are in players' saved files and must not
// change. Image sheets are in Sheets.h and sounds in Sounds.h.
namespace game {

using namespace std::chrono_literals;

using zq::Bounds;
using zq::DisplayObject;
using zq::Group;
using zq::Handle;
using zq::Millis;
using zq::Notification;
using zq::Point;
using zq::Seconds;
using zq::TouchEvent;

inline constexpr const char* kGameFont = "CurseCasualRegular";

// Scene identifiers.
inline constexpr const char* kHomeScreen = "Screens.ScreenHome.ScreenHome";
inline constexpr const char* kGameScreen = "Screens.ScreenGame.ScreenGame";
inline constexpr const char* kMenuScreen = "Screens.ScreenMenu.ScreenMenu";
inline constexpr const char* kSettingsScreen = "Screens.ScreenSettings.ScreenSettings";
inline constexpr const char* kShopScreen = "Screens.ScreenShop.ScreenShop";
inline constexpr const char* kUpgradeScreen = "Screens.ScreenUpgrade.ScreenUpgrade";
inline constexpr const char* kTutorialScreen = "Screens.ScreenTutorial.ScreenTutorial";

// Where the assets are: as the start of a module path, and of a file's.
inline constexpr const char* resourcesPath = "assets.";
inline constexpr const char* resourcesFolder = "assets/";
inline constexpr const char* soundsResourcesFolder = "assets/Sounds/";

// Credits. An upgrade's level is the balance of its credit.
inline constexpr const char* kCreditNoAds = "kCreditNoAds";
inline constexpr const char* kCreditCoins = "kCreditCoins";
inline constexpr const char* kUpgradeSpawnType = "kUpgradeSpawnType";
inline constexpr const char* kUpgradeSpawnLimit = "kUpgradeSpawnLimit";
inline constexpr const char* kUpgradeSpawnTime = "kCreditSpawnFrequency";
inline constexpr const char* kUpgradeMaxPoke = "kUpgradeMaxPoke";

// Products.
inline constexpr const char* kProductRemoveAds = "kProductRemoveAds";
inline constexpr const char* kProductCoinsPack1 = "kProductCoinsPack1";
inline constexpr const char* kProductCoinsPack2 = "kProductCoinsPack2";
inline constexpr const char* kProductCoinsPack3 = "kProductCoinsPack3";
inline constexpr const char* kProductFacebookCoinsPack = "kProductFacebookCoinsPack"; ///< not on sale

// The upgrades as the library's upgradable items would know them. UpgradesManager does without that module.
inline constexpr const char* kUpgradableItemSpawnType = "kUpgradableItemSpawnType";
inline constexpr const char* kUpgradableItemSpawnLimit = "kUpgradableItemSpawnLimit";
inline constexpr const char* kUpgradableItemSpawnFrequency = "kUpgradableItemSpawnFrequency";
inline constexpr const char* kUpgradableItemMaxPoke = "kUpgradableItemMaxPoke";

// Leaderboards, and the score categories that feed them.
inline constexpr const char* kLeaderboardTotalPokes = "kLeaderboardTotalPokes";
inline constexpr const char* kLeaderboardTotalSpawns = "kLeaderboardTotalSpawns";
inline constexpr const char* kLeaderboardBestTime = "kLeaderboardBestTime";
inline constexpr const char* kHighScoreTotalPokes = "kHighScoreTotalPokes";
inline constexpr const char* kHighScoreTotalSpawns = "kHighScoreTotalSpawns";
inline constexpr const char* kHighScoreBestTime = "kHighScoreBestTime";

// Keys of the settings file.
inline constexpr const char* kVibrationEnabled = "kVibrationEnabled";
inline constexpr const char* kShopAvailable = "kShopAvailable"; ///< the HUD has its upgrade button
inline constexpr const char* kLastTutorialStep = "kLastTutorialStep";
inline constexpr const char* kFacebookCoinPackKey = "kFacebookCoinPackKey";
inline constexpr const char* kFirstPlay = "firstPlay"; ///< the play scene was never entered
inline constexpr const char* kPlayCount = "playCount"; ///< entries into the play scene, not games
inline constexpr const char* kGameData = "gameData";   ///< the totals over all games
inline constexpr const char* kDidShowTutorial = "didShowTutorial";

inline constexpr const char* kBasicLocalNotification = "BasicLocalNotification";
inline constexpr const char* kRatingEventGameOver = "gameOver";

/// Every screen posts these with its identifier.
using SceneNotification =
    Notification<void(std::string_view sceneName, engine::Scene&, const engine::SceneEvent&)>;
inline constexpr SceneNotification kSceneEnterNotification{"kSceneEnterNotification"};
inline constexpr SceneNotification kSceneExitNotification{"kSceneExitNotification"};

enum class Upgrade { maxPoke, spawnLimit, spawnTime, spawnType };

enum class UpgradePhase { availableUpgrade, didUpgrade };
struct UpgradeInfo {
    UpgradePhase phase;
    std::set<Upgrade> upgrades;     ///< with `availableUpgrade`: those that the player can afford
    std::optional<Upgrade> upgrade; ///< with `didUpgrade`: the one just bought
};
inline constexpr Notification<void(const UpgradeInfo&)> kUpgradeNotification{"kUpgradeNotification"};

/// The tutorial tells the HUD to show or hide its upgrade button.
inline constexpr Notification<void(bool isAvailable)> kNotificationShopAvailable{
    "kNotificationShopAvailable"};

inline constexpr Notification<void(DisplayObject& popUp, const TouchEvent&)> kPopUpTouchNotification{
    "kPopUpTouchNotification"};

/// Notifications for the whole program, which nothing posts; the library's entities hear the first four. The
/// play scene has a pause, a resume and a game notification of its own, with other texts.
namespace app {
inline constexpr Notification<void()> kPauseNotification{"kPauseNotification"};
inline constexpr Notification<void()> kResumeNotification{"kResumeNotification"};
inline constexpr Notification<void()> kRestartNotification{"kRestartNotification"};
inline constexpr Notification<void()> kExitGameNotification{"kExitGameNotification"};
inline constexpr Notification<void()> kGameNotification{"kGameNotification"};
inline constexpr Notification<void()> kDidBuyFacebookProductNotification{
    "kDidBuyFacebookProductNotification"};
} // namespace app

} // namespace game
