/*
 * Turns the values of one build into the settings that the library and the game's services read.
 * The constructor at the end has libraryConfig fill the library part, calling one small builder
 * for each larger section, and then adds the scores, the local notification and push. Addresses
 * built on a host go through one joining helper, so a build that names no host yields empty
 * addresses, and the two downloadable documents are then left unset.
 */
#include "game/ZQConfig.h"

#include "game/BuildValues.h"
#include "game/Constants.h"
#include "game/Sounds.h"
#include "game/config.h"

namespace game {
namespace {

/// Empty without a host.
std::string address(std::string_view host, std::string_view path) {
    // The paths passed here begin with a slash of their own, so the host must not end with one:
    // "h//" and "/x" give "h/x". A host of slashes alone ends up empty and counts as no host.
    while (host.ends_with('/'))
        host.remove_suffix(1);
    return host.empty() ? "" : std::string(host).append(path);
}

// Turns an empty build value into an unset optional, so that a key left blank is not passed on as
// a key.
std::optional<std::string> unlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

/// A module without a configuration skips its download.
template <class Config>
std::optional<Config> documentAt(const BuildValues& build, std::string_view path) {
    return build.fileHost.empty() ? std::nullopt : std::optional(Config{address(build.fileHost, path)});
}

/// The query tells the maker's page which game sent the player.
std::string moreGamesAddress(std::string page) {
    const std::string query = "from=fizo";
    // An empty page stays empty instead of becoming a bare query, and a page that already holds
    // the query is returned as it is, so a second pass adds nothing.
    if (page.empty() || page.find(query) != std::string::npos)
        return page;
    // A fragment ends the query part of an address, so the query goes in before any '#': "p#top"
    // becomes "p?from=fizo#top" and "p?a=1" becomes "p?a=1&from=fizo". A '?' that comes after the
    // '#' belongs to the fragment and is not counted.
    const auto queryEnd = std::min(page.find('#'), page.size());
    return page.insert(queryEnd, (page.find('?') < queryEnd ? "&" : "?") + query);
}

zq::ZQRatingConfig configZQRating() {
    return {.title = "Rate Fizoglub",
            .message =
                "If you enjoy playing Fizoglub please support us by taking a minute to rate it. Thanks!",
            .rateButton = "Lets do it!",
            .rateLaterButton = "Not now.",
            .rateCancelButton = "No, thanks.",
            .customEvents = {{kRatingEventGameOver, {30, 60, 90, 120, 240}}}};
}

zq::ZQFBConfig configZQFB(const BuildValues& build) {
    // The link is built on linkHost and the picture on fileHost, so one can be empty while the
    // other is set.
    return {
        .appId = build.appId,
        .permission = {"publish_stream", "user_likes", "friends_likes"},
        .shareInfo =
            {
                {"name", "Fizoglub"},
                {"caption", "Free Game for iPhone, iPad and Android"},
                {"link", address(build.linkHost, "/redirect-fizo")},
                {"picture", address(build.fileHost, "/icons/fizo.png")},
                {"description", "I am playing Fizoglub! Come and give it a try! Available for FREE on the "
                                "App Store and on Google Play."},
            },
        .appToken = unlessEmpty(build.appToken)};
}

zq::ZQAdsConfig configZQAds(const BuildValues& build) {
    return {.urlAndroid = address(build.fileHost, "/ads/fizo-ads-and.json"),
            .urliOS = address(build.fileHost, "/ads/fizo-ads-ios.json"),
            .urlAmazon = address(build.fileHost, "/ads/fizo-ads-amz.json"),
            .noAdsCredit = kCreditNoAds,
            .removeAdsProductName = kProductRemoveAds,
            .jumpTapPublisherAlias = "fizoglub",
            .smaatoPublisherId = 100000000};
}

zq::Json configZQSettingsFile() {
    return {{kFirstPlay, true},
            {kPlayCount, 0},
            {kFacebookCoinPackKey, false},
            {kVibrationEnabled, true},
            {kShopAvailable, false}};
}

zq::ZQCreditsConfig configZQCredits() {
    return {{kCreditNoAds, 0},       {kCreditCoins, 0},      {kUpgradeSpawnType, 0},
            {kUpgradeSpawnLimit, 0}, {kUpgradeSpawnTime, 0}, {kUpgradeMaxPoke, 0}};
}

zq::ZQProductsConfig configZQProducts(const std::string& bundle) {
    // A coin pack is consumable, so it can be bought again. With the bundle "b", the name
    // "coinpack1" gives the id "b.iap.coinpack1"; a store knows a product by that id, so a changed
    // name here is a different product there.
    const auto coinPack = [&](const char* name, double coins) {
        return zq::Product{.purchaseCredits = {{kCreditCoins, coins}},
                           .productId = bundle + ".iap." + name,
                           .consumable = true};
    };
    return {
        {kProductRemoveAds,
         {.purchaseCredits = {{kCreditNoAds, 100}}, .productId = bundle + ".iap.removeads"}},
        {kProductCoinsPack1, coinPack("coinpack1", 20000)},
        {kProductCoinsPack2, coinPack("coinpack2", 50000)},
        {kProductCoinsPack3, coinPack("coinpack3", 150000)},
    };
}

zq::ZQLibraryConfig libraryConfig(const BuildValues& build) {
    zq::ZQLibraryConfig config;
    config.base = {.debug = build.debug,
                   .appstoreID = build.appstoreID,
                   .androidBundle = build.androidBundle,
                   .nookAppEAN = unlessEmpty(build.nookAppEAN)};
    config.store = build.store;
    config.backgroundSize = kBackgroundSize;
    config.analytics = {.iOS = unlessEmpty(build.analyticsKeyiOS),
                        .android = unlessEmpty(build.analyticsKeyAndroid),
                        .amazon = unlessEmpty(build.analyticsKeyAmazon)};
    config.settingsFile = configZQSettingsFile();
    config.version = {.version = 1};
    config.rating = configZQRating();
    config.registration = {.iOS = address(build.linkHost, "/fizo-register"),
                           .android = address(build.linkHost, "/fizoand-register")};
    config.fb = configZQFB(build);
    config.moreGames.url = moreGamesAddress(build.moreGamesUrl);
    config.ads = configZQAds(build);
    config.audio = configZQAudio();
    config.credits = configZQCredits();
    // The Android bundle name is the prefix of the product ids whatever store the build names, and
    // the constructor uses it for the leaderboard ids too.
    config.products = configZQProducts(build.androidBundle);
    config.remoteIAP = documentAt<zq::ZQRemoteIAPConfig>(build, "/remote-iaps/remote-iap-fizo.json");
    config.promo = documentAt<zq::ZQPromoConfig>(build, "/promotions/promo-iap-fizo.json");
    return config;
}

} // namespace

ZQConfig::ZQConfig(const BuildValues& build) : library(libraryConfig(build)) {
    // Each call links two tables through the `leaderboard` key: one entry holds the Game Center
    // id, the other points the score category at that entry. Each category sorts in descending
    // order, the best time included, so larger is better.
    const auto addScores = [&](const char* category, const char* leaderboard, const char* name) {
        gameNetwork.leaderboards[leaderboard].gamecenterID = build.androidBundle + ".leaderboard." + name;
        highScores.categories[category] = {.sort = zq::kSortDescending, .leaderboard = {{.id = leaderboard}}};
    };
    addScores(kHighScoreTotalPokes, kLeaderboardTotalPokes, "pokes");
    addScores(kHighScoreTotalSpawns, kLeaderboardTotalSpawns, "spawns");
    addScores(kHighScoreBestTime, kLeaderboardBestTime, "time");

    localNotifications[kBasicLocalNotification] = {
        .alert = "Come and play Fizoglub!", .badge = 0, .sound = "default"};

    // The same flag chooses the key and the secret, so the two come from the same pair.
    push.appKey = build.debug ? build.debugAppKey : build.appKey;
    push.appSecret = build.debug ? build.debugAppSecret : build.appSecret;
    // The base ends in exactly one slash however the host is written.
    push.linkBaseURL = address(build.linkHost, "/");
}

} // namespace game
