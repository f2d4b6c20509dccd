#pragma once

#include "zqlibrary/core/BaseConfig.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

/// What differs from one published build to the next: its hosts, its store, and what outside services have
/// issued to it. As it stands it names no host, so nothing leaves the machine. The fields are the keys of the
/// file that `--config` takes.
struct BuildValues {
    bool debug = false;
    zq::ZQStore store = zq::ZQStore::google;

    std::string fileHost; ///< base address of the ad, catalogue and promotion documents
    std::string linkHost; ///< base address of the short links: registration, sharing and push
    std::string moreGamesUrl;

    std::string appstoreID;
    /// Also starts the product and leaderboard identifiers.
    std::string androidBundle = "org.example.fizoglub";
    std::string nookAppEAN;

    // The social network's.
    std::string appId;
    std::string appToken;

    std::string analyticsKeyiOS;
    std::string analyticsKeyAndroid;
    std::string analyticsKeyAmazon;

    // The push service's; with `debug` the second pair is used.
    std::string appKey;
    std::string appSecret;
    std::string debugAppKey;
    std::string debugAppSecret;
};

/// Reads a JSON object in which every key is optional. Anything wrong with it is an engine::Error of one
/// line.
BuildValues parseBuildValues(std::string_view text);
/// The same from a file, which the error then names.
BuildValues loadBuildValues(const std::filesystem::path& file);

} // namespace game
