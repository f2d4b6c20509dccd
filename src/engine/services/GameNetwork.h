#pragma once

#include "engine/runtime/Callback.h"

#include <optional>
#include <string>

namespace engine {

struct LeaderboardView {
    enum class TimeScope { allTime, week };

    std::string boardId;
    TimeScope timeScope = TimeScope::allTime;
};

/// The platform's leaderboards and achievements. Before start() it does nothing, and while no player is
/// signed in it drops scores and unlocks without an answer.
class GameNetwork {
public:
    virtual ~GameNetwork() = default;

    /// The listener hears the outcome of this sign-in and of every later one.
    virtual void start(Callback<void(bool isSignedIn)> onSignIn) = 0;

    /// Reports an achievement as wholly complete.
    virtual void unlockAchievement(const std::string& id, bool showBanner, Callback<void()> onConfirmed) = 0;
    virtual void postScore(const std::string& boardId, double value) = 0;

    virtual void showAchievements() = 0;
    /// One board, or without a view all of them.
    virtual void showLeaderboards(const std::optional<LeaderboardView>& view) = 0;
};

} // namespace engine
