#pragma once

#include "engine/net/Network.h"
#include "zqlibrary/ads/AdNetwork.h"
#include "zqlibrary/ads/AdPage.h"

namespace zq {

/// Fetches a web page and shows it as an interstitial. Takes `requestUrl`, `requestType` ("GET" or "POST")
/// and `requestParams`, an object of names and values.
///
/// Every request is answered, and its page shown when it comes, whatever the game has asked since: a page
/// that comes takes the place of the one on the screen.
class ZQInterstitialHTML : public WebPageNetwork {
public:
    explicit ZQInterstitialHTML(const AdContext& context);

    void init(const AdFields& params, const AdCallbacks& callbacks) override;
    void showInterstitial(const std::string& screenName, InterstitialResult onResult) override;
    /// Has no effect on this network.
    void interstitialEnabled(bool) override {}
    /// Once a page is cached it serves every request of the run.
    void cacheScreen(const std::string& screenName) override;

    void showInFrame(const Bounds& frame) override;
    void hideFrame() override;

private:
    void fetch(const Owner& owner, std::function<void(bool isStored)> onDone);
    void load(const Owner& owner, std::function<void(bool hasPage)> onDone);
    void display();
    void dismiss();
    void close(const engine::Callback<void()>& report);

    AdContext context_;
    AdCallbacks callbacks_;
    engine::WebRequest request_;
    bool isCached_ = false;
    /// The page of the frame that is asked for, while it is on its way.
    std::optional<Owner> frameLoading_;
    AdPage page_;
    Handle<DisplayObject> screen_;
};

} // namespace zq
