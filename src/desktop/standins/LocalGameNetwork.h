#pragma once

#include "engine/services/GameNetwork.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace engine {
class Alerts;
class Runtime;
} // namespace engine

namespace desktop {

/// A game network of one player, kept in a file of the data directory, with alerts for its two screens. It
/// traces "score" and "achievement", named by their identifiers.
class LocalGameNetwork : public engine::GameNetwork, private engine::Owner {
public:
    static constexpr const char* kFileName = "game-network.json";

    LocalGameNetwork(engine::Runtime& runtime, engine::Alerts& alerts) : runtime_(runtime), alerts_(alerts) {}

    /// The player is signed in unless this says otherwise.
    void setSignedIn(bool isSignedIn);

    void start(engine::Callback<void(bool)> onSignIn) override;
    void unlockAchievement(const std::string& id, bool showBanner,
                           engine::Callback<void()> onConfirmed) override;
    void postScore(const std::string& boardId, double value) override;
    void showAchievements() override;
    void showLeaderboards(const std::optional<engine::LeaderboardView>& view) override;

private:
    struct Score {
        double value;
        std::int64_t time; ///< seconds since the epoch
    };

    bool isConnected() const { return isStarted_ && isSignedIn_; }
    std::int64_t now() const;
    void showScreen(std::string title, const std::vector<std::string>& lines);
    void load();
    bool save() const;

    engine::Runtime& runtime_;
    engine::Alerts& alerts_;
    engine::Callback<void(bool)> onSignIn_;
    bool isStarted_ = false;
    bool isSignedIn_ = true;
    std::set<std::string> achievements_;
    /// Only the scores that no later one has matched, oldest first, so the first since any moment is the
    /// best.
    std::map<std::string, std::vector<Score>> boards_;
};

} // namespace desktop
