/*
 * Downloads the ad document, hands its parts to four mediators and passes the program's requests
 * on to them. The constructor registers the networks and starts the download; when the answer
 * comes, onAdConfiguration() parses it and configure() sets up the mediators, then adds the
 * networks and finally the screens. Two flags are kept here: isConfigured_, which together with
 * the player's credits decides adsAllowed(), and isShowingBanner_, which records what was asked
 * for. Showing an interstitial or a full web view clears the latter, so the banner stays away
 * until it is asked for again.
 */
#include "zqlibrary/ads/ZQAds.h"

#include "engine/net/Network.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/ads/NetworkCatalogue.h"
#include "zqlibrary/ads/ZQAdsConfig.h"
#include "zqlibrary/ads/ZQAdsMoreGames.h"
#include "zqlibrary/ads/ZQBanner.h"
#include "zqlibrary/ads/ZQIncentivizedInterstitial.h"
#include "zqlibrary/ads/ZQInterstitial.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/core/ZQNativeInfo.h"

namespace zq {

// Defined here so that the header needs only a forward declaration and users of ZQAds do not
// include the mediators.
struct ZQAds::Mediators {
    Mediators(const AdContext& context, ZQNotification& notification, std::string userAgent)
        : banner(context, std::move(userAgent)),
          interstitial(context),
          moreGames(context, notification),
          incentivized(context) {}

