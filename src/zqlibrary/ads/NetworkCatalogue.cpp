/*
 * Maps each network key of the ad document to a loader path, a factory and the roles that the
 * network can fill. provideAdNetworks() registers the factories and has to run before
 * startAdNetwork(), which gets the network from the loader by its path and initialises it. Both
 * take their paths from adNetworkPath(), so registration and lookup agree. The mediators go
 * through the overload that takes a document entry, which asks servesRole() first.
 */
#include "zqlibrary/ads/NetworkCatalogue.h"

#include "zqlibrary/ads/networks/HttpBannerPlugin.h"
#include "zqlibrary/ads/networks/PlaceholderRevMob.h"
#include "zqlibrary/ads/networks/ZQAmazonAds.h"
#include "zqlibrary/ads/networks/ZQChartboost.h"
#include "zqlibrary/ads/networks/ZQDummyBanner.h"
#include "zqlibrary/ads/networks/ZQDummyInterstitial.h"
#include "zqlibrary/ads/networks/ZQInterstitialHTML.h"
#include "zqlibrary/ads/networks/ZQJumpTap.h"
#include "zqlibrary/ads/networks/ZQMMedia.h"
#include "zqlibrary/ads/networks/ZQMoPub.h"
#include "zqlibrary/ads/networks/ZQMobclix.h"
#include "zqlibrary/ads/networks/ZQPlayhaven.h"
#include "zqlibrary/ads/networks/ZQRevMob.h"
#include "zqlibrary/ads/networks/ZQRevMobNative.h"
#include "zqlibrary/ads/networks/ZQSmaato.h"
#include "zqlibrary/ads/networks/ZQVungle.h"
#include "zqlibrary/core/BaseConfig.h"
#include "zqlibrary/core/ZQRequire.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zq {
namespace {

// One row of the table. The roles limit what a document can ask for: chartboost serves
// interstitial and moreGames, so an entry that wants it as a banner gets no network.
struct Listing {
    const char* key;
    const char* module; ///< below the library's prefix
    // The key is passed along because the plug-ins share one class and differ only by it.
    std::shared_ptr<AdNetwork> (*make)(const AdContext&, const char* key);
    std::vector<AdRole> roles;
};

// Adapts a constructor that needs no key to the signature of Listing::make.
template <class Adapter>
std::shared_ptr<AdNetwork> make(const AdContext& context, const char*) {
    return std::make_shared<Adapter>(context);
}

std::shared_ptr<AdNetwork> makePlugin(const AdContext& context, const char* key) {
    return std::make_shared<HttpBannerPlugin>(context, key);
}

// The table is built on the first call and never changed. Pointers and references to its rows
// therefore stay valid, which findListing() and the factories in provideAdNetworks() rely on.
const std::vector<Listing>& listings() {
    using enum AdRole;
    // Keys have to be unique, since findListing() stops at the first match. Otherwise the order of
    // the rows decides only the order of registration.
    static const std::vector<Listing> all{
        {"mobclix", "ZQNatives.ZQMobclix", make<ZQMobclix>, {banner}},
        {"mopub", "ZQNatives.ZQMoPub", make<ZQMoPub>, {banner, interstitial}},
        {"revmob", "ZQAds.ZQRevMob", make<ZQRevMob>, {banner, interstitial}},
        {"revmob_native", "ZQNatives.ZQRevMobNative", make<ZQRevMobNative>, {banner, interstitial}},
        {"mmedia", "ZQNatives.ZQMMedia", make<ZQMMedia>, {banner, interstitial}},
        {"jumptap", "ZQNatives.ZQJumpTap", make<ZQJumpTap>, {banner, interstitial}},
        {"smaato", "ZQNatives.ZQSmaato", make<ZQSmaato>, {banner, interstitial}},
        {"amazon", "ZQNatives.ZQAmazonAds", make<ZQAmazonAds>, {banner}},
        {kDummyBannerKey, "ZQAds.ZQDummyBanner", make<ZQDummyBanner>, {banner}},
        {"chartboost", "ZQNatives.ZQChartboost", make<ZQChartboost>, {interstitial, moreGames}},
        {"playhaven", "ZQNatives.ZQPlayhaven", make<ZQPlayhaven>, {interstitial}},
        {"vungle", "ZQNatives.ZQVungle", make<ZQVungle>, {interstitial, incentivized}},
        {"html_interstitial", "ZQInterstitial.ZQInterstitialHTML", make<ZQInterstitialHTML>, {interstitial}},
        {kDummyInterstitialKey,
         "ZQInterstitial.ZQDummyInterstitial",
         make<ZQDummyInterstitial>,
         {interstitial}},
        {"plugin_inneractive", "BannerPlugins.plugin_inneractive", makePlugin, {bannerPlugin}},
        {"plugin_tapit", "BannerPlugins.plugin_tapit", makePlugin, {bannerPlugin}},
        {"plugin_customHtml", "BannerPlugins.plugin_customHtml", makePlugin, {bannerPlugin}},
        {"plugin_houseads", "BannerPlugins.plugin_houseads", makePlugin, {bannerPlugin}},
        {"plugin_inmobi", "BannerPlugins.plugin_inmobi", makePlugin, {bannerPlugin}},
    };
    return all;
}

// Compares the text of the keys, not their pointers. Null for a key that is not in the table,
// which each caller has to test.
const Listing* findListing(std::string_view key) {
    const auto found = std::ranges::find(listings(), key, &Listing::key);
    return found == listings().end() ? nullptr : &*found;
}

} // namespace

