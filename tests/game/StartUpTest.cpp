/*
 * Checks how the game is configured and how it comes up: build values, the case helper, start,
 * first run, requests, reminders, scenery, and the images and sounds it names. Plain tests call a
 * function directly or build a rig of their own, while the fixture is itself a rig, so its tests
 * call start, settle, restart and wait as their own methods. What a test wants configured has to
 * be set before start. Most outcomes are then read from the rig's traces, its console or the saved
 * documents.
 */
#include "engine/services/Services.h"
#include "engine/services/System.h"
#include "game/Application/Application.h"
#include "game/Program.h"
#include "game/Screens/ScreenGame/Background.h"
#include "game/Screens/ScreenGame/GameStyleSheet.h"
#include "game/Screens/ScreenGame/Spawn.h"
#include "game/Sounds.h"
#include "game/Utils/CaseOf.h"
#include "game/ZQ.h"
#include "game/ZQConfig.h"
#include "game/ZQStyleConfig.h"
#include "support/GameRig.h"
#include "support/Server.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/particles/ZQParticles.h"
#include "zqlibrary/storage/ZQSettingsFile.h"
#include "zqlibrary/storage/ZQVersion.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using engine::Size;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(BuildValuesTest, AFileSetsWhatItNamesAndTheAddressesFollow) {
    const ZQConfig config(parseBuildValues(R"({
        "fileHost": "http://files.test/", "linkHost": "https://links.test", "moreGamesUrl": "http://maker.test/games",
        "store": "amazon", "debug": true, "androidBundle": "com.maker.fizo", "appKey": "live", "debugAppKey": "trial"})"));

    EXPECT_EQ(config.library.store, zq::ZQStore::amazon);
    // The host was given with a closing slash and the address still has one slash before "ads".
    // The link host was given without one and gains it in the push link base below.
    EXPECT_EQ(config.library.ads.urlAmazon, "http://files.test/ads/fizo-ads-amz.json");
    EXPECT_EQ(config.library.registration->iOS, "https://links.test/fizo-register");
    EXPECT_EQ(config.library.moreGames.url, "http://maker.test/games?from=fizo");
    // The prefix of the product and leaderboard identifiers comes from "androidBundle", so
    // changing that value changes both.
    EXPECT_EQ(config.library.products->at(kProductCoinsPack2).productId, "com.maker.fizo.iap.coinpack2");
    EXPECT_EQ(config.gameNetwork.leaderboards.at(kLeaderboardBestTime).gamecenterID,
              "com.maker.fizo.leaderboard.time");
    // With "debug" true the debug key is taken although a live key is given too.
    EXPECT_EQ(config.push.appKey, "trial");
    EXPECT_EQ(config.push.linkBaseURL, "https://links.test/");
}

TEST(BuildValuesTest, TheMoreGamesAddressNamesTheGameOnceInItsQuery) {
    // An existing query is continued with "&". In the second case the "?" stands behind "#" and so
    // belongs to the fragment: the parameter goes in front of "#" with a "?" of its own. An
    // address that already names the game stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"http://a.test/g?x=1", "http://a.test/g?x=1&from=fizo"},
        {"http://a.test/g#top?", "http://a.test/g?from=fizo#top?"},
        {"http://a.test/g?from=fizo", "http://a.test/g?from=fizo"}};
    for (const auto& [given, opened] : cases)
        EXPECT_EQ(ZQConfig({.moreGamesUrl = given}).library.moreGames.url, opened);
}

TEST(CaseOfTest, AKeyWithoutAnEntryTakesTheDefaultOrGivesNothing) {
    Cases<std::string, int(int)> cases{.entries = {{"double", [](int number) { return 2 * number; }}}};
    EXPECT_EQ(caseOf("double", cases, 4), 8);
    // Without a default an unknown key is no error; the result is just empty. Once a default is
    // set, it receives the same argument, so 4 comes back as -4.
    EXPECT_EQ(caseOf("halve", cases, 4), std::nullopt);
    cases.default_ = [](int number) { return -number; };
    EXPECT_EQ(caseOf("halve", cases, 4), -4);
}

