/*
 * Records achievement unlocks in the settings first and then passes them to the network service.
 * loadAchievements() gives each configured key a record and starts the service, whose sign-in
 * answer leads to sendUnconfirmed(); that runs unlockAchievement() again for records that are
 * unlocked but not sent. A confirmation from the service sets the sent flag. Leaderboard scores
 * take a shorter path: they are posted at once and not stored here.
 */
#include "zqlibrary/progress/ZQGameNetwork.h"

#include "engine/services/GameNetwork.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQDevices.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr std::string_view kAchievementsKey = "kGameNetworkAchievementsKey";

} // namespace

ZQGameNetwork::ZQGameNetwork(engine::GameNetwork* service, ZQSettingsFile& settings,
                             const ZQDevices& platform, ZQGameNetworkConfig config)
    : service_(service),
      settings_(settings),
      config_(service ? std::move(config) : ZQGameNetworkConfig()),
      isActive_(service && platform.ios) {
    loadAchievements();
}

void ZQGameNetwork::loadAchievements() {
    if (!service_)
        return;
    Json& stored = settings_.objectAt(kAchievementsKey);
    for (const auto& [key, entry] : config_.achievements) {
        if (!storedAchievement(key))
            stored[key] = {{"unlocked", false}, {"sent", false}};
        // An id that is stored already stays, even when the configuration names another one, and
        // unlockAchievement() sends the stored one.
        if (entry.gamecenterID && !settings_.readField<std::string>(stored[key], "gamecenterID"))
            stored[key]["gamecenterID"] = *entry.gamecenterID;
    }
    settings_.save();

    if (isActive_) {
        service_->start({*this, [this](bool isSignedIn) {
                             if (isSignedIn)
                                 sendUnconfirmed();
                         }});
    }
}

std::optional<bool> ZQGameNetwork::isAchievUnlocked(const std::string& key) const {
    const Json* const record = storedAchievement(key);
    return record ? std::optional(isSet(*record, "unlocked")) : std::nullopt;
}

void ZQGameNetwork::unlockAchievement(const std::string& key, engine::Callback<void()> callback,
                                      bool showBanner) {
    Json* const record = storedAchievement(key);
    if (!record)
        return;
    (*record)["showBanner"] = showBanner;
    (*record)["unlocked"] = true;
    settings_.save();

    const auto onConfirmed = [this, key, callback = std::move(callback)] {
        // The record is looked up again by key, since the confirmation may come after the settings
        // have changed and the earlier pointer could be stale.
        if (Json* const confirmed = storedAchievement(key))
            (*confirmed)["sent"] = true;
        callback();
    };
    // Without a stored id or an active service the unlock stays local and the callback does not
    // run. The sent flag is not consulted, so a repeated call sends again.
    if (const auto id = settings_.readField<std::string>(*record, "gamecenterID"); id && isActive_)
        service_->unlockAchievement(*id, showBanner, {*this, onConfirmed});
}

void ZQGameNetwork::showAchievements() {
    if (service_)
        service_->showAchievements();
}

void ZQGameNetwork::postHighScore(const std::string& boardKey, double value) {
    if (!service_)
        return;
    if (boardKey.empty())
        fail("ZQGameNetwork", "postHighScore", "boardID cannot be nil");
    const auto board = config_.leaderboards.find(boardKey);
    if (board == config_.leaderboards.end())
        fail("ZQGameNetwork", "postHighScore", "No leaderboard was found with boardID " + boardKey);
    // The key has been checked by now on every platform with a service, so an unknown board fails
    // even where nothing would be posted.
    if (isActive_ && board->second.gamecenterID)
        service_->postScore(*board->second.gamecenterID, value);
}

void ZQGameNetwork::showLeaderboard(const std::string& boardKey) {
    std::optional<engine::LeaderboardView> view;
    const auto board = config_.leaderboards.find(boardKey);
    if (isActive_ && board != config_.leaderboards.end() && board->second.gamecenterID)
        view = {*board->second.gamecenterID, engine::LeaderboardView::TimeScope::week};
    if (service_)
        service_->showLeaderboards(view);
}

Json* ZQGameNetwork::storedAchievement(const std::string& key) const {
    return service_ ? settings_.readObjectField(settings_.objectAt(kAchievementsKey), key) : nullptr;
}

bool ZQGameNetwork::isSet(const Json& record, std::string_view flag) const {
    return settings_.readField<bool>(record, flag).value_or(false);
}

void ZQGameNetwork::sendUnconfirmed() {
    // unlockAchievement() writes only inside a record that exists, so the object walked here gains
    // no key during the loop.
    for (const auto& [key, record] : settings_.objectAt(kAchievementsKey).items()) {
        if (isSet(record, "unlocked") && !isSet(record, "sent"))
            unlockAchievement(key, {}, isSet(record, "showBanner"));
    }
}

} // namespace zq
