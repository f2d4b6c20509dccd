#include "support/AdsRig.h"
#include "zqlibrary/ads/networks/ZQAmazonAds.h"
#include "zqlibrary/ads/networks/ZQChartboost.h"
#include "zqlibrary/ads/networks/ZQFBInstall.h"
#include "zqlibrary/ads/networks/ZQFlurryAds.h"
#include "zqlibrary/ads/networks/ZQGooglePlus.h"
#include "zqlibrary/ads/networks/ZQInnerActive.h"
#include "zqlibrary/ads/networks/ZQJumpTap.h"
#include "zqlibrary/ads/networks/ZQMMedia.h"
#include "zqlibrary/ads/networks/ZQMoPub.h"
#include "zqlibrary/ads/networks/ZQMobclix.h"
#include "zqlibrary/ads/networks/ZQPlayhaven.h"
#include "zqlibrary/ads/networks/ZQRevMob.h"
#include "zqlibrary/ads/networks/ZQRevMobNative.h"
#include "zqlibrary/ads/networks/ZQSmaato.h"
#include "zqlibrary/ads/networks/ZQVungle.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zq {
namespace {

using native::AdId;
using native::AdKind;
using Action = engine::Callback<void()>;
using Text = const std::string&;

/// The calls that reached an extension, and the functions that it was given.
struct Tape {
    // Adds one call to the text, separated by a space from the one before: `note("init", "app",
    // AdId{})` adds "init(app,-)". With no arguments the parentheses are left out.
    template <class... Args>
    void note(std::string_view name, const Args&... args) {
        std::string list;
        ((list += (list.empty() ? "" : ",") + shown(args)), ...);
        calls += fmt::format("{}{}{}", calls.empty() ? "" : " ", name, list.empty() ? "" : "(" + list + ")");
    }
    // Empties the text but keeps the registered functions, so a test can go on calling them.
    std::string take() { return std::exchange(calls, {}); }

    static std::string shown(const AdId& id) { return id.value_or("-"); }
    static std::string shown(Text text) { return text; }
    // Takes numbers and flags; identifiers and strings match the overloads above more closely.
    // Flags read "true" or "false", and 10.0 reads "10".
    static std::string shown(auto value) { return fmt::format("{}", value); }

    std::string calls;
    // The last banner's corner is kept out of the text, so that the expected calls do not depend
    // on the screen's layout.
    Point corner;
    std::function<void(bool, AdKind)> report;
    Action suspend, click, close, closeWall;
    OfferResult endOffer;
};

/// Has the operations of every extension; those of `Extension` override.
// Which of them override depends on `Extension`, so none can say so.
// NOLINTBEGIN(modernize-use-override)
template <class Extension>
struct Recorder : Extension {
    // Signatures that match a virtual function of `Extension` override it, and the rest are plain
    // overloads that the bridge cannot reach. A function that changes its signature in an
    // extension needs its counterpart here, or the recorder may stay abstract or miss the call.
    explicit Recorder(Tape& given) : tape(given) {}

    void init(Text a) { tape.note("init", a); }
    void init(Text a, Text b) { tape.note("init", a, b); }
    void init(int a, const AdId& b) { tape.note("init", a, b); }
    void init(const AdId& a, Text b) { tape.note("init", a, b); }
    void init(const AdId& a, const AdId& b) { tape.note("init", a, b); }
    void init(const AdId& a, const AdId& b, bool c) { tape.note("init", a, b, c); }
    void init(Text a, const AdId& b, const AdId& c, const AdId& d) { tape.note("init", a, b, c, d); }

