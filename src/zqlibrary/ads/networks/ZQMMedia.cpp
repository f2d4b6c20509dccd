/*
 * Sets the extension up at the first init() and sends the size name along with each banner
 * request.
 */
#include "zqlibrary/ads/networks/ZQMMedia.h"

namespace zq {

void ZQMMedia::init(const AdFields& params, const AdCallbacks& callbacks) {
    passTouches(callbacks);
    if (isInitialised_)
        return;
    ids_ = requireAdIds(params, name_);
    isInitialised_ = true;
    sizeName_ = params.text("tabletBannerSize").value_or(kSmallBanner);
    // The test is for the small name: a name that is not kSmallBanner gives the leaderboard, and
    // without one the banner is 480 by 60.
    bannerSize_ = units_.bannerSize(sizeName_ == kSmallBanner ? Size{480, 60} : kLeaderboardSize);
    if (!native_)
        return;
    native_->init(ids_.banner, ids_.interstitial);
    native_->registerFakeSuspend(fakeSuspend());
    native_->registerAdsLoadedCallback(onAdsLoaded());
    native_->setAutorefresh(params.isTrue("autorefresh"));
}

void ZQMMedia::requestBanner(Point corner) {
    native_->showBanner(corner.x, corner.y, !isTablet(), sizeName_);
}

} // namespace zq
