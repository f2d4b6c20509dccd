// Whatever the web answers, the program shows what it can of it, goes on, and opens nothing that it should
// not.

#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "fuzz/Trial.h"
#include "game/Constants.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/ads/ZQFullAd.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQPromo.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/outreach/ZQFB.h"
#include "zqlibrary/outreach/ZQMoreGames.h"

namespace fuzz {
namespace {

// The link is pressed while the page is still up, and the close button comes last so that the next
// kind of page starts without this one.
void followLinkAndClose(Trial& trial) {
    trial.settle();
    trial.settle(); // for what the page refers to
    trial.press("link:");
    trial.press("closeBtn");
}

// Goes through the banner, an interstitial for each of two screens, the full web view and the
// incentivized offer, one after the other. All of them work from the library that was started with
// the bundle, so one ads document is tried in several places.
void useAds(Trial& trial, const zq::ZQLibrary& library) {
    zq::ZQAds& ads = library.ads;
    ads.showBanner();
    followLinkAndClose(trial);
    trial.rig().wait(1s);
    for (const char* screen : {"HomeScreen", "GameScreen"}) {
        ads.showInterstitial(screen);
        followLinkAndClose(trial);
    }
    ads.showFullWebView({.frame = {0, 0, 200, 100}});
    trial.settle();
    ads.hideFull();
    ads.hasIncentivizedOfferAvailable();
    // The callback takes whatever arguments it is given and drops them, since the trial looks at
    // what the program does and not at the offer's outcome.
    ads.showIncentivizedOffer(
        trial.rig(), [](auto...) {}, zq::kZQAdsIncentivizedInterstitialType);
    trial.settle();
}

void useMoreGames(Trial& trial, const zq::ZQLibrary& library) {
    library.moreGames.open();
    followLinkAndClose(trial);
}

void useCatalogue(Trial& trial, const zq::ZQLibrary& library) {
    library.products.getIAPProductsList();
    for (const char* name : {game::kProductCoinsPack1, "forCoins"}) {
        // A lookup may find nothing, and then there is no offer to show. A product that was found
        // is offered for credits or for money, as its chargeCredits says.
        if (const auto product = library.products.getProduct(name)) {
            product->chargeCredits ? library.shop.displayCreditsOffer(*product)
                                   : library.shop.displayIAPOffer(*product);
            trial.settle();
        }
    }
    library.shop.restore();
    trial.settle();
}

void usePromotions(Trial& trial, const zq::ZQLibrary& library) {
    library.promo.displayPromo("Later");
    trial.settle();
}

void useFullAd(Trial& trial, const zq::ZQLibrary& library) {
    // The trial hands out a reference, so the ad is not a local that would end with this function
    // while the trial goes on.
    auto& ad =
        trial.make<zq::ZQFullAd>(library.ads.context(), library.transition, library.analytics,
                                 zq::ZQFullAdConfig{.iosDefault = {{"Icon.png", "http://site.invalid"}}});
    for (int round = 0; round < 2; ++round) { // the second finds the picture stored
        ad.init("http://site.invalid/full-ads.json");
        trial.settle();
    }
    ad.showFullAd();
    trial.rig().wait(250ms);
    trial.press("fullAdPicture");
}

/// The files "graph/..." answer the requests in the order of their names.
void useGraph(Trial& trial, const zq::ZQLibrary& library) {
    // The responses are queued before the calls below make their requests. The map orders names as
    // text, so "graph/10" is answered before "graph/2".
    for (const auto& [name, content] : trial.bundle()) {
        if (name.starts_with("graph/"))
            trial.rig().host().desktopServices().socialNetwork.cannedResponses.push_back(content);
    }
    auto& fb = trial.make<zq::ZQFB>(library.runtime, library.engine.network, library.services,
                                    library.settings, zq::ZQFBConfig{.appToken = "token"});
    fb.setScore(10);
    fb.getUserFriendsWithApp({});
    fb.getUserFriends({});
    fb.postToWall({{"name", "Fizoglub"}});
    fb.completeAchievement("http://site.invalid/first");
    for (int round = 0; round < 4; ++round)
        trial.settle();
}

/// Each use is made only when the bundle has its document, so that no time goes on the others.
void useLibrary(Trial& trial) {
    using Use = void (*)(Trial&, const zq::ZQLibrary&);
    // The uses run in the order of this table, not in that of the bundle. Other "graph/" files
    // have no effect unless "graph/1" is there too, since that name alone turns on useGraph.
    constexpr std::pair<const char*, Use> kUses[] = {{"ads.json", useAds},
                                                     {"more-games.html", useMoreGames},
                                                     {"remote-iap-fizo.json", useCatalogue},
                                                     {"promo-iap-fizo.json", usePromotions},
                                                     {"full-ads.json", useFullAd},
                                                     {"graph/1", useGraph}};
    // The library is started, then the engine, and what that sets off is settled before any use
    // begins.
    const zq::ZQLibrary& library = trial.startLibrary();
    trial.rig().engine().start();
    trial.settle();
    for (const auto& [document, use] : kUses) {
        if (trial.bundle().contains(document))
            use(trial, library);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Trial trial(readBundle(asText(data, size)));
    // The bundle decides whether the whole game is played or just the library used. Both ways go
    // on to finish().
    trial.isWholeGame() ? trial.playGame() : useLibrary(trial);
    trial.finish();
    return 0;
}

} // namespace fuzz