    void registerAdsLoadedCallback(engine::Callback<void(bool, AdKind)> f) {
        keep("onLoaded", tape.report, f);
    }
    // For extensions that report success without a kind of ad. The wrapper drops the kind, so that
    // `exercise` can report to both sorts in the same way.
    void registerAdsLoadedCallback(engine::Callback<void(bool)> f) {
        keep("onLoaded", tape.report, [f = std::move(f)](bool success, AdKind) { f(success); });
    }
    void registerFakeSuspend(Action f) { keep("onSuspend", tape.suspend, f); }
    void registerDidClickCallback(Action f) { keep("onClick", tape.click, f); }
    void registerDidCloseCallback(Action f) { keep("onClose", tape.close, f); }
    void registerMoreGamesClosedListener(Action f) { keep("onWallClosed", tape.closeWall, f); }
    void registerIncentivizedClosedCallback(OfferResult f) { keep("onOfferEnd", tape.endOffer, f); }
    void setAutorefresh(bool isOn) { tape.note("refresh", isOn); }

    void showBanner(double x, double y) { banner(x, y); }
    void showBanner(double x, double y, bool a) { banner(x, y, a); }
    void showBanner(double x, double y, Text a) { banner(x, y, a); }
    void showBanner(double x, double y, bool a, Text b) { banner(x, y, a, b); }
    void showBanner(double x, double y, Text a, bool b) { banner(x, y, a, b); }
    void hideBanner() { tape.note("hide"); }

    void showInterstitial() { tape.note("show"); }
    void showInterstitial(Text screen) { tape.note("show", screen); }
    void cacheInterstitial() { tape.note("cache"); }
    void cacheInterstitial(Text screen) { tape.note("cache", screen); }
    void interstitialEnabled(bool isOn) { tape.note("enable", isOn); }
    void showMoreGames() { tape.note("wall"); }
    void showIncentivizedInterstitial(bool hasClose) { tape.note("offer", hasClose); }
    // Leaves no note, so expected texts need not say how often a bridge asks.
    bool hasOfferAvailable() const { return true; }

    void registerInstall(Text appId) { tape.note("install", appId); }
    void createPlusOneButton(double x, double y, int a, int b) { tape.note("plusOne", x, y, a, b); }
    void removePlusOneButton() { tape.note("removePlusOne"); }

    // The tape shows when a function was registered, and the slot lets the test call it later. A
    // second registration replaces the first.
    void keep(std::string_view name, auto& slot, auto function) {
        tape.note(name);
        slot = function;
    }
    // Notes just what follows the coordinates; a banner shown with coordinates alone reads
    // "banner".
    void banner(double x, double y, const auto&... rest) {
        tape.corner = {x, y};
        tape.note("banner", rest...);
    }

    Tape& tape;
};
// NOLINTEND(modernize-use-override)

struct Bench : support::AdsRig {
    // These two values come from the configuration instead of a network's parameters, and reappear
    // in the expected calls "init(maker,app,pb,pi)" and "init(123456789,pb)".
    explicit Bench(support::RigOptions options = {}) : AdsRig(std::move(options)) {
        config().ads.jumpTapPublisherAlias = "maker";
        config().ads.smaatoPublisherId = 123456789;
    }

    template <class Extension>
    void plugIn(ZQRequire& loader) {
        loader.provide<Extension>(Extension::kPath,
                                  [this] { return std::make_shared<Recorder<Extension>>(tape); });
    }

    AdFields params(std::string_view json) { return {runtime().console, Json::parse(json)}; }
    // The click callback comes first, then the close one.
    AdCallbacks callbacks() {
        return {{*this, [this] { tape.note("clicked"); }}, {*this, [this] { tape.note("closed"); }}};
    }
    BannerResult bannerResult() {
        return {*this, [this](bool success, Text key) { tape.note("result", success, key); }};
    }
    InterstitialResult result() {
        return {*this, [this](bool success) { tape.note("result", success); }};
    }

