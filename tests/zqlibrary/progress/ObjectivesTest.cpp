/*
 * Tests the rules that judge objectives, the manager that keeps their progress, and the reporter
 * and banner that pass completions on. The first two tests feed events straight into the rules
 * with a progress record of their own. The others build a manager through start(), post events or
 * force a completion, and compare what comes back over the bus with the files, traces and screen
 * of the rig. Documents and traces outlast a call to start(), so a later manager in the same test
 * meets what an earlier one stored.
 */
#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "engine/services/Services.h"
#include "support/Gallery.h"
#include "support/LibraryRig.h"
#include "support/Server.h"
#include "zqlibrary/outreach/ZQFB.h"
#include "zqlibrary/progress/ObjectiveRules.h"
#include "zqlibrary/progress/ZQAchievementsDisplay.h"
#include "zqlibrary/progress/ZQAchievementsManager.h"
#include "zqlibrary/progress/ZQAchievementsReporter.h"
#include "zqlibrary/progress/ZQGameNetwork.h"
#include "zqlibrary/ui/style/ZQStyle.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace zq;
using namespace testing;

const std::string kFile = "ZQAchievementsManagerFile.json";

// Adds up the values of its events until they reach the target. With persists set, the sum
// outlives both a new run and the undoing of an earlier step.
Condition sumOf(double target, bool persists = false) {
    return {.value = target, .cumulative = true, .persists = persists};
}

class Objectives : public Test, public support::LibraryRig {
protected:
    // The device matters: the game network sends nothing on platforms other than iOS.
    Objectives() : LibraryRig({.device = "iphone"}) {}

    // Begins a new run over the same stored files. The listener goes on the bus before the manager
    // is built, so nothing that the manager announces is missed.
    ZQAchievementsManager& start(std::vector<Objective> objectives, std::optional<int> bufferSize = 10) {
        restart();
        runtime().bus.addEventListener(kAchievementsEvent, *this, [this](const AchievementsEvent& event) {
            events.emplace_back(event.phase == AchievementsEvent::Phase::levelup ? "levelup" : "");
            for (const Objective* objective : event.achievements)
                events.back() += objective->id;
        });
        return make<ZQAchievementsManager>(runtime(), library().settings, library().analytics,
                                           ZQAchievementsConfig{bufferSize, std::move(objectives)});
    }

    // One string for each event, with the ids of its objectives run together: "12" means that 1
    // and 2 completed at once. An objective without an id of its own is named by its place in the
    // whole list, counted from 1 across levels. start() does not clear the list.
    std::vector<std::string> events;
};

TEST(ObjectiveRules, EachComparisonJudgesTheLatestValueAlone) {
    const std::pair<EvalFunc, std::vector<bool>> cases[] = {
        {EvalFunc::evalEqual, {false, true, false}},   {EvalFunc::evalNotEqual, {true, false, true}},
        {EvalFunc::evalGreater, {true, false, false}}, {EvalFunc::evalGreaterOrEqual, {true, true, false}},
        {EvalFunc::evalLower, {false, false, true}},   {EvalFunc::evalLowerOrEqual, {false, true, true}}};
    for (const auto& [comparison, verdicts] : cases) {
        const Objective objective{.conditions = {{"hit", {.value = 5, .evalFunc = comparison}}}};
        ObjectiveProgress progress;
        const auto count = [&](int value) { return countEvent(objective, progress, "hit", value); };
        // The braces fix the order of the calls, which matters because the three share one
        // progress. After 6 has met evalGreater, 5 and 4 take that verdict back.
        EXPECT_EQ((std::vector{count(6), count(5), count(4)}), verdicts);
    }
    ObjectiveProgress progress;
    const Objective byText{.conditions = {{"met", {.value = "boss", .evalFunc = EvalFunc::evalEqual}}}};
    EXPECT_FALSE(countEvent(byText, progress, "met", "fish"));
    EXPECT_TRUE(countEvent(byText, progress, "met", "boss"));
}

TEST(ObjectiveRules, StepsCountInOrderAndFallBackWhenAnEarlierOneIsUndone) {
    // The plain conditions and the steps weigh half each, and each of the two steps takes half of
    // its half. Coin at 5 of 10 therefore gives 25. Speed 10 then adds 25 for the first step and,
    // since the same event already counts for the second, 10/20 of 12.5, which makes 56.25.
    const Objective objective{.conditions = {{"coin", sumOf(10)}},
                              .sequentialConditions = {{{"speed", {.value = 5}}},
                                                       {{"speed", sumOf(20)}, {"jump", sumOf(4, true)}}}};
    ObjectiveProgress progress;
    // Speed 1 undoes the first step: its 25 and the speed sum of the second step are lost, but the
    // persisting jump sum of 2 stays, leaving 25 + 6.25 = 31.25. In the last column, conditions
    // that do not persist drop out of their step, so jump fills it alone and 2 of 4 gives 12.5.
    const std::tuple<std::string, int, double, double> cases[] = {
        // event, value, then the percentage of everything and of what persists
        {"jump", 1, 0, 0},       {"coin", 5, 25, 0},        {"speed", 10, 56.25, 0},
        {"jump", 2, 62.5, 12.5}, {"speed", 1, 31.25, 12.5}, {"speed", 20, 68.75, 12.5},
        {"jump", 2, 75, 25},     {"coin", 5, 100, 25}};
    for (const auto& [name, value, percent, persisting] : cases) {
        EXPECT_EQ(countEvent(objective, progress, name, value), percent == 100) << percent;
        EXPECT_EQ(getObjectiveCompletePercent(objective, progress, Counting::all), percent);
        EXPECT_EQ(getObjectiveCompletePercent(objective, progress, Counting::persistingOnly), persisting)
            << percent;
    }
}

