#include "zqlibrary/ads/networks/HttpBannerPlugin.h"

#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/ads/BannerPluginHost.h"
#include "zqlibrary/core/ZQRequire.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

/// Shorter than the mediator's patience, so that no answer comes after it has moved on.
constexpr Millis kTimeout = 10s;

BannerPluginResponse readAd(const AdFields& fields, std::string_view baseUrl = {}) {
    if (auto html = fields.text("htmlContent"))
        return {.available = true, .htmlContent = std::move(html)};
    const auto imageUrl = fields.text("imageUrl");
    const auto adUrl = fields.text("adUrl");
    if (!imageUrl || !adUrl)
        return {};
    const auto absolute = [&](const std::string& url) {
        return engine::resolveUrl(baseUrl, url).value_or(url);
    };
    return {.available = true, .imageUrl = absolute(*imageUrl), .adUrl = absolute(*adUrl)};
}

} // namespace

HttpBannerPlugin::HttpBannerPlugin(const AdContext& context, std::string networkKey)
    : context_(context),
      host_(context.loader.oldRequire<BannerPluginHost>(BannerPluginHost::kPath)),
      networkKey_(std::move(networkKey)) {}

void HttpBannerPlugin::init(const AdFields& params, const AdCallbacks&) {
    auto requestUrl = params.text("requestUrl");
    BannerPluginResponse fixedAd = readAd(params);
    if (!requestUrl && !fixedAd.available) {
        throw engine::Error("ZQAds :: Error :: " + networkKey_ +
                            " requires a requestUrl, an htmlContent, or an imageUrl and an adUrl");
    }
    requestUrl_ = std::move(requestUrl);
    fixedAd_ = std::move(fixedAd);
}

void HttpBannerPlugin::requestAd() {
    if (!requestUrl_)
        return answer(fixedAd_);
    context_.network.request(
        *this,
        {.url = *requestUrl_, .headers = {{"User-Agent", host_.getUserAgentString()}}, .timeout = kTimeout},
        [this](const engine::WebResponse& response) { answer(adFrom(response)); });
}

BannerPluginResponse HttpBannerPlugin::adFrom(const engine::WebResponse& response) const {
    if (!response.isSuccess() || response.body.empty())
        return {};
    if (auto json = engine::parseJson(response.body))
        return readAd(AdFields(context_.runtime.console, std::move(*json), networkKey_), response.url);
    return {.available = true, .htmlContent = response.body};
}

void HttpBannerPlugin::answer(BannerPluginResponse ad) const {
    ad.source = networkKey_;
    context_.runtime.bus.dispatchEvent(kBannerPluginResponse, ad);
}

} // namespace zq
