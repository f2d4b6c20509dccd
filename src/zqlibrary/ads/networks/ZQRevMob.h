#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdNetwork.h"
#include "zqlibrary/ads/networks/RevMobClient.h"

namespace zq {

/// The adapter for the RevMob client package. Takes `applicationId`, `testMode` and `locationsIDs`, an object
/// from screen names to placement identifiers.
class ZQRevMob : public BannerNetwork, public InterstitialNetwork {
public:
    explicit ZQRevMob(const AdContext& context);

    void init(const AdFields& params, const AdCallbacks& callbacks) override;

    void showBanner(const BannerPlace& place, BannerResult onResult) override;
    void hideBanner() override;

    void showInterstitial(const std::string& screenName, InterstitialResult onResult) override;
    void interstitialEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    /// Only the first call counts. It keeps one ad prepared, which then serves every screen.
    void cacheScreen(const std::string& screenName) override;

private:
    using EventType = RevMobClient::EventType;

    RevMobClient::IdsByPlatform idsFor(const std::optional<std::string>& id) const;
    RevMobClient::IdsByPlatform placementOf(const std::string& screenName) const;
    void prepare();
    void onRequestedAdEvent(EventType event);
    void onPreparedAdEvent(EventType event);
    void report(bool success) const;
    void forwardTouches(EventType event) const;

    RevMobClient& client_;
    std::string platformName_;
    bool isStarted_ = false;
    bool isEnabled_ = false;
    std::map<std::string, RevMobClient::IdsByPlatform> placements_;
    AdCallbacks callbacks_;
    InterstitialResult onResult_;
    std::optional<std::string> cachedScreen_;

    std::shared_ptr<RevMobClient::Banner> banner_;
    std::shared_ptr<RevMobClient::Fullscreen> current_;  ///< of the latest request
    std::shared_ptr<RevMobClient::Fullscreen> prepared_; ///< the latest made in advance
    std::shared_ptr<RevMobClient::Fullscreen> ready_;    ///< that one, once it is received
};

} // namespace zq
