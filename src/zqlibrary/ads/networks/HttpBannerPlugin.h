#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/BannerPlugin.h"

namespace engine {
struct WebResponse;
}

namespace zq {

class BannerPluginHost;

/// The plug-in behind every plug-in key. Its parameters give the ad itself, as `htmlContent` or as `imageUrl`
/// and `adUrl`, or a `requestUrl` to ask for each banner. The answer from there is a JSON object with the
/// same fields, whose addresses may be relative, or else a web page.
class HttpBannerPlugin : public BannerPlugin {
public:
    HttpBannerPlugin(const AdContext& context, std::string networkKey);

    void init(const AdFields& params, const AdCallbacks& callbacks) override;
    void requestAd() override;

private:
    BannerPluginResponse adFrom(const engine::WebResponse& response) const;
    void answer(BannerPluginResponse ad) const;

    AdContext context_;
    const BannerPluginHost& host_;
    std::string networkKey_;
    std::optional<std::string> requestUrl_;
    BannerPluginResponse fixedAd_;
};

} // namespace zq
