/*
 * Checks the experience levels and the refilled trial counters against a library that runs on a
 * test rig, with simulated wall time, a captured console and real JSON files. Level tests feed
 * experience or level changes to a manager and compare the events it sends, the thresholds it
 * returns and the record it saves. Trial tests set a credit balance, move the clock, call check or
 * update, and read the result from memory and from the files. Managers made in one test share the
 * rig's settings, so a second manager under the same key goes on from the record of the first;
 * tests that need a clean start use a new key.
 */
#include "support/LibraryRig.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/core/ZQRequire.h"
#include "zqlibrary/progress/ZQPlayerLevelManager.h"
#include "zqlibrary/progress/ZQTrialsManager.h"
#include "zqlibrary/progress/old/ZQTrialsManagerV1.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <tuple>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kSettingsFile = "ZQSettingsFile.json";
// Serves both as a gain that must be ignored and as the expected time to a count that is never
// reached.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
/// The highest level that a player can reach, whatever the options.
constexpr int kHighestLevel = std::numeric_limits<int>::max() - 2;

// Matches a callable that throws engine::Error with the given text somewhere in its message.
// Another exception type, or no exception, fails the match, so callers can pin just the part of
// the message that matters.
auto failsWith(const std::string& text) {
    return testing::ThrowsMessage<engine::Error>(testing::HasSubstr(text));
}

// GoogleTest builds a new fixture for each test, so the event list and the key counter start
// afresh every time. Managers made within one test all report into the same list.
class PlayerLevelTest : public testing::Test, public support::LibraryRig {
protected:
    /// Notes each event as "up|gain level: experience/next threshold, delta/delta to level up".
    PlayerLevelTest() {
        // The listener is in place before a test body makes its first manager, so no event of that
        // manager can be missed. {:g} keeps six significant digits, which is why 9543.552 reads as
        // 9543.55 in the expected texts.
        runtime().bus.addEventListener(kPlayerLevelEvent, *this, [this](const PlayerLevelEvent& event) {
            events.push_back(
                fmt::format("{} {}: {:g}/{:g}, {:g}/{:g}",
                            event.phase == PlayerLevelEvent::Phase::levelIncrease ? "up" : "gain",
                            event.currentLevel, event.currentExperience, event.experienceToLevelUp,
                            event.currentExperienceDelta, event.experienceDeltaToLevelUp));
        });
    }

    // With the default options each call uses the same key, so a second call in a test stands for
    // a later run that finds the earlier record.
    ZQPlayerLevelManager& player(const PlayerLevelOptions& options = {}) {
        return make<ZQPlayerLevelManager>(runtime(), library().settings, options);
    }

    // Gives each player a key of its own ("1", "2" and so on). Thresholds are saved per key and
    // outlive a change of curve, so players under a shared key would answer with the thresholds of
    // the curve before.
    ZQPlayerLevelManager& newPlayer(const ExperienceProgression& curve) {
        return player({.key = std::to_string(++players_), .experienceProgression = curve});
    }

    std::vector<std::string> events;

private:
    int players_ = 0;
};

// 5000 passes the thresholds 1500 and 3480 but not 6093.6, which makes two level-ups and then one
// gain with 5000 - 3480 = 1520 into level 3. The gains of -5, infinity and 0 add just one event
// between them, and the total stays 5000. Setting 3000 goes below the start of level 3, yet the
// level stays and the delta becomes 3000 - 3480 = -480.
TEST_F(PlayerLevelTest, AGainAnnouncesEachLevelAndThenTheRest) {
    auto& levels = player();
    levels.increaseExperience(5000);
    levels.increaseExperience(-5);
    levels.increaseExperience(kInfinity);
    levels.increaseExperience(0);
    levels.setCurrentExperience(3000);
    EXPECT_THAT(events, ElementsAre("up 2: 1500/3480, 0/1980", "up 3: 3480/6093.6, 0/2613.6",
                                    "gain 3: 5000/6093.6, 1520/2613.6", "gain 3: 5000/6093.6, 1520/2613.6",
                                    "gain 3: 3000/6093.6, -480/2613.6"));
    EXPECT_FALSE(levels.isMaxed());
}

