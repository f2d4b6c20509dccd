/*
 * Starts the native network once, however often init is called, and hands the result of an
 * incentivized ad to the callback that the latest show request stored.
 */
#include "zqlibrary/ads/networks/ZQVungle.h"

namespace zq {

void ZQVungle::init(const AdFields& params, const AdCallbacks& callbacks) {
    const std::string appId = requireAppInfo(params, "appId", name_);
    if (!native_)
        return;
    // std::exchange sets the flag and gives its old value, so a second init starts and registers
    // nothing again, yet still passes on its onClose and onClick.
    if (!std::exchange(isInitialised_, true)) {
        native_->init(appId);
        native_->registerAdsLoadedCallback(onAdsLoaded());
        // Reads onOfferEnd_ when the ad closes, not now. It calls a copy, so a callback that asks
        // for another show can replace the member while it runs.
        native_->registerIncentivizedClosedCallback(
            {*this, [this](bool isEarned) { OfferResult{onOfferEnd_}(isEarned); }});
    }
    passTouches({.onClose = callbacks.onClose});
    passTouches({.onClick = callbacks.onClick});
}

void ZQVungle::showIncentivizedInterstitial(OfferResult onEnd, bool showCloseButton) {
    // Stored before the show, so that the result finds it. Without a native part it is kept but
    // not called from here.
    onOfferEnd_ = std::move(onEnd);
    if (native_)
        native_->showIncentivizedInterstitial(showCloseButton);
}

} // namespace zq
