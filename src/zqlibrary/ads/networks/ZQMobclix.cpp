/*
 * Works out the banner's size from the device and the document, then sets the extension up.
 */
#include "zqlibrary/ads/networks/ZQMobclix.h"

namespace zq {

void ZQMobclix::init(const AdFields& params, const AdCallbacks&) {
    if (!native_)
        return;
    std::optional<std::string> sizeName;
    if (isTablet()) {
        sizeName = params.text("ipadBannerSize");
        if (!sizeName)
            sizeName = params.text("tabletBannerSize");
    }
    // An empty name does not equal kLargeBanner, so a phone keeps the size it had, as does a
    // tablet that is not an iPad.
    if (sizeName == kLargeBanner)
        bannerSize_ = units_.fromDensityUnits(kLeaderboardSize);
    else if (context_.platform.iPad)
        bannerSize_ = units_.fromPixels({468, 60});

    native_->init(params.text("applicationId"), sizeName);
    native_->registerAdsLoadedCallback({*this, [this](bool success) { reportBanner(success); }});
    native_->setAutorefresh(params.isTrue("autorefresh"));
}

void ZQMobclix::requestBanner(Point corner) {
    native_->showBanner(corner.x, corner.y);
}

} // namespace zq
