/*
 * Turns the text of the ad configuration into an AdDocument. parseAdDocument accepts only a JSON
 * object at the root, then the readers above it fill in settings, networks and screens through
 * AdFields. Below the root, a missing or mistyped field falls back to a default or is left out, so
 * it does not fail the parse.
 */
#include "zqlibrary/ads/AdDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zq {
namespace {

void readConfigs(const AdFields& configs, AdDocument& document) {
    document.debug = configs.isTrue("debug");
    // Being present is enough to set the optional: an empty "banner" object gives the default
    // period of 30 seconds, while an absent one leaves document.banner empty.
    if (const auto banner = configs.object("banner")) {
        BannerSettings& settings = document.banner.emplace();
        if (const auto period = banner->number("cyclingPeriod"))
            settings.cyclingPeriod = Seconds(*period);
    }
    if (const auto interstitial = configs.object("interstitial")) {
        InterstitialSettings& settings = document.interstitial.emplace();
        if (const auto cutOff = interstitial->number("cutOffTimer"))
            settings.cutOffTimer = Seconds(*cutOff);
    }
    document.hasIncentivizedSettings = configs.object("incentivizedInterstitial").has_value();
}

NetworkEntry readNetwork(const AdFields& fields) {
    const double weight = fields.number("weight").value_or(0);
    // A role's own weight wins over the shared one. With "weight" 3 and "bannerWeight" 5, the
    // banner gets 5 and the interstitial 3. An explicit "bannerWeight" of 0 stays 0, because the
    // fallback replaces only an absent value.
    const auto rank = [&](const std::string& role) {
        return AdRank{.weight = fields.number(role + "Weight").value_or(weight),
                      .backfillPriority = fields.number(role + "BackfillPriority").value_or(1)};
    };
    return {
        .name = fields.text("name").value_or(""),
        .type = fields.texts("type").value_or(std::vector<std::string>()),
        .enabled = fields.isTrue("enabled"),
        .networkParams = fields.objectOrEmpty("networkParams"),
        .banner = rank("banner"),
        .interstitial = rank("interstitial"),
        .moreGamesWeight = fields.number("moreGamesWeight").value_or(1),
        .incentivizedInterstitialWeight = fields.number("incentivizedInterstitialWeight").value_or(weight),
        .cache = fields.isTrue("cache"),
    };
}

ScreenEntries readScreens(const AdFields& screens) {
    ScreenEntries entries;
    for (const std::string& name : screens.keys()) {
        if (const auto screen = screens.object(name)) {
            // The list of networks stays empty as an optional when it is absent or not an array,
            // which differs from a list with no names in it.
            entries[name] = {.prob = screen->number("prob").value_or(1),
                             .networks = screen->texts("networks"),
                             .ignoreCutOff = screen->isTrue("ignoreCutOff")};
        }
    }
    return entries;
}

} // namespace

bool NetworkEntry::hasType(std::string_view role) const {
    return std::ranges::find(type, role) != type.end();
}

std::optional<AdDocument> parseAdDocument(const engine::Console& console, std::string_view text) {
    auto json = engine::parseJson(text);
    if (!json || !json->is_object())
        return std::nullopt;
    // The root has no path, so warnings name fields from the top, as in "configs.banner".
    const AdFields root(console, std::move(*json));

    AdDocument document;
    readConfigs(root.objectOrEmpty("configs"), document);
    for (const AdFields& network : root.objects("networks"))
        document.networks.push_back(readNetwork(network));
    document.interstitials = readScreens(root.objectOrEmpty("types").objectOrEmpty("interstitials"));
    return document;
}

} // namespace zq
