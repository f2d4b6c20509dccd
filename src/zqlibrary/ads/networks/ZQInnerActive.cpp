/*
 * Hands the document's settings to the extension and keeps bannerSize_ in step with the size name
 * sent.
 */
#include "zqlibrary/ads/networks/ZQInnerActive.h"

namespace zq {

void ZQInnerActive::init(const AdFields& params, const AdCallbacks&) {
    if (!native_)
        return;
    std::optional<std::string> sizeName;
    if (isTablet()) {
        sizeName = params.text("tabletBannerSize").value_or(kSmallBanner);
        // A name other than kSmallBanner counts as the large size here, while the extension gets
        // it as written.
        bannerSize_ = units_.fromPoints(sizeName == kSmallBanner ? Size{468, 60} : kLeaderboardSize);
    }
    native_->init(params.text("appID"), sizeName);
    native_->registerAdsLoadedCallback(onAdsLoaded());
    native_->setAutorefresh(params.isTrue("autorefresh"));
}

void ZQInnerActive::requestBanner(Point corner) {
    native_->showBanner(corner.x, corner.y);
}

} // namespace zq