TEST_F(Objectives, OnlyTheFirstUnfinishedOnesOfTheLevelAreActiveAndEachOpensOnce) {
    // The second entry belongs to level 1, so a buffer of 2 takes the first and the third. A
    // missing buffer size works like 0.
    const std::vector<Objective> list{{.achievementID = "a"}, {.level = 1}, {}, {}};
    for (const auto& [bufferSize, active] :
         {std::pair<std::optional<int>, int>{std::nullopt, 0}, {0, 1}, {1, 1}, {2, 2}})
        EXPECT_THAT(start(list, bufferSize).getCurrentAchievements().achievements, SizeIs(active));
    // Covers all four starts. "a" opened at buffer size 1 and was stored as open, so the start
    // with size 2 opens just its unnamed neighbour.
    EXPECT_THAT(traced("analytics"), ElementsAre("objectiveOpen-a", "objectiveOpen"));
}

TEST_F(Objectives, CompleteTogetherAndTheLevelRisesOnlyWhenAllHave) {
    const Conditions tenJumps{{"jump", sumOf(10)}};
    auto& manager = start({{.conditions = tenJumps, .achievementID = "a"},
                           {.conditions = tenJumps},
                           {},
                           {.level = 1, .conditions = tenJumps}});
    // The sums run 4, 8, 12, so both complete on the third event and the fourth announces nothing
    // more.
    for (int i = 0; i < 4; ++i)
        manager.postEvent("jump", 4);
    // Too early: the third objective of the level has no conditions, and no event has completed
    // it.
    manager.updateLevel();
    EXPECT_THAT(events, ElementsAre("12"));
    EXPECT_THAT(manager.getCurrentCompletedAchievements(), SizeIs(2));
    EXPECT_THAT(traced("analytics"), IsSupersetOf({"objectiveComplete-a", "objectiveComplete"}));

    manager.forceCompleteAchievement(*manager.getAchievementsForLevel(0)[2]);
    manager.updateLevel();
    // Reaches nobody, although the level has risen: the objectives of the new level become active
    // with updateCurrentAchievements().
    manager.postEvent("jump", 10);
    EXPECT_THAT(events, ElementsAre("12", "3", "levelup"));
    EXPECT_EQ(readJson("ZQSettingsFile.json")[kCurrentLevelKey], 1);
    manager.updateCurrentAchievements();
    manager.postEvent("jump", 10);
    EXPECT_EQ(events.back(), "4");

    // Takes back the level as well as the progress, or the next jump could not complete 1 and 2
    // again.
    manager.reset();
    EXPECT_EQ(readDocument(kFile), "[]");
    manager.postEvent("jump", 10);
    EXPECT_EQ(events.back(), "12");
}

TEST_F(Objectives, OnlyPersistingProgressOutlastsTheRun) {
    const Objective objective{.conditions = {{"kept", sumOf(4, true)}},
                              .sequentialConditions = {{{"lost", sumOf(4)}}}};
    auto& first = start({objective});
    first.postEvent("kept", 3);
    first.postEvent("lost", 3);
    auto& second = start({objective});
    // The sum of "lost" was 3 as well, but it is stored as 0. While no objective has an id of its
    // own, the file is an array in list order.
    EXPECT_EQ(readJson(kFile), R"([{"open": true, "completed": false,
        "conditions": {"kept": {"accumulatedValue": 3, "completed": false}},
        "sequentialConditions": [{"lost": {"accumulatedValue": 0, "completed": false}}]}])"_json);
    // "kept" stands at 3 of 4 and makes up half of the objective: 0.75 * 50 = 37.5.
    EXPECT_EQ(second.getPersistAchievementCompletePercent(*second.getAchievementsForLevel(0)[0]), 37.5);

    // An objective with an id of its own turns the file into an object, and costs the others nothing.
    start({objective, {.id = "named"}});
    auto& third = start({objective, {.id = "named"}});
    EXPECT_TRUE(readJson(kFile).contains("named"));
    EXPECT_EQ(third.getAchievementCompletePercent(*third.getAchievementsForLevel(0)[0]), 37.5);
}

