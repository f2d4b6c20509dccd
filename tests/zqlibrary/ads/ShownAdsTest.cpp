/*
 * Checks ads as the player meets them, with the library's own adapters, a test server and pages
 * loaded into web views. A test sets the server's answers, loads an ads document, asks for an ad
 * and lets the page arrive over several turns; then it looks at pixels, texts, web views, opened
 * addresses and events. After the banners and HTML interstitials come the placeholders, the
 * ZQFullAd object, which has its own list and init(), and the overlay that sells the removal of
 * ads. Settings go into config() before the library starts.
 */
#include "engine/display/Text.h"
#include "support/AdsRig.h"
#include "support/Gallery.h"
#include "zqlibrary/ads/BannerPage.h"
#include "zqlibrary/ads/BannerPluginHost.h"
#include "zqlibrary/ads/ZQAdsOverlay.h"
#include "zqlibrary/ads/ZQFullAd.h"
#include "zqlibrary/commerce/ZQCredits.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zq {
namespace {

using Lines = std::vector<std::string>;
using testing::HasSubstr;

constexpr const char* kGameScreen =
    R"(, "types": {"interstitials": {"Game": {"networks": ["html_interstitial", "revmob"]}}})";

class ShownAdsTest : public testing::Test, public support::AdsRig {
protected:
    void startSampleSite(ZQStore store = ZQStore::google) {
        config().store = store;
        config().ads.urlAndroid = server.url("/ads/fizo-ads-and.json");
        config().ads.urliOS = server.url("/ads/fizo-ads-ios.json");
        config().ads.urlAmazon = server.url("/ads/fizo-ads-amz.json");
        library();
        settle();
    }

    // The role goes between the brackets as it stands, so callers pass it with its JSON quotes and
    // can pass several at once. The text in more needs its own leading comma.
    void startWith(std::string_view key, std::string_view role, const Json& params,
                   std::string_view more = "") {
        loadNetworks(
            fmt::format(
                R"({{"name": "{}", "type": [{}], "enabled": true, "weight": 1, "networkParams": {}{}}})", key,
                role, params.dump(), more),
            kGameScreen);
    }

    void showBannerAtTheBottom() {
        ads().setBannerAnchorPoint(ZQAds::bottomLeft);
        ads().setBannerPosition({0, 320});
        ads().showBanner();
        loadPages();
    }

    /// The ad's answer, the page and the page's pictures each take a turn.
    void loadPages() {
        for (int turn = 0; turn < 3; ++turn)
            settle();
    }

    std::string temporaryFile(std::string_view name) {
        return runtime().files.read(name, Directory::temporary).value_or("");
    }

