#include "zqlibrary/ads/ZQInterstitial.h"

#include "engine/runtime/Runtime.h"
#include "zqlibrary/ads/NetworkCatalogue.h"
#include "zqlibrary/lifecycle/ZQTimer.h"

namespace zq {
namespace {

constexpr Seconds kNoCutOff{-1};

/// Whether a request goes on: a whole number from 1 to 100 has to stay below the chance in percent, which
/// lets 29 requests in 100 through for a chance of 0.3 and 99 for a chance of 1. The tolerance keeps that
/// true of every whole percentage, some of which, such as 0.07, come out a shade above in floating point.
bool passesChance(engine::Random& random, double probability) {
    constexpr double kTolerance = 1e-9;
    return random.between(1, 100) < probability * 100 - kTolerance;
}

std::vector<std::string> defaultNetworks() {
    return {"chartboost", "playhaven", "revmob",  "mopub",  "revmob_native",
            "vungle",     "mmedia",    "jumptap", "smaato", kDummyInterstitialKey};
}

} // namespace

ZQInterstitial::ZQInterstitial(const AdContext& context) : context_(context) {
    screens_[kDefaultScreen] = {.probability = 0.3, .networks = defaultNetworks(), .cutOffTimer = kNoCutOff};
}

void ZQInterstitial::setDebugMode(bool isOn) {
    isDebugMode_ = isOn;
    if (!isOn)
        return;
    AdNetwork* const placeholder = startPlaceholder(context_, kDummyInterstitialKey, callbacks());
    if (auto* const network = dynamic_cast<InterstitialNetwork*>(placeholder))
        networks_.add({kDummyInterstitialKey, network, kPlaceholderRank});
}

void ZQInterstitial::addNetwork(const NetworkEntry& entry) {
    if (isDebugMode_) {
        context_.print(
            "ZQInterstitial :: Warning :: Interstitial in Debug Mode, will load only Dummy Module");
    } else if (auto* const network =
                   startAdNetwork<InterstitialNetwork>(context_, entry, AdRole::interstitial, callbacks())) {
        networks_.add({entry.name, network, entry.interstitial, entry.cache});
    }
}

void ZQInterstitial::addScreensInfo(const ScreenEntries& screens) {
    for (const auto& [name, entry] : screens) {
        const Screen screen{.probability = entry.prob,
                            .networks = entry.networks.value_or(defaultNetworks()),
                            .cutOffTimer = entry.ignoreCutOff ? kNoCutOff : settings_.cutOffTimer};
        for (const std::string& key : screen.networks) {
            if (const auto* const loaded = networks_.find(key); loaded && loaded->cache)
                loaded->network->cacheScreen(name);
        }
        screens_[name] = screen;
    }
}

void ZQInterstitial::showInterstitial(const std::string& screenName) {
    const Screen& screen = screenFor(screenName);
    Runtime& runtime = context_.runtime;
    if (!passesChance(runtime.random, screen.probability))
        return;
    if (lastRequestTime_ && runtime.now() - *lastRequestTime_ + engine::kTimeTolerance < screen.cutOffTimer)
        return;
    lastRequestTime_ = runtime.now();

    if (const auto* const chosen = isDebugMode_ ? networks_.find(kDummyInterstitialKey)
                                                : networks_.draw(runtime.random, screen.networks))
        showInterstitial(screenName, chosen->key);
    else
        context_.print("ZQAds :: Warning :: Trying to display interstitial with no network enabled");
}

void ZQInterstitial::showInterstitial(const std::string& screenName, const std::string& networkKey) {
    const auto* const loaded = networks_.find(networkKey);
    if (!loaded)
        return;
    loaded->network->showInterstitial(
        screenName, {*this, [=, this](bool success) { onResult(screenName, networkKey, success); }});
    // Only now, so that a network that refuses on the spot is not backfilled.
    awaited_ = networkKey;
}

void ZQInterstitial::interstitialEnabled(bool isEnabled) {
    for (const auto& loaded : networks_)
        loaded.network->interstitialEnabled(isEnabled);
}

WebPageNetwork* ZQInterstitial::webPageNetwork() const {
    for (const auto& loaded : networks_) {
        if (auto* const network = dynamic_cast<WebPageNetwork*>(loaded.network))
            return network;
    }
    return nullptr;
}

AdCallbacks ZQInterstitial::callbacks() {
    return {.onClick = {*this, [this] { context_.runtime.bus.dispatchEvent(kClickedInterstitialEvent); }},
            .onClose = {*this, [this] { context_.runtime.bus.dispatchEvent(kClosedInterstitialEvent); }}};
}

const ZQInterstitial::Screen& ZQInterstitial::screenFor(const std::string& screenName) const {
    return screens_.at(screens_.contains(screenName) ? screenName : kDefaultScreen);
}

void ZQInterstitial::onResult(const std::string& screenName, const std::string& networkKey, bool success) {
    const bool wasAwaited = awaited_ == networkKey;
    if (wasAwaited)
        awaited_.reset();
    if (success)
        networks_.endBackfill();
    else if (wasAwaited)
        context_.timer.delayedCall(*this, 1ms,
                                   [=, this] { showBackfillInterstitial(screenName, networkKey); });
}

void ZQInterstitial::showBackfillInterstitial(const std::string& screenName, const std::string& failedKey) {
    if (const auto* const next = networks_.nextBackfill(screenFor(screenName).networks, failedKey)) {
        // It joins the tried list once it has been asked: a success on the spot, which empties the list,
        // leaves it there.
        const std::string key = next->key;
        showInterstitial(screenName, key);
        networks_.markTried(key);
    }
}

} // namespace zq
