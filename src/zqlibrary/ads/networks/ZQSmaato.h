/*
 * Declares the native interface of one ad network, with a banner and an interstitial, and the
 * bridge class that drives it. The class adds only its own init and its way of asking for a banner
 * to what the base template provides.
 */
#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNSmaato : native::ReportsByKind,
                   native::ReportsTouches,
                   native::LeavesProgram,
                   native::Refreshes,
                   native::HasBanner,
                   native::HasInterstitial {
    static constexpr const char* kPath = "ZQNSmaato";

    virtual void init(int publisherId, const native::AdId& bannerId) = 0;
    virtual void showBanner(double x, double y, bool isPhone) = 0;
};

/// Takes identifiers for phones and for tablets, and `autorefresh`.
class ZQSmaato : public BannerAndInterstitialBridge<ZQNSmaato> {
public:
    explicit ZQSmaato(const AdContext& context)
        : BannerAndInterstitialBridge(context, "ZQSmaato", "smaato") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;

private:
    // Private here, so outside code cannot call it on a ZQSmaato directly.
    void requestBanner(Point corner) override;
};

} // namespace zq
