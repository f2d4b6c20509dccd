#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdNetwork.h"
#include "zqlibrary/ads/LoadedNetworks.h"

namespace zq {

/// Chooses among the networks that reward the player for watching an ad.
class ZQIncentivizedInterstitial {
public:
    explicit ZQIncentivizedInterstitial(const AdContext& context) : context_(context) {}

    /// The document has a section for this role, but no setting in it yet.
    void setConfiguration() const { context_.print("Nothing for now"); }
    void addNetwork(const NetworkEntry& entry);

    /// Counts a network of weight 0 too, although it is never drawn.
    bool hasOfferAvailable() const;
    /// Without a network to draw, `onEnd` is never called.
    void showIncentivizedInterstitial(OfferResult onEnd, bool showCloseButton);

private:
    AdContext context_;
    LoadedNetworks<IncentivizedNetwork> networks_;
};

} // namespace zq