    int requestsFor(std::string_view path) {
        return std::ranges::count(server.requests(), path, &support::Received::path);
    }
};

TEST_F(ShownAdsTest, TheSampleBannerIsDrawnFollowedAndHiddenInEveryStore) {
    for (const ZQStore store : {ZQStore::google, ZQStore::apple, ZQStore::amazon}) {
        restart();
        trace.clear();
        startSampleSite(store);
        showBannerAtTheBottom();
        ASSERT_EQ(webViews(), 1);
        support::saveGalleryPage(*this, "ads-banner");
        // The banner covers y from 270 to 320, so 294 lies in the picture and 266 just above it.
        // The tap further down hits the far corner, which shows that the link reaches that far.
        EXPECT_GT(pixel({240, 294}).g, 120) << "the button of the picture";
        EXPECT_EQ(pixel({240, 266}), engine::kBlack);

        tap({310, 315});
        wait(20ms);
        EXPECT_EQ(traced("open"), Lines{server.url("/more-games.html?from=banner")});
        EXPECT_EQ(webViews(), 1);
        ads().hideBanner();
        EXPECT_EQ(webViews(), 0);
    }
    EXPECT_FALSE(printed("ZQAds"));
}

TEST_F(ShownAdsTest, TheSampleInterstitialIsDrawnFollowedAndClosed) {
    startSampleSite();
    showBannerAtTheBottom();
    ads().showInterstitial("HomeScreen");
    loadPages();
    EXPECT_EQ(webViews(), 1) << "in place of the banner";
    showBannerAtTheBottom();
    support::saveGalleryPage(*this, "ads-interstitial");
    EXPECT_EQ(pixel({10, 310}), (Color{45, 45, 45})) << "a later banner stays underneath";
    ads().hideBanner();

    // Following the link also closes the interstitial, but the events at the end hold just a click
    // for it. The two closings there come from the button and the back key.
    follow("Play");
    EXPECT_EQ(traced("open"), Lines{server.url("/more-games.html?from=interstitial")});
    EXPECT_EQ(find("closeBtn"), nullptr);

    for (const bool usesKey : {false, true}) {
        wait(60s);
        ads().showInterstitial("GameScreen");
        loadPages();
        usesKey ? back() : press("closeBtn");
        EXPECT_EQ(webViews(), 0);
    }
    EXPECT_EQ(events, (Lines{"clickedInterstitial", "closedInterstitial", "closedInterstitial"}));
}

using BannerPluginTest = ShownAdsTest;

TEST_F(BannerPluginTest, AsksItsAddressForEachBannerAndShowsOnlyAGoodAnswer) {
    // The relative a.png is resolved against the request address /ask/ad and gives /ask/a.png. A
    // picture without a link, an error status with a body and an empty answer show nothing. For
    // these three the expected text is empty, which HasSubstr finds in anything, so the web view
    // count does the checking.
    const std::vector<std::pair<support::Answer, std::string>> cases{
        {{.body = R"({"imageUrl": "a.png", "adUrl": "/b"})"}, "<img src='" + server.url("/ask/a.png")},
        {{.body = R"({"htmlContent": "<p>Inside</p>"})"}, "<p>Inside</p>"},
        {{.body = "<p>Bare</p>"}, "<p>Bare</p>"},
        {{.body = R"({"imageUrl": "a.png"})"}, ""},
        {{.status = 404, .body = "<p>Lost</p>"}, ""},
        {{}, ""}};
    startWith("plugin_inmobi", R"("banner")", {{"requestUrl", server.url("/ask/ad")}});
    for (const auto& [answer, page] : cases) {
        server.answer("/ask/ad", answer);
        showBannerAtTheBottom();
        EXPECT_EQ(webViews(), page.empty() ? 0 : 1) << answer.body;
        EXPECT_THAT(temporaryFile("webview.html"), HasSubstr(page));
        ads().hideBanner();
    }
    EXPECT_THAT(server.requests().back().headers.at("User-Agent"), HasSubstr("iPhone"));

    // The hide now comes before the answer, and a good answer must not bring up a page after it.
    server.answer("/ask/ad", cases.front().first);
    ads().showBanner();
    ads().hideBanner();
    loadPages();
    EXPECT_EQ(webViews(), 0) << "an answer after the hide";
}

// Both addresses land in attributes with single quotes, where a raw quote would end the value and
// let the rest become tags. Quotes, angle brackets and the ampersand therefore turn into numeric
// entities; the slash stays as it is.
TEST_F(BannerPluginTest, AddressesCannotBreakOutOfThePage) {
    startWith("plugin_houseads", R"("banner")", {{"imageUrl", "x'/><h1>Evil</h1>"}, {"adUrl", "y'><b>\"&"}});
    showBannerAtTheBottom();
    const std::string page = temporaryFile("webview.html");
    EXPECT_THAT(page, testing::StartsWith(R"(<html><head><meta name="viewport" content="width=320; )"
                                          R"(user-scalable=0;"/><style type="text/css">#adContainer)"));
    EXPECT_THAT(page, HasSubstr(R"(</style></head><body style="margin:0; padding:0;"><div id="adContainer">)"
                                "<a href='y&#39;&#62;&#60;b&#62;&#34;&#38;'><img src='x&#39;/&#62;"));
    EXPECT_FALSE(sees("Evil"));
}

TEST_F(BannerPluginTest, APageReachesNoOtherLocalFile) {
    writeDocument("secret.html", "<p>Secret</p>");
    const std::string secret =
        "file://" + (runtime().files.root(Directory::documents) / "secret.html").string();
    const std::string icon = "file://" + (runtime().files.root(Directory::resource) / "Icon.png").string();
    // The page tries a link to a file in the documents directory and a picture from the resource
    // directory. Afterwards the page is still up, the place of the picture is black and no address
    // was opened.
    startWith("plugin_customHtml", R"("banner")",
              {{"htmlContent", fmt::format("<a href='{}'>Look</a><img src='{}'>", secret, icon)}});
    showBannerAtTheBottom();
    follow("Look");
    loadPages();
    EXPECT_FALSE(sees("Secret"));
    EXPECT_TRUE(sees("Look"));
    EXPECT_EQ(pixel({160, 310}), engine::kBlack);
    EXPECT_EQ(traced("open"), Lines{});
}

// The $ marks where the style goes: to the end of the last text/css block. A style tag without
// that type does not count, so a new block is added before the head closes. The last three
// documents come back unchanged, because their block is not closed after it opens, or their head
// is closed before it opens or not opened at all.
TEST(BannerPageTest, TheStyleGoesIntoTheLastBlockOrElseTheHead) {
    const std::string block = R"(<style type="text/css">)";
    for (const auto& [document, expected] : std::vector<std::pair<std::string, std::string>>{
             {block + "a</style>" + block + "b</style>", block + "a</style>" + block + "b$</style>"},
             {"<head><style>a</style></head>", "<head><style>a</style>" + block + "$</style></head>"},
             {"<head></style>" + block + "</head>", "<head></style>" + block + "</head>"},
             {"</head><head>", "</head><head>"},
             {"<p></head>", "<p></head>"}})
        EXPECT_EQ(injectBannerStyle("$", document), expected);
}

TEST(BannerPageTest, TheViewportSuitsTheDevice) {
    const auto tag = [](const char* platform, const char* model, double pixelsPerUnit) {
        return BannerPluginHost(ZQDevices({platform, model}), pixelsPerUnit, "").viewportMetaTagForPlatform();
    };
    EXPECT_EQ(tag("Android", "Phone", 1.5), R"(<meta name="viewport" content="width=320; initial-scale=1; )"
                                            R"(minimum-scale=1; maximum-scale=2; user-scalable=0;"/>)");
    EXPECT_THAT(tag("iPhone OS", "iPad", 2),
                HasSubstr("; initial-scale=2; minimum-scale=2; maximum-scale=2; user"));
    // The ratio 2048 / 480 is about 4.2667, and half of it is 2.1333333333333 in fourteen digits.
    // For the ratio 2 above, half would be 1, but the scale expected there is 2, the same as the
    // minimum.
    EXPECT_THAT(tag("iPhone OS", "iPad", 2048 / 480.0), HasSubstr("initial-scale=2.1333333333333;"));
}

// The host has no platform until a plug-in has been loaded. It then reports iOS although the store
// is google, so the store does not decide it.
TEST_F(BannerPluginTest, TheHostKnowsThePlatformFromTheFirstPlugInOn) {
    const auto platform = [&] {
        return library().loader.require<BannerPluginHost>(BannerPluginHost::kPath)->getPlatform();
    };
    EXPECT_EQ(platform(), std::nullopt);
    restart();
    startSampleSite();
    EXPECT_EQ(platform(), BannerPluginHost::PLATFORM_IOS);
}

class HtmlInterstitialTest : public ShownAdsTest {
protected:
    // The parameters are taken by value because the address is added to them. The answer is set
    // first, since a network with "cache" fetches its page while the library starts.
    void start(Json params = Json::object(), std::string_view more = "") {
        server.answer("/page", {.body = "<p>Hello</p>"});
        params["requestUrl"] = server.url("/page");
        startWith("html_interstitial", R"("interstitial")", params, more);
    }

