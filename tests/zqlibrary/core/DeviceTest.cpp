// What the core knows of the device and does with it: screen, keys, files, the console and the network.
#include "engine/controls/Button.h"
#include "engine/display/Shapes.h"
#include "engine/services/Services.h"
#include "support/LibraryRig.h"
#include "support/Server.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/core/ZQBackKeyListeners.h"
#include "zqlibrary/core/ZQDevices.h"
#include "zqlibrary/core/ZQInternet.h"
#include "zqlibrary/core/ZQLogger.h"
#include "zqlibrary/core/ZQMath.h"
#include "zqlibrary/core/ZQNativeInfo.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/core/ZQUtil.h"

#include <gmock/gmock.h>

namespace {

using namespace zq;
using namespace testing;

class Core : public Test, public support::LibraryRig {};

TEST(Screen, CoversTheVisibleAreaLessTheKindlesBar) {
    for (const auto& [model, bar] : {std::pair{"iPhone", 0}, {"Kindle Fire", 10}}) {
        support::Rig rig(
            {.customDevice = engine::Device{.model = model, .pixelWidth = 640, .pixelHeight = 1136}});
        const ZQScreenDimensions screen(rig.display());
        // The 640 by 1136 pixels show 320 by 568 units of a 320 by 480 stage. The 88 extra units
        // are split evenly, so the top is at -44 and the bottom at 480 + 44 = 524. The Kindle's
        // bar takes 10 off the bottom, which moves the centre up by 5, while contentHeight keeps
        // the full 568.
        EXPECT_EQ(screen.bounds(), (Bounds{0, -44, 320, 524.0 - bar}));
        EXPECT_EQ(screen.center(), (Point{160, 240.0 - bar / 2.0}));
        EXPECT_EQ(screen.screenHeight, 568 - bar);
        EXPECT_EQ(screen.contentHeight, 568);
        EXPECT_EQ(screen.old.height, 480);
    }
}

TEST(Platform, KnowsATabletBySizeOnAndroidAndByModelElsewhere) {
    // The first two sizes lie on either side of the limit, with diagonals of about 6.95 and 7.21
    // inches. An Android device of unknown size counts as no tablet, and elsewhere the size is
    // ignored, so a 9 inch wide iPhone is none either.
    const std::pair<engine::Device, bool> cases[] = {
        {{.platformName = "Android", .widthInInches = 3.5, .heightInInches = 6}, false},
        {{.platformName = "Android", .widthInInches = 4, .heightInInches = 6}, true},
        {{.platformName = "Android"}, false},
        {{.platformName = "iPhone OS", .model = "iPad Simulator"}, true},
        {{.platformName = "iPhone OS", .model = "iPhone", .widthInInches = 9}, false},
    };
    for (const auto& [device, isTablet] : cases)
        EXPECT_EQ(ZQDevices(device).tablet, isTablet) << device.platformName << ' ' << device.model;
}

TEST(UserAgent, ComesFromTheExtensionThatTheProgramProvides) {
    struct Extension : ZQNNativeInfo {
        std::string getUserAgent() const override { return answer; }
        std::string answer;
    };
    support::LibraryRig rig({.device = "android"});
    // Without the extension the answer is a fixed iPhone text even though the device is an Android
    // one, and the console tells that the module is missing.
    EXPECT_THAT(rig.library().nativeInfo.getUserAgent(), HasSubstr("iPhone"));
    EXPECT_TRUE(rig.printed("ZQNNativeInfo missing."));

    rig.restart();
    auto extension = std::make_shared<Extension>();
    // The provider hands out the test's own object, so a change to its answer reaches the library
    // later. While that answer is empty, a built-in Android text is used in its place.
    rig.config().require.provideModules = [&](ZQRequire& loader) {
        loader.provide<ZQNNativeInfo>(ZQNNativeInfo::kPath, [&] { return extension; });
    };
    EXPECT_THAT(rig.library().nativeInfo.getUserAgent(), HasSubstr("Android 2.2"));
    extension->answer = "Own/1.0";
    EXPECT_EQ(rig.library().nativeInfo.getUserAgent(), "Own/1.0");
}

TEST(Seed, IsTheClocksLastSixDigitsReversed) {
    // The clock reads 1700000123450 ms. Its last six digits, 123450, reversed give 054321, so the
    // seed is 54321.
    Runtime runtime({.wallClock = [] { return engine::WallTime(1'700'000'123'450ms); }});
    const ZQUtil util(runtime, false);
    engine::Random expected;
    expected.seed(54321);
    // Building ZQUtil seeds the shared generator and also uses up five draws, so the twin
    // generator has to skip five before the two agree.
    for (int discarded = 0; discarded < 5; ++discarded)
        expected.uniform();
    EXPECT_EQ(runtime.random.uniform(), expected.uniform());
}

TEST_F(Core, KeysAreNumberedByGroupOrInADebugBuildNamed) {
    ZQUtil& util = library().util;
    const zq::Key first = util.newKeyGroup("same"), second = util.newKeyGroup("same");
    // Groups are numbered 1 and 2 although they share a name, and keys count from 1 within their
    // group: a and b get 1 and 2, c starts again at 1 in the second group, and d without a group
    // gets 1. Numbers from different groups can therefore be equal. The braces matter, as they
    // guarantee evaluation from left to right.
    EXPECT_THAT((std::vector{first, second, util.newKey("a", first), util.newKey("b", first),
                             util.newKey("c", second), util.newKey("d")}),
                ElementsAre(zq::Key(1), zq::Key(2), zq::Key(1), zq::Key(2), zq::Key(1), zq::Key(1)));
    EXPECT_EQ(ZQUtil(runtime(), true).newKey("kStateDead", first), zq::Key("kStateDead"));
}

TEST_F(Core, TheBackKeyGoesToOneHandlerOnItsRelease) {
    ZQBackKeyListeners& backKey = library().backKey;
    int calls = 0;
    // The owner sits in an optional so that the test can end its life early, which drops its
    // listener and frees the place for another. While it lives, a second registration throws.
    std::optional<Owner> screen(std::in_place);
    backKey.addBackKeyListener(*screen, [&] { ++calls; });
    back();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(backKey.addBackKeyListener(*this, kfEmpty), engine::Error);

    screen.reset();
    // The handler replaces itself while it runs. The new one must not see the release that is
    // still being delivered, so calls stays 1 after this back() and becomes 11 after the next.
    backKey.addBackKeyListener(*this, [&] {
        backKey.removeBackKeyListener();
        backKey.addBackKeyListener(*this, [&] { calls += 10; });
    });
    back();
    EXPECT_EQ(calls, 1);
    back();
    EXPECT_EQ(calls, 11);
}

TEST_F(Core, TheBackKeyEndsTheProgramOnlyFromTheHomeScreen) {
    const auto isHandled = [&](engine::Key key, engine::KeyPhase phase) {
        return runtime().bus.dispatchEvent(engine::kKeyEvent, {key, phase});
    };
    // Home registrations are not counted: one removal undoes both calls. After it the library
    // reports the back key as handled, on press and on release, which keeps the program running.
    library().backKey.addHomeBackKeyListener();
    library().backKey.addHomeBackKeyListener();
    library().backKey.removeHomeBackKeyListener();
    EXPECT_TRUE(isHandled(engine::Key::back, engine::KeyPhase::down));
    EXPECT_TRUE(isHandled(engine::Key::back, engine::KeyPhase::up));
    EXPECT_FALSE(isHandled(engine::Key::menu, engine::KeyPhase::up));
    EXPECT_FALSE(runtime().isExitRequested());

    library().backKey.addHomeBackKeyListener();
    // On the home screen the press is reported as unhandled, and the release then leads to the
    // exit request.
    EXPECT_FALSE(isHandled(engine::Key::back, engine::KeyPhase::down));
    back();
    EXPECT_TRUE(runtime().isExitRequested());
}

TEST_F(Core, CopyingAFileOverwritesOnlyWhenAsked) {
    writeDocument("a", "new");
    writeDocument("b", "old");
    EXPECT_EQ(copyFile(runtime(), {"none"}, {"b"}, true), CopyResult::sourceMissing);
    // Overwriting is off unless the last argument turns it on, so the target keeps its text. The
    // failed copy from the missing source before this has not touched it either.
    EXPECT_EQ(copyFile(runtime(), {"a"}, {"b"}), CopyResult::targetKept);
    EXPECT_EQ(readDocument("b"), "old");
    EXPECT_EQ(copyFile(runtime(), {"a"}, {"b"}, true), CopyResult::copied);
    EXPECT_EQ(readDocument("b"), "new");
    EXPECT_EQ(copyFile(runtime(), {"a"}, {"no/folder"}), CopyResult::failed);
    EXPECT_TRUE(printed("writeFileName open error!"));
}

TEST_F(Core, ADepressedButtonSeesTheFingerFarAwayAndLosesTheFocus) {
    auto& button = stage().add<Group>(display());
    auto& face = button.add<engine::Rect>(display(), Bounds{10, 10, 50, 30});
    std::vector<Point> touches, faceTouches;
    // Taking the focus on the first touch binds the finger to the button, so that later moves
    // reach it wherever they happen. Without it the test could not tell whether depressButton
    // gives the focus up.
    button.addEventListener(engine::kTouchEvent, *this, [&](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began)
            display().touches().setFocus(button, touch.id);
        touches.push_back(touch.position);
        return true;
    });
    // Returning false lets the touch go on to the button around the face, which is how both see
    // the first point.
    face.addEventListener(engine::kTouchEvent, *this, [&](const TouchEvent& touch) {
        faceTouches.push_back(touch.position);
        return false;
    });
    down({20, 20});
    depressButton(button);
    move({200, 200});

