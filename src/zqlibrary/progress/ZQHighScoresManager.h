#pragma once

#include "zqlibrary/core/Types.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zq {

class ZQGameNetwork;
class ZQSettingsFile;

inline constexpr const char* kHighScoresSettingsKey = "kHighScoresSettingsKey";

/// Whether the first score ranks before the second.
using ScoreOrder = std::function<bool(const Json&, const Json&)>;

// The two orders of scores that are numbers.
bool kSortAscending(const Json& a, const Json& b);
bool kSortDescending(const Json& a, const Json& b);

struct ScoreCategory {
    struct Leaderboard {
        std::string id;                 ///< a board key of the game network
        std::optional<std::string> key; ///< where scores are objects: the field that is posted
    };

    ScoreOrder sort = kSortDescending;
    int size = 10; ///< of both lists
    std::optional<Leaderboard> leaderboard;
    std::vector<Json> initialScores;
};

struct ZQHighScoresConfig {
    std::map<std::string, ScoreCategory> categories; ///< one that is not listed has the defaults
};

/// Keeps each category's latest and best scores in the settings, and posts every score to its leaderboard.
/// A score is a number, or an object in a category whose leaderboard names one of its fields.
class ZQHighScoresManager {
public:
    /// Runs init().
    ZQHighScoresManager(const Runtime& runtime, ZQSettingsFile& settings, ZQGameNetwork& gameNetwork,
                        ZQHighScoresConfig config);

    void init();

    /// These give the stored values themselves, making the category's record if need be.
    Json& getInfoForCategory(const std::string& category);
    /// Newest first.
    Json& getScoresForCategory(const std::string& category);
    /// Best first.
    Json& getHighScoresForCategory(const std::string& category);

    void addScoreToCategory(const std::string& category, const Json& score);

private:
    ScoreCategory rulesOf(const std::string& category) const;
    Json& storedList(const std::string& category, const char* name);

    const Runtime& runtime_;
    ZQSettingsFile& settings_;
    ZQGameNetwork& gameNetwork_;
    ZQHighScoresConfig config_;
};

} // namespace zq