    void request() {
        ads().showInterstitial("Game");
        loadPages();
    }
};

// Each pair ends in &, the last one too. In the address the values are encoded: a space becomes +,
// & becomes %26 and a line feed becomes %0D%0A. The body of a POST carries the same values as they
// are.
TEST_F(HtmlInterstitialTest, SendsItsParametersAsAForm) {
    const Json values{{"n", 2}, {"q", "a b&c-\n"}};
    start({{"requestParams", values}});
    request();
    EXPECT_EQ(server.requests().back().target, "/page?n=2&q=a+b%26c%2D%0D%0A&");

    restart();
    start({{"requestType", "POST"}, {"requestParams", values}});
    request();
    const support::Received post = server.requests().back();
    EXPECT_EQ(post.method + post.target + post.body, "POST/pagen=2&q=a b&c-\n&");
    EXPECT_EQ(post.headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(post.headers.at("Accept"), "text/html");
}

// The one fetch happens at the start, and both requests then read the cache. A single press leaves
// no button behind, so the second page replaced the first instead of lying on top of it.
TEST_F(HtmlInterstitialTest, ACachedPageServesEveryRequestAndReplacesTheOneOnScreen) {
    start(Json::object(), R"(, "cache": true)");
    request();
    request();
    EXPECT_EQ(requestsFor("/page"), 1);
    EXPECT_EQ(std::ranges::count(console, "Loading from cache"), 2);
    EXPECT_TRUE(sees("Hello"));
    press("closeBtn");
    EXPECT_EQ(find("closeBtn"), nullptr);
    EXPECT_EQ(webViews(), 0);
}

TEST_F(HtmlInterstitialTest, EveryPageThatComesIsShownWhateverTheGameAskedSince) {
    start();
    ads().showInterstitial("Game");
    ads().ignorePendingInterstitial();
    loadPages();
    EXPECT_TRUE(sees("Hello"));

    // Two requests go out before either is answered, while the first page is still up. All three
    // pages are displayed in turn, but a page that is replaced raises no closing event, so the
    // list at the end holds one.
    ads().showInterstitial("Game");
    request();
    EXPECT_EQ(requestsFor("/page"), 3);
    EXPECT_EQ(std::ranges::count(console, "---- Displaying ----"), 3);
    EXPECT_EQ(webViews(), 1);
    support::saveGalleryPage(*this, "ads-html-interstitial");
    press("closeBtn");
    EXPECT_EQ(find("closeBtn"), nullptr) << "each page took the place of the one before";
    EXPECT_EQ(events, Lines{"closedInterstitial"});
}

// With no weight, revmob is not drawn and comes in just as the backfill. The address is asked once
// at the start for the cache and once for the show; a stored error page would have made the second
// request unnecessary.
TEST_F(HtmlInterstitialTest, AnErrorPageIsAFailureThatIsBackfilled) {
    loadNetworks(fmt::format(R"({{"name": "html_interstitial", "type": ["interstitial"], "enabled": true,
                                  "weight": 1, "cache": true, "networkParams": {{"requestUrl": "{}"}}}},
                                {{"name": "revmob", "type": ["interstitial"], "enabled": true, "networkParams":
                                  {{"applicationId": "0123456789abcdef01234567", "testMode": true}}}})",
                             server.url("/missing")),
                 kGameScreen);
    request();
    EXPECT_EQ(requestsFor("/missing"), 2) << "the error page was not cached either";
    EXPECT_EQ(texts(), Lines{"RevMob Test Ad"});
}