TEST_F(PlayerLevelTest, AJumpGivesTheThresholdsThatAreReachedLevelByLevel) {
    // The first level-up costs 1500 in every row, and the curve sets the costs after it.
    // Geometric: 3000, 6000, then 12000 cut to the ceiling of 7000. Linear: 1600, 1700, then 1800
    // cut to 1750. The constant curve takes no notice of its ceiling of 50. The table has no row
    // for level 5, so the 20 of level 4 is used again.
    const std::pair<ExperienceProgression, std::vector<double>> cases[] = {
        {{kGeometricProgression, {.base = 2, .ceiling = 7000}}, {1500, 4500, 10500, 17500}},
        {{kLinearProgression, {.base = 100, .ceiling = 1750}}, {1500, 3100, 4800, 6550}},
        {{kConstantProgression, {.base = 100, .ceiling = 50}}, {1500, 1600, 1700, 1800}},
        {{kTabledProgression, {.progressionTable = {{3, 10}, {4, 20}}}}, {1500, 1510, 1530, 1550}}};
    for (const auto& [curve, thresholds] : cases) {
        auto& climber = newPlayer(curve);
        for (const double threshold : thresholds) {
            // A level-up by hand also moves the experience to the threshold of the new level, so
            // the climber's experience spells out the curve.
            climber.increaseLevel();
            EXPECT_EQ(climber.getCurrentExperience(), threshold);
        }
        // The jumper has a key of its own, so it can't borrow what the climber saved and must work
        // out the levels between by itself. At level 4 its next threshold is that of level 5, the
        // last one in the row.
        auto& jumper = newPlayer(curve);
        jumper.setLevel(4);
        EXPECT_EQ(jumper.getExperienceToLevelUp(), thresholds.back());
        EXPECT_EQ(jumper.calculateExperienceForLevel(5, 1), thresholds.back());
    }
}

TEST_F(PlayerLevelTest, LevelsStayInBoundsAndExperienceAtTheTopIsKept) {
    auto& levels = player({.maxLevel = 2});
    // Level 0 is the default lower bound and is accepted; -1 and 3 lie outside 0 to 2 and leave
    // the level as it was. setLevel sends no event even when it succeeds.
    for (const int level : {0, -1, 3})
        levels.setLevel(level);
    EXPECT_EQ(levels.getLevel(), 0);
    EXPECT_THAT(events, IsEmpty());

    // Level 1 stands at 0 experience, so the climb from level 0 announces it first. At the top the
    // surplus is kept, 9000 - 1500 = 7500, and the event still shows the threshold of level 3,
    // which can't be reached. The increaseLevel that follows adds no event.
    levels.increaseExperience(9000);
    levels.increaseLevel();
    EXPECT_THAT(events, ElementsAre("up 1: 0/1500, 0/1500", "up 2: 1500/3480, 0/1980",
                                    "gain 2: 9000/3480, 7500/1980"));
    EXPECT_TRUE(levels.isMaxed());
}

TEST_F(PlayerLevelTest, ALevelAboveALoweredMaxLevelIsKeptAndGoesNoHigher) {
    // 10000 reaches level 5, which starts at 9543.552. The second manager finds that level in the
    // record, above its own maxLevel of 3.
    player().increaseExperience(10000);
    events.clear();
    auto& levels = player({.maxLevel = 3});
    EXPECT_FALSE(printed("damaged"));
    EXPECT_TRUE(levels.isMaxed());
    levels.increaseLevel();
    // 20000 lies past the threshold of level 6 at 14097.5, so a manager with room above would
    // announce a level-up here. This one sends a plain gain at level 5.
    levels.setCurrentExperience(20000);
    EXPECT_THAT(events, ElementsAre("gain 5: 20000/14097.5, 10456.4/4553.94"));

    // Only a level that no manager could count past is damaged.
    const std::pair<Json, int> stored[] = {{kHighestLevel, kHighestLevel}, {kHighestLevel + 1, 1}, {2.5, 1}};
    // The highest level is taken as it is. One above it and the fraction 2.5 both fall back to
    // level 1, the default initial level.
    for (const auto& [level, kept] : stored) {
        library().settings.write("stored", {{"currentLevel", level}});
        EXPECT_EQ(player({.key = "stored"}).getLevel(), kept) << level;
    }
    EXPECT_TRUE(printed("the stored currentLevel is damaged"));
}

