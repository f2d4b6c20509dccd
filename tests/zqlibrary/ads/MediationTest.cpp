/*
 * Plays both sides of ad mediation and checks which network is asked, in which order and when. A
 * test passes the ads document as JSON text, the library loads it, and its module loader hands out
 * the fixture's ScriptedNetwork objects. These write what they are asked into one shared log and
 * keep the callbacks they are given. The test asks for an ad, answers as the network would, moves
 * time with wait() or step() and compares the log. Networks and log outlive restart(), so a test
 * that restarts has to allow for lines left from before.
 */
#include "support/AdsRig.h"
#include "zqlibrary/ads/MoreGamesNotifications.h"
#include "zqlibrary/ads/NetworkCatalogue.h"
#include "zqlibrary/ads/networks/ZQInterstitialModule.h"
#include "zqlibrary/commerce/ZQCredits.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zq {
namespace {

using Lines = std::vector<std::string>;

/// Takes every role, writes down what it is asked, and answers when the test says so.
struct ScriptedNetwork : BannerNetwork, InterstitialNetwork, MoreGamesNetwork, IncentivizedNetwork {
    ScriptedNetwork(std::string name, Lines& calls) : key(std::move(name)), log(calls) {}

    // A network is initialised once per role, and in these tests the interstitial role is the one
    // that brings callbacks. Storing them under this condition keeps a later plain init from
    // wiping them.
    void init(const AdFields&, const AdCallbacks& given) override {
        log.push_back(key + (given.onClick ? " init with callbacks" : " init"));
        if (given.onClick)
            callbacks = given;
    }
    void showBanner(const BannerPlace& given, BannerResult onResult) override {
        log.push_back(key + " banner");
        place = given;
        onBanner = onResult;
        if (answersAtOnce)
            answerBanner(*answersAtOnce);
    }
    void hideBanner() override { log.push_back(key + " hide"); }
    void showInterstitial(const std::string& screen, InterstitialResult onResult) override {
        log.push_back(key + " " + screen);
        answerInterstitial = onResult;
        if (answersAtOnce)
            onResult(*answersAtOnce);
    }
    void interstitialEnabled(bool isOn) override { isEnabled = isOn; }
    void cacheScreen(const std::string& screen) override { log.push_back(key + " cache " + screen); }
    void registerMoreGamesClosedListener(engine::Callback<void()> listener) override { closeWall = listener; }
    void showMoreGames() override { log.push_back(key + " wall"); }
    bool hasOfferAvailable() const override { return hasOffer; }
    void showIncentivizedInterstitial(OfferResult onEnd, bool showCloseButton) override {
        log.push_back(key + (showCloseButton ? " offer with close" : " offer"));
        onEnd(true);
    }

    // Calls a copy, because the callback may lead straight to another showBanner() on this
    // network, which would replace onBanner while it is still running.
    void answerBanner(bool success) const { BannerResult{onBanner}(success, key); }

    std::string key;
    Lines& log;
    // Empty means silence: the request stays open until the test answers it or its time runs out.
    std::optional<bool> answersAtOnce;
    bool isEnabled = false;
    bool hasOffer = false;
    BannerPlace place;
    AdCallbacks callbacks;
    BannerResult onBanner;
    InterstitialResult answerInterstitial;
    engine::Callback<void()> closeWall;
};

// The doubled braces are how fmt writes a plain one. Passing fields replaces the default instead
// of adding to it, so an entry given just a backfill priority has no weight and stays out of the
// first draw.
std::string entry(std::string_view key, std::string_view role, std::string_view fields = R"("weight": 1)") {
    return fmt::format(R"({{"name": "{}", "type": ["{}"], "enabled": true, {}}})", key, role, fields);
}

// The networks are built once per test, so what is set on them, such as answersAtOnce, still holds
// after restart().
class MediationTest : public testing::Test, public support::AdsRig {
protected:
    MediationTest() {
        for (const char* key : {"mopub", "mmedia", "smaato", "jumptap", "chartboost", "vungle"})
            scripted_[key] = std::make_shared<ScriptedNetwork>(key, log);
        config().require.provideModules = [this](ZQRequire& loader) {
            // The capture copies the shared pointer, so the library works on the very object that
            // net() returns.
            for (const auto& [key, network] : scripted_)
                loader.provide<AdNetwork>(adNetworkPath(config().base, key),
                                          [made = network] { return made; });
        };
    }