class PlaceholderTest : public ShownAdsTest {
protected:
    // Placeholders need the switch of the build and the one in the document. They need no entry,
    // so the networks list is empty.
    void startDebugging() {
        config().base.debug = true;
        loadNetworks("", std::string(R"(, "configs": {"debug": true})") + kGameScreen);
    }
};

TEST_F(PlaceholderTest, ATapOnTheBannerLeavesAndComesBack) {
    startDebugging();
    showBannerAtTheBottom();
    support::saveGalleryPage(*this, "ads-placeholder-banner");
    EXPECT_EQ(find("placeholderBanner")->contentBounds(), (Bounds{0, 270, 320, 320}));
    press("placeholderBanner");
    step();
    EXPECT_EQ(events, (Lines{"suspend", "resume"}));
    EXPECT_EQ(traced("open"), Lines{config().ads.makerSiteUrl});
    EXPECT_TRUE(sees("Dummy Banner Ad"));
}

TEST_F(PlaceholderTest, TheInterstitialShieldsTheGameUntilItIsTappedOrClosed) {
    startDebugging();
    // Takes the place of the game under the ad: a touch that got through would add "touch" to the
    // events compared at the end.
    runtime().bus.addEventListener(engine::kTouchEvent, *this, [&](const TouchEvent&) {
        events.emplace_back("touch");
        return true;
    });
    ads().showInterstitial("Game");
    ads().showInterstitial("Game");
    support::saveGalleryPage(*this, "ads-placeholder-interstitial");
    const auto shown = shownObjects();
    const auto caption = std::ranges::find_if(shown, [](const DisplayObject* object) {
        const auto* text = dynamic_cast<const engine::Text*>(object);
        return text && text->text() == "Dummy Interstitial Ad";
    });
    ASSERT_NE(caption, shown.end());
    const auto& text = dynamic_cast<const engine::Text&>(**caption);
    EXPECT_EQ(std::tuple(text.font().size, text.xScale, text.yScale, text.rotation),
              std::tuple(40, 1, 1, -60))
        << "as large on a wide screen as on an upright one";
    EXPECT_EQ(text.position(), display().metrics().contentArea.center());
    tap({50, 50});
    EXPECT_EQ(texts(), Lines{});
    ads().showInterstitial("Game");
    press("closeBtn");
    EXPECT_EQ(texts(), Lines{});
    // The tap gives the first three events and the close button the last two, so closing sends a
    // resume with no suspend before it. One tap was enough after two shows, so placeholders do not
    // pile up.
    EXPECT_EQ(events, (Lines{"suspend", "clickedInterstitial", "resume", "closedInterstitial", "resume"}));
}

