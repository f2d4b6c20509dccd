#pragma once

#include "engine/runtime/Callback.h"

#include <optional>
#include <string>

// The operations that several ad networks' native extensions have in common. Each extension's interface
// stands in the header of its bridge and is put together from these.
namespace zq::native {

/// An identifier that the document may leave out.
using AdId = std::optional<std::string>;

enum class AdKind { banner, interstitial };

/// Answers each request once: true when an ad came and is being shown.
struct ReportsByKind {
    virtual ~ReportsByKind() = default;
    virtual void registerAdsLoadedCallback(engine::Callback<void(bool success, AdKind)> callback) = 0;
};

/// The same for an extension with one kind of ad.
struct Reports {
    virtual ~Reports() = default;
    virtual void registerAdsLoadedCallback(engine::Callback<void(bool success)> callback) = 0;
};

struct ReportsTouches {
    virtual ~ReportsTouches() = default;
    virtual void registerDidClickCallback(engine::Callback<void()> callback) = 0;
    virtual void registerDidCloseCallback(engine::Callback<void()> callback) = 0;
};

/// Says when an ad takes the player out of the program.
struct LeavesProgram {
    virtual ~LeavesProgram() = default;
    virtual void registerFakeSuspend(engine::Callback<void()> callback) = 0;
};

struct Refreshes {
    virtual ~Refreshes() = default;
    virtual void setAutorefresh(bool isOn) = 0;
};

/// Each has a showBanner of its own, whose first two arguments are the banner's top left corner.
struct HasBanner {
    virtual ~HasBanner() = default;
    virtual void hideBanner() = 0;
};

/// Has one interstitial for all screens.
struct HasInterstitial {
    virtual ~HasInterstitial() = default;
    virtual void showInterstitial() = 0;
    virtual void cacheInterstitial() = 0;
    virtual void interstitialEnabled(bool isEnabled) = 0;
};

/// Has an interstitial for each screen, and no banner.
struct HasPlacements : Reports, ReportsTouches {
    virtual void showInterstitial(const std::string& screenName) = 0;
    virtual void interstitialEnabled(bool isEnabled) = 0;
};

} // namespace zq::native