    ScriptedNetwork& net(const std::string& key) { return *scripted_.at(key); }

    // The text in rest is pasted in behind the networks list and has to bring its own leading
    // comma.
    void start(const Lines& entries, std::string_view rest = "") {
        std::string joined;
        for (const std::string& one : entries)
            joined += (joined.empty() ? "" : ",") + one;
        loadNetworks(joined, rest);
    }

    /// Starts, and forgets the calls that this made.
    void startQuietly(const Lines& entries, std::string_view rest = "") {
        start(entries, rest);
        log.clear();
    }

    Lines takeLog() { return std::exchange(log, {}); }
    int count(const std::string& line) const { return std::ranges::count(log, line); }

    Lines log;

private:
    std::map<std::string, std::shared_ptr<ScriptedNetwork>> scripted_;
};

using AdFrontTest = MediationTest;
using BannerTest = MediationTest;
using InterstitialTest = MediationTest;

// The start without an address sends nothing, or the exact list at the end would have an extra
// element. The paths follow the order of the loop, one for each store.
TEST_F(AdFrontTest, AsksOnceForItsStoresDocumentAndWithoutAnAddressNotAtAll) {
    library();
    settle();
    EXPECT_FALSE(printed("ZQAds"));

    config().ads = {
        .urlAndroid = server.url("/and"), .urliOS = server.url("/ios"), .urlAmazon = server.url("/amz")};
    for (const ZQStore store : {ZQStore::amazon, ZQStore::google, ZQStore::apple}) {
        restart();
        config().store = store;
        library();
        settle();
    }
    Lines paths;
    for (const auto& request : server.requests())
        paths.push_back(request.path);
    EXPECT_EQ(paths, (Lines{"/amz", "/and", "/ios"}));
}

// An error status or an empty body counts as a failed download, whatever the body says. Text that
// does not parse and JSON that is no object, such as 3, both count as invalid.
TEST_F(AdFrontTest, RunsOnWithoutAdsWhenTheDocumentIsUnusable) {
    const std::string failed = "ZQAds :: Error ::  Download of ads information failed";
    const std::string invalid = "ZQAds :: Error :: Ad info response contained invalid json";
    config().ads.urlAndroid = server.url("/doc");
    for (const auto& [answer, message] :
         std::vector<std::pair<support::Answer, std::string>>{{{.status = 500, .body = "{}"}, failed},
                                                              {{}, failed},
                                                              {{.body = "{"}, invalid},
                                                              {{.body = "3"}, invalid}}) {
        restart();
        server.answer("/doc", answer);
        library();
        console.clear();
        settle();
        ads().showBanner();
        EXPECT_EQ(console,
                  (Lines{message, "ZQAds :: Warning : Trying to display banner from unavailable network "
                                  "or no network enabled"}));
    }
}

// An entry with enabled false, or without the field, gets no init. The plain init for mopub's
// banner role comes before the one with callbacks, although its type list names interstitial
// first. The fixture provides vungle, but neither moreGames nor banner takes it, which leaves a
// warning and no line in the log.
TEST_F(AdFrontTest, HandsEachEnabledEntryToItsRolesInOrderAndThenTheScreens) {
    start(
        {R"({"name": "mopub", "type": ["sound", "interstitial", "alert", "banner"], "enabled": true, "cache": true})",
         R"({"name": "mmedia", "type": ["banner", "interstitial"], "enabled": false})",
         R"({"name": "smaato", "type": ["banner"]})", R"({"name": "jumptap", "enabled": true})",
         entry("chartboost", "interstitial"), entry("vungle", "moreGames"), entry("vungle", "banner")},
        R"(, "configs": {"incentivizedInterstitial": {}},
             "types": {"interstitials": {"A": {}, "B": {"networks": ["chartboost"]}, "C": {"networks": ["mopub"]}}})");

    // Screen A names no networks and so is open to mopub, B is for chartboost and C for mopub. As
    // chartboost has no cache field, it prepares nothing, not even B.
    EXPECT_EQ(log, (Lines{"mopub init", "mopub init with callbacks", "chartboost init with callbacks",
                          "mopub cache A", "mopub cache C"}));
    EXPECT_THAT(console,
                testing::IsSupersetOf({"Nothing for now", "alert network", "sound network",
                                       "Warning :: ZQAds :: Couldnt find module for network \tvungle"}));
    net("mopub").callbacks.onClick();
    net("mopub").callbacks.onClose();
    EXPECT_EQ(events, (Lines{"clickedInterstitial", "closedInterstitial"}));
}

// The entries that fail to set up carry weight 99 against mopub's 1, so if they stayed in the
// draw, mopub would hardly come up. The unusable bannerWeight leaves the general weight in force.
// Positions in the messages count from one in key order: a is networks[1] and f is networks[6].
TEST_F(AdFrontTest, ABadEntryOrFieldCostsOnlyItself) {
    load(R"({"configs": {"banner": 3, "interstitial": {"cutOffTimer": "soon"}},
             "networks": {"a": 7,
                 "b": {"name": "amazon", "type": ["banner"], "enabled": true, "weight": 99},
                 "c": {"name": "playhaven", "type": ["interstitial"], "enabled": true, "weight": 99},
                 "d": {"name": "smaato", "type": "banner", "enabled": true},
                 "e": {"name": "plugin_tapit", "type": ["banner"], "enabled": true, "weight": 99},
                 "f": {"name": "mopub", "type": [1, "banner", "interstitial"], "enabled": true, "weight": 1,
                       "bannerWeight": "heavy", "networkParams": []}},
             "types": {"interstitials": {"Broken": [], "Game": {"prob": {}, "networks": 5}}}})");
    log.clear();
    ads().showBanner();
    ads().showInterstitial("Game");

