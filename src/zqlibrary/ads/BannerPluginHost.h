#pragma once

#include "zqlibrary/core/Types.h"
#include "zqlibrary/core/ZQDevices.h"

#include <optional>
#include <string>

namespace zq {

/// What a banner plug-in may know of the device. The loader holds it under kPath.
class BannerPluginHost {
public:
    static constexpr const char* kPath = "BannerPluginHost";

    enum Platform { PLATFORM_IOS = 0, PLATFORM_ANDROID = 1 };

    BannerPluginHost(const ZQDevices& platform, double pixelsPerUnit, std::string userAgent);

    const std::string clientIPAddress; ///< unknown to the device, so empty

    /// Nothing until the first plug-in is about to load.
    std::optional<Platform> getPlatform() const { return platformCode_; }
    const std::string& getUserAgentString() const { return userAgent_; }
    /// The tag that makes a page of a banner's width fill the banner.
    std::string viewportMetaTagForPlatform() const;

private:
    friend class ZQBanner;

    void publishPlatform() { platformCode_ = platform_.android ? PLATFORM_ANDROID : PLATFORM_IOS; }

    ZQDevices platform_;
    double pixelsPerUnit_;
    std::string userAgent_;
    std::optional<Platform> platformCode_;
};

} // namespace zq
