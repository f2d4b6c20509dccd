#pragma once

#include "zqlibrary/ads/AdFields.h"

#include <map>

// The ad configuration document, with its defaults filled in. docs/ads.md describes the format.
namespace zq {

struct BannerSettings {
    Seconds cyclingPeriod{30}; ///< 0 or less: a banner stays until it is hidden
};

struct InterstitialSettings {
    Seconds cutOffTimer{-1}; ///< the least time between two requests
};

/// A network's standing among the others of one kind of ad.
struct AdRank {
    double weight = 0;           ///< in the draw; 0 keeps it out
    double backfillPriority = 1; ///< after a failure, lowest first; 0 or less keeps it out
};

struct NetworkEntry {
    std::string name;
    std::vector<std::string> type; ///< the roles that get the entry
    bool enabled = false;
    AdFields networkParams;
    AdRank banner;
    AdRank interstitial;
    double moreGamesWeight = 1;
    double incentivizedInterstitialWeight = 0;
    bool cache = false;

    bool hasType(std::string_view role) const;
};

struct ScreenEntry {
    double prob = 1; ///< the chance that a request goes on
    std::optional<std::vector<std::string>> networks;
    bool ignoreCutOff = false;
};

using ScreenEntries = std::map<std::string, ScreenEntry>;

struct AdDocument {
    bool debug = false;
    std::optional<BannerSettings> banner;
    std::optional<InterstitialSettings> interstitial;
    bool hasIncentivizedSettings = false;
    std::vector<NetworkEntry> networks;
    ScreenEntries interstitials;
};

/// Nothing for a text that is not a JSON object. What does not fit is left out, with a warning each.
std::optional<AdDocument> parseAdDocument(const engine::Console& console, std::string_view text);

} // namespace zq