    // The hide comes from showInterstitial(), which takes the banner down before it asks a
    // network.
    EXPECT_EQ(log, (Lines{"mopub banner", "mopub hide", "mopub Game"}));
    for (const char* message : {"ZQAmazonAds - missing app info", "ZQPlayhaven - missing app info",
                                "plugin_tapit requires a requestUrl", "configs.banner,", "networks[1],",
                                "networks[6].bannerWeight,", "types.interstitials.Game.prob,"})
        EXPECT_TRUE(printed(message)) << message;
}

// The second show asks nobody while the first is under way. Adding the credit logs no hide; the
// banner stays until hideBanner().
TEST_F(AdFrontTest, TheCreditStopsNewAdsButNotTheBannerThatIsUp) {
    startQuietly({entry("mopub", "banner"), entry("mopub", "interstitial")},
                 R"(, "types": {"interstitials": {"Game": {}}})");
    ads().showBannerIfNoCredits();
    ads().showBannerIfNoCredits();
    net("mopub").answerBanner(true);

    library().credits.addCredits(kNoAdsCredit, 100);
    EXPECT_TRUE(ads().hasNoAdsCredits());
    ads().showInterstitialIfNoCredits("Game");
    EXPECT_EQ(takeLog(), Lines{"mopub banner"});
    ads().hideBanner();
    ads().showBannerIfNoCredits();
    EXPECT_EQ(takeLog(), Lines{"mopub hide"});

    // The credit survives the restart without being added again. Banner and interstitial networks
    // are then not even initialised, while those for the wall and the offers are.
    restart();
    start({entry("mopub", "banner"), entry("mopub", "interstitial"), entry("chartboost", "moreGames"),
           entry("vungle", "incentivizedInterstitial")});
    EXPECT_EQ(log, (Lines{"chartboost init", "vungle init"}));
}

// The first show finds no networks, yet the banner counts as showing from then on, so the second
// show is ignored. Moving the banner is what brings a new request.
TEST_F(AdFrontTest, ABannerAskedForBeforeTheDocumentNeedsAHideAndANewShow) {
    server.answer("/doc", {.body = R"({"networks": [)" + entry("mopub", "banner") + "]}"});
    config().ads.urlAndroid = server.url("/doc");
    ads().showBanner();
    settle();
    ads().showBanner();
    EXPECT_TRUE(ads().showingBanner());
    EXPECT_EQ(takeLog(), Lines{"mopub init"});

    ads().setBannerAnchorPoint(ZQAds::bottomRight);
    ads().setBannerPosition({480, 320});
    EXPECT_EQ(takeLog(), Lines{"mopub banner"});
    // The banner is 320 by 50 with its bottom right corner at (480, 320), so it starts at 480 -
    // 320 = 160 and 320 - 50 = 270.
    EXPECT_EQ(net("mopub").place.bounds(), (Bounds{160, 270, 480, 320}));
}