TEST_F(PlayerLevelTest, AReferenceAboveMaxLevelOrAtMinLevelClimbsFromTheBoundWithTheCostThatLedThere) {
    // On the defaults levels 2 to 5 have the thresholds 1500, 3480, 6093.6 and 9543.552, and each cost is
    // 1.32 times the one before. A climb starts from the bound, but from no higher than the level below the
    // one asked for, and with the cost that led there. Were the level below the bound held within the bounds
    // too, that cost would be nothing, and every level above the bound would have its threshold. Where rows
    // have saved thresholds, as an earlier curve could have left them, these lie off today's curve, so that a
    // climb from anywhere else would end elsewhere.
    const struct {
        // Each row gives the bounds, the thresholds laid over the record, the level asked for, the
        // reference to climb from and the result. In the sixth row the reference 2 is raised to
        // the bound 5, which is saved at 20000; the cost that led there is 20000 - 10000, so level
        // 6 stands at 20000 + 1.32 * 10000 = 33200. In the third the climb starts from level 2,
        // below the bound of 3, and so passes by the odd 100000 saved for level 3.
        PlayerLevelOptions options;
        Json saved;
        int level;
        int reference;
        double threshold;
    } cases[] = {{{.maxLevel = 3}, Json::object(), 6, 5, 14097.48864},
                 {{.maxLevel = 3}, {{"4", 100000}}, 6, 5, 14097.48864},
                 {{.maxLevel = 3}, {{"3", 100000}}, 3, 5, 3480},
                 {{.minLevel = 5}, Json::object(), 6, 5, 14097.48864},
                 {{.minLevel = 5}, Json::object(), 7, 5, 20108.6850048},
                 {{.minLevel = 5}, {{"4", 10000}, {"5", 20000}}, 6, 2, 33200},
                 {{.minLevel = 5}, Json::object(), 4, 2, 6093.6}};
    int row = 0;
    for (const auto& [options, saved, level, reference, threshold] : cases) {
        PlayerLevelOptions keyed = options;
        keyed.key = std::to_string(++row);
        auto& levels = player(keyed);
        // The thresholds go into the record after the manager has been made, through the pointer
        // that readObject returns. The manager has to see them there for the sixth row to give
        // 33200.
        library().settings.readObject(keyed.key)->at("experienceForLevel").update(saved);
        EXPECT_NEAR(levels.calculateExperienceForLevel(level, reference), threshold, 1e-6) << "row " << row;
    }
}

TEST_F(PlayerLevelTest, AnOldRecordGoesOnFromItsOwnThresholdsUnderAHigherInitialLevel) {
    // On the default curve levels 5 and 6 stand at 9543.55 and 14097.5, so level 7 stands at 20108.7.
    const std::function<void(ZQPlayerLevelManager&)> leftAtLevel5[] = {
        [](ZQPlayerLevelManager& levels) { levels.increaseExperience(10000); },
        // A jump saves only the threshold that it looks at.
        [](ZQPlayerLevelManager& levels) {
            levels.setLevel(5);
            levels.getExperienceToLevelUp();
        }};
    int run = 0;
    for (const int initialLevel : {7, kHighestLevel}) {
        // Both ways of leaving must give the same events afterwards, though the first saves the
        // thresholds on its way and the second leaves gaps that have to be worked out from the old
        // start.
        for (const auto& leave : leftAtLevel5) {
            const std::string key = std::to_string(++run);
            leave(player({.key = key}));
            // Drops what the first manager announced, so that the list holds the events of the
            // second alone.
            events.clear();
            auto& levels = player({.key = key, .initialLevel = initialLevel});
            // The level stored is 5, so 15000 brings one level-up, to 6 at 14097.5, with 902.511
            // left over. Had the new initialLevel moved the start, these thresholds would be
            // different.
            levels.setCurrentExperience(15000);
            levels.increaseLevel();
            EXPECT_THAT(events, ElementsAre("up 6: 14097.5/20108.7, 0/6011.2",
                                            "gain 6: 15000/20108.7, 902.511/6011.2",
                                            "up 7: 20108.7/28043.5, 0/7934.78"))
                << initialLevel << " after run " << run;
        }
    }
}

