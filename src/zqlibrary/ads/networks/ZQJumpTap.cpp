/*
 * Sets the extension up at the first init(), with the publisher's alias from the program's
 * configuration and the rest from the document.
 */
#include "zqlibrary/ads/networks/ZQJumpTap.h"

#include "zqlibrary/ads/ZQAdsConfig.h"

namespace zq {

void ZQJumpTap::init(const AdFields& params, const AdCallbacks& callbacks) {
    passTouches(callbacks);
    if (isInitialised_)
        return;
    ids_ = requireAdIdsByDevice(params, name_, isTablet());
    isInitialised_ = true;
    sizeName_ = params.text("bannerSize").value_or(kSmallBanner);
    // Only kLargeBanner gives the leaderboard; another name gives 468 by 60, though the extension
    // gets that name as written.
    bannerSize_ = units_.bannerSize(sizeName_ == kLargeBanner ? kLeaderboardSize : Size{468, 60});
    if (!native_)
        return;
    native_->init(context_.config.jumpTapPublisherAlias, params.text("appId"), ids_.banner,
                  ids_.interstitial);
    native_->registerAdsLoadedCallback(onAdsLoaded());
    native_->registerFakeSuspend(fakeSuspend());
    native_->setAutorefresh(params.isTrue("autorefresh"));
}

// Uses native_ unchecked, so it may be called only when the extension is there.
void ZQJumpTap::requestBanner(Point corner) {
    native_->showBanner(corner.x, corner.y, !isTablet(), sizeName_);
}

} // namespace zq