TEST(CaseOfTest, AnEmptyBodyOrANilKeyStopsTheProgramAndSaysWhich) {
    support::Rig rig;
    using Calls = Cases<std::string, void()>;
    // "hum" has an entry whose function is empty, which must be told apart from a key without an
    // entry: the first throws, the second passes silently.
    const Calls cases{.entries = {{"sing", [] {}}, {"hum", nullptr}}};
    // A default that is set but empty differs from one left out. The same key "whistle" does
    // nothing with the cases above and throws with these.
    const Calls emptyDefault{.entries = cases.entries, .default_ = std::function<void()>()};
    // Matches the whole message, not a part of it, so any change of wording in caseOf shows up
    // here.
    const auto stops = [](const std::string& text) {
        return ThrowsMessage<engine::Error>("ERROR : Util : caseOf - " + text);
    };

    EXPECT_NO_THROW(caseOf("whistle", cases));
    EXPECT_THAT([&] { caseOf("hum", cases); }, stops("body of case 'hum' is neither a function nor nil."));
    EXPECT_THAT([&] { caseOf("whistle", emptyDefault); },
                stops("body of default case, arising from case 'whistle', is neither a function nor nil."));
    // A nil key is reported as such and not as an empty default, although these cases have one.
    // This overload takes the runtime, and the listing of the cases is then looked for on the
    // rig's console.
    EXPECT_THAT([&] { caseOf(rig.runtime(), std::nullopt, emptyDefault); },
                stops("nil case is not allowed. caseOf body printed above in the console."));
    EXPECT_THAT(rig.console,
                testing::IsSupersetOf({HasSubstr("[sing] => \"function\""), HasSubstr("[hum] => \"empty\""),
                                       HasSubstr("[default] => \"empty\"")}));
}

