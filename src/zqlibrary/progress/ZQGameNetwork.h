#pragma once

#include "engine/runtime/Callback.h"
#include "zqlibrary/core/Types.h"

#include <map>
#include <optional>
#include <string>

namespace engine {
class GameNetwork;
}

namespace zq {

class ZQSettingsFile;
struct ZQDevices;

struct GameNetworkEntry {
    std::optional<std::string> gamecenterID; ///< without one, the entry is never sent
};

using GameNetworkEntries = std::map<std::string, GameNetworkEntry>;

struct ZQGameNetworkConfig {
    GameNetworkEntries achievements;
    GameNetworkEntries leaderboards;
};

/// The program's leaderboards and achievements on the platform's game network, which only iOS has. Unlocks
/// are kept in the settings everywhere, and one that the network has not confirmed is sent again at the
/// next sign-in.
class ZQGameNetwork : public Owner {
public:
    /// Runs loadAchievements(). Without a service, every operation does nothing and nothing is stored.
    ZQGameNetwork(engine::GameNetwork* service, ZQSettingsFile& settings, const ZQDevices& platform,
                  ZQGameNetworkConfig config);

    /// Stores the configured achievements that are new, and on iOS signs in.
    void loadAchievements();

    const GameNetworkEntries& getAchievArray() const { return config_.achievements; }
    /// Nothing for a key that is not stored.
    std::optional<bool> isAchievUnlocked(const std::string& key) const;
    /// Ignores a key that is not stored. The callback runs when the network confirms.
    void unlockAchievement(const std::string& key, engine::Callback<void()> callback = {},
                           bool showBanner = false);
    void showAchievements();

    /// The board must be configured.
    void postHighScore(const std::string& boardKey, double value);
    /// Shows that board's week, or all the boards when the network does not know it.
    void showLeaderboard(const std::string& boardKey = {});

private:
    Json* storedAchievement(const std::string& key) const;
    bool isSet(const Json& record, std::string_view flag) const;
    void sendUnconfirmed();

    engine::GameNetwork* service_;
    ZQSettingsFile& settings_;
    ZQGameNetworkConfig config_;
    bool isActive_;
};

} // namespace zq
