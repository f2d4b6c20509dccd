/*
 * Declares the extension's calls and the adapter over them, which leaves the common work to the
 * shared bridge and adds its own init() and banner request.
 */
#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNMMedia : native::ReportsByKind,
                   native::ReportsTouches,
                   native::LeavesProgram,
                   native::Refreshes,
                   native::HasBanner,
                   native::HasInterstitial {
    static constexpr const char* kPath = "ZQNMMedia";

    // Takes no size; that goes with each showBanner() instead.
    virtual void init(const native::AdId& bannerId, const native::AdId& interstitialId) = 0;
    virtual void showBanner(double x, double y, bool isPhone, const std::string& sizeName) = 0;
};

/// Takes `bannerId` or `interstitialId` or both, `autorefresh` and `tabletBannerSize`.
class ZQMMedia : public BannerAndInterstitialBridge<ZQNMMedia> {
public:
    explicit ZQMMedia(const AdContext& context)
        : BannerAndInterstitialBridge(context, "ZQMMedia", "mmedia") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;

private:
    void requestBanner(Point corner) override;

    // Kept from init() because the extension wants the name again at every banner request.
    std::string sizeName_ = kSmallBanner;
};

} // namespace zq