    /// Goes through everything that the mediators ask of a bridge, and has the extension answer.
    std::string exercise(AdNetwork& bridge, std::string_view json) {
        // An empty `std::function` throws when called, and nothing is registered here when the
        // extension is missing.
        const auto report = [&](bool success, AdKind kind) {
            if (tape.report)
                tape.report(success, kind);
        };
        // The second init, now with callbacks, shows what a bridge repeats: `kAmazon` adds
        // nothing, while `kInnerActive` initialises its extension again.
        bridge.init(params(json), {});
        tape.note("|");
        bridge.init(params(json), callbacks());
        // Called whether or not the bridge registered them. A bridge that did not, such as
        // `kAmazon`, leaves no trace of them on the tape.
        tape.click();
        tape.close();
        // A bridge that is not of this sort gives a null pointer and skips the stage, bar
        // included. So `kChartboost` has no banner stage, and `kAmazon` no interstitial one.
        if (auto* const banners = dynamic_cast<BannerNetwork*>(&bridge)) {
            tape.note("|");
            // A report that arrives before a banner was asked for must produce no result. The same
            // report after `showBanner` must.
            report(true, AdKind::banner);
            banners->showBanner({}, bannerResult());
            report(true, AdKind::banner);
            banners->hideBanner();
        }
        if (auto* const interstitials = dynamic_cast<InterstitialNetwork*>(&bridge)) {
            tape.note("|");
            // Two different screen names show which one is passed on, and in what form:
            // `kPlayhaven` sends "home" and "game" in lower case, and the bridges with the `plain`
            // text send none.
            interstitials->cacheScreen("Home");
            interstitials->interstitialEnabled(false);
            interstitials->showInterstitial("Game", result());
            report(true, AdKind::interstitial);
        }
        return tape.take();
    }

    Tape tape;
};

/// A bridge with its extension.
struct Kind {
    const char* extension;
    // A plain function pointer, which lets `kind` be constexpr and lets the size test compare it
    // with `kAmazon.make`.
    AdNetwork& (*make)(Bench&, bool hasExtension);
};

template <class Bridge, class Extension>
constexpr Kind kind{Extension::kPath, [](Bench& bench, bool hasExtension) -> AdNetwork& {
                        if (hasExtension)
                            bench.plugIn<Extension>(bench.library().loader);
                        return bench.make<Bridge>(bench.ads().context());
                    }};

// `kRevMob` stands for `ZQRevMobNative`; `ZQRevMob` is tested by `RevMobTest` below.
constexpr Kind kAmazon = kind<ZQAmazonAds, ZQNAmazonAds>, kChartboost = kind<ZQChartboost, ZQNChartboost>,
               kFlurry = kind<ZQFlurryAds, ZQNFlurryAds>, kInnerActive = kind<ZQInnerActive, ZQNInneractive>,
               kJumpTap = kind<ZQJumpTap, ZQNJumpTap>, kMMedia = kind<ZQMMedia, ZQNMMedia>,
               kMoPub = kind<ZQMoPub, ZQNMoPub>, kMobclix = kind<ZQMobclix, ZQNMobclix>,
               kPlayhaven = kind<ZQPlayhaven, ZQNPlayhaven>, kRevMob = kind<ZQRevMobNative, ZQNRevMob>,
               kSmaato = kind<ZQSmaato, ZQNSmaato>, kVungle = kind<ZQVungle, ZQNVungle>;

/// Parameters that satisfy every bridge, and `more`.
std::string allParams(std::string_view more = "") {
    // `more` is placed behind the last member, so it must begin with a comma unless empty. The
    // values differ even where the keys nearly agree, as "app" for "appId" and "APP" for "appID",
    // so the tape tells which key a bridge read.
    return fmt::format(R"({{"appId": "app", "appID": "APP", "applicationId": "appl", "appSignature": "sig",
        "appToken": "token", "appSecret": "secret", "bannerId": "b", "interstitialId": "i", "autorefresh": true,
        "phoneBannerId": "pb", "phoneInterstitialId": "pi", "tabletBannerId": "tb", "tabletInterstitialId": "ti"
        {}}})",
                       more);
}

struct CallCase {
    Kind kind;
    std::string calls; ///< first init | second init | banner | interstitial
    std::string params = allParams();
    std::string device = "iphone";
};

