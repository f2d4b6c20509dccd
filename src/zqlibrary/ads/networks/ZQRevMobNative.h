/*
 * Declares the extension's calls and an adapter that overrides more of the shared bridge than its
 * own setup and banner request.
 */
#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNRevMob : native::ReportsByKind, native::HasBanner, native::HasInterstitial {
    static constexpr const char* kPath = "ZQNRevMob";

    // One identifier covers banners and interstitials alike, and the size is fixed here, since
    // showBanner() takes only a position.
    virtual void init(const native::AdId& applicationId, const std::string& sizeName) = 0;
    virtual void showBanner(double x, double y) = 0;
};

/// Takes `applicationId` and `tabletBannerSize`. The extension knows no placements, so `locationsIDs` has no
/// effect.
class ZQRevMobNative : public BannerAndInterstitialBridge<ZQNRevMob> {
public:
    explicit ZQRevMobNative(const AdContext& context)
        : BannerAndInterstitialBridge(context, "ZQRevMobNative", "revmob_native") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;
    void showBanner(const BannerPlace& place, BannerResult onResult) override;

private:
    // init() reads no separate banner or interstitial identifiers, so both answers are fixed.
    bool hasBanner() const override { return true; }
    bool hasInterstitial() const override { return true; }
    void requestBanner(Point corner) override;
};

} // namespace zq
