#pragma once

#include "engine/runtime/Callback.h"
#include "zqlibrary/core/Types.h"

#include <map>
#include <memory>
#include <string>

namespace zq {

/// The RevMob network's client package, which fetches and draws that network's ads. The loader holds it under
/// kPath, below the library's prefix. Its events never come from inside one of its calls.
class RevMobClient {
public:
    static constexpr const char* kPath = "ZQAds.revmob";

    enum class EventType { adReceived, adNotReceived, adDisplayed, adClicked, adClosed };
    enum class TestingMode { TEST_DISABLED, TEST_WITH_ADS };

    using Listener = engine::Callback<void(EventType)>;
    /// From "Android" or "iPhone OS" to an identifier.
    using IdsByPlatform = std::map<std::string, std::string>;

    struct BannerOptions {
        Point center;
        Size size;
        Listener listener;
    };

    // An ad that is loading or showing goes on when its holder lets go of it.
    struct Banner {
        virtual ~Banner() = default;
        /// Removes the banner for good; its listener hears nothing more.
        virtual void release() = 0;
    };
    struct Fullscreen {
        virtual ~Fullscreen() = default;
        /// Shows the ad as soon as it is loaded.
        virtual void show() = 0;
    };

    virtual ~RevMobClient() = default;

    virtual void startSession(const IdsByPlatform& applicationIds) = 0;
    virtual void setTestingMode(TestingMode mode) = 0;
    /// Starts loading a banner, which shows itself.
    virtual std::shared_ptr<Banner> createBanner(BannerOptions options) = 0;
    /// Starts loading an ad. `placementIds` may be empty.
    virtual std::shared_ptr<Fullscreen> createFullscreen(Listener listener,
                                                         const IdsByPlatform& placementIds) = 0;
};

/// The name under which the package looks identifiers up on a device.
inline const char* revMobPlatformName(bool isAndroid) {
    return isAndroid ? "Android" : "iPhone OS";
}

} // namespace zq
