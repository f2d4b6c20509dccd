/*
 * Puts screen names into lower case on their way to the extension, for showing and caching alike,
 * so that "Level" and "level" mean the same ad.
 */
#include "zqlibrary/ads/networks/ZQPlayhaven.h"

#include "zqlibrary/core/Strings.h"

namespace zq {

void ZQPlayhaven::init(const AdFields& params, const AdCallbacks& callbacks) {
    // Both are asked for before the check of native_, so a build without the extension needs them
    // too.
    const std::string appToken = requireAppInfo(params, "appToken", name_);
    const std::string appSecret = requireAppInfo(params, "appSecret", name_);
    if (!native_)
        return;
    native_->init(appToken, appSecret);
    native_->registerAdsLoadedCallback(onAdsLoaded());
    passTouches(callbacks);
}

void ZQPlayhaven::showInterstitial(const std::string& screenName, InterstitialResult onResult) {
    PlacementBridge::showInterstitial(lowerCase(screenName), std::move(onResult));
}

void ZQPlayhaven::cacheScreen(const std::string& screenName) {
    if (native_)
        native_->cacheInterstitial(lowerCase(screenName));
}

} // namespace zq
