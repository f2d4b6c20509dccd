/*
 * Drives the client package through ad objects that answer with events. An interstitial goes one
 * of two ways: made on request, with its events in onRequestedAdEvent(), or made ahead by
 * prepare(), with its events in onPreparedAdEvent(). A prepared ad is followed by a new one when
 * it is clicked or closed. Both ways report through the one onResult_, which belongs to the latest
 * request.
 */
#include "zqlibrary/ads/networks/ZQRevMob.h"

#include "zqlibrary/core/BaseConfig.h"
#include "zqlibrary/core/ZQDevices.h"
#include "zqlibrary/core/ZQRequire.h"

#include <utility>

namespace zq {

ZQRevMob::ZQRevMob(const AdContext& context)
    : client_(context.loader.oldRequire<RevMobClient>(context.base.libPath + RevMobClient::kPath)),
      platformName_(revMobPlatformName(context.platform.android)) {}

void ZQRevMob::init(const AdFields& params, const AdCallbacks& callbacks) {
    callbacks_ = callbacks;
    // The callbacks are renewed at every call, but the session and the placements are set up only
    // at the first.
    if (std::exchange(isStarted_, true))
        return;
    client_.startSession(idsFor(params.text("applicationId")));
    const AdFields locations = params.objectOrEmpty("locationsIDs");
    for (const std::string& screenName : locations.keys())
        placements_[screenName] = idsFor(locations.text(screenName));
    if (params.isTrue("testMode"))
        client_.setTestingMode(RevMobClient::TestingMode::TEST_WITH_ADS);
}

void ZQRevMob::showBanner(const BannerPlace& place, BannerResult onResult) {
    const auto listener = [onResult](EventType event) {
        if (event == EventType::adReceived || event == EventType::adNotReceived)
            onResult(event == EventType::adReceived, "revmob");
    };
    banner_ = client_.createBanner(
        {.center = place.bounds().center(), .size = kBannerSize, .listener = {*this, listener}});
}

void ZQRevMob::hideBanner() {
    // Emptied before the release, so a second call finds nothing to release.
    if (const auto banner = std::exchange(banner_, nullptr))
        banner->release();
}

void ZQRevMob::showInterstitial(const std::string& screenName, InterstitialResult onResult) {
    onResult_ = std::move(onResult);
    if (ready_ && isEnabled_) {
        // The answer is not given here: it comes when the ad reports adDisplayed. Sharing the
        // pointer keeps the ad alive after ready_ is reset.
        current_ = ready_;
        current_->show();
    } else {
        current_ = client_.createFullscreen({*this, [this](EventType event) { onRequestedAdEvent(event); }},
                                            placementOf(screenName));
    }
}

void ZQRevMob::cacheScreen(const std::string& screenName) {
    if (cachedScreen_)
        return;
    cachedScreen_ = screenName;
    prepare();
}

RevMobClient::IdsByPlatform ZQRevMob::idsFor(const std::optional<std::string>& id) const {
    // Without an identifier the map is empty, rather than holding an empty text for the platform.
    return id ? RevMobClient::IdsByPlatform{{platformName_, *id}} : RevMobClient::IdsByPlatform();
}

RevMobClient::IdsByPlatform ZQRevMob::placementOf(const std::string& screenName) const {
    return placements_.contains(screenName) ? placements_.at(screenName) : RevMobClient::IdsByPlatform();
}

void ZQRevMob::prepare() {
    prepared_ = client_.createFullscreen({*this, [this](EventType event) { onPreparedAdEvent(event); }},
                                         placementOf(cachedScreen_.value()));
}

void ZQRevMob::onRequestedAdEvent(EventType event) {
    switch (event) {
    case EventType::adReceived:
        report(true);
        // While interstitials are not enabled, the ad is still reported as received but is not
        // shown.
        if (isEnabled_ && current_)
            current_->show();
        break;
    case EventType::adNotReceived:
        report(false);
        break;
    case EventType::adClicked:
    case EventType::adClosed:
        current_.reset();
        break;
    case EventType::adDisplayed:
        break;
    }
    // Last, so that a callback which asks for the next ad does not have its new current_ reset
    // above.
    forwardTouches(event);
}

void ZQRevMob::onPreparedAdEvent(EventType event) {
    switch (event) {
    case EventType::adReceived:
        // Only a received ad becomes ready; until then showInterstitial() makes one of its own.
        ready_ = prepared_;
        break;
    case EventType::adNotReceived:
        // No new ad is prepared after a failure, so later requests make their own.
        ready_.reset();
        break;
    case EventType::adDisplayed:
        // Reported on display and not on receipt, since this ad can arrive before the game has
        // asked for one.
        report(true);
        break;
    case EventType::adClicked:
    case EventType::adClosed:
        ready_.reset();
        prepare();
        break;
    }
    forwardTouches(event);
}

void ZQRevMob::report(bool success) const {
    // Through a copy, since the listener may ask for the next ad and so replace itself.
    InterstitialResult{onResult_}(success);
}

void ZQRevMob::forwardTouches(EventType event) const {
    if (event == EventType::adClicked)
        callbacks_.onClick();
    else if (event == EventType::adClosed)
        callbacks_.onClose();
}

} // namespace zq