// With both switches on, mopub is not even initialised; otherwise its init alone makes the log
// non-empty. The log is cleared in each round because it outlives restart().
TEST_F(AdFrontTest, PlaceholdersNeedBothDebugSwitches) {
    for (const auto& [inBuild, inDocument] : {std::pair{false, true}, {true, false}, {true, true}}) {
        restart();
        log.clear();
        config().base.debug = inBuild;
        start({entry("mopub", "banner"), entry("mopub", "interstitial")},
              fmt::format(R"(, "configs": {{"debug": {}}})", inDocument));
        ads().showBanner();
        const bool isDummy = inBuild && inDocument;
        EXPECT_EQ(log.empty(), isDummy);
        EXPECT_EQ(sees("Dummy Banner Ad"), isDummy);
        EXPECT_EQ(printed("ZQAds :: Warning ::  Using Dummy Ads !!!"), isDummy);
    }
}

// The role's own weight goes before the general one, so moreGamesWeight 0 rules chartboost out in
// spite of weight 5, though it is still initialised. A general weight of 0 alone does not keep the
// wall from being found and shown.
TEST_F(AdFrontTest, AWallNeedsAWeightAndAnnouncesItsClosing) {
    start({entry("chartboost", "moreGames", R"("moreGamesWeight": 0, "weight": 5)")});
    EXPECT_FALSE(ads().hasMoreGamesNetwork());
    ads().showMoreGames();
    EXPECT_EQ(log, Lines{"chartboost init"});

    restart();
    startQuietly({entry("chartboost", "moreGames", R"("weight": 0)")});
    library().notification.register_(kMoreGamesClosedNotification, [&] { log.push_back("closed"); });
    EXPECT_TRUE(ads().hasMoreGamesNetwork());
    ads().showMoreGames();
    net("chartboost").closeWall();
    EXPECT_EQ(log, (Lines{"chartboost wall", "closed"}));
}

TEST_F(AdFrontTest, AnOfferNeedsANetworkThatHasOneAndAWeight) {
    const auto onEnd = [&](bool) { log.push_back("ended"); };
    const auto type = kZQAdsIncentivizedInterstitialType;
    startQuietly({entry("vungle", "incentivizedInterstitial")});
    EXPECT_FALSE(ads().hasIncentivizedOfferAvailable());
    ads().showIncentivizedOffer(*this, onEnd, type);
    EXPECT_TRUE(printed("Trying to display incentivized interstitial with no network enabled"));

    net("vungle").hasOffer = true;
    EXPECT_THAT(ads().getIncentivizedOfferTypesAvaible(), testing::ElementsAre(type));
    // Without options the offer has a close button, with default-constructed ones it has none. The
    // type "video" reaches no network and does not call onEnd, while a null callback or an empty
    // type throws.
    ads().showIncentivizedOffer(*this, onEnd, type);
    ads().showIncentivizedOffer(*this, onEnd, type, IncentivizedOfferOptions());
    ads().showIncentivizedOffer(*this, onEnd, "video");
    EXPECT_EQ(log, (Lines{"vungle offer with close", "ended", "vungle offer", "ended"}));
    EXPECT_THROW(ads().showIncentivizedOffer(*this, nullptr, type), engine::Error);
    EXPECT_THROW(ads().showIncentivizedOffer(*this, onEnd, ""), engine::Error);

    restart();
    startQuietly({entry("vungle", "incentivizedInterstitial", R"("weight": 0)")});
    // Availability does not look at the weight but the draw does, so an offer can be reported and
    // still not be shown.
    EXPECT_TRUE(ads().hasIncentivizedOfferAvailable());
    ads().showIncentivizedOffer(*this, onEnd, type);
    EXPECT_EQ(log, Lines{});
}

