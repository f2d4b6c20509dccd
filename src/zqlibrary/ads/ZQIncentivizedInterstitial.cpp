#include "zqlibrary/ads/ZQIncentivizedInterstitial.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/ads/NetworkCatalogue.h"

namespace zq {

void ZQIncentivizedInterstitial::addNetwork(const NetworkEntry& entry) {
    if (auto* const network = startAdNetwork<IncentivizedNetwork>(context_, entry, AdRole::incentivized))
        networks_.add({entry.name, network, {.weight = entry.incentivizedInterstitialWeight}});
}

bool ZQIncentivizedInterstitial::hasOfferAvailable() const {
    return std::ranges::any_of(networks_,
                               [](const auto& loaded) { return loaded.network->hasOfferAvailable(); });
}

void ZQIncentivizedInterstitial::showIncentivizedInterstitial(OfferResult onEnd, bool showCloseButton) {
    std::vector<std::string> offering;
    for (const auto& loaded : networks_) {
        if (loaded.network->hasOfferAvailable())
            offering.push_back(loaded.key);
    }
    if (const auto* const chosen = networks_.draw(context_.runtime.random, offering))
        chosen->network->showIncentivizedInterstitial(std::move(onEnd), showCloseButton);
    else
        context_.print(
            "ZQAds :: Warning :: Trying to display incentivized interstitial with no network enabled");
}

} // namespace zq
