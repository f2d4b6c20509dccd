#include "zqlibrary/ads/ZQBanner.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/ads/BannerPage.h"
#include "zqlibrary/ads/BannerPluginHost.h"
#include "zqlibrary/ads/NetworkCatalogue.h"
#include "zqlibrary/core/Calendar.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/lifecycle/ZQTimer.h"

namespace zq {

ZQBanner::ZQBanner(const AdContext& context, std::string userAgent)
    : context_(context),
      pluginHost_(std::make_shared<BannerPluginHost>(
          context.platform, context.display.metrics().pixelsPerUnit, std::move(userAgent))),
      page_(context, "webview.html") {
    context.loader.provide<BannerPluginHost>(BannerPluginHost::kPath, [host = pluginHost_] { return host; });
}

void ZQBanner::setDebugMode(bool isOn) {
    isDebugMode_ = isOn;
    if (AdNetwork* const placeholder = isOn ? startPlaceholder(context_, kDummyBannerKey) : nullptr)
        networks_.add({kDummyBannerKey, placeholder, kPlaceholderRank});
}

void ZQBanner::addNetwork(const NetworkEntry& entry) {
    if (isDebugMode_)
        return context_.print("ZQBanner :: Warning :: Banner in Debug Mode, will load only Dummy Module");
    if (!entry.enabled)
        return;
    if (servesRole(entry.name, AdRole::bannerPlugin))
        listenToPlugins();
    else if (!servesRole(entry.name, AdRole::banner))
        return context_.print("Warning :: ZQAds :: Couldnt find module for network \t" + entry.name);

    if (AdNetwork* const network = startAdNetwork(context_, entry.name, entry.networkParams))
        networks_.add({entry.name, network, entry.banner});
}

void ZQBanner::listenToPlugins() {
    if (std::exchange(hasPluginListener_, true))
        return;
    pluginHost_->publishPlatform();
    context_.runtime.bus.addEventListener(
        kBannerPluginResponse, *this,
        [this](const BannerPluginResponse& response) { onPluginAdResponse(response); });
}

void ZQBanner::showBanner() {
    const auto* const drawn = networks_.draw(context_.runtime.random, networks_.keys());
    showBanner(drawn ? drawn->key : "");
}

void ZQBanner::showBanner(std::string networkKey) {
    if (request_) {
        pending_ = std::move(networkKey);
        return;
    }
    current_ = isDebugMode_ ? kDummyBannerKey : std::move(networkKey);
    const auto* const loaded = networks_.find(current_);
    if (!loaded) {
        return context_.print(
            "ZQAds :: Warning : Trying to display banner from unavailable network or no network enabled");
    }
    // Before the network is asked, since it may answer at once.
    request_ = {current_, RequestState::waiting};
    timeout_ = context_.timer.delayedCall(*this, kRequestTimeout,
                                          [this, key = current_] { onBannerResult(false, key); });
    ask(*loaded->network);
}

void ZQBanner::ask(AdNetwork& network) {
    if (auto* const plugin = dynamic_cast<BannerPlugin*>(&network)) {
        isPluginPageWanted_ = true;
        plugin->requestAd();
    } else {
        adapterUp_ = &dynamic_cast<BannerNetwork&>(network);
        adapterUp_->showBanner(place_, {*this, std::bind_front(&ZQBanner::onBannerResult, this)});
    }
}

// The time-out runs on, so that a request that is never answered does not hold up later banners for ever.
void ZQBanner::hideBanner() {
    if (request_)
        request_->state = RequestState::canceled;
    cycling_.cancel();
    page_.close();
    if (BannerNetwork* const adapter = std::exchange(adapterUp_, nullptr))
        adapter->hideBanner();
    isPluginPageWanted_ = false;
    pending_.reset();
}

ZQBanner::RequestState ZQBanner::stateOf(const std::string& networkKey) const {
    return request_ && request_->networkKey == networkKey ? request_->state : RequestState::none;
}

void ZQBanner::onBannerResult(bool success, const std::string& source) {
    const std::string key = source.empty() ? current_ : source;
    const RequestState state = stateOf(key);
    timeout_.cancel();
    if (success)
        onSuccess(state);
    else
        context_.timer.delayedCall(*this, 1ms, [this, key, state] { onFailure(key, state); });
}

void ZQBanner::onSuccess(RequestState state) {
    networks_.endBackfill();
    if (state == RequestState::none)
        return context_.print("ZQBanner :: Warning :: Somehow reached an unreachable state (late response)");

    request_.reset();
    if (state == RequestState::canceled) {
        const auto pending = pending_;
        hideBanner();
        if (pending)
            showBanner(*pending);
    } else if (settings_.cyclingPeriod > 0s) {
        cycling_ = context_.timer.delayedCall(*this, settings_.cyclingPeriod, [this] {
            hideBanner();
            showBanner();
        });
    }
}

void ZQBanner::onFailure(const std::string& networkKey, RequestState reportedState) {
    // A hide since the report counts, or a backfill would put up a banner that nobody wants.
    const RequestState state = reportedState == RequestState::none ? reportedState : stateOf(networkKey);
    const auto pending = pending_;
    hideBanner();
    if (state == RequestState::none)
        return;

    request_.reset();
    if (pending)
        showBanner(*pending);
    else if (state == RequestState::waiting)
        showBackfillBanner();
}

void ZQBanner::showBackfillBanner() {
    if (const auto* const next = networks_.nextBackfill(networks_.keys(), current_)) {
        networks_.markTried(next->key);
        showBanner(next->key);
    }
}

void ZQBanner::onPluginAdResponse(const BannerPluginResponse& response) {
    onBannerResult(response.available, response.source);
    if (response.available && isPluginPageWanted_)
        showHtmlBanner(place_.bounds(), bannerPage(response, pluginHost_->viewportMetaTagForPlatform()));
}

void ZQBanner::showHtmlBanner(const Bounds& bounds, std::string_view html) {
    if (!page_.store(html))
        return;
    // The time in the address keeps a web view from showing an earlier banner out of its cache.
    const std::string time = std::to_string(currentTimestamp(context_.runtime).time_since_epoch().count());
    // A banner that changes while a larger page is open stays under that page.
    page_.open({.bounds = bounds, .query = time, .hasBackground = false}).toBack();
}

} // namespace zq