// For banners mopub weighs 3, mmedia falls back on its general 1 and smaato is out with 0, so
// mopub gets 3/4 of 2000, or 1500. On the screen mopub has 1 and mmedia 4, so mopub gets 1/5 of
// about 1980, or 396. There smaato's 50 does not count, because the screen does not list it.
TEST_F(MediationTest, NetworksAreDrawnByTheWeightOfTheirRole) {
    const auto both = [](const char* key, const char* weights) {
        return fmt::format(R"({{"name": "{}", "type": ["banner", "interstitial"], "enabled": true, {}}})",
                           key, weights);
    };
    startQuietly({both("mopub", R"("weight": 1, "bannerWeight": 3)"),
                  both("mmedia", R"("weight": 1, "interstitialWeight": 4)"),
                  both("smaato", R"("weight": 50, "bannerWeight": 0)")},
                 R"(, "types": {"interstitials": {"Game": {"networks": ["mopub", "vungle", "mmedia"]}}})");
    // Answers on the spot leave no request open, and the interstitial after each banner takes it
    // down; otherwise the next showBanner() would be ignored.
    net("mopub").answersAtOnce = net("mmedia").answersAtOnce = true;
    for (int i = 0; i < 2000; ++i) {
        ads().showBanner();
        ads().showInterstitial("Game");
    }
    EXPECT_NEAR(count("mopub banner"), 1500, 70);
    EXPECT_EQ(count("mopub banner") + count("mmedia banner"), 2000);
    EXPECT_NEAR(count("mopub Game"), 400, 70);
    EXPECT_NEAR(count("mopub Game") + count("mmedia Game"), 1980, 20) << "99 in 100 go on";
}

// The lower number goes first, smaato with 2 before mmedia with 3, and jumptap with 0 is no
// backfill at all. The network that was drawn, mopub, gets one more turn before mmedia. After the
// last failure nothing happens until a hide and a new show, and the second round repeats the
// first.
TEST_F(BannerTest, BackfillsByPriorityUntilAllHaveFailedAndThenStartsAfresh) {
    startQuietly({entry("mopub", "banner"), entry("mmedia", "banner", R"("bannerBackfillPriority": 3)"),
                  entry("smaato", "banner", R"("bannerBackfillPriority": 2)"),
                  entry("jumptap", "banner", R"("bannerBackfillPriority": 0)")});
    for (const char* key : {"mopub", "mmedia", "smaato"})
        net(key).answersAtOnce = false;
    for (int round = 0; round < 2; ++round) {
        ads().showBanner();
        wait(60s);
        ads().hideBanner();
        EXPECT_EQ(takeLog(), (Lines{"mopub banner", "mopub hide", "smaato banner", "smaato hide",
                                    "mopub banner", "mopub hide", "mmedia banner", "mmedia hide"}));
    }
}

// The two waits straddle the limit: 14980 ms is within it and 15010 ms is past it.
TEST_F(BannerTest, SilenceIsAFailureAfterFifteenSecondsAndALateAnswerOnlyAWarning) {
    startQuietly({entry("mopub", "banner"), entry("mmedia", "banner", R"("weight": 0)"),
                  entry("smaato", "banner", R"("weight": 0)")});
    ads().showBanner();
    wait(14980ms);
    EXPECT_EQ(takeLog(), Lines{"mopub banner"});
    wait(30ms);
    EXPECT_EQ(takeLog(), (Lines{"mopub hide", "smaato banner"})) << "the later of equal priorities";

    net("smaato").answerBanner(true);
    net("mopub").answerBanner(true);
    EXPECT_TRUE(printed("Somehow reached an unreachable state (late response)"));
    EXPECT_EQ(log, Lines{});

    // The late success above changed nothing on screen, but this failure ends smaato's banner, and
    // in the next minute neither a cycle nor a backfill brings another.
    net("mopub").answerBanner(false);
    wait(60s);
    EXPECT_EQ(log, Lines{"smaato hide"}) << "a late failure takes the banner down for good";
}

// In 61 seconds a period of 10 gives banners at 0, 10 and so on up to 60, which makes 7. The
// default gives 3, as a period of 30 would, and 0 switches cycling off. The second wait shows that
// no timer runs on after the hide.
TEST_F(BannerTest, CyclesFromEachSuccessUntilItIsHidden) {
    net("mopub").answersAtOnce = true;
    for (const auto& [settings, banners] :
         {std::pair{"{}", 3}, {R"({"cyclingPeriod": 10})", 7}, {R"({"cyclingPeriod": 0})", 1}}) {
        restart();
        startQuietly({entry("mopub", "banner")}, fmt::format(R"(, "configs": {{"banner": {}}})", settings));
        ads().showBanner();
        wait(61s);
        ads().hideBanner();
        wait(61s);
        EXPECT_EQ(count("mopub banner"), banners) << settings;
        EXPECT_EQ(count("mopub hide"), banners) << settings;
    }
}

