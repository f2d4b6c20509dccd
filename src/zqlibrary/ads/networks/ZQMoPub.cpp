/*
 * Sets up interstitials once, at init(), while the banner's identifier goes out with each request.
 */
#include "zqlibrary/ads/networks/ZQMoPub.h"

namespace zq {

void ZQMoPub::init(const AdFields& params, const AdCallbacks&) {
    if (isInitialised_)
        return;
    ids_ = requireAdIdsByDevice(params, name_, isTablet());
    isInitialised_ = true;
    bannerSize_ = units_.bannerSize(kLeaderboardSize);
    if (!native_)
        return;
    if (ids_.interstitial)
        native_->init(*ids_.interstitial);
    native_->registerAdsLoadedCallback(onAdsLoaded());
    native_->setAutorefresh(params.isTrue("autorefresh"));
}

void ZQMoPub::requestBanner(Point corner) {
    // value() throws if there is no banner identifier, so a banner may be requested only with one.
    native_->showBanner(corner.x, corner.y, ids_.banner.value(), !isTablet());
}

} // namespace zq
