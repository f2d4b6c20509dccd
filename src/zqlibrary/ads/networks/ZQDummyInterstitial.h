#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdNetwork.h"

namespace zq {

/// A grey interstitial that leads to the maker's site. While it is not enabled it neither shows nor answers.
class ZQDummyInterstitial : public InterstitialNetwork {
public:
    explicit ZQDummyInterstitial(const AdContext& context) : context_(context) {}

    void init(const AdFields&, const AdCallbacks& callbacks) override { callbacks_ = callbacks; }
    void showInterstitial(const std::string& screenName, InterstitialResult onResult) override;
    void interstitialEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    void cacheScreen(const std::string&) override {}

private:
    void follow();
    void close(const engine::Callback<void()>& report);

    AdContext context_;
    AdCallbacks callbacks_;
    bool isEnabled_ = false;
    Handle<DisplayObject> screen_;
};

} // namespace zq