// The second show is held back until the hidden request is answered or its fifteen seconds are
// over. Then mopub is drawn anew; the old failure does not make mmedia step in.
TEST_F(BannerTest, AShowWaitsForTheHiddenRequestBeforeItHoweverThatEnds) {
    for (const std::optional<bool> answer :
         {std::optional(true), std::optional(false), std::optional<bool>()}) {
        restart();
        startQuietly({entry("mopub", "banner"), entry("mmedia", "banner", R"("weight": 0)")});
        ads().showBanner();
        ads().hideBanner();
        ads().showBanner();
        EXPECT_EQ(takeLog(), (Lines{"mopub banner", "mopub hide"}));
        if (answer)
            net("mopub").answerBanner(*answer);
        wait(answer ? 20ms : 15020ms);
        EXPECT_EQ(log, Lines{"mopub banner"});
    }
}

// First the hide comes before the failure. Then the failure comes first, but the hide still
// precedes the turn in which the backfill would be asked, and cancels it. The step() lets the
// first request end, or the second show would be held back.
TEST_F(BannerTest, AFailureIsNotBackfilledOnceTheBannerIsHidden) {
    startQuietly({entry("mopub", "banner"), entry("mmedia", "banner", R"("weight": 0)")});
    ads().showBanner();
    ads().hideBanner();
    net("mopub").answerBanner(false);
    step();
    ads().showBanner();
    net("mopub").answerBanner(false);
    ads().hideBanner();
    wait(60s);
    EXPECT_EQ(log, (Lines{"mopub banner", "mopub hide", "mopub banner", "mopub hide"}));
}

// The chance is prob times 100, and the number drawn has to be smaller, not equal. So prob 1
// passes for 1 to 99, prob 0.07 for 1 to 6, and prob 0.01 not at all, since no whole number from 1
// up is below 1.
TEST_F(InterstitialTest, ARequestGoesOnWhenAWholeNumberFromOneTo100IsBelowItsChance) {
    startQuietly({entry("mopub", "interstitial")},
                 R"(, "configs": {"interstitial": {}}, "types": {"interstitials": {
                    "Always": {"prob": 1}, "Few": {"prob": 0.07}, "Rare": {"prob": 0.01}, "Never": {"prob": 0}}})");
    constexpr int kRequests = 20000;
    for (int i = 0; i < kRequests; ++i) {
        for (const char* screen : {"Always", "Unlisted", "Few", "Rare", "Never"})
            ads().showInterstitial(screen);
    }
    // In hundredths of the requests; a screen that the document does not list has a chance of 0.3.
    for (const auto& [screen, hundredths, tolerance] : {std::tuple{"Always", 99, 60},
                                                        {"Unlisted", 29, 150},
                                                        {"Few", 6, 100},
                                                        {"Rare", 0, 0},
                                                        {"Never", 0, 0}})
        EXPECT_NEAR(count(fmt::format("mopub {}", screen)), kRequests * hundredths / 100, tolerance)
            << screen;
}

// On the clock: Never is refused at 0 and starts no period, so Game passes at 0. The refusal at 59
// extends nothing, and at exactly 60 Game passes. Free passes at 61. Empty passes at 121, finds no
// network with a weight and still restarts the period; otherwise Game at 122, 61 seconds after
// Free, would pass.
TEST_F(InterstitialTest, TheCutOffCountsFromTheLastRequestThatPassed) {
    startQuietly({entry("mopub", "interstitial"), entry("mmedia", "interstitial", R"("weight": 0)")},
                 R"(, "configs": {"interstitial": {"cutOffTimer": 60}}, "types": {"interstitials": {
                    "Game": {}, "Never": {"prob": 0}, "Free": {"ignoreCutOff": true}, "Empty": {"networks": ["mmedia"]}}})");
    const auto shows = [&](Millis after, const char* screen) {
        wait(after);
        ads().showInterstitial(screen);
        return !takeLog().empty();
    };
    EXPECT_FALSE(shows(0s, "Never"));
    EXPECT_TRUE(shows(0s, "Game"));
    EXPECT_FALSE(shows(59s, "Game"));
    EXPECT_TRUE(shows(1s, "Game"));
    EXPECT_TRUE(shows(1s, "Free"));
    EXPECT_FALSE(printed("no network enabled"));
    EXPECT_FALSE(shows(60s, "Empty"));
    EXPECT_TRUE(printed("ZQAds :: Warning :: Trying to display interstitial with no network enabled"));
    EXPECT_FALSE(shows(1s, "Game"));
}

