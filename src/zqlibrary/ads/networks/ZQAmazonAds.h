#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNAmazonAds : native::ReportsByKind, native::LeavesProgram, native::HasBanner {
    static constexpr const char* kPath = "ZQNAmazonAds";

    virtual void init(const std::string& appId) = 0;
    /// The corner is in content coordinates.
    virtual void showBanner(double x, double y, bool isPhone, const std::string& sizeName) = 0;
};

/// Takes `appId`, which it needs, and `tabletBannerSize`.
class ZQAmazonAds : public BannerBridge<ZQNAmazonAds> {
public:
    explicit ZQAmazonAds(const AdContext& context) : BannerBridge(context, "ZQAmazonAds", "amazon") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;

private:
    Point nativeCorner(Point corner) const override { return corner; }
    void requestBanner(Point corner) override;

    std::string sizeName_ = kSmallBanner;
};

} // namespace zq