TEST_F(PlayerLevelTest, AnOldRecordKeepsItsStartAndBelowItEveryLevelHasItsFirstThreshold) {
    // One made under an initialLevel of 7, and one whose start is lost but for one threshold.
    const std::tuple<Json, std::vector<double>, int> records[] = {
        {{{"7", 0}, {"8", 1500}}, {0, 0, 0, 0, 0, 1500, 3480}, 9},
        {{{"6", 5000}}, {5000, 5000, 5000, 5000, 6500, 8480, 11093.6}, 6}};
    for (const auto& [thresholds, expected, levelAfterGain] : records) {
        library().settings.write("old", {{"currentLevel", 3}, {"experienceForLevel", thresholds}});
        auto& levels = player({.key = "old"});
        std::vector<double> from3To9;
        for (int level = 3; level <= 9; ++level)
            from3To9.push_back(levels.getExperienceForLevel(level));
        EXPECT_THAT(from3To9, testing::ElementsAreArray(expected)) << thresholds;
        // The total becomes 6000. In the first record levels 4 to 7 stand at 0 and are passed at
        // once, then 8 at 1500 and 9 at 3480; level 10 would need 6093.6. In the second, levels up
        // to 6 stand at 5000 and level 7 needs 6500, so the climb ends at 6.
        levels.increaseExperience(6000);
        EXPECT_EQ(levels.getLevel(), levelAfterGain) << thresholds;
    }
}

TEST_F(PlayerLevelTest, ARecordWhoseSeedsAreEqualOrFallingKeepsItsStartAcrossRuns) {
    // Jumps save thresholds far above the start, or below it after a level-up from there.
    const std::pair<int, int> jumps[] = {{10, 10}, {-3, 1}};
    // The first number is the experience at the initial level, the second the threshold of the
    // level after it. With 0 and 0 the step between them is nothing, and with 1000 and 500 it goes
    // down, so the start can't be told from rising thresholds.
    const std::pair<double, double> seeds[] = {{0, 0}, {1000, 500}};
    int run = 0;
    for (const auto& jump : jumps) {
        for (const auto& seed : seeds) {
            const auto options = [&](const std::string& key) {
                return PlayerLevelOptions{.key = key,
                                          .minLevel = -4,
                                          .initialExperience = seed.first,
                                          .initialExperienceToLevelUp = seed.second,
                                          .experienceProgression = {kLinearProgression, {.base = 600}}};
            };
            // One record goes on in the same run, the other in the next.
            const auto jumped = [&](const std::string& key) -> ZQPlayerLevelManager& {
                auto& levels = player(options(key));
                // The level-up between the two jumps makes the manager save thresholds around the
                // first target, either far above the start or below it. minLevel is -4 so that the
                // jump to -3 is within bounds.
                levels.setLevel(jump.first);
                levels.increaseLevel();
                levels.setLevel(jump.second);
                return levels;
            };
            const std::string key = std::to_string(++run);
            auto& kept = jumped("kept" + key);
            // This manager is made for the record it leaves behind; the next line opens that
            // record with a second one. The loop then compares what the record tells a new manager
            // with what the first run still answers.
            jumped("restarted" + key);
            auto& restarted = player(options("restarted" + key));
            for (int level = -2; level <= 12; ++level)
                EXPECT_EQ(restarted.getExperienceForLevel(level), kept.getExperienceForLevel(level))
                    << "run " << run << " at level " << level;
            // No fixed level is expected here: the two managers just have to agree on where the
            // same gain leads.
            kept.increaseExperience(20000);
            restarted.increaseExperience(20000);
            EXPECT_EQ(restarted.getLevel(), kept.getLevel()) << "run " << run;
        }
    }
}

TEST_F(PlayerLevelTest, AnInitialLevelWithoutRoomAboveItIsAnError) {
    // The first value is the smallest that is refused, and the last is the largest int.
    // kHighestLevel itself is a valid initialLevel, as the test of old records uses it.
    for (const int initialLevel : {kHighestLevel + 1, std::numeric_limits<int>::max()})
        EXPECT_THAT(
            [&] { player({.initialLevel = initialLevel}); },
            failsWith(fmt::format("ERROR : ZQPLayerLevelManager : new - initialLevel {} leaves no room for "
                                  "the levels above it: it can be at most {}",
                                  initialLevel, kHighestLevel)));
}