// Each case runs twice on one bench, with the extension and without it. The first run must give
// the exact text, the second no calls, results or callbacks, but one console line that names the
// missing extension.
TEST(AdBridgesTest, EachKeepsItsCallsTheirOrderAndTheirArguments) {
    // The two registrations during the second init, then what `exercise` sets off by calling them.
    // `kVungle` registers them the other way round and spells its text out.
    const std::string touches = "onClick onClose clicked closed";
    // For extensions that take no screen name. The ad is shown although
    // `interstitialEnabled(false)` came before: these bridges pass the flag on and leave the
    // decision to the extension.
    const std::string plain = "cache enable(false) show result(true)";
    // Without an interstitial identifier nothing is cached, and the request fails at once with
    // "result(false)". The "result(true)" comes from the report that `exercise` sends afterwards,
    // which still reaches the callback.
    const std::string refused = "enable(false) result(false) result(true)";
    const std::vector<CallCase> cases{
        {kAmazon, "init(app) onSuspend onLoaded | | banner(true,smallBanner) result(true,amazon) hide"},
        {kChartboost,
         "init(app,sig) | onLoaded " + touches + " | cache(Home) enable(false) show(Game) result(true)"},
        {kFlurry, "init(b,i,false) onLoaded refresh(true) | " + touches +
                      " | banner(TopBanner) result(true,flurryads) hide | " + plain},
        {kInnerActive, "init(APP,-) onLoaded refresh(true) | init(APP,-) onLoaded refresh(true) | banner "
                       "result(true,inneractive_native) hide"},
        {kJumpTap, "init(maker,app,pb,pi) onLoaded onSuspend refresh(true) | " + touches +
                       " | banner(true,smallBanner) result(true,jumptap) hide | " + plain},
        {kMMedia, "init(b,i) onSuspend onLoaded refresh(true) | " + touches +
                      " | banner(true,smallBanner) result(true,mmedia) hide | " + plain},
        {kMoPub, "init(pi) onLoaded refresh(true) | | banner(pb,true) result(true,mopub) hide | " + plain},
        {kMobclix,
         "init(appl,-) onLoaded refresh(true) | init(appl,-) onLoaded refresh(true) | banner "
         "result(true,mobclix) hide",
         allParams(R"(, "tabletBannerSize": "largeBanner")")},
        {kPlayhaven, "init(token,secret) onLoaded | init(token,secret) onLoaded " + touches +
                         " | cache(home) enable(false) show(game) result(true)"},
        {kRevMob,
         "init(appl,smallBanner) onLoaded | onLoaded | banner result(true,revmob_native) hide | " + plain},
        {kSmaato, "init(123456789,pb) onSuspend refresh(true) onLoaded | " + touches +
                      " | banner(true) result(true,smaato) hide | " + plain},
        {kVungle, "init(app) onLoaded onOfferEnd | onClose onClick clicked closed | enable(false) show(Game) "
                  "result(true)"},

        // Tablets, and identifiers for one kind of ad only.
        {kMoPub, "onLoaded refresh(false) | | banner(tb,false) result(true,mopub) hide | " + refused,
         R"({"tabletBannerId": "tb", "phoneInterstitialId": "pi"})", "ipad"},
        {kMMedia,
         "init(-,i) onSuspend onLoaded refresh(false) | " + touches +
             " | result(false,mmedia) result(true,mmedia) hide | " + plain,
         R"({"interstitialId": "i"})"},
        {kFlurry,
         "init(b,-,true) onLoaded refresh(false) | " + touches +
             " | banner(Low) result(true,flurryads) hide | " + refused,
         R"({"bannerId": "b", "testMode": true, "bannerPosition": "Low"})"},
        {kInnerActive,
         "init(-,smallBanner) onLoaded refresh(false) | init(-,smallBanner) onLoaded refresh(false) "
         "| banner result(true,inneractive_native) hide",
         "{}", "ipad"},
        {kMobclix,
         "init(-,first) onLoaded refresh(false) | init(-,first) onLoaded refresh(false) | banner "
         "result(true,mobclix) hide",
         R"({"ipadBannerSize": "first", "tabletBannerSize": "second"})", "android-tablet"},
    };
    for (const CallCase& one : cases) {
        SCOPED_TRACE(one.kind.extension);
        Bench bench({.device = one.device});
        // Made before the extension is provided, and on the same loader. Made after the line
        // below, it would find the extension and the second half would test nothing.
        AdNetwork& without = one.kind.make(bench, false);
        EXPECT_EQ(bench.exercise(one.kind.make(bench, true), one.params), one.calls);

        // Also drops the functions that the first bridge registered. Otherwise the second run
        // would call them and their notes would appear on the tape.
        bench.tape = {};
        // Only bars and spaces may remain, which are the marks of `exercise` itself.
        EXPECT_THAT(bench.exercise(without, one.params), testing::MatchesRegex("[| ]*"));
        EXPECT_THAT(
            bench.console,
            testing::Contains(testing::EndsWith(fmt::format(": {} missing.", one.kind.extension))).Times(1));
    }
}