    ZQBanner banner;
    ZQInterstitial interstitial;
    ZQAdsMoreGames moreGames;
    ZQIncentivizedInterstitial incentivized;
};

ZQAds::ZQAds(const AdContext& context, ZQStore store, const ZQCredits& credits, ZQNotification& notification,
             const ZQNativeInfo& nativeInfo)
    : context_(context),
      credits_(credits),
      mediators_(std::make_unique<Mediators>(context, notification, nativeInfo.getUserAgent())) {
    // The factories have to be registered before init(), whose answer leads to networks being
    // loaded by path.
    provideAdNetworks(context);
    init(store);
}

// Has to be defined where Mediators is complete, or unique_ptr could not delete it.
ZQAds::~ZQAds() = default;

void ZQAds::init(ZQStore store) {
    const ZQAdsConfig& config = context_.config;
    // Every store other than google and apple takes the Amazon address.
    const std::string& url = store == ZQStore::google  ? config.urlAndroid
                             : store == ZQStore::apple ? config.urliOS
                                                       : config.urlAmazon;
    // Set before the request, since addNetwork() reads it through adsAllowed() once the answer is
    // there. It tells that an address exists, not that the download has succeeded.
    isConfigured_ = !url.empty();
    if (isConfigured_)
        context_.network.request(*this, {.url = url}, std::bind_front(&ZQAds::onAdConfiguration, this));
}

// A failed request, an empty body and an unreadable document each end in a console line. No second
// request is made, so the mediators then stay without networks for the rest of the run.
void ZQAds::onAdConfiguration(const engine::WebResponse& response) {
    if (!response.isSuccess() || response.body.empty())
        context_.print("ZQAds :: Error ::  Download of ads information failed");
    else if (const auto document = parseAdDocument(context_.runtime.console, response.body))
        configure(*document);
    else
        context_.print("ZQAds :: Error :: Ad info response contained invalid json");
}

void ZQAds::configure(const AdDocument& document) {
    // Placeholders need the consent of both sides: a debug document does nothing in a build
    // without debug, and the reverse.
    if (document.debug && context_.base.debug) {
        context_.print("ZQAds :: Warning ::  Using Dummy Ads !!!");
        mediators_->banner.setDebugMode(true);
        mediators_->interstitial.setDebugMode(true);
    }
    // Settings go in before the networks, so that a mediator already has them when addNetwork()
    // reaches it.
    if (document.banner)
        mediators_->banner.setConfiguration(*document.banner);
    if (document.interstitial)
        mediators_->interstitial.setConfiguration(*document.interstitial);
    if (document.hasIncentivizedSettings)
        mediators_->incentivized.setConfiguration();

    for (const NetworkEntry& entry : document.networks)
        addNetwork(entry);
    // Last, since a screen takes the cut-off and has its networks prepare their ads.
    mediators_->interstitial.addScreensInfo(document.interstitials);
}

// The tests are not exclusive: an entry with the types banner and interstitial goes to both
// mediators. Credits are checked here, when the document arrives. A player who has paid by then
// gets no banner or interstitial networks in this run, even if the credit is used up later, while
// more games and incentivized offers remain.
void ZQAds::addNetwork(const NetworkEntry& entry) {
    if (entry.hasType("banner") && adsAllowed())
        mediators_->banner.addNetwork(entry);
    if (entry.hasType("interstitial") && adsAllowed())
        mediators_->interstitial.addNetwork(entry);
    if (entry.hasType("moreGames"))
        mediators_->moreGames.addNetwork(entry);
    if (entry.hasType("incentivizedInterstitial"))
        mediators_->incentivized.addNetwork(entry);
    if (entry.hasType("alert"))
        context_.print("alert network");
    if (entry.hasType("sound"))
        context_.print("sound network");
}

// False if the build names no such credit. Otherwise a balance of 1 turns ads off and a balance of
// 0 does not.
bool ZQAds::hasNoAdsCredits() const {
    const auto& credit = context_.config.noAdsCredit;
    return credit && credits_.getCredits(*credit) > 0;
}

void ZQAds::showBanner() {
    // The exchange sets the flag and gives its old value, so only the first of several calls
    // reaches the mediator. The calls are not counted: one hideBanner() undoes them all.
    if (!std::exchange(isShowingBanner_, true))
        mediators_->banner.showBanner();
}

void ZQAds::showBannerIfNoCredits() {
    if (adsAllowed())
        showBanner();
}

void ZQAds::hideBanner() {
    if (std::exchange(isShowingBanner_, false))
        mediators_->banner.hideBanner();
}

void ZQAds::setBannerPosition(Point position) {
    // Has to be read before hideBanner() clears the flag. The hiding is also what lets
    // showBanner() act again, as it does nothing while the flag is set.
    const bool wasShowing = isShowingBanner_;
    hideBanner();
    mediators_->banner.setBannerPosition(position);
    if (wasShowing)
        showBanner();
}

void ZQAds::setBannerAnchorPoint(BannerAnchor anchor) {
    mediators_->banner.setAnchorPoint(anchor);
}

void ZQAds::showInterstitial(const std::string& screenName) {
    hideBanner();
    // Undoes an earlier ignorePendingInterstitial(), and so has to come before the request.
    mediators_->interstitial.interstitialEnabled(true);
    mediators_->interstitial.showInterstitial(screenName);
}

void ZQAds::showInterstitialIfNoCredits(const std::string& screenName) {
    if (adsAllowed())
        showInterstitial(screenName);
}

void ZQAds::ignorePendingInterstitial() {
    mediators_->interstitial.interstitialEnabled(false);
}

void ZQAds::showFullWebView(const FullWebViewOptions& options) {
    // The banner goes even if the document has no page to show in its place.
    hideBanner();
    if (WebPageNetwork* const network = mediators_->interstitial.webPageNetwork())
        network->showInFrame(options.frame);
}

// Does not bring back the banner that showFullWebView() hid.
void ZQAds::hideFull() {
    if (WebPageNetwork* const network = mediators_->interstitial.webPageNetwork())
        network->hideFrame();
}

bool ZQAds::hasMoreGamesNetwork() const {
    return mediators_->moreGames.hasMoreGamesNetwork();
}

void ZQAds::showMoreGames() {
    mediators_->moreGames.showMoreGames();
}

// The list is either empty or holds the one type that showIncentivizedOffer() knows.
std::vector<std::string_view> ZQAds::getIncentivizedOfferTypesAvaible() const {
    if (mediators_->incentivized.hasOfferAvailable())
        return {kZQAdsIncentivizedInterstitialType};
    return {};
}

void ZQAds::showIncentivizedOffer(const Owner& owner, OfferResult::Function callback,
                                  std::string_view offerType,
                                  std::optional<IncentivizedOfferOptions> options) {
    // Misuse by the program throws before anything is shown. An unknown but non-empty type passes
    // both tests and ends without a call of the callback.
    if (!callback)
        throw engine::Error("ZQAds :: Error :: showIncentivizedInterstitial requires a callback function");
    if (offerType.empty())
        throw engine::Error("ZQAds :: Error must specify and incentivedOffer type");
    if (offerType == kZQAdsIncentivizedInterstitialType) {
        // Options that are given but left at their defaults mean no close button, the opposite of
        // giving none.
        mediators_->incentivized.showIncentivizedInterstitial({owner, std::move(callback)},
                                                              !options || options->showCloseButton);
    }
}

} // namespace zq
