/*
 * Sets the extension up at the first init() and asks it for banners at a position named in the
 * document.
 */
#include "zqlibrary/ads/networks/ZQFlurryAds.h"

namespace zq {

void ZQFlurryAds::init(const AdFields& params, const AdCallbacks& callbacks) {
    // Before the guard, so that a repeated init() still passes its callbacks on.
    passTouches(callbacks);
    if (isInitialised_)
        return;
    ids_ = requireAdIds(params, name_);
    isInitialised_ = true;
    bannerPosition_ = params.text("bannerPosition").value_or("TopBanner");
    // Only the height changes for a tablet; the width keeps its value.
    if (isTablet())
        bannerSize_.height = units_.fromPoints(kLeaderboardSize).height;
    if (!native_)
        return;
    native_->init(ids_.banner, ids_.interstitial, params.isTrue("testMode"));
    native_->registerAdsLoadedCallback(onAdsLoaded());
    native_->setAutorefresh(params.isTrue("autorefresh"));
}

void ZQFlurryAds::requestBanner(Point corner) {
    native_->showBanner(0, corner.y, bannerPosition_);
}

} // namespace zq