// Works out a banner's size from where the bridge puts its corner, since extensions are told the
// corner and not the width and height.
TEST(AdBridgesTest, BannersHaveTheirNetworksSizeInEachDevicesUnits) {
    struct Screen {
        engine::Device device;
        // The screen's size in the units in which most bridges give the corner. The iOS screens of
        // 1136x640 and 2048x1536 count half their pixels, 568x320 and 1024x768, and the Android
        // ones their full pixels.
        Point nativeSize;
    };
    const std::vector<Screen> screens{{{"iPhone OS", "iPhone", 1136, 640}, {568, 320}},
                                      {{"Android", "Phone", 960, 640, 4, 2.7, 240}, {960, 640}},
                                      {{"iPhone OS", "iPad", 1024, 768}, {1024, 768}},
                                      {{"iPhone OS", "iPad", 2048, 1536}, {1024, 768}},
                                      {{"Android", "Tablet", 1920, 1200, 8, 5, 320}, {1920, 1200}}};
    struct SizeCase {
        Kind kind;
        const char* params;
        std::vector<std::string> sizes; ///< for each screen
    };
    const char* const large = R"(, "tabletBannerSize": "largeBanner")";
    // The common pattern: 320x50 on phones and 728x90 on tablets, times 1.5 on the Android phone
    // (480x75) and times 2 on the Android tablet (1456x180).
    const std::vector<std::string> leaderboard{"320x50", "480x75", "728x90", "728x90", "1456x180"};
    // The rows differ in how they scale. `kMobclix` without a size gives 1200x187.5 on the last
    // screen, which is 320x50 times 3.75, and `kFlurry` takes the screen's full width, from 568 to
    // 1920.
    const std::vector<SizeCase> cases{
        {kMMedia, "", {"320x50", "480x75", "480x60", "480x60", "960x120"}},
        {kMMedia, R"(, "tabletBannerSize": "other")", leaderboard},
        {kJumpTap, R"(, "bannerSize": "other")", {"320x50", "480x75", "468x60", "468x60", "936x120"}},
        {kJumpTap, R"(, "bannerSize": "largeBanner")", leaderboard},
        {kMoPub, "", leaderboard},
        {kSmaato, "", leaderboard},
        {kInnerActive, "", {"320x50", "640x100", "468x60", "468x60", "468x60"}},
        {kInnerActive, large, {"320x50", "640x100", "728x90", "728x90", "728x90"}},
        {kMobclix, "", {"320x50", "640x100", "468x60", "234x30", "1200x187.5"}},
        {kMobclix, large, {"320x50", "640x100", "728x90", "728x90", "1456x180"}},
        {kRevMob, "", {"320x50", "640x100", "682.667x106.667", "682.667x106.667", "1200x187.5"}},
        {kRevMob, large, {"320x50", "640x100", "768x90", "768x90", "1536x180"}},
        {kFlurry, "", {"568x50", "960x100", "1024x90", "1024x90", "1920x90"}},
        // In content units, like its corner.
        {kAmazon, "", {"320x50", "240x37.5", "281.25x42.1875", "281.25x42.1875", "320x48"}},
        {kAmazon, large, {"320x50", "240x37.5", "341.25x42.1875", "341.25x42.1875", "388.267x48"}},
    };
    for (std::size_t i = 0; i < screens.size(); ++i) {
        Bench bench({.customDevice = screens[i].device});
        const Bounds visible = bench.display().metrics().visibleArea;
        const Point bottomRight{visible.xMax, visible.yMax};
        for (const SizeCase& one : cases) {
            // A bench serves all rows for one screen, and extensions recur among the rows, so one
            // is provided at its first row and found again at the later ones.
            const bool isNew = !bench.library().loader.isProvided(one.kind.extension);
            auto& bridge = dynamic_cast<BannerNetwork&>(one.kind.make(bench, isNew));
            bridge.init(bench.params(allParams(one.params)), {});
            // With its bottom right corner in that of the visible area, a 320x50 banner on the
            // first screen starts at (248,270), and (568,320) less that corner gives 320x50 again.
            bridge.showBanner({bottomRight, ZQAds::bottomRight}, {});

            // A banner in the screen's corner is as large as the way from its own corner to there.
            const Point size =
                (one.kind.make == kAmazon.make ? bottomRight : screens[i].nativeSize) - bench.tape.corner;
            // The format keeps six significant digits, so two thirds of 1024 reads "682.667" and
            // rounding errors in the last places do not matter.
            EXPECT_EQ(fmt::format("{:g}x{:g}", size.x, size.y), one.sizes[i])
                << one.kind.extension << one.params << " on screen " << i;
        }
    }
}

