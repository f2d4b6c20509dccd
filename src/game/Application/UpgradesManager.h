#pragma once

#include "game/Constants.h"
#include "zqlibrary/ZQLibrary.h"

#include <array>
#include <optional>

namespace game {

inline constexpr std::array kAllUpgrades{Upgrade::maxPoke, Upgrade::spawnLimit, Upgrade::spawnTime,
                                         Upgrade::spawnType};

struct UpgradeLevel {
    int level; ///< from 0
    int maximum;

    bool isAtMaximum() const { return level >= maximum; }
};

/// The levels, prices and purchase of the four upgrades. The levels are credits, and are saved with those.
class UpgradesManager {
public:
    explicit UpgradesManager(zq::ZQLibrary& library) : library_(library) {}

    /// The name of the credit that holds the level.
    static const char* creditOf(Upgrade upgrade);
    /// The coins that it takes to reach a level; nothing when no kind of fish is left to unlock there.
    static std::optional<int> getUpgradePriceForLevel(Upgrade upgrade, int level);

    /// A saved level that is out of range reads as the nearest one that is not.
    UpgradeLevel getUpgradeLevel(Upgrade upgrade) const;
    /// Buys the next level, unless there is none or the coins do not suffice, and says whether it did.
    bool purchaseUpgrade(Upgrade upgrade);

    /// Announces the upgrades that the player can afford.
    void updateUpgrades() const;
    /// Announces these as affordable, whatever the coins.
    void dispatchAvailableUpgradeNotification(std::set<Upgrade> upgrades) const;

private:
    /// The price of the next level, when there is one and the player has the coins.
    std::optional<int> affordablePrice(Upgrade upgrade) const;

    zq::ZQLibrary& library_;
};

} // namespace game
