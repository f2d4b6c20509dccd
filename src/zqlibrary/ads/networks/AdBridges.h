#pragma once

#include "engine/runtime/Error.h"
#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdNetwork.h"
#include "zqlibrary/ads/networks/AdExtensions.h"
#include "zqlibrary/ads/networks/NativeExtension.h"
#include "zqlibrary/ads/networks/NativeUnits.h"

#include <utility>

// What the bridges to the networks' native extensions share. A bridge itself holds only its network's
// parameters, its order of set-up calls and its way to ask for a banner.
namespace zq {

inline constexpr const char* kSmallBanner = "smallBanner";
inline constexpr const char* kLargeBanner = "largeBanner";

/// The large banner of most networks on a tablet, in native units.
inline constexpr Size kLeaderboardSize{728, 90};

struct AdIds {
    native::AdId banner;
    native::AdId interstitial;
};

/// Reads `bannerId` and `interstitialId`. It is an engine::Error when there is neither.
AdIds requireAdIds(const AdFields& params, std::string_view bridgeName);
/// Reads the pair for phones or the pair for tablets. It is an engine::Error when all four are missing.
AdIds requireAdIdsByDevice(const AdFields& params, std::string_view bridgeName, bool isTablet);
/// Reads a parameter that a network cannot do without.
std::string requireAppInfo(const AdFields& params, std::string_view key, std::string_view bridgeName);

/// Looks for the extension once, when it is made. Without it a bridge still checks its parameters, but does
/// nothing else and never answers.
template <class Extension>
class AdBridge : public virtual AdNetwork {
protected:
    AdBridge(const AdContext& context, std::string_view name)
        : context_(context),
          name_(name),
          native_(findNativeExtension<Extension>(context.runtime, context.loader, Extension::kPath)) {}

    bool isTablet() const { return context_.platform.tablet; }

    void passTouches(
        const AdCallbacks& callbacks) const requires std::derived_from<Extension, native::ReportsTouches> {
        if (native_ && callbacks.onClick)
            native_->registerDidClickCallback(callbacks.onClick);
        if (native_ && callbacks.onClose)
            native_->registerDidCloseCallback(callbacks.onClose);
    }

    engine::Callback<void()> fakeSuspend() const {
        return {*this, [this] { context_.postSuspend(); }};
    }

    AdContext context_;
    std::string_view name_;
    Extension* const native_;
    bool isInitialised_ = false;
};

template <class Extension>
class BannerBridge : public AdBridge<Extension>, public BannerNetwork {
public:
    void showBanner(const BannerPlace& place, BannerResult onResult) override {
        if (!this->native_)
            return;
        if (onResult)
            onBannerResult_ = std::move(onResult);
        if (hasBanner())
            requestBanner(nativeCorner(place.corner(bannerSize_)));
        else
            reportBanner(false);
    }

    void hideBanner() override {
        if (this->native_)
            this->native_->hideBanner();
    }

protected:
    /// `networkKey` goes into the results, for the mediator to find its request by.
    BannerBridge(const AdContext& context, std::string_view name, std::string networkKey)
        : AdBridge<Extension>(context, name),
          units_(context.display, context.platform),
          networkKey_(std::move(networkKey)) {}

    virtual bool hasBanner() const { return true; }
    virtual Point nativeCorner(Point corner) const { return units_.toNative(corner); }
    /// Only called with the extension present.
    virtual void requestBanner(Point corner) = 0;

    // Through a copy, since the listener may ask for the next ad and so replace itself.
    void reportBanner(bool success) const { BannerResult{onBannerResult_}(success, networkKey_); }
    virtual void reportInterstitial(bool) const {}

    engine::Callback<void(bool, native::AdKind)> onAdsLoaded() const {
        return {*this, [this](bool success, native::AdKind kind) {
                    kind == native::AdKind::banner ? reportBanner(success) : reportInterstitial(success);
                }};
    }

    NativeUnits units_;
    Size bannerSize_ = kBannerSize; ///< in content units
    BannerResult onBannerResult_;

private:
    std::string networkKey_;
};

/// A network with both kinds of ad. A request for a kind whose identifier it lacks fails on the spot.
template <class Extension>
class BannerAndInterstitialBridge : public BannerBridge<Extension>, public InterstitialNetwork {
public:
    void showInterstitial(const std::string&, InterstitialResult onResult) override {
        if (!this->native_)
            return;
        onInterstitialResult_ = std::move(onResult);
        if (hasInterstitial())
            this->native_->showInterstitial();
        else
            reportInterstitial(false);
    }

    void interstitialEnabled(bool isEnabled) override {
        if (this->native_)
            this->native_->interstitialEnabled(isEnabled);
    }

    void cacheScreen(const std::string&) override {
        if (this->native_ && hasInterstitial())
            this->native_->cacheInterstitial();
    }

protected:
    using BannerBridge<Extension>::BannerBridge;

    bool hasBanner() const override { return ids_.banner.has_value(); }
    virtual bool hasInterstitial() const { return ids_.interstitial.has_value(); }

    AdIds ids_;

private:
    void reportInterstitial(bool success) const override {
        InterstitialResult{onInterstitialResult_}(success);
    }

    InterstitialResult onInterstitialResult_;
};

/// A network that has only interstitials, and is told the screen of each.
template <class Extension>
class PlacementBridge : public AdBridge<Extension>, public InterstitialNetwork {
public:
    void showInterstitial(const std::string& screenName, InterstitialResult onResult) override {
        onResult_ = std::move(onResult);
        if (this->native_)
            this->native_->showInterstitial(screenName);
    }

    void interstitialEnabled(bool isEnabled) override {
        if (this->native_)
            this->native_->interstitialEnabled(isEnabled);
    }

protected:
    using AdBridge<Extension>::AdBridge;

    InterstitialResult onAdsLoaded() const {
        return {*this, [this](bool success) { InterstitialResult{onResult_}(success); }};
    }

private:
    InterstitialResult onResult_;
};

} // namespace zq