// The parameters hold a signature and a token but not the identifiers that go with them, so half a
// pair is refused as well. With no extension provided, the error must come from the bridge's own
// check.
TEST(AdBridgesTest, MissingIdentifiersAreRefusedEvenWithoutTheExtension) {
    Bench bench;
    for (const auto& [kind, message] : std::vector<std::pair<Kind, std::string>>{
             {kAmazon, "ZQAmazonAds - missing app info"},
             {kChartboost, "ZQChartboost - missing app info"},
             {kPlayhaven, "ZQPlayhaven - missing app info"},
             {kVungle, "ZQVungle - missing app info"},
             {kFlurry, "ZQAds :: Error :: ZQFlurryAds requires at least a bannerId or an interstitialId"},
             {kMMedia, "ZQAds :: Error :: ZQMMedia requires at least a bannerId or an interstitialId"},
             {kJumpTap, "ZQAds :: Error :: ZQJumpTap requires at least one bannerId or one interstitialId"},
             {kMoPub, "ZQAds :: Error :: ZQMoPub requires at least one bannerId or one interstitialId"},
             {kSmaato, "ZQAds :: Error :: ZQSmaato requires at least one bannerId or one interstitialId"}}) {
        AdNetwork& bridge = kind.make(bench, false);
        EXPECT_THAT([&] { bridge.init(bench.params(R"({"appSignature": "s", "appToken": "t"})"), {}); },
                    testing::ThrowsMessage<engine::Error>(message));
    }
}

TEST(AdBridgesTest, TheDocumentsKeysReachTheirExtensionsThroughTheFront) {
    Bench bench;
    std::string entries;
    // The entries are joined by commas into the text that `loadNetworks` takes. The three networks
    // claim the same types, so the calls below show which extension is reached for which type.
    for (const char* key : {"mmedia", "chartboost", "vungle"}) {
        entries += fmt::format(R"({}{{"name": "{}", "enabled": true, "weight": 1, "networkParams": {},
                                      "type": ["banner", "moreGames", "incentivizedInterstitial"]}})",
                               entries.empty() ? "" : ",", key, allParams());
    }
    // Set before `loadNetworks`, so that the extensions can be found when the networks are loaded.
    bench.config().require.provideModules = [&](ZQRequire& loader) {
        bench.plugIn<ZQNMMedia>(loader);
        bench.plugIn<ZQNChartboost>(loader);
        bench.plugIn<ZQNVungle>(loader);
    };
    bench.loadNetworks(entries);
    // Drops what was noted while loading; the expectation below covers the requests alone.
    bench.tape.take();

    bench.ads().showBanner();
    bench.ads().showMoreGames();
    bench.ads().showIncentivizedOffer(
        bench, [&](bool isEarned) { bench.tape.note("earned", isEarned); },
        kZQAdsIncentivizedInterstitialType);
    // Plays the extension's part at the end of an offer. The value false must reach the game's
    // function unchanged, as "earned(false)".
    bench.tape.endOffer(false);
    EXPECT_EQ(bench.tape.take(), "banner(true,smallBanner) wall offer(true) earned(false)");
    EXPECT_TRUE(bench.tape.closeWall);

    // The bridge's registered function stands for an ad that covers the game. The event is looked
    // for after a step, and no resume may come with it.
    bench.tape.suspend();
    bench.step();
    EXPECT_THAT(bench.events, testing::ElementsAre("suspend")) << "the device's own resume follows";
}

