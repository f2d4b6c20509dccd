#include "zqlibrary/ads/networks/ZQAmazonAds.h"

namespace zq {

void ZQAmazonAds::init(const AdFields& params, const AdCallbacks&) {
    if (isInitialised_)
        return;
    const std::string appId = requireAppInfo(params, "appId", name_);
    isInitialised_ = true;
    sizeName_ = params.text("tabletBannerSize").value_or(kSmallBanner);
    bannerSize_ = units_.bannerSize(sizeName_ == kSmallBanner ? Size{600, 90} : kLeaderboardSize);
    if (!native_)
        return;
    native_->init(appId);
    native_->registerFakeSuspend(fakeSuspend());
    native_->registerAdsLoadedCallback(onAdsLoaded());
}

void ZQAmazonAds::requestBanner(Point corner) {
    native_->showBanner(corner.x, corner.y, !isTablet(), sizeName_);
}

} // namespace zq
