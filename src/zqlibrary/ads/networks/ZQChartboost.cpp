#include "zqlibrary/ads/networks/ZQChartboost.h"

namespace zq {

void ZQChartboost::init(const AdFields& params, const AdCallbacks& callbacks) {
    const std::string appId = requireAppInfo(params, "appId", name_);
    const std::string appSignature = requireAppInfo(params, "appSignature", name_);
    if (!native_)
        return;
    if (!std::exchange(isInitialised_, true))
        native_->init(appId, appSignature);
    // Only the interstitial role brings callbacks, and only it needs the reports.
    if (callbacks.onClick || callbacks.onClose)
        native_->registerAdsLoadedCallback(onAdsLoaded());
    passTouches(callbacks);
}

void ZQChartboost::cacheScreen(const std::string& screenName) {
    if (native_)
        native_->cacheInterstitial(screenName);
}

void ZQChartboost::registerMoreGamesClosedListener(engine::Callback<void()> listener) {
    if (native_)
        native_->registerMoreGamesClosedListener(std::move(listener));
}

void ZQChartboost::showMoreGames() {
    if (native_)
        native_->showMoreGames();
}

} // namespace zq
