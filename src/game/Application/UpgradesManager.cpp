/*
 * Works out the prices of the upgrades and sells them for coins. getUpgradeLevel() reads a level
 * from its credit, and affordablePrice() sets the price of the next level against the coin
 * balance. Both the purchase and the announcement rest on that one check. A purchase changes the
 * two credits before it notifies, so listeners already find the new level and balance.
 */
#include "game/Application/UpgradesManager.h"

#include "engine/services/Analytics.h"
#include "zqlibrary/commerce/ZQCredits.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {

constexpr int kMaxLevel = 49;
constexpr std::array kSpawnTypePrices{25,   50,   100,  200,  400,  800,   1600,
                                      3200, 6400, 7000, 8000, 9000, 10000, 15000};
// One level for each price, 14 in all; a price added to the table also raises the maximum.
constexpr int kMaxSpawnTypeLevel = kSpawnTypePrices.size();
/// Low enough for a new player to afford after the tutorial's two games.
constexpr int kFirstSpawnLimitPrice = 2;

/// The price of a level grows with the level, at a rate that doubles from band to band.
int bandedPrice(int rate, int level) {
    // The factor applies to the whole level, so prices jump at a band's edge: at rate 5, level 10
    // costs 5 * 1 * 10 = 50 and level 11 costs 5 * 2 * 11 = 110.
    const int factor = level <= 10 ? 1 : level <= 20 ? 2 : level <= 35 ? 4 : 8;
    return rate * factor * level;
}

/// Its first level is nearly free, and levels below it cost at the top band's rate.
int spawnLimitPrice(int level) {
    constexpr int kRate = 10;
    if (level == 1)
        return kFirstSpawnLimitPrice;
    // Level 2 costs 10 * 1 * 2 = 20. A purchase asks for level 1 at the least, so the branch below
    // 1 serves only direct callers of getUpgradePriceForLevel().
    return level < 1 ? 8 * kRate * level : bandedPrice(kRate, level);
}

} // namespace

const char* UpgradesManager::creditOf(Upgrade upgrade) {
    switch (upgrade) {
    case Upgrade::maxPoke:
        return kUpgradeMaxPoke;
    case Upgrade::spawnLimit:
        return kUpgradeSpawnLimit;
    case Upgrade::spawnTime:
        return kUpgradeSpawnTime;
    case Upgrade::spawnType:
        break;
    }
    return kUpgradeSpawnType;
}

std::optional<int> UpgradesManager::getUpgradePriceForLevel(Upgrade upgrade, int level) {
    switch (upgrade) {
    case Upgrade::maxPoke:
        return bandedPrice(15, level);
    case Upgrade::spawnLimit:
        return spawnLimitPrice(level);
    case Upgrade::spawnTime:
        return bandedPrice(5, level);
    case Upgrade::spawnType:
        break;
    }
    if (level > kMaxSpawnTypeLevel)
        return std::nullopt;
    // Level 1 is at index 0 and costs 25, as does anything lower; level 14 is at index 13 and
    // costs 15000.
    return kSpawnTypePrices.at(std::max(level, 1) - 1);
}

UpgradeLevel UpgradesManager::getUpgradeLevel(Upgrade upgrade) const {
    const int maximum = upgrade == Upgrade::spawnType ? kMaxSpawnTypeLevel : kMaxLevel;
    const double saved = library_.credits.getCredits(creditOf(upgrade));
    // Clamped as a double and then cut to a whole number: 3.7 reads as 3, -2 as 0, and 60 as 49
    // for an upgrade other than spawnType.
    return {static_cast<int>(std::clamp<double>(saved, 0, maximum)), maximum};
}

std::optional<int> UpgradesManager::affordablePrice(Upgrade upgrade) const {
    const UpgradeLevel present = getUpgradeLevel(upgrade);
    if (present.isAtMaximum())
        return std::nullopt;
    const auto price = getUpgradePriceForLevel(upgrade, present.level + 1);
    // An empty price compares as less than any balance, but then the empty price itself is
    // returned. Coins equal to the price suffice.
    return price <= library_.credits.getCredits(kCreditCoins) ? price : std::nullopt;
}

bool UpgradesManager::purchaseUpgrade(Upgrade upgrade) {
    // Taken before the level is raised, since afterwards the same call would give the price of the
    // level after it.
    const auto price = affordablePrice(upgrade);
    if (!price)
        return false;

    // Set rather than added to, or a purchase on top of a saved level below 0 would buy nothing.
    const int level = getUpgradeLevel(upgrade).level + 1;
    library_.credits.setCredits(creditOf(upgrade), level);
    library_.credits.removeCredits(kCreditCoins, *price);

    library_.notification.notify(kUpgradeNotification,
                                 {.phase = UpgradePhase::didUpgrade, .upgrade = upgrade});
    // The purchase has lowered the coins and moved this upgrade to its next price, so what is
    // affordable must be worked out again.
    updateUpgrades();
    library_.analytics.logEvent(std::string("DidUpgrade") + creditOf(upgrade), {{"level", level}});
    return true;
}

void UpgradesManager::updateUpgrades() const {
    std::set<Upgrade> affordable;
    for (const Upgrade upgrade : kAllUpgrades) {
        if (affordablePrice(upgrade))
            affordable.insert(upgrade);
    }
    // Sent even when the set is empty, which tells listeners that nothing is affordable any more.
    dispatchAvailableUpgradeNotification(std::move(affordable));
}

void UpgradesManager::dispatchAvailableUpgradeNotification(std::set<Upgrade> upgrades) const {
    library_.notification.notify(kUpgradeNotification,
                                 {.phase = UpgradePhase::availableUpgrade, .upgrades = std::move(upgrades)});
}

} // namespace game
