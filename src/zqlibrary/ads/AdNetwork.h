#pragma once

#include "engine/runtime/Callback.h"
#include "zqlibrary/ads/AdFields.h"
#include "zqlibrary/ads/BannerAnchor.h"

#include <string>

// What the mediators ask of an ad network. An adapter takes up one or more of the roles below; the loader
// holds it as an AdNetwork, so that one object serves them all.
namespace zq {

struct AdCallbacks {
    engine::Callback<void()> onClick; ///< the player tapped an interstitial
    engine::Callback<void()> onClose; ///< the player dismissed it
};

class AdNetwork : public virtual Owner {
public:
    /// Called once for each role that the document gives the network; only the interstitial role brings
    /// callbacks. Parameters that will not do are an engine::Error, which keeps the network out of that role.
    virtual void init(const AdFields& params, const AdCallbacks& callbacks) = 0;
};

/// An empty key stands for the network that was asked last.
using BannerResult = engine::Callback<void(bool success, const std::string& networkKey)>;

class BannerNetwork : public virtual AdNetwork {
public:
    /// The result may come before the call returns, or never. Success means that the banner is up.
    virtual void showBanner(const BannerPlace& place, BannerResult onResult) = 0;
    virtual void hideBanner() = 0;
};

/// Hears whether the network had an ad.
using InterstitialResult = engine::Callback<void(bool success)>;

class InterstitialNetwork : public virtual AdNetwork {
public:
    virtual void showInterstitial(const std::string& screenName, InterstitialResult onResult) = 0;
    /// Whether an ad that arrives from now on may still be shown.
    virtual void interstitialEnabled(bool isEnabled) = 0;
    /// Prepares an ad in advance.
    virtual void cacheScreen(const std::string& screenName) = 0;
};

/// An interstitial network whose ad is a web page, which can also be shown bare, in a frame of the caller's.
class WebPageNetwork : public InterstitialNetwork {
public:
    virtual void showInFrame(const Bounds& frame) = 0;
    /// Also drops a page that is still on its way.
    virtual void hideFrame() = 0;
};

class MoreGamesNetwork : public virtual AdNetwork {
public:
    virtual void registerMoreGamesClosedListener(engine::Callback<void()> listener) = 0;
    virtual void showMoreGames() = 0;
};

/// Hears the end of an offer, with the network's word on whether the reward was earned.
using OfferResult = engine::Callback<void(bool isEarned)>;

class IncentivizedNetwork : public virtual AdNetwork {
public:
    virtual bool hasOfferAvailable() const = 0;
    virtual void showIncentivizedInterstitial(OfferResult onEnd, bool showCloseButton) = 0;
};

} // namespace zq
