/*
 * Declares the native interface of an ad network with placements and incentivized ads, and its
 * bridge. A show request and its result are separate steps: the callback waits in the bridge until
 * the native side reports that the ad has closed.
 */
#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNVungle : native::HasPlacements {
    static constexpr const char* kPath = "ZQNVungle";

    virtual void init(const std::string& appId) = 0;
    virtual void registerIncentivizedClosedCallback(OfferResult callback) = 0;
    virtual void showIncentivizedInterstitial(bool showCloseButton) = 0;
    virtual bool hasOfferAvailable() const = 0;
};

/// Needs `appId`. The network prepares its ads by itself.
class ZQVungle : public PlacementBridge<ZQNVungle>, public IncentivizedNetwork {
public:
    explicit ZQVungle(const AdContext& context) : PlacementBridge(context, "ZQVungle") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;
    void cacheScreen(const std::string&) override {}
    // The null test comes first, so a missing native part reads as no offer.
    bool hasOfferAvailable() const override { return native_ && native_->hasOfferAvailable(); }
    void showIncentivizedInterstitial(OfferResult onEnd, bool showCloseButton) override;

private:
    // Holds one callback: each show request replaces the one before.
    OfferResult onOfferEnd_;
};

} // namespace zq