TEST_F(Objectives, StoredNonsenseCountsAsMissingAndWithoutAConfigurationTheFileIsLeftAlone) {
    const std::string stored =
        R"([5, {"completed": true, "open": 1, "conditions": [1], "sequentialConditions": [3, {"a": 2}]}])";
    writeDocument(kFile, stored);
    // Without a configuration neither a reset nor a suspend may write, so the text must come back
    // byte for byte.
    make<ZQAchievementsManager>(runtime(), library().settings, library().analytics, std::nullopt).reset();
    engine().suspend();
    EXPECT_TRUE(printed("WARNING : ZQAchievementsManager : init - configZQAchievementsManager not found!"));
    EXPECT_EQ(readDocument(kFile), stored);

    // The 5 is no record, so the first objective starts afresh. The second record is damaged
    // elsewhere, but its "completed" is valid and keeps that objective out of the active ones.
    EXPECT_THAT(start({{}, {}}).getCurrentAchievements().achievements,
                ElementsAre(Field(&Objective::id, "1")));
    EXPECT_TRUE(printed("wrong type"));
}

TEST_F(Objectives, AreReportedToTheNetworksThatTheyName) {
    support::Server graph;
    auto& manager = start({{.achievementID = "first", .facebookURL = "http://a.test/first"}});
    Objective& objective = *manager.getAchievementsForLevel(0)[0];
    ZQGameNetwork network(&services().gameNetwork, library().settings, library().platform,
                          {.achievements = {{"first", {"net.first"}}}});
    host().desktopServices().socialNetwork.graph = graph.url("/");
    ZQFB fb(runtime(), engine().network, services(), library().settings, {.appToken = "t"});
    ZQAchievementsReporter reporter(runtime(), network, fb);
    step();

    manager.forceCompleteAchievement(objective);
    EXPECT_THAT(traced("achievement"), ElementsAre("net.first"));
    // Before the login the reporter leaves Facebook alone and does not ask the player to log in.
    EXPECT_THAT(traced("alert"), IsEmpty());
    fb.login();
    answer("Log in");
    step();
    reporter.shutdown();
    manager.forceCompleteAchievement(objective);
    reporter.init();
    // A second init() must not subscribe twice. Of the three completions, the one during the
    // shutdown goes unreported, which leaves two for the game network and one for Facebook.
    reporter.init();
    manager.forceCompleteAchievement(objective);
    step(3);
    settle();
    EXPECT_THAT(traced("achievement"), SizeIs(2));
    EXPECT_THAT(graph.requests(), ElementsAre(Field(&support::Received::path, "/1/achievements")));
}

class Banner : public Objectives {
protected:
    ZQAchievementsDisplay& show(AchievementsDisplayOptions options = {}) {
        const Conditions onHit{{"hit", {}}};
        manager = &start({{.conditions = onHit, .info = {{"One", "The first"}}},
                          {.conditions = onHit, .info = {{"Two"}}}});
        library().style.configureDefaultStyleSheet(
            {.text = {{1, {.color = engine::kWhite}}}, .box = {{1, {.color = Color{0, 60, 120}}}}});
        auto& banner = stage().add<ZQAchievementsDisplay>(display(), library().style, library().tweens,
                                                          manager, std::move(options));
        // Posted once the banner is on the stage. It completes both objectives in one event, so
        // the banner has two notices to show in turn.
        manager->postEvent("hit", 1);
        return banner;
    }

    ZQAchievementsManager* manager = nullptr;
};

TEST_F(Banner, SlidesEachObjectiveInAndOutInTurn) {
    const auto& banner = show({.titleYOffset = -10, .descriptionYOffset = 10});
    // A banner that shows notices itself turns this flag off in the manager, and one with
    // displayNotification off leaves it on.
    EXPECT_FALSE(manager->showBanner);
    EXPECT_EQ(banner.notification()->position(), (Point{240, -25}));
    wait(1450ms);
    EXPECT_EQ(banner.notification()->position(), (Point{240, 25}));
    support::saveGalleryPage(*this, "objective-banner");
    // The first notice is still up after 2450 ms and has given way to the second by 2600 ms. By
    // 5150 ms both are gone.
    wait(1000ms);
    EXPECT_THAT(texts(), ElementsAre("One", "The first"));
    wait(150ms);
    EXPECT_THAT(texts(), ElementsAre("Two"));
    wait(2550ms);
    EXPECT_EQ(banner.numChildren(), 0);
}

TEST_F(Banner, ShowsNothingWhenOffWithoutAnimationsOrOnceRemoved) {
    EXPECT_EQ(show({.displayNotification = false}).numChildren(), 0);
    EXPECT_TRUE(manager->showBanner);

    // Otherwise the second show() would load both objectives as completed and the hit would
    // announce nothing.
    manager->reset();
    const BannerAnimation none{BannerAnimationType::none};
    auto& banner = show({.animateIn = none, .animateOut = none});
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(banner.numChildren(), 0);
    EXPECT_THROW(banner.displayAchievement({}), engine::Error);

    banner.removeSelf();
    step();
    Objective& objective = *manager->getAchievementsForLevel(0)[0];
    // With no info there is nothing to show, so a removed banner that still listened would have to
    // deal with an empty notice.
    objective.info.reset();
    EXPECT_NO_THROW(manager->forceCompleteAchievement(objective));
}

} // namespace
