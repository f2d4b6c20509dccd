#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdPage.h"
#include "zqlibrary/ads/BannerPlugin.h"
#include "zqlibrary/ads/LoadedNetworks.h"
#include "zqlibrary/lifecycle/ZQPausableTimer.h"

namespace zq {

class BannerPluginHost;

/// The banner mediator. It draws a network by weight for each banner, replaces the banner after the cycling
/// period, and tries the other networks when one fails or stays silent.
///
/// One request is out at a time. A show that comes while one is out, even one that was hidden since, waits
/// for that request's answer or its time-out.
class ZQBanner : private Owner {
public:
    static constexpr Millis kRequestTimeout = 15000ms;

    /// Provides the BannerPluginHost to the loader.
    ZQBanner(const AdContext& context, std::string userAgent);

    /// In debug mode the placeholder serves every banner and no other network is loaded.
    void setDebugMode(bool isOn);
    void setConfiguration(const BannerSettings& settings) { settings_ = settings; }
    void addNetwork(const NetworkEntry& entry);

    /// These apply from the next banner on.
    void setBannerPosition(Point position) { place_.position = position; }
    void setAnchorPoint(BannerAnchor anchor) { place_.anchor = anchor; }

    void showBanner();
    void showBanner(std::string networkKey);
    void hideBanner();

private:
    enum class RequestState { none, waiting, canceled };
    struct Request {
        std::string networkKey;
        RequestState state;
    };

    void listenToPlugins();
    void ask(AdNetwork& network);
    RequestState stateOf(const std::string& networkKey) const;
    void onBannerResult(bool success, const std::string& source);
    void onSuccess(RequestState state);
    void onFailure(const std::string& networkKey, RequestState reportedState);
    void showBackfillBanner();
    void onPluginAdResponse(const BannerPluginResponse& response);
    void showHtmlBanner(const Bounds& bounds, std::string_view html);

    AdContext context_;
    std::shared_ptr<BannerPluginHost> pluginHost_;
    BannerSettings settings_;
    BannerPlace place_;
    bool isDebugMode_ = false;
    bool hasPluginListener_ = false;
    LoadedNetworks<AdNetwork> networks_; ///< each a BannerNetwork or a BannerPlugin

    std::string current_;                ///< the network that was asked last
    std::optional<Request> request_;     ///< the one that is out
    std::optional<std::string> pending_; ///< the network to ask when that has ended
    BannerNetwork* adapterUp_ = nullptr; ///< asked for a banner since the last hide
    bool isPluginPageWanted_ = false;
    AdPage page_;
    PausableTimer timeout_;
    PausableTimer cycling_;
};

} // namespace zq
