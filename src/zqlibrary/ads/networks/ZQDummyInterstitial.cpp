/*
 * Puts up a placeholder screen in place of a network's ad, and both ways out of it end in close(),
 * which removes the screen, reports and dispatches a resume.
 */
#include "zqlibrary/ads/networks/ZQDummyInterstitial.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/ads/ZQAdsConfig.h"
#include "zqlibrary/ads/networks/Placeholders.h"

namespace zq {

void ZQDummyInterstitial::showInterstitial(const std::string&, InterstitialResult onResult) {
    if (!isEnabled_)
        return;
    // A request made while a screen is still up replaces it, and no close is reported for the old
    // one.
    if (screen_)
        screen_->removeSelf();
    screen_ = showPlaceholderInterstitial(
        context_, "Dummy Interstitial Ad", [this] { follow(); }, [this] { close(callbacks_.onClose); });
    onResult(true);
}

void ZQDummyInterstitial::follow() {
    context_.postSuspend();
    context_.openUrl(context_.config.makerSiteUrl);
    close(callbacks_.onClick);
}

void ZQDummyInterstitial::close(const engine::Callback<void()>& report) {
    screen_->removeSelf();
    report();
    context_.runtime.bus.dispatchEvent(engine::kSystemEvent, engine::SystemEvent::resume);
}

} // namespace zq
