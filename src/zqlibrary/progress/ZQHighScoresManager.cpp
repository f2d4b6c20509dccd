/*
 * Keeps two lists per category in the settings, one by arrival and one by rank, and brings both up
 * to date with every score added. Access to either list goes through storedList(), which has the
 * record made if needed and drops entries that valueOf() cannot read, so sorting and cutting work
 * on valid scores. The references handed out lead into the settings themselves.
 */
#include "zqlibrary/progress/ZQHighScoresManager.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/progress/ZQGameNetwork.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr std::string_view kHighScoresManagerModule = "ZQHighScoreManager";

/// The number that stands for a score on the leaderboard; nothing for a value that is no score.
std::optional<double> valueOf(const Json& score, const ScoreCategory& rules) {
    // With the key "points", {"points": 120} counts as 120 and a bare 120 is no score; without a
    // key it is the other way round.
    const bool isObject = rules.leaderboard && rules.leaderboard->key;
    return isObject ? engine::jsonField<double>(score, *rules.leaderboard->key)
                    : engine::jsonAs<double>(score);
}

void sortScores(Json::array_t& scores, const ScoreCategory& rules) {
    if (!rules.sort)
        fail(kHighScoresManagerModule, "sortScore", "function expected got nil instead");
    // Stability ranks an appended score behind its equals: with size 3, adding 5 to 9, 7, 5 gives
    // 9, 7, 5, 5, and the cut then drops the new one.
    std::stable_sort(scores.begin(), scores.end(), rules.sort);
}

void cutToSize(Json::array_t& scores, const ScoreCategory& rules) {
    // The smaller of the two sizes is taken because resize() would otherwise pad a short list with
    // nulls. A negative size counts as 0 and empties the list.
    scores.resize(std::min(scores.size(), static_cast<std::size_t>(std::max(rules.size, 0))));
}

} // namespace

bool kSortAscending(const Json& a, const Json& b) {
    return a < b;
}

bool kSortDescending(const Json& a, const Json& b) {
    return b < a;
}

ZQHighScoresManager::ZQHighScoresManager(const Runtime& runtime, ZQSettingsFile& settings,
                                         ZQGameNetwork& gameNetwork, ZQHighScoresConfig config)
    : runtime_(runtime), settings_(settings), gameNetwork_(gameNetwork), config_(std::move(config)) {
    init();
}

void ZQHighScoresManager::init() {
    settings_.objectAt(kHighScoresSettingsKey);
}

Json& ZQHighScoresManager::getInfoForCategory(const std::string& category) {
    Json& records = settings_.objectAt(kHighScoresSettingsKey);
    if (Json* const stored = settings_.readObjectField(records, category))
        return *stored;

    const ScoreCategory rules = rulesOf(category);
    Json::array_t best = rules.initialScores;
    sortScores(best, rules);
    // Neither list is cut here, so more initial scores than the size allows remain until the first
    // score is added.
    Json& record = records[category] = {{"scores", rules.initialScores}, {"highScores", best}};
    settings_.save();
    return record;
}

Json& ZQHighScoresManager::getScoresForCategory(const std::string& category) {
    return storedList(category, "scores");
}

Json& ZQHighScoresManager::getHighScoresForCategory(const std::string& category) {
    return storedList(category, "highScores");
}

void ZQHighScoresManager::addScoreToCategory(const std::string& category, const Json& score) {
    const ScoreCategory rules = rulesOf(category);
    const std::optional<double> value = valueOf(score, rules);
    if (!value)
        fail(kHighScoresManagerModule, "addScoreToCategory",
             fmt::format("{} is no score of {}", engine::dumpJson(score), category));
    const Json entry = score.is_number() ? engine::jsonNumber(*value) : score;

    auto& latest = getScoresForCategory(category).get_ref<Json::array_t&>();
    auto& best = getHighScoresForCategory(category).get_ref<Json::array_t&>();
    // Posted before the lists change, so a board that postHighScore() rejects leaves the score out
    // of both.
    if (rules.leaderboard)
        gameNetwork_.postHighScore(rules.leaderboard->id, *value);

    latest.insert(latest.begin(), entry);
    cutToSize(latest, rules);
    best.push_back(entry);
    sortScores(best, rules);
    cutToSize(best, rules);
    settings_.save();
}

ScoreCategory ZQHighScoresManager::rulesOf(const std::string& category) const {
    const auto found = config_.categories.find(category);
    return found == config_.categories.end() ? ScoreCategory() : found->second;
}

Json& ZQHighScoresManager::storedList(const std::string& category, const char* name) {
    Json& list = getInfoForCategory(category)[name];
    // A missing list is null, hence empty, and passes without a warning; a stored 7 is replaced by
    // an empty list and reported.
    const bool wasList = list.is_array() || list.empty();
    if (!list.is_array())
        list = Json::array();

    const ScoreCategory rules = rulesOf(category);
    const auto dropped = std::erase_if(list.get_ref<Json::array_t&>(),
                                       [&](const Json& score) { return !valueOf(score, rules); });
    if (!wasList || dropped > 0)
        warn(runtime_, kHighScoresManagerModule, "getInfoForCategory",
             fmt::format("Dropped what was no score from the stored {}.", category));
    return list;
}

} // namespace zq
