// Whatever the saved files hold, the program starts, works with their values and saves what it can read
// again.

#include "engine/services/GameNetwork.h"
#include "engine/services/Services.h"
#include "fuzz/Trial.h"
#include "game/Application/UpgradesManager.h"
#include "game/Screens/ScreenGame/GameConfiguration.h"
#include "game/Screens/ScreenGame/GameData.h"
#include "game/ZQ.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/outreach/ZQRating.h"
#include "zqlibrary/progress/ZQGameLevelsManager.h"
#include "zqlibrary/progress/ZQPlayerLevelManager.h"
#include "zqlibrary/progress/ZQTrialsManager.h"
#include "zqlibrary/progress/old/ZQTrialsManagerV1.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace fuzz {
namespace {

/// Turns on what the game leaves unused, so that every stored value has a reader.
void configureEverything(game::ZQConfig& config) {
    config.library.rating->daysToPrompt = 3;
    config.library.rating->usesToPrompt = 5;
    config.gameNetwork.achievements = {{"first", {"org.example.first"}}, {"second", {}}};
    config.highScores.categories["laps"] = {
        .sort = [](const zq::Json& a, const zq::Json& b) { return a.at("time") < b.at("time"); },
        .size = 3,
        .leaderboard = {{.id = game::kLeaderboardBestTime, .key = "time"}}};

    const zq::Condition sum{.value = 10, .cumulative = true, .persists = true};
    const zq::Condition few{.value = 3, .evalFunc = zq::EvalFunc::evalLower};
    config.achievements = {
        .achievementsBufferSize = 2,
        .achievements = {{.conditions = {{"coin", sum}, {"poke", few}}, .achievementID = "first"},
                         {.sequentialConditions = {{{"coin", sum}}, {{"poke", few}}}},
                         {.id = "late", .level = 1, .conditions = {{"coin", sum}}}}};
}

void useShop(Trial& trial, zq::ZQLibrary& library) {
    auto& upgrades = trial.make<game::UpgradesManager>(library);
    for (const game::Upgrade upgrade : game::kAllUpgrades)
        upgrades.purchaseUpgrade(upgrade);
    game::GameConfiguration(upgrades).getMaxPoke();

    library.shop.restore();
    trial.settle();
    library.shop.buy(library.products.getProduct(game::kProductRemoveAds), {.isIAP = true});
    trial.settle();
}

void useScores(const game::ZQ& kit, const zq::ZQLibrary& library) {
    kit.highScores.addScoreToCategory(game::kHighScoreTotalPokes, 12);
    kit.highScores.addScoreToCategory("laps", {{"time", 4.5}});
    kit.gameNetwork.unlockAchievement("first");
    kit.gameNetwork.showAchievements();
    kit.gameNetwork.showLeaderboard(game::kLeaderboardTotalPokes);
    kit.gameNetwork.showLeaderboard();
    library.rating.logEvent(game::kRatingEventGameOver);
}

void useObjectives(zq::ZQAchievementsManager& manager) {
    for (const char* event : {"poke", "coin", "coin", "poke"}) {
        for (const zq::Objective* objective : manager.getCurrentAchievements(true).achievements) {
            manager.getAchievementCompletePercent(*objective);
            manager.getPersistAchievementCompletePercent(*objective);
        }
        manager.postEvent(event, event == std::string_view("coin") ? 6 : 1);
        manager.updateLevel();
    }
    manager.getCurrentCompletedAchievements();
    manager.clean();
}

/// A gain goes up level by level, announcing each and caching its threshold, for up to 175,000 levels, and
/// every later save writes out each threshold cached. A damaged record whose levels cost next to nothing asks
/// for all of that: a second in a release build, but a minute under the fuzzer's instrumentation, where the
/// timeout could not tell it from a hang. So a gain here stops short of a threshold a few dozen levels up,
/// which it asks for first: whatever the levels between cost, the walk ends below that level, on the
/// product's own rules. The walk past 175,000 levels is left to a unit test.
///
/// No total lies below a threshold that is the lowest number, so the gain stops short of the first threshold
/// from there up that lies above it. Where there is none for another few dozen levels, the gain is not
/// bounded: a level whose threshold does not rise from the one before is earned only where the record spells
/// it out, and the walk cannot get far on those.
void gainSomeLevels(zq::ZQPlayerLevelManager& player) {
    constexpr int kLevels = 50;
    constexpr double kLowest = std::numeric_limits<double>::lowest();
    const int level = player.getLevel();
    double total = player.getCurrentExperience() + 4000;
    for (int up = kLevels; up <= 2 * kLevels && level <= INT_MAX - up; ++up) {
        if (const double threshold = player.getExperienceForLevel(level + up); threshold > kLowest) {
            total = std::min(total, std::nextafter(threshold, kLowest));
            break;
        }
    }
    player.setCurrentExperience(total);
}

void useLevels(const zq::ZQLibrary& library) {
    zq::ZQGameLevelsManager levels(library.runtime, library.settings,
                                   {.levels = {{.name = "reef"}, {.locked = true}, {.locked = true}}});
    levels.getLevel();
    levels.goToNextLevel();
    levels.goToNextLevel(true);
    levels.goToPreviousLevel();
    levels.setLevelLockedByName("reef", true);

    // A threshold above a lowered maxLevel follows the curve up from there one level at a time while the cost
    // changes. On a linear curve that can take two thousand million steps, as slow as the gain above. On a
    // geometric one the cost stops changing within a few thousand: at the ceiling, at the largest or the
    // lowest number, or where it is too small to change the threshold. From there the climb strides.
    const zq::PlayerLevelOptions capped{
        .key = "cappedPlayer",
        .maxLevel = 20,
        .experienceProgression = {zq::kGeometricProgression, {.base = 2, .ceiling = 10'000}}};
    for (const zq::PlayerLevelOptions& options : {zq::PlayerLevelOptions{}, capped}) {
        zq::ZQPlayerLevelManager player(library.runtime, library.settings, options);
        gainSomeLevels(player);
        player.increaseLevel();
        player.getExperienceToLevelUp();
    }
}

void useAttempts(const zq::ZQLibrary& library) {
    zq::ZQTrialsManager trials(library.runtime, library.settings, library.credits,
                               {.trialsCredit = "trials"});
    trials.init();
    trials.check();
    trials.timeToUpdate();
    trials.timeToFullTrials();

    zq::ZQTrialsManagerV1 old(library.runtime, library.settings, library.credits);
    old.init({.trialsCredit = "oldTrials"});
    old.check();
    old.timeToFullTrials();
}

void useLibrary(Trial& trial) {
    configureEverything(trial.config());
    zq::ZQLibrary& library = trial.startLibrary();
    const auto& kit = trial.make<game::ZQ>(library, trial.config());
    trial.rig().engine().start();
    trial.settle();

    useShop(trial, library);
    useScores(kit, library);
    useObjectives(kit.achievements);
    useLevels(library);
    useAttempts(library);
    game::GameData::read(library.settings).write(library.settings);
    trial.settle();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Trial trial(readBundle(asText(data, size)));
    trial.isWholeGame() ? trial.playGame() : useLibrary(trial);
    trial.finish();
    return 0;
}

} // namespace fuzz
