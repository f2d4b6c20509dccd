/*
 * Follows scenes and overlays through their life: created, entered, left, hidden or destroyed,
 * with and without effects. A loader hands the manager factories for scenes that report their
 * events to the fixture, which records them and may answer one with a further request. Besides the
 * order of events the tests watch whether touches get through to the bus, since they are held back
 * during a transition and by a modal overlay. Effects advance as the rig waits; changes without an
 * effect are complete when the call returns.
 */
#include "engine/display/Shapes.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first point lies on the square that a test scene draws, the second beside it, where no scene
// picks up the touch.
constexpr Point kInsideScenes{50, 50};
constexpr Point kBesideScenes{300, 200};
const SceneOptions kCrossFade{.effect = SceneEffect::crossFade, .time = 400ms};

// Scenes opened without parameters still ask for these in onCreate, so the default has to do for
// them.
struct PageParams {
    int page = 1;
};

/// Tells of each of its events, and covers the top-left corner of the screen.
class ReportingScene : public Scene {
public:
    ReportingScene(Display& display, std::function<void(const std::string&)> report)
        : Scene(display), report_(std::move(report)) {
        // Without a shape the scene would have nothing for a touch to hit.
        add<Rect>(display, Bounds{0, 0, 100, 100});
    }

    int page = 0;

private:
    void onCreate(const SceneEvent& event) override {
        page = event.paramsAs<PageParams>().page;
        report("create");
    }
    // Raising itself here means that scenes change their stacking order in the middle of a
    // transition, and the manager has to cope with that.
    void onWillEnter(const SceneEvent&) override {
        toFront();
        report("willEnter");
    }
    void onEnter(const SceneEvent&) override { report("enter"); }
    void onExit(const SceneEvent&) override { report("exit"); }
    void onDidExit(const SceneEvent&) override { report("didExit"); }
    void onDestroy(const SceneEvent&) override { report("destroy"); }
    void onOverlayBegan(const SceneEvent& event) override { report("began " + event.sceneName); }
    void onOverlayEnded(const SceneEvent& event) override { report("ended " + event.sceneName); }

    void report(const std::string& what) { report_(sceneName() + " " + what); }

    std::function<void(const std::string&)> report_;
};