TEST_F(PlayerLevelTest, LevelsAtTheEndsOfAnIntAreCountedWithoutOverflow) {
    constexpr int kLast = std::numeric_limits<int>::max();
    // From level -9 on, every level costs 100.
    auto& low = player(
        {.key = "low", .initialLevel = -10, .experienceProgression = {kConstantProgression, {.base = 100}}});
    // Level -10 starts at 0 and level -9 at 1500, which leaves kHighestLevel + 9 steps of 100. The
    // 9.0 makes the sum a double, as it would overflow an int.
    EXPECT_EQ(low.getExperienceForLevel(kHighestLevel), 1500 + 100 * (kHighestLevel + 9.0));
    // Every level costs 1500, but the very last costs 1.
    auto& high = player(
        {.key = "high", .experienceProgression = {kTabledProgression, {.progressionTable = {{kLast, 1}}}}});
    // Levels below the table's single row keep the first cost of 1500. Level 2 to the one before
    // kLast are kLast - 2 steps, and the last step adds 1.
    EXPECT_EQ(high.getExperienceForLevel(kLast), 1500 * (kLast - 2.0) + 1);
}

TEST_F(PlayerLevelTest, EachOfTheFirstTenLevelUpsOfAGainSavesItsThresholdItsLevelAndTheRecord) {
    auto& levels = player(
        {.initialExperienceToLevelUp = 100, .experienceProgression = {kConstantProgression, {.base = 100}}});
    // With a folder where the file's draft would go, every save fails with a warning, which counts them.
    std::filesystem::create_directory(dataDirectory() / "ZQSettingsFile.json.new");
    // Drops lines printed while the manager was made, so that the count covers the gain alone.
    console.clear();
    // Level n stands at 100 * (n - 1), so 2000 reaches level 21 after 20 level-ups. The first ten
    // make three saves each and the rest share one: 31 warnings.
    levels.increaseExperience(2000);
    EXPECT_EQ(levels.getLevel(), 21);
    // The last ten level-ups are saved together at the end.
    EXPECT_EQ(std::count_if(
                  console.begin(), console.end(),
                  [](const std::string& line) { return line.find("was not saved") != std::string::npos; }),
              10 * 3 + 1);
}

TEST_F(PlayerLevelTest, ACurveThatStopsGrowingStopsTheLevels) {
    // The steep curve reaches the largest double at level 6, and its thresholds stay there.
    constexpr double kLargest = std::numeric_limits<double>::max();
    // The linear curve costs 1500, 1000, 500 and then 0, so level 4 is the last. In the table the
    // free level 3 doesn't end the climb, since level 4 costs 10 again; the climb ends at level 5,
    // its last row. The costs of 1e100 grow as 1.5e103, 1.5e203 and 1.5e303 before they pass the
    // range of a double.
    const std::tuple<ExperienceProgression, double, int> cases[] = {
        {{kConstantProgression, {.base = 0}}, 1e6, 2},
        {{kGeometricProgression, {.base = -1}}, 1e6, 2},
        {{kLinearProgression, {.base = -500}}, 1e6, 4},
        {{kTabledProgression, {.progressionTable = {{3, 0}, {4, 10}, {5, 0}}}}, 1e6, 5},
        {{kGeometricProgression, {.base = 1e100}}, kLargest, 6}};
    for (const auto& [curve, gain, lastLevel] : cases) {
        auto& levels = newPlayer(curve);
        levels.increaseExperience(gain);
        EXPECT_EQ(levels.getLevel(), lastLevel);
        // The gain is kept whole even where the levels stop far below it.
        EXPECT_EQ(levels.getCurrentExperience(), gain);
    }
}