TEST(BuildValuesTest, ABadFileIsRefusedInOneLineThatSaysWhy) {
    // Each file has one fault, paired with a part of the expected message. In the third, the raw
    // string leaves \n as a JSON escape, so the key holds a real line break; the message must show
    // it escaped to stay on one line.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "not a JSON object"},
        {R"({"file\nhost": ""})", R"(unknown key "file\nhost")"},
        {R"({"debug": "yes"})", R"("debug" must be true or false)"},
        {R"({"store": "nook"})", R"("store" must be "google")"},
        {R"({"fileHost": "file:///etc"})", R"("fileHost" must be an http or https address)"},
        {R"({"appstoreID": 12})", R"("appstoreID" must be a text)"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { parseBuildValues(each.first); },
                    ThrowsMessage<engine::Error>(HasSubstr(each.second)));
    // Loading from disk puts the path in front of the reason, so the message says which file is
    // meant.
    EXPECT_THAT([] { loadBuildValues("/no/such.json"); },
                ThrowsMessage<engine::Error>(HasSubstr("/no/such.json: cannot be read")));
}

class StartUpTest : public testing::Test, public support::GameRig {
protected:
    // Calls start() each time, also in tests that have already started. It relies on a repeated
    // start() handing back the running game.
    Background& scenery() { return start().application().background(); }

    // Counts only the children that are shown; hidden ones remain in the group and still count in
    // numChildren().
    static int shownIn(const Group& layer) {
        return static_cast<int>(std::ranges::count_if(layer.children(), &DisplayObject::isShown));
    }
};

TEST_F(StartUpTest, UnconfiguredItShowsTheTitleOverTheSeaAndSendsNothing) {
    start();
    settle();

    EXPECT_TRUE(sees("Touch to start."));
    EXPECT_EQ(&engine().scenes.stage().child(1), &scenery());
    EXPECT_THAT(traced("sound"),
                ElementsAre("bg_ingame_underwater_loop.mp3", "mus_fizo3d_maintheme_loop.mp3"));
    EXPECT_THAT(traced("request"), IsEmpty());
    EXPECT_FALSE(services().system.isIdleTimerEnabled);
}

TEST_F(StartUpTest, AFirstRunSavesTheDefaultsAndTheDataVersionAtOnce) {
    start();

    // Read straight after start(), with no time passing in between, so the defaults must be
    // written during the start itself.
    const auto stored = zq::Json::parse(readDocument("ZQSettingsFile.json"));
    const zq::Json expected = {
        {kFirstPlay, true},        {kPlayCount, 0},         {kFacebookCoinPackKey, false},
        {kVibrationEnabled, true}, {kShopAvailable, false}, {zq::kZQVersionNumber, 1}};
    // Only the listed keys are compared, and others may be present. A missing key reads as null,
    // which equals none of the expected values.
    for (const auto& [key, value] : expected.items())
        EXPECT_EQ(stored.value(key, zq::Json()), value) << key;
}

TEST_F(StartUpTest, UnconfiguredItMissesOnlyTheRegistrationAddress) {
    skipTutorial();
    library().settings.write(kGameData, {{"totalPlays", 5}}); // so that an interstitial is due
    restart(); // the first run also reports each file that it has yet to write
    console.clear();
    enterPlay();
    wait(20s);

    // A quiet console proves little unless a round was really played to its end, so that is made
    // sure of first.
    ASSERT_THAT(traced("analytics"), testing::Contains("GameOver"));
    EXPECT_THAT(console, ElementsAre(HasSubstr("no url found!")));
}

TEST(DeviceStartUpTest, OnAndroidTheBackKeyLeavesWhileTheGameLoadsUnlessItIsCaptured) {
    for (const bool isCaptured : {false, true}) {
        support::GameRig rig({.device = "android"});
        // The listener has to be in place before the start, and the key is pressed after a single
        // step, while loading is still going on.
        if (isCaptured)
            rig.runtime().bus.addEventListener(engine::kKeyEvent, rig, captureBackKey);
        rig.start();
        rig.step();
        rig.back();
        EXPECT_EQ(rig.runtime().isExitRequested(), !isCaptured) << isCaptured;
    }
}

TEST_F(StartUpTest, ConfiguredItAsksItsHostsForTheirDocuments) {
    const support::Server server;
    // Both hosts point to the local server. They must be set before start(), since the requests
    // follow from the configuration the game starts with.
    build.fileHost = build.linkHost = server.url("");
    start();
    settle();

    // In the order in which the library starts its modules: the ad front, the registration, the shop's
    // catalogue, the promotions.
    EXPECT_THAT(traced("request"),
                ElementsAre(server.url("/ads/fizo-ads-and.json"), server.url("/fizoand-register"),
                            server.url("/remote-iaps/remote-iap-fizo.json"),
                            server.url("/promotions/promo-iap-fizo.json")));
}

TEST_F(StartUpTest, StartAndResumeRenewTheReminderUnlessItIsSwitchedOff) {
    const auto comeBack = [this] {
        engine().suspend();
        engine().resume();
    };
    // Counts the reminders traced so far, so the number never falls. After the switch-off, an
    // unchanged 2 means that coming back has scheduled nothing more.
    const auto scheduled = [this] {
        return std::ranges::count(traced("reminder"), "Come and play Fizoglub!");
    };

    start();
    EXPECT_EQ(scheduled(), 1);
    comeBack();
    EXPECT_EQ(scheduled(), 2);
    context().kit.localNotifications.setEnableLocalNotifications(false);
    comeBack();
    EXPECT_EQ(scheduled(), 2);
}

TEST_F(StartUpTest, OneTouchIsOneEntryIntoPlayAndTheBackKeyQuitsOnlyBefore) {
    start();
    // The finger moves for 600 ms, and this may still count as one entry: the trace must show the
    // game screen once. The back key pressed in play must not ask for the exit.
    drag({100, 100}, {200, 200}, 600ms);
    back();
    EXPECT_THAT(traced("scene"), ElementsAre(kHomeScreen, kGameScreen));
    EXPECT_FALSE(runtime().isExitRequested());

    // Ending in a crash leaves no orderly shutdown to save anything, so the play count and the
    // first-play flag must have been stored while the game ran.
    restart(Ending::crash);
    EXPECT_EQ(library().settings.read<int>(kPlayCount), 1);
    EXPECT_EQ(library().settings.read<bool>(kFirstPlay), false);
    back();
    EXPECT_TRUE(runtime().isExitRequested());
}

TEST(DeviceStartUpTest, PhonesAndTabletsReachPlayThroughTheLoadingScreen) {
    for (const char* device : {"iphone5", "ipad", "android"}) {
        support::GameRig rig({.device = device});
        rig.start();
        rig.step();
        EXPECT_TRUE(rig.sees("Loading...")) << device;
        EXPECT_NO_THROW(rig.enterPlay()) << device;
    }
}

TEST_F(StartUpTest, TheSceneryDriftsThroughAPauseAndItsObjectsDoNotPileUp) {
    enterPlay();
    // Paused before any time is waited, so all the movement checked below happens during the
    // pause.
    library().notification.notify(kPauseNotification);
    wait(9s);

    EXPECT_GE(scenery().corals().numChildren(), 6) << "each sector has sent its first by now";
    for (const DisplayObject* coral : scenery().corals().children())
        EXPECT_GT(coral->y, 0) << "corals stay below the vanishing point";
    // Six a second times 1.5 s gives 9 alive at once; the tolerance accepts 6 to 12.
    EXPECT_NEAR(context().kit.particles.CountParticles(), 9, 3)
        << "six patches of light a second, each for about 1.5 s";

    // Taken soon after play begins and compared with the count a minute later, which must be above
    // zero but below half. The division is whole: 25 specks now would allow at most 11 then.
    const int busy = shownIn(scenery().specks());
    wait(60s);
    const int calm = shownIn(scenery().specks());
    EXPECT_GT(calm, 0);
    EXPECT_LT(calm, busy / 2);
    // Hidden children count here too. At most ten beyond the visible ones may remain, so specks
    // that are no longer shown have to be removed or used again.
    EXPECT_LE(scenery().specks().numChildren(), calm + 10);

    start().application().gameObject_stop();
    // The layers are not expected to be empty at once: what is still there after the stop gets 7.1
    // s to go.
    wait(7100ms);
    EXPECT_EQ(scenery().specks().numChildren() + scenery().corals().numChildren(), 0);
    EXPECT_EQ(context().kit.particles.CountParticles(), 0);
}

// One row of the table: names that share a sheet and have the same size.
struct Frames {
    Sheet sheet;
    std::vector<std::string> names;
    Size size;
};

// Gives both states of each button, so "bt_back" yields "bt_back_notpressed" and
// "bt_back_pressed". The two states are thereby held to one size.
std::vector<std::string> pressedOrNot(std::initializer_list<std::string> stems) {
    std::vector<std::string> names;
    for (const std::string& stem : stems)
        names.insert(names.end(), {stem + "_notpressed", stem + "_pressed"});
    return names;
}

std::vector<std::string> everyFish(const std::string& prefix) {
    std::vector<std::string> names;
    // Types are numbered from 1 and the last one is included. A newly added type therefore needs a
    // frame on the spawn sheet and, with the prefix "icon_", one on the upgrade sheet.
    for (SpawnType type = 1; type <= kSpawnTypeCount; ++type)
        names.push_back(prefix + frameOfSpawnType(type));
    return names;
}

/// The frames that the game names, with the sizes on which its layouts count.
std::vector<Frames> namedFrames() {
    using zq::numberedImageNames;
    // Sizes used by several rows. The width of a page, 421, is checked once more through the
    // tutorial's own description at the end of the test below.
    const Size slice{103, 75};
    const Size fullSlice{296, 296};
    const Size page{421, 216};
    return {
        {kGeneralSheet, {"awning"}, {529, 131}},
        {kGeneralSheet, {"box"}, {429, 244}},
        {kGeneralSheet, {"item_slot"}, {399, 122}},
        {kGeneralSheet, pressedOrNot({"bt_back"}), {56, 56}},
        {kGeneralSheet, pressedOrNot({"bt_buywcoins"}), {90, 41}},
        {kGeneralSheet, pressedOrNot({"bt_noads"}), {119, 47}},
        {kInGameTutorialSheet, pressedOrNot({"bt_style01"}), {123, 45}},
        {kInGameTutorialSheet, numberedImageNames("mao1-%d", 1, 3), {79, 135}},
        {kInGameTutorialSheet, {"tutorial_box"}, {314, 122}},
        {kBackgroundSheet, {"coral1"}, {100, 139}},
        {kBackgroundSheet, {"coral2"}, {93, 139}},
        {kBackgroundSheet, {"part_caustics"}, {21, 9}},
        {kBackgroundSheet, {"particle"}, {16, 17}},
        {kBackgroundSheet, {"seaweed"}, {49, 153}},
        {kCharacter3Sheet, {"mouth", "body01", "body02"}, slice},
        {kCharacter3Sheet, {"mouth-full", "body01-full", "body02-full"}, fullSlice},
        {kCharacter0Sheet, numberedImageNames("body%02d", 3, 7), slice},
        {kCharacter0Sheet, numberedImageNames("body%02d-full", 3, 7), fullSlice},
        {kCharacter0Sheet, {"fin"}, {31, 17}},
        {kCharacter1Sheet, numberedImageNames("body%02d", 8, 11), slice},
        {kCharacter1Sheet, numberedImageNames("body%02d-full", 8, 11), fullSlice},
        {kCharacter2Sheet, numberedImageNames("body%02d", 12, 22), slice},
        {kCharacter2Sheet, numberedImageNames("body%02d-full", 12, 18), fullSlice},
        {kGameSheet, pressedOrNot({"bt_coins"}), {132, 31}},
        {kGameSheet, pressedOrNot({"bt_menu"}), {62, 53}},
        {kGameSheet, pressedOrNot({"bt_shop"}), {61, 54}},
        {kGameSheet, {"notifications"}, {21, 21}},
        {kGameSheet, {"part_bubbles"}, {47, 31}},
        {kSpawnSheet, numberedImageNames("coin_%02d", 0, 5), {28, 28}},
        {kSpawnSheet, everyFish(""), {37, 28}},
        {kSpawnSheet, numberedImageNames("sparkles_simplestarpop%02d", 1, 5), {80, 56}},
        {kHomeSheet, {"game_title"}, {190, 161}},
        {kMenuSheet,
         pressedOrNot({"bt_coins", "bt_facebook", "bt_gamecenter", "bt_help", "bt_moregames", "bt_options"}),
         {120, 95}},
        {kSettingsSheet, pressedOrNot({"bt_checkbox"}), {43, 40}},
        {kSettingsSheet, pressedOrNot({"bt_style02"}), {139, 40}},
        {kShopSheet, pressedOrNot({"bt_buywcash"}), {90, 41}},
        {kShopSheet, {"icon_coinpack1"}, {123, 79}},
        {kShopSheet, {"icon_coinpack2"}, {128, 94}},
        {kShopSheet, {"icon_coinpack3"}, {149, 97}},
        {kTutorial0Sheet, {"tutorial1", "tutorial2"}, page},
        {kTutorial1Sheet, {"tutorial3", "tutorial4"}, page},
        {kTutorial2Sheet, {"tutorial5"}, page},
        {kUpgradeSheet, pressedOrNot({"bt_coinsmenu"}), {132, 31}},
        {kUpgradeSheet, everyFish("icon_"), {81, 60}},
        {kUpgradeSheet, {"icon_fish_max"}, {61, 81}},
        {kUpgradeSheet, {"icon_frequency"}, {103, 110}},
        {kUpgradeSheet, {"icon_maxfish"}, {73, 108}},
        {kUpgradeSheet, {"icon_patience"}, {85, 85}},
    };
}

TEST_F(StartUpTest, EveryFrameThatTheGameNamesExistsAtItsSizeInEveryResolution) {
    zq::Images& images = library().images;
    for (const auto& [sheet, names, size] : namedFrames()) {
        for (const std::string& name : names)
            EXPECT_EQ(images.imageFromImageSheetSize(sheet.sheetInfo(), name), size) << name;
        // Three image files belong to each sheet, told apart by the suffix. Here it only matters
        // that each is among the resources.
        for (const char* suffix : {"", "-ipad", "-ipadhd"}) {
            const std::string file = fmt::format("assets/{}/{}{}.png", sheet.folder, sheet.name, suffix);
            EXPECT_TRUE(runtime().files.exists(file, engine::Directory::resource)) << file;
        }
    }

    // A missing frame is an error that names it.
    for (const zq::StyleSheet& styles : {configZQStyle(library().screen), gameStyleSheet()}) {
        // Both states of a styled button must have equal size, or the button would change its
        // extent when pressed.
        for (const auto& [id, button] : styles.buttons) {
            EXPECT_EQ(images.imageFromImageSheetSize(button.sheetInfo, button.defaultImage),
                      images.imageFromImageSheetSize(button.sheetInfo, button.overImage));
        }
    }
    for (const zq::ImageDescription& page : configZQTutorial())
        EXPECT_EQ(images.newImage(page)->width(), 421);
}

TEST_F(StartUpTest, EverySoundThatTheGameNamesIsLoadedAtTheStart) {
    const auto sounds = configZQAudio().sounds;
    // The exact count also keeps the loop from passing on an empty list. Adding or removing a
    // sound means changing this number.
    EXPECT_EQ(sounds.size(), 31U);
    for (const auto& [title, entry] : sounds)
        EXPECT_TRUE(library().audio.soundIsLoaded(title)) << entry.file;
}

} // namespace
} // namespace game
