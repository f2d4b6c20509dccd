/*
 * Keeps achievements and scores in memory, reads them from a file at the first start() and writes
 * the whole of them back after each change. Unlocking and posting do nothing unless the network is
 * started and signed in, while the two screens need only the start. Listeners are called through
 * the runtime's post(), with this object as the owner.
 */
#include "desktop/standins/LocalGameNetwork.h"

#include "desktop/standins/StandInFile.h"
#include "engine/runtime/JsonData.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Alerts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using namespace engine;

constexpr std::int64_t kSecondsPerWeek = 7 * 24 * 60 * 60;

/// Identifiers are reverse domain names, of which a player cares for the end.
std::string shortName(const std::string& id) {
    // "com.example.first" gives "first". Without a dot, rfind gives npos, which plus 1 wraps to 0,
    // so the whole identifier stays.
    return id.substr(id.rfind('.') + 1);
}

} // namespace

void LocalGameNetwork::setSignedIn(bool isSignedIn) {
    isSignedIn_ = isSignedIn;
    runtime_.post(*this, [listener = onSignIn_, isSignedIn] { listener(isSignedIn); });
}

void LocalGameNetwork::start(Callback<void(bool)> onSignIn) {
    // A further start() only replaces the listener and reports again; loading twice would append
    // every stored score a second time.
    if (!std::exchange(isStarted_, true))
        load();
    onSignIn_ = std::move(onSignIn);
    setSignedIn(isSignedIn_);
}

void LocalGameNetwork::unlockAchievement(const std::string& id, bool showBanner,
                                         Callback<void()> onConfirmed) {
    if (!isConnected())
        return;
    achievements_.insert(id);
    runtime_.trace("achievement", id, {{"showBanner", showBanner}});
    // The confirmation is posted only once the file is written. An achievement that was already
    // unlocked is traced and confirmed again.
    if (save())
        runtime_.post(*this, std::move(onConfirmed));
}

void LocalGameNetwork::postScore(const std::string& boardId, double value) {
    if (!isConnected())
        return;
    std::vector<Score>& board = boards_[boardId];
    // Equal scores go too, so values strictly fall from oldest to newest: posting 30 to 50, 30, 20
    // leaves 50 and the new 30.
    std::erase_if(board, [&](const Score& score) { return score.value <= value; });
    // Of those older than a week only the record matters.
    if (board.size() > 1) {
        // The first entry is the record and is passed over whatever its age. The size check also
        // keeps begin() + 1 valid when the new score has just emptied the board.
        const auto isStale = [&](const Score& score) { return score.time < now() - kSecondsPerWeek; };
        board.erase(std::remove_if(board.begin() + 1, board.end(), isStale), board.end());
    }
    board.push_back({value, now()});
    runtime_.trace("score", boardId, jsonNumber(value));
    save();
}

void LocalGameNetwork::showAchievements() {
    std::vector<std::string> lines;
    std::ranges::transform(achievements_, std::back_inserter(lines), shortName);
    showScreen("Achievements", lines);
}

void LocalGameNetwork::showLeaderboards(const std::optional<LeaderboardView>& view) {
    const bool isWeekly = view && view->timeScope == LeaderboardView::TimeScope::week;
    std::vector<std::string> lines;
    for (const auto& [id, board] : boards_) {
        // Values fall with time, so the first score that is recent enough is the highest of them.
        // A board with none this week is left out of the weekly list.
        const auto best = std::ranges::find_if(
            board, [&](const Score& score) { return !isWeekly || score.time >= now() - kSecondsPerWeek; });
        if (best != board.end() && (!view || view->boardId == id))
            lines.push_back(fmt::format("{}: {:.0f}", shortName(id), best->value));
    }
    showScreen(isWeekly ? "Best this week" : "Leaderboards", lines);
}

std::int64_t LocalGameNetwork::now() const {
    return std::chrono::system_clock::to_time_t(runtime_.wallTime());
}

void LocalGameNetwork::showScreen(std::string title, const std::vector<std::string>& lines) {
    // Before start() nothing has been loaded, so a screen would wrongly look empty.
    if (!isStarted_)
        return;
    const std::string content = lines.empty() ? "Nothing yet." : fmt::to_string(fmt::join(lines, "\n"));
    alerts_.show({std::move(title),
                  content + "\n\nA stand-in for the game network, kept on this computer.",
                  {"Done"}});
}

void LocalGameNetwork::load() {
    const Json stored = readStandInFile(runtime_, kFileName, {"achievements", "scores"});
    for (const Json& entry : stored["achievements"]) {
        if (const auto id = jsonAs<std::string>(entry))
            achievements_.insert(*id);
    }
    // Entries are appended in file order, which save() writes oldest first; the order of each
    // board rests on that. An entry that lacks a field is skipped.
    for (const Json& entry : stored["scores"]) {
        const auto board = jsonField<std::string>(entry, "board");
        const auto value = jsonField<double>(entry, "value");
        const auto time = jsonField<std::int64_t>(entry, "time");
        if (board && value && time)
            boards_[*board].push_back({*value, *time});
    }
}

bool LocalGameNetwork::save() const {
    Json scores = Json::array();
    for (const auto& [id, board] : boards_) {
        for (const Score& score : board)
            scores.push_back({{"board", id}, {"value", jsonNumber(score.value)}, {"time", score.time}});
    }
    return writeStandInFile(runtime_, kFileName, {{"achievements", achievements_}, {"scores", scores}});
}

} // namespace desktop
