#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/ads/AdNetwork.h"

namespace zq {

/// Carries either a whole document, or an image and the address that it links to.
struct BannerPluginResponse {
    bool available = false;
    std::optional<std::string> htmlContent;
    std::string imageUrl;
    std::string adUrl;
    std::string source; ///< the plug-in's network key
};

inline constexpr engine::Event<void(const BannerPluginResponse&)> kBannerPluginResponse{
    "bannerPluginResponse"};

/// A banner network that only finds the ad, and leaves it to the mediator to show it as a web page.
class BannerPlugin : public virtual AdNetwork {
public:
    /// Answers with one kBannerPluginResponse on the bus, possibly before it returns.
    virtual void requestAd() = 0;
};

} // namespace zq
