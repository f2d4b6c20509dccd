#pragma once

#include "zqlibrary/core/Types.h"

#include <string>

namespace engine {
class Network;
struct Services;
} // namespace engine

namespace zq {

class ZQRequire;
class ZQTimer;
class ZQUI;
struct ZQAdsConfig;
struct ZQBaseConfig;
struct ZQDevices;

/// What the mediators, adapters and ad screens use of the engine and the library. Each keeps a copy.
struct AdContext {
    Runtime& runtime;
    Display& display;
    engine::Network& network;
    const engine::Services& services;
    ZQRequire& loader;
    ZQTimer& timer;
    ZQUI& ui;
    const ZQDevices& platform;
    const ZQBaseConfig& base;
    const ZQAdsConfig& config;

    void print(std::string_view line) const;
    void openUrl(const std::string& url) const;

    /// The file of the picture that closes an ad.
    std::string closeImage() const;

    /// For an ad that takes the player out of the program: tells the program that it is suspended, so that it
    /// saves. The device's own resume follows when the player comes back.
    void postSuspend() const;
    /// The same for an ad whose way out may lead nowhere, as on a desktop, where no browser may open: in the
    /// next step it tells the program that it is back.
    void suspendForAd(const Owner& owner) const;
};

} // namespace zq