// The draw picks mopub, and its priority 0 keeps it from being asked again as a backfill. Having
// no priority set, jumptap goes before the twos. Of these mmedia goes first, because it stands
// later in the screen's list. A network listed without an entry, playhaven, is passed over.
TEST_F(InterstitialTest, BackfillsAmongTheScreensNetworksByPriority) {
    startQuietly({entry("mopub", "interstitial", R"("weight": 1, "interstitialBackfillPriority": 0)"),
                  entry("mmedia", "interstitial", R"("interstitialBackfillPriority": 2)"),
                  entry("smaato", "interstitial", R"("interstitialBackfillPriority": 2)"),
                  entry("jumptap", "interstitial", R"("weight": 0)"), entry("vungle", "interstitial")},
                 R"(, "configs": {"interstitial": {"cutOffTimer": 1}}, "types": {"interstitials":
                    {"Game": {"networks": ["mopub", "jumptap", "smaato", "mmedia", "playhaven"]}}})");
    for (int round = 0; round < 2; ++round) {
        ads().showInterstitial("Game");
        for (const std::string key : {"mopub", "jumptap", "mmedia", "smaato"}) {
            EXPECT_EQ(takeLog(), Lines{key + " Game"});
            net(key).answerInterstitial(false);
            // The repeated answer has to be ignored, or one failure would ask for two backfills.
            // The backfill itself comes with the step() below.
            net(key).answerInterstitial(false);
            step();
        }
        wait(1s);
        EXPECT_EQ(log, Lines{});
    }

    net("mopub").answersAtOnce = false;
    ads().showInterstitial("Game");
    step();
    EXPECT_EQ(log, Lines{"mopub Game"}) << "a refusal on the spot is final";
}

// After mmedia has said yes within the call, the next round passes it over and the lower-ranked
// smaato gets the turn.
TEST_F(InterstitialTest, ABackfillThatHasAnAdOnTheSpotIsSkippedByTheNextBackfill) {
    startQuietly(
        {entry("mopub", "interstitial", R"("weight": 1, "interstitialBackfillPriority": 0)"),
         entry("mmedia", "interstitial", R"("weight": 0)"),
         entry("smaato", "interstitial", R"("weight": 0, "interstitialBackfillPriority": 2)")},
        R"(, "types": {"interstitials": {"Game": {"prob": 1, "networks": ["mopub", "mmedia", "smaato"]}}})");
    net("mmedia").answersAtOnce = net("smaato").answersAtOnce = true;
    for (const char* backfill : {"mmedia Game", "smaato Game"}) {
        // Even prob 1 refuses 1 request in 100, so the test asks until one goes through.
        while (log.empty())
            ads().showInterstitial("Game");
        net("mopub").answerInterstitial(false);
        step();
        EXPECT_EQ(takeLog(), (Lines{"mopub Game", backfill}));
    }
}

TEST_F(InterstitialTest, TheEmptyAdapterLoadsAndItsSilenceIsNeverBackfilled) {
    // The capture copies the old function before the assignment replaces it, so the scripted
    // networks stay available.
    config().require.provideModules = [this, scripted = config().require.provideModules](ZQRequire& loader) {
        scripted(loader);
        loader.provide<AdNetwork>(adNetworkPath(config().base, "playhaven"),
                                  [] { return std::make_shared<ZQInterstitialModule>(); });
    };
    // With weight 0, mopub could come in just as a backfill. That it is not asked within 20
    // seconds shows that the banners' limit of fifteen does not apply here.
    startQuietly({entry("playhaven", "interstitial", R"("weight": 1, "cache": true)"),
                  entry("mopub", "interstitial", R"("weight": 0)")},
                 R"(, "types": {"interstitials": {"Game": {}}})");
    ads().showInterstitial("Game");
    wait(20s);
    EXPECT_EQ(log, Lines{});
    EXPECT_FALSE(printed("ZQAds"));
    EXPECT_FALSE(printed("ZQPlayhaven"));
}

// Although vungle has weight 0 and is not drawn, it is told as well as the network that was asked.
TEST_F(InterstitialTest, EveryNetworkHearsWhetherALateAdIsWelcome) {
    startQuietly({entry("mopub", "interstitial"), entry("vungle", "interstitial", R"("weight": 0)")});
    ads().showInterstitial();
    EXPECT_TRUE(net("mopub").isEnabled && net("vungle").isEnabled);
    ads().ignorePendingInterstitial();
    EXPECT_FALSE(net("mopub").isEnabled || net("vungle").isEnabled);
}

} // namespace
} // namespace zq
