#pragma once

#include "engine/net/Network.h"
#include "zqlibrary/ads/AdNetwork.h"
#include "zqlibrary/ads/AdPage.h"

namespace zq {

/// Fetches a web page and shows it as an interstitial. Takes `requestUrl`, `requestType` ("GET" or "POST")
/// and `requestParams`, an object of names and values.
///
/// A new request takes the place of the one before, be that still loading or on the screen.
class ZQInterstitialHTML : public WebPageNetwork {
public:
    explicit ZQInterstitialHTML(const AdContext& context);

    void init(const AdFields& params, const AdCallbacks& callbacks) override;
    /// A page that comes while interstitials are off counts as a success, but is not shown.
    void showInterstitial(const std::string& screenName, InterstitialResult onResult) override;
    void interstitialEnabled(bool isEnabled) override { isEnabled_ = isEnabled; }
    /// Once a page is cached it serves every request of the run.
    void cacheScreen(const std::string& screenName) override;

    void showInFrame(const Bounds& frame) override;
    void hideFrame() override;

private:
    void fetch(const Owner& owner, std::function<void(bool isStored)> onDone);
    void load(std::function<void(bool hasPage)> onDone);
    void display();
    void dismiss();
    void close(const engine::Callback<void()>& report);

    AdContext context_;
    AdCallbacks callbacks_;
    engine::WebRequest request_;
    bool isEnabled_ = true;
    bool isCached_ = false;
    std::optional<Owner> loading_;
    AdPage page_;
    Handle<DisplayObject> screen_;
};

} // namespace zq
