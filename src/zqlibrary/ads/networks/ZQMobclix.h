#pragma once

#include "zqlibrary/ads/networks/AdBridges.h"

namespace zq {

struct ZQNMobclix : native::Reports, native::Refreshes, native::HasBanner {
    static constexpr const char* kPath = "ZQNMobclix";

    /// Only a tablet may have a size name.
    virtual void init(const native::AdId& applicationId, const std::optional<std::string>& sizeName) = 0;
    virtual void showBanner(double x, double y) = 0;
};

/// Takes `applicationId`, `autorefresh` and `ipadBannerSize` or `tabletBannerSize`, and sets the network up
/// anew at every init().
class ZQMobclix : public BannerBridge<ZQNMobclix> {
public:
    explicit ZQMobclix(const AdContext& context) : BannerBridge(context, "ZQMobclix", "mobclix") {}

    void init(const AdFields& params, const AdCallbacks& callbacks) override;

private:
    void requestBanner(Point corner) override;
};

} // namespace zq