TEST_F(PlaceholderTest, TheDocumentCanNameTheInterstitialOutsideDebugMode) {
    loadNetworks(R"({"name": "dummyInterstitial", "type": ["interstitial"], "enabled": true, "weight": 1})",
                 R"(, "types": {"interstitials": {"Game": {"networks": ["dummyInterstitial"]}}})");
    // A request can be refused by chance, so it is repeated until the placeholder is up.
    while (!sees("Dummy Interstitial Ad"))
        ads().showInterstitial("Game");
    press("closeBtn");
    EXPECT_EQ(texts(), Lines{});
    EXPECT_EQ(events, (Lines{"closedInterstitial", "resume"}));
    EXPECT_FALSE(printed("Debug Mode"));
}

// An ad takes both the test mode and an acceptable identifier: 24 characters pass here and "short"
// does not. The tap near the top right corner takes the interstitial away, and the second showing
// proves that it can come back.
TEST_F(PlaceholderTest, RevMobServesAdsOnlyInATestSession) {
    const std::string id(24, 'a');
    for (const auto& [params, hasAds] :
         std::vector<std::pair<Json, bool>>{{{{"applicationId", id}}, false},
                                            {{{"applicationId", "short"}, {"testMode", true}}, false},
                                            {{{"applicationId", id}, {"testMode", true}}, true}}) {
        restart();
        startWith("revmob", R"("banner", "interstitial")", params, R"(, "cache": true)");
        showBannerAtTheBottom();
        EXPECT_EQ(find("placeholderBanner") != nullptr, hasAds) << params;
        for (int showing = 0; showing < 2; ++showing) {
            ads().showInterstitial("Game");
            step();
            EXPECT_EQ(texts().size(), hasAds ? 1 : 0) << params;
            tap({470, 10});
            step();
            EXPECT_EQ(texts(), Lines{});
        }
    }
}

class FullAdTest : public ShownAdsTest {
protected:
    FullAdTest() {
        config().base.androidBundle = "com.example.fish";
        server.answer("/picture",
                      {.body = *engine::readFile(support::exampleSite() / "icons/coin-reef.png")});
    }

    ZQFullAd& makeAd(ZQFullAdConfig defaults = {
                         .iosDefault = FullAdEntry{"Icon.png", "http://default.test/"}}) {
        return make<ZQFullAd>(ads().context(), library().transition, library().analytics,
                              std::move(defaults));
    }

