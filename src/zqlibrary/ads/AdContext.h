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

    /// For an ad that leads the player away: tells the program that it is suspended, so that it saves, and in
    /// the next step that it is back. The system cannot be relied on for that, since no browser may open.
    void suspendForAd(const Owner& owner) const;
};

} // namespace zq
