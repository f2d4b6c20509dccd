#include "zqlibrary/ads/networks/ZQDummyBanner.h"

#include "zqlibrary/ads/NetworkCatalogue.h"
#include "zqlibrary/ads/ZQAdsConfig.h"
#include "zqlibrary/ads/networks/Placeholders.h"

namespace zq {

void ZQDummyBanner::showBanner(const BannerPlace& place, BannerResult onResult) {
    banner_ = showPlaceholderBanner(context_.display, place.bounds(), "Dummy Banner Ad", [this] {
        context_.suspendForAd(*this);
        context_.openUrl(context_.config.makerSiteUrl);
    });
    onResult(true, kDummyBannerKey);
}

void ZQDummyBanner::hideBanner() {
    if (banner_)
        banner_->removeSelf();
}

} // namespace zq