TEST_F(PlayerLevelTest, FarLevelsFollowTheCurveAndAGainAnnouncesEveryLevelUpToTheTop) {
    // Levels 3 and 4 cost 3000 and 6000, and from level 5 on every level costs the ceiling.
    const ExperienceProgression curve{kGeometricProgression, {.base = 2, .ceiling = 7000}};
    // Takes the level as a double, because 7000 times twenty million doesn't fit an int. Whole
    // numbers of this size are exact in a double, so the tests can compare with EXPECT_EQ.
    const auto thresholdOf = [](double level) { return 17500 + (level - 5) * 7000; };
    auto& jumper = newPlayer(curve);
    jumper.setLevel(20'000'000);
    EXPECT_EQ(jumper.getExperienceToLevelUp(), thresholdOf(20'000'001));
    EXPECT_EQ(jumper.calculateExperienceForLevel(1'000'000, 2), thresholdOf(1'000'000));

    auto& climber = newPlayer(curve);
    climber.increaseExperience(thresholdOf(2'001) + 10);
    EXPECT_EQ(climber.getLevel(), 2'001);
    EXPECT_EQ(climber.getExperienceDelta(), 10);
    // One event for each level-up from 2 to 2001, and one for the 10 left over. The event at index
    // i therefore announces level i + 2.
    ASSERT_EQ(events.size(), 2'000u + 1);
    for (int i = 0; i < 2'000; ++i)
        ASSERT_THAT(events[i], testing::StartsWith(fmt::format("up {}:", i + 2)));
    EXPECT_EQ(events[1'999],
              fmt::format("up 2001: {:g}/{:g}, 0/7000", thresholdOf(2'001), thresholdOf(2'002)));

    events.clear();
    // Starts ten levels below the top, so that a gain of 1e300, enough for any level at a cost of
    // 1, shows ten level-ups and then the gain.
    library().settings.write("top", {{"currentLevel", kHighestLevel - 10}});
    player({.key = "top", .experienceProgression = {kConstantProgression, {.base = 1}}})
        .increaseExperience(1e300);
    EXPECT_EQ(events.size(), 10u + 1);
    EXPECT_EQ(readJson(kSettingsFile)["top"]["currentLevel"], kHighestLevel);
    EXPECT_EQ(readJson(kSettingsFile)["top"]["currentExperience"], 1e300);
}

TEST_F(PlayerLevelTest, AGainPastTheLevelsWalkedOneByOneSkipsToTheLastThatItReaches) {
    // Levels that cost next to nothing, as a damaged record can make them: each costs the least number, and
    // level n stands at n - 1 of them.
    constexpr double kLeast = 5e-324;
    // 1.32 times the least double rounds back to the least double, so the default curve never gets
    // away from this cost.
    library().settings.write("ZQPlayerLevelManager", {{"experienceForLevel", {{"1", 0}, {"2", kLeast}}}});
    auto& levels = player();
    levels.increaseExperience(500'000 * kLeast);
    // The levels 2 to 175001 are announced one by one, the next level-up goes straight to 500001,
    // and the final event is the gain. The skip changes which levels are announced, but not where
    // the climb ends.
    ASSERT_EQ(events.size(), 175'001u + 1);
    EXPECT_THAT(events[174'999], testing::StartsWith("up 175001: "));
    EXPECT_THAT(events[175'000], testing::StartsWith("up 500001: "));
    EXPECT_THAT(events.back(), testing::StartsWith("gain 500001: "));
    EXPECT_EQ(levels.getLevel(), 500'001);
    EXPECT_EQ(levels.getExperienceDelta(), 0);
}

TEST_F(PlayerLevelTest, ABonusFromALevelUpListenerIsNotLost) {
    // Calls back into the manager while it is still in the middle of its gain. The bonus is tied
    // to the level-up phase, as the gain it causes sends an event too and would otherwise ask for
    // another bonus.
    runtime().bus.addEventListener(kPlayerLevelEvent, *this, [](const PlayerLevelEvent& event) {
        if (event.phase == PlayerLevelEvent::Phase::levelIncrease)
            event.target->increaseExperience(10);
    });
    auto& levels = player();
    // 2000 brings one level-up, so one bonus: 2010 in total, 510 above the 1500 of level 2.
    levels.increaseExperience(2000);
    EXPECT_EQ(levels.getCurrentExperience(), 2010);
    EXPECT_EQ(levels.getExperienceDelta(), 510);
}

TEST_F(PlayerLevelTest, TheNextRunGoesOnAndANewCurveMovesNoSavedThreshold) {
    player().increaseExperience(2000);
    // Ends the run by a crash, so what is read next must have been saved during the gain and not
    // at an orderly exit.
    restart(Ending::crash);
    EXPECT_EQ(readJson(kSettingsFile)["ZQPlayerLevelManager"], Json::parse(R"({
        "currentLevel": 2, "currentExperience": 2000, "currentExperienceDelta": 500,
        "experienceDeltaToLevelUp": 1980, "experienceForLevel": {"1": 0, "2": 1500, "3": 3480},
        "initialLevel": 1, "minLevel": 0, "initialExperience": 0, "initialExperienceToLevelUp": 1500,
        "experienceProgression": {"type": "kGeometricProgression", "params": {"base": 1.32}}})"));

    auto& levels = player({.experienceProgression = {kConstantProgression, {.base = 20}}});
    // The saved 3480 for level 3 holds, and the new curve adds its 20 from there: 3500 for level
    // 4. calculateExperienceForLevel climbs from its reference instead, level 2 at 1500, and
    // passes by the saved level 3: 1500 + 20 + 20 = 1540.
    EXPECT_EQ(levels.getExperienceToLevelUp(), 3480);
    EXPECT_EQ(levels.getExperienceForLevel(4), 3500);
    EXPECT_EQ(levels.calculateExperienceForLevel(4, 2), 1540);
}

TEST_F(PlayerLevelTest, ADamagedRecordKeepsWhatIsSoundAndARemovedOneIsAnError) {
    writeDocument(kSettingsFile, R"({"ZQPlayerLevelManager":
        {"currentLevel": 2, "currentExperience": "lots", "experienceForLevel": 7}})");
    auto& levels = player();
    EXPECT_TRUE(printed("the stored currentExperience is damaged"));
    // The sound level 2 is kept while the experience starts again from 0. 1600 is short of the
    // 3480 for level 3, so a gain is announced and no level-up.
    levels.increaseExperience(1600);
    EXPECT_THAT(events, ElementsAre("gain 2: 1600/3480, 1600/1500"));

    // Overwrites the record under a manager that is still in use. Its next read has to fail with a
    // clear error and not answer from an older copy.
    library().settings.write("ZQPlayerLevelManager", nullptr);
    EXPECT_THAT(
        [&] { levels.getExperienceDelta(); },
        failsWith("ERROR : ZQPLayerLevelManager : getCurrentExperienceDelta - Player level manager has "
                  "no info on player"));
}

// Trials are kept in two places: the balance is a credit in the credits file, and the time of the
// last refill is in the settings file under the manager's key. The saved helpers read the files
// and so show what a crash would leave, which can lag behind the manager's own answers.
class TrialsTest : public testing::Test, public support::LibraryRig {
protected:
    ZQTrialsManager& counter(TrialsOptions options = {}) {
        // Set after the caller's options, so every counter here works on the balance that
        // setBalance changes.
        options.trialsCredit = "tries";
        return make<ZQTrialsManager>(runtime(), library().settings, library().credits, options);
    }

    void setBalance(double balance) { library().credits.setCredits("tries", balance); }
    Json savedBalance() { return readJson("ZQCreditsFile.json")["tries"]; }
    Json savedTime(const char* key) { return readJson(kSettingsFile)[key]["lastUpdateTime"]; }
    std::int64_t now() { return currentTimestamp(runtime()).time_since_epoch().count(); }
};

TEST_F(TrialsTest, WholePeriodsRefillAlsoBetweenRunsAndTheRestIsDropped) {
    counter().init();
    restart(Ending::crash);
    skipWallTime(35s);
    auto& trials = counter();
    trials.init();
    // The init of the second run keeps the stored time. The period is 10 seconds and 35 have
    // passed, so the refill is 25 seconds overdue.
    EXPECT_EQ(trials.timeToUpdate(), -25s);
    // 35 seconds hold three whole periods, which grant 3. The 5 seconds left are dropped, as the
    // saved time moves to now and not to the end of the third period.
    trials.check();
    EXPECT_EQ(savedBalance(), 3);
    EXPECT_EQ(savedTime("kTrialsManagerDefaultKey"), now()) << "or a crash would grant the periods again";
    EXPECT_EQ(trials.getLastUpdateTime(), currentTimestamp(runtime()));

    skipWallTime(9s);
    trials.check();
    EXPECT_EQ(trials.timeToUpdate(), 1s);
    skipWallTime(1s);
    // With true the refill counts in memory but isn't written: the balance is 4, while the files
    // still hold 3 and the time from 10 seconds ago. Both lag together, so a crash here would lose
    // nothing and grant nothing twice.
    trials.check(true);
    EXPECT_EQ(trials.getCurrentTrials(), 4);
    EXPECT_EQ(savedBalance(), 3);
    EXPECT_EQ(savedTime("kTrialsManagerDefaultKey"), now() - 10);

    // With the clock set back the last refill lies in the future. check must then neither grant
    // nor take trials.
    skipWallTime(-1h);
    trials.check();
    EXPECT_EQ(trials.getCurrentTrials(), 4);
}

TEST_F(TrialsTest, TheBoundsHoldForTheWholeBalance) {
    // The bounds are 0 and 50 and apply to the sum, not to the amount added. So 60 is cut to 50
    // although it was above the bound beforehand, and -9 + 1 is raised to 0.
    const struct {
        double balance, perPeriod, periods, expected;
    } cases[] = {{49, 1, 10, 50}, {60, 1, 1, 50}, {3, -1, 5, 0}, {-9, 1, 1, 0}, {10, 2, 3, 16}};
    auto& trials = counter();
    for (const auto& row : cases) {
        setBalance(row.balance);
        trials.setTrialsForUpdate(row.perPeriod);
        trials.update(row.periods);
        EXPECT_EQ(trials.getCurrentTrials(), row.expected) << row.balance;
        EXPECT_EQ(trials.isMaxed(), row.expected == 50);
    }
}

TEST_F(TrialsTest, TellsTheTimeToACount) {
    // One period lasts 10 seconds, and part of a period counts in proportion: 5 trials at 2 each
    // take 2.5 periods, or 25 seconds. A target on the wrong side of the balance gives infinity,
    // unless the balance already stands at the bound in the direction it moves, which gives 0 even
    // for a target beyond that bound.
    const struct {
        double balance, perPeriod, target, seconds;
    } cases[] = {{45, 1, 50, 50},        {45, 2, 50, 25},  {45, 1, 40, kInfinity},  {45, 0, 45, 0},
                 {45, 0, 50, kInfinity}, {50, 1, 60, 0},   {45, -1, 50, kInfinity}, {45, -2, 40, 25},
                 {0, -1, -5, 0},         {60, -1, 50, 100}};
    for (const auto& row : cases) {
        setBalance(row.balance);
        EXPECT_EQ(counter({.trialsForUpdate = row.perPeriod}).timeToTrials(row.target).count(), row.seconds)
            << row.balance << " by " << row.perPeriod << " to " << row.target;
    }
    setBalance(45);
    EXPECT_EQ(counter({.updateTime = 1min}).timeToFullTrials(), 5min);
    EXPECT_EQ(counter({.trialsForUpdate = -1, .minTrials = 42}).timeToMinTrials(), 30s);
}

TEST_F(TrialsTest, AMissingRecordOrAnEmptyPeriodIsAClearError) {
    // A time that isn't a number counts as no record, so check refuses to work until init has
    // written a new one, which starts a full period.
    library().settings.write("lives", {{"lastUpdateTime", "noon"}});
    auto& trials = counter({.key = "lives"});
    EXPECT_THAT([&] { trials.check(); }, failsWith("no refill record under lives"));
    trials.init();
    EXPECT_EQ(trials.timeToUpdate(), 10s);

    EXPECT_THAT([&] { counter({.updateTime = 0s}); }, failsWith("updateTime must be above 0"));
    // A refused period must leave the old one in force, which the next line checks.
    EXPECT_THAT([&] { trials.setUpdateTime(-1s); }, failsWith("updateTime must be above 0"));
    EXPECT_EQ(trials.getUpdateTime(), 10s);
}

TEST_F(TrialsTest, TheFirstVersionComesFromTheLoaderAndKeepsItsOwnRules) {
    auto* const trials = library().loader.require<ZQTrialsManagerV1>("ZQTrialsManager-v1");
    // Stops the test when the loader gives nothing, as the pointer is used from the next line on.
    ASSERT_TRUE(trials);
    EXPECT_THAT([&] { trials->check(); }, failsWith("call init first"));
    trials->init({.trialsCredit = "tries", .trialsForUpdate = 2});
    setBalance(45);
    // This version counts one trial per period here although each refill gives 2: five missing
    // trials take 50 seconds, where ZQTrialsManager would say 25.
    EXPECT_EQ(trials->timeToFullTrials(), 50s);

    skipWallTime(34s);
    // 34 seconds hold three periods of 2 trials, and 45 + 6 is held to 50. The 4 seconds left are
    // dropped, so a full period lies ahead again.
    trials->check();
    EXPECT_EQ(savedBalance(), 50);
    EXPECT_EQ(savedTime("kTrialsManagerKey"), now());
    EXPECT_EQ(trials->timeToUpdate(), 10s);

    setBalance(60);
    // A balance already above the maximum is left at 60, where ZQTrialsManager would cut it to 50.
    trials->update();
    EXPECT_EQ(savedBalance(), 60);
    EXPECT_EQ(trials->timeToFullTrials(), 0s);
}

} // namespace
} // namespace zq
