#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNFlurryAds : native::ReportsByKind,
                      native::ReportsTouches,
                      native::Refreshes,
                      native::HasBanner,
                      native::HasInterstitial {
    static constexpr const char* kPath = "ZQNFlurryAds";

    virtual void init(const native::AdId& bannerId, const native::AdId& interstitialId, bool testMode) = 0;
    virtual void showBanner(double x, double y, const std::string& bannerPosition) = 0;
};

/// Takes `bannerId` or `interstitialId` or both, `autorefresh`, `testMode` and `bannerPosition`. Its banner
/// always starts at the screen's left edge. No key of the document names it.
class ZQFlurryAds : public BannerAndInterstitialBridge<ZQNFlurryAds> {
public:
    explicit ZQFlurryAds(const AdContext& context)
        : BannerAndInterstitialBridge(context, "ZQFlurryAds", "flurryads") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;

private:
    void requestBanner(Point corner) override;

    std::string bannerPosition_;
};

} // namespace zq