class SceneManagerTest : public testing::Test {
protected:
    SceneManagerTest() {
        scenes.loader = [this](const std::string& name) -> SceneFactory {
            // An empty factory stands for a scene that does not exist; going there throws.
            if (name == "missing")
                return nullptr;
            return [this] {
                return std::make_unique<ReportingScene>(rig.display(), [this](const std::string& event) {
                    // Recorded before the reaction runs, so whatever the reaction causes is listed
                    // after its cause. Checking with contains() first avoids calling an empty
                    // function, which would throw.
                    events.push_back(event);
                    if (reactions.contains(event))
                        reactions[event]();
                });
            };
        };
        rig.runtime().bus.addEventListener(kTouchEvent, rig, [this](const TouchEvent& event) {
            touchesOnBus += event.phase == TouchPhase::began;
            // Leaves the touch unclaimed, so counting it changes nothing for others.
            return false;
        });
        // Every test starts with "home" on screen and no recorded events. The trace is not
        // cleared, which is why it begins with "home" in the expectations.
        scenes.gotoScene("home");
        events.clear();
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    // Taps beside the scenes, so a false result means that something held the touch back and not
    // that a scene took it. The tap passes through the engine like any input.
    bool touchReachesTheBus() {
        touchesOnBus = 0;
        rig.tap(kBesideScenes);
        return touchesOnBus > 0;
    }

    support::Rig rig;
    SceneManager& scenes = rig.engine().scenes;
    std::vector<std::string> events;
    std::map<std::string, std::function<void()>> reactions;
    int touchesOnBus = 0;
};

TEST_F(SceneManagerTest, ACrossFadeBlendsBothScenesAndTakesNoTouches) {
    scenes.purgeOnSceneChange = true;
    // A handle and not a reference, as the scene is purged at the end of the change and the handle
    // must then read as null.
    const Handle<Scene> home = scenes.currentScene();
    scenes.gotoScene("play", kCrossFade);
    EXPECT_THAT(takeEvents(), ElementsAre("home exit", "play create", "play willEnter"));

    rig.wait(100ms);
    // After 100 of 400 ms a quarter is done: the old scene is at 0.75 and the new one at 0.25.
    EXPECT_NEAR(home->alpha, 0.75, 1e-6);
    EXPECT_NEAR(scenes.currentScene()->alpha, 0.25, 1e-6);
    EXPECT_FALSE(touchReachesTheBus());

    rig.wait(300ms);
    // The old scene is gone before the new one hears that it has entered.
    EXPECT_THAT(takeEvents(), ElementsAre("home didExit", "home destroy", "play enter"));
    EXPECT_FALSE(home);
    EXPECT_TRUE(touchReachesTheBus());
    EXPECT_THAT(rig.traced("scene"), ElementsAre("home", "play"));
}

// Each scene gets half the time. At 100 ms the old one is halfway out and the new one still
// unseen; at 300 ms the old one is gone and the new one halfway in.
TEST_F(SceneManagerTest, AFadeTakesOneSceneOutBeforeTheOtherComes) {
    const Scene& home = *scenes.currentScene();
    scenes.gotoScene("play", {.effect = SceneEffect::fade, .time = 400ms});
    rig.wait(100ms);
    EXPECT_NEAR(home.alpha, 0.5, 1e-6);
    EXPECT_EQ(scenes.currentScene()->alpha, 0);
    rig.wait(200ms);
    EXPECT_EQ(home.alpha, 0);
    EXPECT_NEAR(scenes.currentScene()->alpha, 0.5, 1e-6);
}

TEST_F(SceneManagerTest, ScenesAreKeptHiddenUntilPurged) {
    // With true the scene is merely loaded, so no event of "shop" is reported, whereas "play" is
    // created right away.
    scenes.loadScene("shop", true);
    scenes.loadScene("play");
    EXPECT_THAT(takeEvents(), ElementsAre("play create"));

    const Handle<Scene> home = scenes.currentScene();
    scenes.gotoScene("play");
    EXPECT_FALSE(home->isShown());
    scenes.gotoScene("home");
    EXPECT_TRUE(home->isShown());
    // Neither scene is created a second time: a hidden scene is entered again as it was left.
    EXPECT_THAT(takeEvents(), ElementsAre("home exit", "play willEnter", "home didExit", "play enter",
                                          "play exit", "home willEnter", "play didExit", "home enter"));

    // The scene on screen is not purged, so "play" alone is destroyed.
    scenes.purgeScene("home");
    scenes.purgeScene("play");
    EXPECT_THAT(takeEvents(), ElementsAre("play destroy"));
}

// The listener asks twice for each event it hears, and the drag goes on for a second, well beyond
// the 400 ms of the effect. The trace still shows one change, as repeated requests and the rest of
// the touch add nothing.
TEST_F(SceneManagerTest, OneTouchLeadsToOneChange) {
    scenes.currentScene()->addEventListener(kTouchEvent, rig, [this](const TouchEvent&) {
        scenes.gotoScene("play", kCrossFade);
        scenes.gotoScene("play", kCrossFade);
        return true;
    });
    rig.drag(kInsideScenes, kInsideScenes + Point{20, 0}, 1s);
    EXPECT_THAT(rig.traced("scene"), ElementsAre("home", "play"));
}

TEST_F(SceneManagerTest, AnOverlayReplacesTheOneThatIsStillComing) {
    scenes.showOverlay("menu", kCrossFade);
    rig.wait(100ms);
    // The first overlay is a quarter of the way in. Its entrance is completed at once, so that it
    // gets "enter" before "exit", and it is destroyed before the next is created.
    scenes.showOverlay("help", {.params = PageParams{2}});
    EXPECT_THAT(takeEvents(), ElementsAre("home began menu", "menu create", "menu willEnter", "menu enter",
                                          "menu exit", "menu didExit", "menu destroy", "home ended menu",
                                          "home began help", "help create", "help willEnter", "help enter"));
    // The cast holds because the loader makes no other kind of scene.
    EXPECT_EQ(static_cast<ReportingScene*>(scenes.overlay())->page, 2);
    EXPECT_TRUE(touchReachesTheBus());
    rig.wait(1s);
    // Nothing is left over from the abandoned effect, which would have ended during this second.
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_THAT(rig.traced("overlay"), ElementsAre("menu", "help"));
}

TEST_F(SceneManagerTest, AModalOverlayKeepsTouchesFromWhatIsBehindUntilItHasFadedOut) {
    scenes.showOverlay("menu", {.isModal = true});
    bool isOverlayTouched = false;
    scenes.overlay()->addEventListener(kTouchEvent, rig,
                                       [&](const TouchEvent&) { return isOverlayTouched = true; });
    rig.tap(kInsideScenes);
    EXPECT_TRUE(isOverlayTouched);
    EXPECT_FALSE(touchReachesTheBus());

    events.clear();
    scenes.hideOverlay(SceneEffect::fade, 400ms);
    rig.wait(200ms);
    // A second request halfway through does not restart the effect: the overlay is gone 200 ms
    // later, 400 ms after the first.
    scenes.hideOverlay(SceneEffect::fade, 400ms);
    EXPECT_THAT(takeEvents(), ElementsAre("menu exit"));
    rig.wait(200ms);
    EXPECT_THAT(takeEvents(), ElementsAre("menu didExit", "menu destroy", "home ended menu"));
    EXPECT_TRUE(touchReachesTheBus());
}

// The change of scene is asked for while the overlay is being created. It waits until the overlay
// has entered, then closes it and goes to "play". All of this happens within the call to
// showOverlay, despite its effect of 400 ms, because the waiting request completes the entrance at
// once.
TEST_F(SceneManagerTest, ARequestFromInsideAnEventWaitsItsTurn) {
    reactions["menu create"] = [this] { scenes.gotoScene("play"); };
    scenes.showOverlay("menu", kCrossFade);
    EXPECT_THAT(takeEvents(),
                ElementsAre("home began menu", "menu create", "menu willEnter", "menu enter", "menu exit",
                            "menu didExit", "menu destroy", "home ended menu", "home exit", "play create",
                            "play willEnter", "home didExit", "play enter"));
}

TEST_F(SceneManagerTest, TouchesComeBackWhateverGoesWrong) {
    EXPECT_THROW(scenes.gotoScene("missing", kCrossFade), Error);
    // A missing scene is noticed before the current one is told to leave, so "home" stays as it
    // was.
    EXPECT_THAT(events, IsEmpty());
    // The scene expects PageParams and gets an int, so creating it fails partway into the change.
    // The hold on touches must be released all the same.
    EXPECT_THROW(scenes.showOverlay("menu", {.effect = SceneEffect::fade, .params = 3}), Error);
    EXPECT_TRUE(touchReachesTheBus());

    scenes.showOverlay("menu", {.effect = SceneEffect::fade, .isModal = true});
    // Takes the overlay away behind the manager's back in the middle of its effect. The end of the
    // effect must cope with that and still let touches through.
    scenes.overlay()->removeSelf();
    rig.wait(500ms);
    EXPECT_TRUE(touchReachesTheBus());
}

} // namespace
} // namespace engine
