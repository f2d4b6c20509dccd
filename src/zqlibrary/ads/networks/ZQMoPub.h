#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNMoPub : native::ReportsByKind, native::Refreshes, native::HasBanner, native::HasInterstitial {
    static constexpr const char* kPath = "ZQNMoPub";

    /// Only interstitials need it.
    virtual void init(const std::string& interstitialId) = 0;
    virtual void showBanner(double x, double y, const std::string& bannerId, bool isPhone) = 0;
};

/// Takes identifiers for phones and for tablets, and `autorefresh`.
class ZQMoPub : public BannerAndInterstitialBridge<ZQNMoPub> {
public:
    explicit ZQMoPub(const AdContext& context) : BannerAndInterstitialBridge(context, "ZQMoPub", "mopub") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;

private:
    void requestBanner(Point corner) override;
};

} // namespace zq