    // The second point is the made-up touch, 320 below the face's lower edge at 30. The real move
    // to {200, 200} is missing, because the focus is gone by then and the point lies outside the
    // face.
    EXPECT_THAT(touches, ElementsAre(Point{20, 20}, Point{0, 30 + 320}));
    EXPECT_THAT(faceTouches, ElementsAre(Point{20, 20})) << "only a multi-state button passes it on";
    EXPECT_EQ(getObjectRect(face).v3, (Point{50, 30}));
    EXPECT_TRUE(isDisplayObject(&face));
}

TEST_F(Core, ADepressedButtonLetsGoWhicheverFingerHoldsIt) {
    auto& button = stage().add<engine::Button>(display(), engine::ButtonOptions{});
    // Finger 7 is chosen because depressButton receives no touch id and has to find the holder by
    // itself.
    down({5, 5}, 7);
    ASSERT_TRUE(button.isPressed());
    depressButton(button);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(Core, TheEngineFindsNoScenesOnceTheLibraryHasEnded) {
    library();
    endProgram();
    EXPECT_THROW(engine().scenes.gotoScene("any"), engine::Error);
}

TEST_F(Core, ATableIsPrintedIndentedAndWithinItsLimits) {
    const Json value = R"({"a": "text", "in": {"deep": [1]}, "key": {}, "same": {}})"_json;
    console.clear();
    // The root is depth 0, "in" is 1 and "deep" is 2, where the limit stops it. skipValues
    // compares addresses, so it needs a pointer into this very document: "key" and "same" are
    // equal empty objects, yet the first is skipped by name and the second by identity.
    printTable(runtime(), value, {.maxDepth = 2, .skipKeys = {"key"}, .skipValues = {&value["same"]}});
    const auto line = [](const std::string& pattern) { return MatchesRegex(pattern); };
    // Nested lines are indented by the width of the text before their table plus 2. "  [in] => "
    // takes 10 columns, so [deep] starts at 12. "[deep] => " takes 10 more, which puts its closing
    // brace at 22 and its content at 24.
    EXPECT_THAT(console,
                ElementsAre(line("table: 0x\\w+ \\{"), "  [a] => \"text\"",
                            line("  \\[in\\] => table: \\w+ \\{"), line(" {12}\\[deep\\] => table: \\w+ \\{"),
                            line(" {24}\\(max depth limit reached\\)"), line(" {22}\\}"), line(" {10}\\}"),
                            "  [key] => (skipped)", EndsWith(" { (skipped) }"), "}"));
}

TEST_F(Core, TheLoggerWorksOnlyInADebugBuildAndItsFileOutlastsTheRun) {
    library().logger.error({"silent"});
    EXPECT_FALSE(printed("silent"));
    // customPrint works without the debug flag and also writes to the file, whose line "first"
    // survives the restart below.
    library().logger.customPrint("ALWAYS", {"first"});

    config().base.debug = true;
    restart();
    const ZQLogger& logger = library().logger;
    console.clear();
    // The list ends at the nullptr, so "lost" is neither printed nor stored. An empty line opens
    // each call's output on the console, and the numbering starts again at 1.
    logger.log(kLoggerCritical, {"a", 2, nullptr, "lost"});
    logger.log("alone");
    logger.warning({Json::object()});
    EXPECT_THAT(console, ElementsAre("", "CRITICAL:1: a", "CRITICAL:2: 2", "", "INFO:1: alone", "",
                                     StartsWith("WARNING:1: table: "), "}"));
    // The file gets the bare values without level or number, and the table from the warning does
    // not appear in it.
    EXPECT_EQ(readDocument("log.txt"), "first\na\n2\nalone\n");
}

TEST_F(Core, CallsWaitForTheProbeAndThenRunLastFirst) {
    support::Server answersNotFound;
    for (const auto& [address, expected] : {std::pair{answersNotFound.url("/"), "BAC"}, {"", "bac"}}) {
        ZQInternet probe(engine().network, display(), services().webViews, {.probeURL = address});
        std::string ran;
        const auto execute = [&](char online, char offline) {
            // The letters are captured by value because the callbacks may run long after execute
            // has returned, while ran outlives them.
            return probe.executeIfInternet(
                *this, [&ran, online] { ran += online; }, [&ran, offline] { ran += offline; });
        };
        // No value means that the probe is still undecided and the call is queued. When it
        // settles, B runs before A, and C then runs at once, giving "BAC". An answer of "not
        // found" still proves a connection, while an empty address counts as offline and gives
        // "bac".
        EXPECT_EQ(execute('A', 'a'), std::nullopt);
        execute('B', 'b');
        settle();
        EXPECT_EQ(execute('C', 'c'), !address.empty());
        EXPECT_EQ(ran, expected);
    }
}

TEST_F(Core, OnASimulatorAGreyRectangleStandsInForTheWebPopup) {
    for (const bool simulator : {true, false}) {
        ZQInternet internet(engine().network, display(), services().webViews, {.simulator = simulator});
        internet.showWebPopup(*this, {.area = {0, 0, 100, 100}});
        // The second call must not stack another popup: a single cancel afterwards leaves the
        // stage empty.
        internet.showWebPopup(*this, {.area = {0, 0, 100, 100}});
        EXPECT_EQ(pixel({50, 50}) == (Color{100, 100, 100}), simulator);
        EXPECT_EQ(services().webViews.isWebPopupShown(), !simulator);
        internet.cancelWebPopup();
        EXPECT_EQ(stage().numChildren(), 0);
        EXPECT_FALSE(services().webViews.isWebPopupShown());
    }
}

} // namespace
