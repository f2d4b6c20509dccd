#pragma once

#include "zqlibrary/ads/AdContext.h"
#include "zqlibrary/ads/AdNetwork.h"
#include "zqlibrary/core/BaseConfig.h"

#include <memory>
#include <vector>

namespace engine {
struct WebResponse;
}

namespace zq {

class ZQCredits;
class ZQNativeInfo;
class ZQNotification;
struct AdDocument;
struct NetworkEntry;

inline constexpr std::string_view kZQAdsIncentivizedInterstitialType = "kZQAdsIncentivizedInterstitialType";

struct IncentivizedOfferOptions {
    bool showCloseButton = false;
};

struct FullWebViewOptions {
    Bounds frame; ///< content coordinates
};

/// The one place where a program asks for advertising. It knows whether the player has paid to be spared, and
/// hands the downloaded configuration to the mediators, which choose the networks. Until that document has
/// come there is no network, and a request ends in a warning.
class ZQAds : private Owner {
public:
    static constexpr BannerAnchor topLeft{0, 0}, topCenter{0.5, 0}, topRight{1, 0};
    static constexpr BannerAnchor centerLeft{0, 0.5}, center{0.5, 0.5}, centerRight{1, 0.5};
    static constexpr BannerAnchor bottomLeft{0, 1}, bottomCenter{0.5, 1}, bottomRight{1, 1};

    /// Starts the one download of the run.
    ZQAds(const AdContext& context, ZQStore store, const ZQCredits& credits, ZQNotification& notification,
          const ZQNativeInfo& nativeInfo);
    ~ZQAds() override;

    /// For the ad screens that a program makes itself.
    const AdContext& context() const { return context_; }

    bool hasNoAdsCredits() const;
    /// Whether the build has an ad document for its store and the player has not paid to be spared. The
    /// "IfNoCredits" calls do nothing otherwise.
    bool adsAllowed() const { return isConfigured_ && !hasNoAdsCredits(); }

    /// Whether a banner was asked for and not hidden since; not whether one can be seen. While it is true,
    /// asking again does nothing.
    bool showingBanner() const { return isShowingBanner_; }
    void showBanner();
    void showBannerIfNoCredits();
    void hideBanner();
    /// Places the banner's anchor. A banner that is showing is replaced by a new one there.
    void setBannerPosition(Point position);
    /// Applies from the next banner on.
    void setBannerAnchorPoint(BannerAnchor anchor);

    /// Hides the banner, for good. The screen's name selects its rules in the document.
    void showInterstitial(const std::string& screenName = "defaultScreen");
    void showInterstitialIfNoCredits(const std::string& screenName = "defaultScreen");
    /// An interstitial that is still loading will not be shown.
    void ignorePendingInterstitial();

    /// Shows the HTML interstitial's page in a frame, without backdrop or close button, if the document has
    /// one. Like an interstitial it hides the banner.
    void showFullWebView(const FullWebViewOptions& options);
    void hideFull();

    bool hasMoreGamesNetwork() const;
    void showMoreGames();

    std::vector<std::string_view> getIncentivizedOfferTypesAvaible() const;
    bool hasIncentivizedOfferAvailable() const { return !getIncentivizedOfferTypesAvaible().empty(); }
    /// Without options the offer has a close button. An unknown type does nothing.
    void showIncentivizedOffer(const Owner& owner, OfferResult::Function callback, std::string_view offerType,
                               std::optional<IncentivizedOfferOptions> options = std::nullopt);

private:
    struct Mediators;

    void init(ZQStore store);
    void onAdConfiguration(const engine::WebResponse& response);
    void configure(const AdDocument& document);
    void addNetwork(const NetworkEntry& entry);

    AdContext context_;
    const ZQCredits& credits_;
    std::unique_ptr<Mediators> mediators_;
    bool isConfigured_ = false;
    bool isShowingBanner_ = false;
};

} // namespace zq
