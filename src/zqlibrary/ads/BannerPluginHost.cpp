#include "zqlibrary/ads/BannerPluginHost.h"

#include "zqlibrary/ads/BannerAnchor.h"

#include <fmt/format.h>

namespace zq {

BannerPluginHost::BannerPluginHost(const ZQDevices& platform, double pixelsPerUnit, std::string userAgent)
    : platform_(platform), pixelsPerUnit_(pixelsPerUnit), userAgent_(std::move(userAgent)) {}

std::string BannerPluginHost::viewportMetaTagForPlatform() const {
    std::string scales;
    if (platform_.android) {
        scales = " initial-scale=1; minimum-scale=1; maximum-scale=2;";
    } else if (platform_.iPad) {
        // A web view measures in points, of which a retina screen has half as many as pixels.
        const double scale = pixelsPerUnit_ > 4 ? pixelsPerUnit_ / 2 : pixelsPerUnit_;
        scales =
            fmt::format(" initial-scale={0:.14g}; minimum-scale={0:.14g}; maximum-scale={0:.14g};", scale);
    }
    return fmt::format(R"(<meta name="viewport" content="width={:g};{} user-scalable=0;"/>)",
                       kBannerSize.width, scales);
}

} // namespace zq
