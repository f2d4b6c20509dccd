#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNInneractive : native::ReportsByKind, native::Refreshes, native::HasBanner {
    static constexpr const char* kPath = "ZQNInneractive";

    /// Only a tablet has a size name.
    virtual void init(const native::AdId& appID, const std::optional<std::string>& sizeName) = 0;
    virtual void showBanner(double x, double y) = 0;
};

/// Takes `appID`, `autorefresh` and `tabletBannerSize`, and sets the network up anew at every init(). No key
/// of the document names it.
class ZQInnerActive : public BannerBridge<ZQNInneractive> {
public:
    explicit ZQInnerActive(const AdContext& context)
        : BannerBridge(context, "ZQInnerActive", "inneractive_native") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;

private:
    void requestBanner(Point corner) override;
};

} // namespace zq
