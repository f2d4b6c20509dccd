/*
 * Declares what the extension must offer and the adapter that drives it. ZQNJumpTap is put
 * together from the shared native:: parts and adds only its own init() and showBanner(). The
 * adapter in turn adds to the shared bridge how the document is read and how a banner is
 * requested.
 */
#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNJumpTap : native::ReportsByKind,
                    native::ReportsTouches,
                    native::LeavesProgram,
                    native::Refreshes,
                    native::HasBanner,
                    native::HasInterstitial {
    static constexpr const char* kPath = "ZQNJumpTap";

    virtual void init(const std::string& publisherAlias, const native::AdId& appId,
                      const native::AdId& bannerId, const native::AdId& interstitialId) = 0;
    virtual void showBanner(double x, double y, bool isPhone, const std::string& sizeName) = 0;
};

/// Takes identifiers for phones and for tablets, `appId`, `autorefresh` and `bannerSize`.
class ZQJumpTap : public BannerAndInterstitialBridge<ZQNJumpTap> {
public:
    explicit ZQJumpTap(const AdContext& context)
        : BannerAndInterstitialBridge(context, "ZQJumpTap", "jumptap") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;

private:
    void requestBanner(Point corner) override;

    // init() replaces this with the document's `bannerSize`, if that is given.
    std::string sizeName_ = kSmallBanner;
};

} // namespace zq