    // The entry !first belongs to another app and sorts before the names used here, so the search
    // has to go past it to the one that lists this app's bundle. By default purge is the text
    // "false", not a boolean.
    std::string list(std::string_view name, std::string_view picture = "/picture",
                     const Json& purge = "false") {
        const Json ours{{"apps", {"other", "com.example.fish"}},
                        {"img", server.url(picture)},
                        {"url", "http://listed.test/"},
                        {"purge", purge}};
        return Json{{"!first", {{"apps", {"other"}}}}, {name, ours}}.dump();
    }

    void init(ZQFullAd& ad, support::Answer answer) {
        server.answer("/list", std::move(answer));
        ad.init(server.url("/list"));
        settle();
    }

    /// Shows the ad and gives the address that a touch on it opens.
    std::string linkOf(ZQFullAd& ad) {
        ad.showFullAd();
        wait(250ms);
        press("fullAdPicture");
        EXPECT_EQ(find("fullAdPicture"), nullptr);
        return traced("open").back();
    }
};

TEST_F(FullAdTest, SlidesInAndCloses) {
    ZQFullAd& ad = makeAd();
    init(ad, {.body = list("reef")});
    ad.showFullAd();
    // The picture is 320 wide, centred at (480 - 320) / 2 = 80, and starts one screen height below
    // its final place.
    EXPECT_EQ(find("fullAdPicture")->contentBounds(), (Bounds{80, 320, 400, 640}));
    wait(250ms);
    EXPECT_EQ(find("fullAdPicture")->contentBounds(), (Bounds{80, 0, 400, 320}));
    support::saveGalleryPage(*this, "ads-full");
    EXPECT_EQ(traced("analytics"), Lines{"fullbanner-impression"});

    // Touching down is enough to close the ad; no release follows, and the address is not opened.
    down({458, 22});
    EXPECT_EQ(find("fullAdPicture"), nullptr);
    EXPECT_EQ(traced("open"), Lines{});
}

TEST_F(FullAdTest, OnceItFallsBackOnTheDefaultItKeepsToItIfThereIsOne) {
    const std::string reef = list("reef");
    // The reasons follow the stages: the list, the entry, the picture. An entry's name becomes a
    // file name in the temporary directory, reef giving reef.jpg, and a name with a slash in it
    // counts as no entry. A page served in place of a picture is a failed download.
    for (const auto& [answer, reason] : std::vector<std::pair<support::Answer, std::string>>{
             {{.status = 500}, "Fullbanner Info Download failed"},
             {{.body = "{"}, "Fullbanner Info Download failed"},
             {{.body = "[1]"}, "No fullbanner for this app"},
             {{.body = list("../up")}, "No fullbanner for this app"},
             {{.body = list("sub/dir")}, "No fullbanner for this app"},
             {{.body = list("lost", "/missing")}, "Fullbanner Img Download failed"},
             {{.body = list("text", "/more-games.html")}, "Fullbanner Img Download failed"},
             {{.body = reef}, "Fullbanner Img Download failed"}}) {
        ZQFullAd& ad = makeAd();
        console.clear();
        init(ad, answer);
        // List and picture were good in this case, so the loss comes to light when the ad is
        // shown, and the default still steps in.
        if (answer.body == reef) // chosen, and then lost from the temporary directory
            std::filesystem::remove(*runtime().files.pathFor("reef.jpg", Directory::temporary));
        EXPECT_EQ(linkOf(ad), "http://default.test/") << answer.body;
        EXPECT_TRUE(printed("WARNING: " + reason + ", using default")) << answer.body;
        // A good list changes nothing once the ad has settled on its default. The ad without a
        // default, further down, has nothing to settle on and takes the later list.
        init(ad, {.body = reef});
        EXPECT_EQ(linkOf(ad), "http://default.test/") << answer.body;
    }

    ZQFullAd& withoutDefault = makeAd({});
    init(withoutDefault, {.status = 500});
    init(withoutDefault, {.body = reef});
    EXPECT_EQ(linkOf(withoutDefault), "http://listed.test/");
}

// The default is chosen by platform, which is iOS here, so an Android one leaves the ad unready
// after init().
TEST_F(FullAdTest, IsNotReadyWithoutADefaultForItsPlatform) {
    ZQFullAd& ad = makeAd({.androidDefault = FullAdEntry{"Icon.png", "http://default.test/"}});
    console.clear();
    ad.init();
    ad.showFullAd();
    EXPECT_EQ(console, (Lines{"WARNING: No json url specified, using default",
                              "WARNING: ZQFullAd not initiated yet, call init first"}));
}

