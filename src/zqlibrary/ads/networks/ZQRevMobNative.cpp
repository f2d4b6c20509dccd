/*
 * Sets the extension up once, but registers the listener for loaded ads at every init().
 */
#include "zqlibrary/ads/networks/ZQRevMobNative.h"

namespace zq {

void ZQRevMobNative::init(const AdFields& params, const AdCallbacks&) {
    if (!native_)
        return;
    if (!std::exchange(isInitialised_, true)) {
        const std::string sizeName = params.text("tabletBannerSize").value_or(kSmallBanner);
        native_->init(params.text("applicationId"), sizeName);
        // A phone sends the size name too, but keeps its banner size; only a tablet with
        // kLargeBanner switches to 768 by 90.
        if (isTablet() && sizeName == kLargeBanner)
            bannerSize_ = units_.fromDensityUnits({768, 90});
    }
    native_->registerAdsLoadedCallback(onAdsLoaded());
}

void ZQRevMobNative::showBanner(const BannerPlace& place, BannerResult onResult) {
    // Here a request without a listener does not inherit the one before.
    onBannerResult_ = {};
    BannerAndInterstitialBridge::showBanner(place, std::move(onResult));
}

void ZQRevMobNative::requestBanner(Point corner) {
    native_->showBanner(corner.x, corner.y);
}

} // namespace zq
