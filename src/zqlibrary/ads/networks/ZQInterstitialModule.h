#pragma once

#include "zqlibrary/ads/AdNetwork.h"

namespace zq {

/// An interstitial adapter that does nothing: the place to start for a new one, which then needs a row in
/// NetworkCatalogue.cpp.
class ZQInterstitialModule : public InterstitialNetwork {
public:
    void init(const AdFields&, const AdCallbacks&) override {}
    void showInterstitial(const std::string&, InterstitialResult) override {}
    void adsEnabled(bool) {}
    void cacheScreen(const std::string&) override {}

private:
    void interstitialEnabled(bool isEnabled) override { adsEnabled(isEnabled); }
};

} // namespace zq