void provideAdNetworks(const AdContext& context) {
    ZQRequire& loader = context.loader;
    for (const Listing& listing : listings()) {
        // The factory runs later than this loop, so it holds its own copy of the context. The row
        // may be held by reference, as it lives in the static table.
        if (const std::string path = adNetworkPath(context.base, listing.key); !loader.isProvided(path))
            loader.provide<AdNetwork>(path,
                                      [context, &listing] { return listing.make(context, listing.key); });
    }
    // The RevMob client is not a row of the table, because it is no AdNetwork and has no key. The
    // placeholder is registered only if the program has not provided a client under this path.
    if (const std::string path = context.base.libPath + RevMobClient::kPath; !loader.isProvided(path))
        loader.provide<RevMobClient>(path,
                                     [context] { return std::make_shared<PlaceholderRevMob>(context); });
}

// False for an unknown key as well, so a document may name networks that this build does not have.
bool servesRole(std::string_view key, AdRole role) {
    const Listing* const listing = findListing(key);
    return listing && std::ranges::count(listing->roles, role) > 0;
}

std::string adNetworkPath(const ZQBaseConfig& base, std::string_view key) {
    const Listing* const listing = findListing(key);
    return listing ? base.libPath + listing->module : "";
}

// An engine::Error from loading and one from init() end alike, in a console line and null. One bad
// entry thus does not stop the entries after it. Exceptions of other types pass through to the
// caller.
AdNetwork* startAdNetwork(const AdContext& context, std::string_view key, const AdFields& params,
                          const AdCallbacks& callbacks) {
    try {
        // An unknown key would arrive here as an empty path. The overload for document entries
        // rules that out with servesRole(); a direct caller has to pass a key from the table.
        auto& network = context.loader.oldRequire<AdNetwork>(adNetworkPath(context.base, key));
        network.init(params, callbacks);
        return &network;
    } catch (const engine::Error& refusal) {
        context.print(refusal.what());
        return nullptr;
    }
}

// Goes through the same init() as a real network, with fields built from nullptr instead of an
// entry's parameters. It too can return null.
AdNetwork* startPlaceholder(const AdContext& context, std::string_view key, const AdCallbacks& callbacks) {
    return startAdNetwork(context, key, AdFields(context.runtime.console, nullptr), callbacks);
}

} // namespace zq