TEST(AdBridgesTest, TheInstallAndPlusOneBridgesPassTheirValuesOn) {
    Bench bench;
    bench.config().base.androidBundle = "com.example.fish";
    ZQLibrary& library = bench.library();
    // Makes the bridges anew at each call, so the second call finds the extensions provided in
    // between.
    const auto exercise = [&] {
        ZQFBInstall(library.runtime, library.loader, "42").registerInstall();
        const ZQGooglePlus plus(library.runtime, library.loader, library.config.base);
        plus.newPlusOneButton({10, 20});
        plus.newPlusOneButton({1, 2}, ZQGooglePlus::ButtonSizeTall, ZQGooglePlus::AnnotationTypeBubble);
        plus.removePlusOneButton();
        return bench.tape.take();
    };
    // Without the extensions the calls do nothing but print, and the bundle is not mentioned
    // either.
    EXPECT_EQ(exercise(), "");
    EXPECT_TRUE(bench.printed(": ZQNFacebook missing.") && bench.printed(": ZQNGooglePlus missing."));
    EXPECT_FALSE(bench.printed("using bundle"));

    bench.plugIn<ZQNFacebook>(library.loader);
    bench.plugIn<ZQNGooglePlus>(library.loader);
    // The button made without a size and annotation gets 3 and 0 as its defaults; the tall one
    // with a bubble gets 2 and 1.
    EXPECT_EQ(exercise(),
              "install(42) init(com.example.fish) plusOne(10,20,3,0) plusOne(1,2,2,1) removePlusOne");
    EXPECT_TRUE(bench.printed("Google+ using bundle: com.example.fish"));
}

struct RecordingRevMob : RevMobClient {
    // Both kinds of ad in one type, so that `newAd` serves `createBanner` and `createFullscreen`
    // alike.
    struct Ad : Banner, Fullscreen {
        Ad(Tape& given, std::size_t count) : tape(given), number(count) {}
        void release() override { tape.note("release", number); }
        void show() override { tape.note("show", number); }
        Tape& tape;
        std::size_t number;
    };

    explicit RecordingRevMob(Tape& given) : tape(given) {}

    void startSession(const IdsByPlatform& ids) override { tape.note("session", ids.at("Android")); }
    void setTestingMode(TestingMode mode) override {
        tape.note("testing", mode == TestingMode::TEST_WITH_ADS);
    }
    std::shared_ptr<Banner> createBanner(BannerOptions options) override {
        tape.note("banner", options.center.x, options.center.y, options.size.width, options.size.height);
        return newAd(options.listener);
    }
    std::shared_ptr<Fullscreen> createFullscreen(Listener listener, const IdsByPlatform& ids) override {
        // An empty table means that the screen has no identifier of its own, and is noted as "-".
        tape.note("load", ids.empty() ? std::string("-") : ids.at("Android"));
        return newAd(listener);
    }

    // Numbers the ads from 1 in the order of their creation, banners and full screens together.
    // The ad numbered n has its listener at index n - 1.
    std::shared_ptr<Ad> newAd(const Listener& listener) {
        listeners.push_back(listener);
        return std::make_shared<Ad>(tape, listeners.size());
    }

    Tape& tape;
    std::vector<Listener> listeners;
};

class RevMobTest : public testing::Test, public Bench {
protected:
    using enum RevMobClient::EventType;