TEST_F(FullAdTest, KeepsAPictureForAnHourUnlessItIsPurged) {
    ZQFullAd& ad = makeAd();
    init(ad, {.body = list("reef")});
    const auto downloads = [&](std::chrono::seconds later, const Json& purge = "false") {
        skipWallTime(later);
        const int before = requestsFor("/picture");
        init(ad, {.body = list("reef", "/picture", purge)});
        return requestsFor("/picture") > before;
    };
    // The first two waits add up to 61 minutes, as a start that reuses the picture does not renew
    // its age. The text "true" forces a download, whereas the boolean true does not.
    EXPECT_FALSE(downloads(30min));
    EXPECT_TRUE(downloads(31min));
    EXPECT_FALSE(downloads(59min)) << "the picture is as old as its last download";
    EXPECT_TRUE(downloads(0s, "true"));
    EXPECT_FALSE(downloads(0s, true));

    // To the second: an hour is still fresh.
    const auto ages = [&](std::chrono::seconds age) {
        // Backdating the file sets its age exactly without moving the wall clock.
        std::filesystem::last_write_time(*runtime().files.pathFor("reef.jpg", Directory::temporary),
                                         std::chrono::file_clock::from_sys(runtime().wallTime() - age));
        return downloads(0s);
    };
    EXPECT_FALSE(ages(3600s));
    EXPECT_TRUE(ages(3601s));
}

class AdsOverlayTest : public ShownAdsTest {
protected:
    // The product has to be in place before the sample site starts the library. Buying it grants
    // 100 of the credit that stops ads.
    AdsOverlayTest() {
        config().ads.removeAdsProductName = "removeAds";
        (*config().products)["removeAds"] = {.name = "removeAds",
                                             .purchaseCredits = {{kNoAdsCredit, 100}},
                                             .productId = "com.example.removeads"};
        startSampleSite();
    }

    void open() {
        engine().scenes.showOverlay(config().base.libPath + ZQAdsOverlay::kPath);
        loadPages();
    }

    // The web view is checked apart from the overlay, because a page could remain after the
    // overlay is gone.
    bool isClosed() { return !engine().scenes.overlay() && webViews() == 0; }
};

TEST_F(AdsOverlayTest, ShowsThePageAndClosesOnAnyOutcomeOfThePurchase) {
    open();
    support::saveGalleryPage(*this, "ads-overlay");
    EXPECT_TRUE(sees("Play"));
    press("adsOverlayCloseBtn");
    EXPECT_TRUE(isClosed());

    // Cancel comes first, because after a purchase the overlay opens without the button that each
    // round presses.
    for (const char* choice : {"Cancel", "Buy"}) {
        open();
        press("adsOverlayRemoveAdsBtn");
        step(3);
        EXPECT_FALSE(isClosed());
        answer(choice);
        step(3);
        EXPECT_TRUE(isClosed()) << choice;
    }
    EXPECT_TRUE(ads().hasNoAdsCredits());
    open();
    EXPECT_EQ(find("adsOverlayRemoveAdsBtn"), nullptr);
}

TEST_F(AdsOverlayTest, AnOutcomeThatComesAtOnceClosesItToo) {
    open();
    // The credit arrives after the overlay was built, so the button is still there, and the
    // purchase ends without a question to the player. With no step after the press, the overlay
    // has to close from within the button's own handling.
    library().credits.addCredits(kNoAdsCredit);
    press("adsOverlayRemoveAdsBtn");
    EXPECT_TRUE(isClosed());
}

// The overlay goes before its page has arrived. The turns that follow would let a late page come
// up with no overlay left to take it down.
TEST_F(AdsOverlayTest, ThePageNeverOutlastsTheOverlay) {
    engine().scenes.showOverlay(config().base.libPath + ZQAdsOverlay::kPath);
    engine().scenes.hideOverlay();
    loadPages();
    EXPECT_TRUE(isClosed());
}

} // namespace
} // namespace zq
