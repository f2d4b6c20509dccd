#pragma once

#include "engine/runtime/EventTarget.h"
#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdNetwork.h"
#include "zqlibrary/ads/LoadedNetworks.h"

namespace zq {

inline constexpr engine::Event<void()> kClickedInterstitialEvent{"clickedInterstitial"};
inline constexpr engine::Event<void()> kClosedInterstitialEvent{"closedInterstitial"};

/// The interstitial mediator. It decides whether a request is worth an ad, draws one of the networks that the
/// screen allows, and tries the others when that one has nothing.
class ZQInterstitial : private Owner {
public:
    /// Serves every screen that the document does not list.
    static constexpr const char* kDefaultScreen = "defaultScreen";

    explicit ZQInterstitial(const AdContext& context);

    /// In debug mode the placeholder serves every request and no other network is loaded.
    void setDebugMode(bool isOn);
    /// Applies to the screens that are added afterwards.
    void setConfiguration(const InterstitialSettings& settings) { settings_ = settings; }
    void addNetwork(const NetworkEntry& entry);
    /// Also has the networks that cache prepare an ad for each screen that lists them.
    void addScreensInfo(const ScreenEntries& screens);

    void showInterstitial(const std::string& screenName = kDefaultScreen);
    /// Asks that network, whatever the screen's chance and cut-off say.
    void showInterstitial(const std::string& screenName, const std::string& networkKey);
    void interstitialEnabled(bool isEnabled);

    /// The first loaded network whose ad is a web page, or null.
    WebPageNetwork* webPageNetwork() const;

private:
    struct Screen {
        double probability;
        std::vector<std::string> networks;
        Seconds cutOffTimer;
    };

    AdCallbacks callbacks();
    const Screen& screenFor(const std::string& screenName) const;
    void onResult(const std::string& screenName, const std::string& networkKey, bool success);
    void showBackfillInterstitial(const std::string& screenName, const std::string& failedKey);

    AdContext context_;
    InterstitialSettings settings_;
    bool isDebugMode_ = false;
    LoadedNetworks<InterstitialNetwork> networks_;
    std::map<std::string, Screen> screens_;
    std::optional<Millis> lastRequestTime_;
    /// The network of the latest request until it reports. Only its failure is backfilled.
    std::optional<std::string> awaited_;
};

} // namespace zq