    RevMobTest() : Bench({.device = "android"}) {
        // The factory hands out the client that the fixture holds, so the tests can reach its
        // listeners. The client is built from `tape`, which exists by then because `Bench` is a
        // base.
        library().loader.provide<RevMobClient>(config().base.libPath + RevMobClient::kPath,
                                               [this] { return client_; });
        adapter = &make<ZQRevMob>(ads().context());
        const AdFields given = params(
            R"({"applicationId": "app", "testMode": true, "locationsIDs": {"Home": "h", "Game": "g"}})");
        adapter->init(given, {});
        // The second init adds the callbacks but must not start another session, as the one
        // "session(app)" below shows.
        adapter->init(given, callbacks());
        EXPECT_EQ(tape.take(), "session(app) testing(true)");
    }

    /// Sends events about the ad of that number, and gives the calls since the last time.
    std::string send(std::size_t ad, std::initializer_list<RevMobClient::EventType> sent) {
        // The listener is copied before the call. An event can make the adapter load another ad,
        // which grows `listeners` and may move its elements while one of them is running. An ad
        // not yet created makes `at` throw.
        for (const auto event : sent)
            RevMobClient::Listener{client_->listeners.at(ad - 1)}(event);
        return tape.take();
    }

    ZQRevMob* adapter;

private:
    std::shared_ptr<RecordingRevMob> client_ = std::make_shared<RecordingRevMob>(tape);
};

// The bottom left corner at (10,470) and the size 320x50 give the centre (10 + 160, 470 - 25) =
// (170,445). Being displayed or clicked adds nothing to the tape, while a later failure is
// reported as a second result.
TEST_F(RevMobTest, ABannerIsPlacedByItsCentreAndReportsOnlyItsArrival) {
    adapter->showBanner({{10, 470}, ZQAds::bottomLeft}, bannerResult());
    EXPECT_EQ(send(1, {adReceived, adDisplayed, adClicked, adNotReceived}),
              "banner(170,445,320,50) result(true,revmob) result(false,revmob)");
    adapter->hideBanner();
    EXPECT_EQ(tape.take(), "release(1)");
}

TEST_F(RevMobTest, ARequestedAdIsShownOnArrivalOnlyWhileEnabled) {
    // The adapter starts out disabled: the arrival is reported as a success, but no "show(1)"
    // follows. "Other" is not among the locations, hence "load(-)".
    adapter->showInterstitial("Other", result());
    EXPECT_EQ(send(1, {adReceived}), "load(-) result(true)");
    adapter->interstitialEnabled(true);
    adapter->showInterstitial("Game", result());
    // Once enabled, the arrival is reported first and the ad shown after it. Closing it reaches
    // the callback given at init.
    EXPECT_EQ(send(2, {adReceived, adDisplayed, adClosed}), "load(g) result(true) show(2) closed");
    adapter->showInterstitial("Game", result());
    EXPECT_EQ(send(3, {adNotReceived}), "load(g) result(false)");
}

TEST_F(RevMobTest, OnePreparedAdServesEveryScreenAndIsReplacedAfterUse) {
    adapter->cacheScreen("Home");
    // An ad is already on its way, so this loads no second one, and its arrival gives no result
    // because no screen has asked for it.
    adapter->cacheScreen("Game");
    EXPECT_EQ(send(1, {adReceived}), "load(h)");
    adapter->showInterstitial("Game", result());
    EXPECT_EQ(tape.take(), "load(g)") << "while disabled, the prepared ad is kept";

    adapter->interstitialEnabled(true);
    // The ad prepared for "Home" is shown for "Game". Its replacement, ad 3, is loaded with the
    // identifier of "Home", because that is the screen it was first cached for.
    adapter->showInterstitial("Game", result());
    EXPECT_EQ(send(1, {adDisplayed, adClicked}), "show(1) result(true) load(h) clicked");
    // The replacement was not requested by a screen, so its failure is silent. It leaves nothing
    // prepared, and the next request has to load an ad of its own.
    EXPECT_EQ(send(3, {adNotReceived}), "");
    adapter->showInterstitial("Game", result());
    EXPECT_EQ(tape.take(), "load(g)");
}

} // namespace
} // namespace zq
