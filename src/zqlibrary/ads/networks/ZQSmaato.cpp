/*
 * Sets the extension up at the first init(), with the publisher's identifier from the program's
 * configuration and the banner's from the document.
 */
#include "zqlibrary/ads/networks/ZQSmaato.h"

#include "zqlibrary/ads/ZQAdsConfig.h"

namespace zq {

void ZQSmaato::init(const AdFields& params, const AdCallbacks& callbacks) {
    passTouches(callbacks);
    if (isInitialised_)
        return;
    ids_ = requireAdIdsByDevice(params, name_, isTablet());
    isInitialised_ = true;
    // The document's size names are not read here; the leaderboard is the one size passed in.
    bannerSize_ = units_.bannerSize(kLeaderboardSize);
    if (!native_)
        return;
    native_->init(context_.config.smaatoPublisherId, ids_.banner);
    native_->registerFakeSuspend(fakeSuspend());
    native_->setAutorefresh(params.isTrue("autorefresh"));
    native_->registerAdsLoadedCallback(onAdsLoaded());
}

void ZQSmaato::requestBanner(Point corner) {
    native_->showBanner(corner.x, corner.y, !isTablet());
}

} // namespace zq
