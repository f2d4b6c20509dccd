// High scores, the game network, levels and lives.
#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "support/Gallery.h"
#include "support/LibraryRig.h"
#include "zqlibrary/progress/ZQGameLevelsManager.h"
#include "zqlibrary/progress/ZQGameLivesManager.h"
#include "zqlibrary/progress/ZQGameNetwork.h"
#include "zqlibrary/progress/ZQHighScoresManager.h"

#include <gmock/gmock.h>

namespace {

using namespace zq;
using namespace testing;

const std::string kSettings = "ZQSettingsFile.json";

// The base of the Scores tests, and also used as a plain object where a test needs a device of its
// own choice.
struct NetworkRig : support::LibraryRig {
    explicit NetworkRig(std::string device = "iphone") : LibraryRig({.device = std::move(device)}) {}

    // Each call builds another network over the same settings, so a second call reads what the
    // first one saved. "pokes" leads to a board of the service, while "local" is a known name
    // without one.
    ZQGameNetwork& network() {
        return make<ZQGameNetwork>(
            &services().gameNetwork, library().settings, library().platform,
            ZQGameNetworkConfig{.achievements = {{"first", {"net.first"}}},
                                .leaderboards = {{"pokes", {"net.pokes"}}, {"local", {}}}});
    }
    ZQHighScoresManager& scores(ScoreCategory rules) {
        return make<ZQHighScoresManager>(runtime(), library().settings, network(),
                                         ZQHighScoresConfig{{{"cat", std::move(rules)}}});
    }
    // Gives null for a key that the file does not hold.
    Json saved(const char* key) const { return readJson(kSettings)[key]; }
};

class Scores : public Test, public NetworkRig {};

TEST_F(Scores, KeepTheLatestAndTheBestAndPostEveryOne) {
    // The initial scores fill the category without being written to the settings or posted to the
    // board.
    ZQHighScoresManager& manager = scores({.size = 3, .leaderboard = {{"pokes"}}, .initialScores = {2, 9}});
    EXPECT_EQ(saved(kHighScoresSettingsKey), Json::object());
    EXPECT_EQ(manager.getHighScoresForCategory("cat"), Json({9, 2}));
    for (const double score : {5, 1})
        manager.addScoreToCategory("cat", score);
    // Eleven scores in a category without rules of its own: the default size of 10 drops the 1,
    // and with no leaderboard nothing is posted.
    for (int score = 1; score <= 11; ++score)
        manager.addScoreToCategory("unlisted", score);

    // "scores" runs from the newest back, so 1 and 5 push the initial 9 out of the three places,
    // while "highScores" keeps it and has no room for the 1. Comparing the text also shows that
    // whole scores are saved without a fraction, which a comparison of numbers would let pass.
    EXPECT_EQ(saved(kHighScoresSettingsKey)["cat"].dump(), R"({"highScores":[9,5,2],"scores":[1,5,2]})");
    EXPECT_EQ(manager.getHighScoresForCategory("unlisted"), Json({11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    // The 1 is posted too, although it did not become a high score.
    EXPECT_THAT(traced("score"), ElementsAre("net.pokes", "net.pokes"));
}

TEST_F(Scores, MayBeObjectsInAnOrderOfTheirOwn) {
    const auto isFaster = [](const Json& a, const Json& b) { return kSortAscending(a["time"], b["time"]); };
    // The second part of the leaderboard entry names the field whose value is posted, as a board
    // takes a number and not an object.
    ZQHighScoresManager& manager = scores({.sort = isFaster, .size = 1, .leaderboard = {{"pokes", "time"}}});
    manager.addScoreToCategory("cat", {{"time", 7}, {"by", "a"}});
    // Slower than 7, so with a size of 1 it is not kept among the best, yet its 8 is still posted.
    manager.addScoreToCategory("cat", {{"time", 8}, {"by", "b"}});
    EXPECT_EQ(manager.getHighScoresForCategory("cat"), R"([{"time": 7, "by": "a"}])"_json);
    EXPECT_EQ(trace.back().data, "8");
    // A plain number has no time to compare or to post.
    EXPECT_THROW(manager.addScoreToCategory("cat", 3), engine::Error);
    EXPECT_THAT([&] { scores({.sort = nullptr}).addScoreToCategory("cat", 1); },
                ThrowsMessage<engine::Error>(HasSubstr("sortScore - function expected")));
}

TEST_F(Scores, SurviveStoredValuesOfTheWrongType) {
    const std::pair<std::string, Json> cases[] = {
        {"7", {4}},
        {R"({"cat": [1]})", {4}},
        {R"({"cat": {"scores": 1, "highScores": ["top", 6, {}, null]}})", {6, 4}}};
    for (const auto& [stored, best] : cases) {
        restart();
        // Cleared in each round, so that the report found below belongs to this case.
        console.clear();
        writeDocument(kSettings, R"({"kHighScoresSettingsKey": )" + stored + "}");
        scores({}).addScoreToCategory("cat", 4);
        EXPECT_EQ(saved(kHighScoresSettingsKey)["cat"], Json({{"scores", {4}}, {"highScores", best}}))
            << stored;
        EXPECT_THAT(console, Contains(HasSubstr("stored"))) << stored;
    }
}

TEST_F(Scores, AnUnlockWhileSignedOutIsSentAtTheNextSignInAndThenNoMore) {
    host().desktopServices().gameNetwork.setSignedIn(false);
    // The callback confirms delivery, so it must not run while the unlock is merely kept.
    network().unlockAchievement("first", {*this, [] { FAIL(); }}, true);
    step();
    EXPECT_THAT(traced("achievement"), IsEmpty());

    // The first run sends the stored unlock. The second must find it marked as sent and stay
    // silent, and since the trace covers both runs, Times(1) would catch a repeat.
    for (int run = 0; run < 2; ++run) {
        restart();
        network();
        step(3);
    }
    EXPECT_THAT(trace, Contains(FieldsAre(_, "achievement", "net.first", R"({"showBanner":true})")).Times(1));
    EXPECT_EQ(
        saved("kGameNetworkAchievementsKey"),
        R"({"first": {"gamecenterID": "net.first", "unlocked": true, "sent": true, "showBanner": true}})"_json);

    int confirmed = 0;
    ZQGameNetwork& again = network();
    // An unlock that was sent long ago is still confirmed to the caller, but an unlisted key is
    // not, hence one confirmation for two calls.
    for (const char* key : {"first", "unknown"})
        again.unlockAchievement(key, {*this, [&] { ++confirmed; }});
    step();
    EXPECT_EQ(confirmed, 1);
    again.showAchievements();
    EXPECT_THAT(texts(), Contains(StartsWith("first\n")));
}

TEST_F(Scores, AnAchievementWithDamagedFieldsIsStillSent) {
    // A "sent" that is not a boolean counts as not sent, and the id 7 gives way to the one from
    // the configuration. "unlocked" is intact and is what causes the sending.
    writeDocument(kSettings, R"({"kGameNetworkAchievementsKey":
        {"first": {"gamecenterID": 7, "unlocked": true, "sent": "no"}}})");
    network();
    step(3);
    EXPECT_THAT(traced("achievement"), ElementsAre("net.first"));
    EXPECT_TRUE(printed("gamecenterID is of the wrong type") && printed("sent is of the wrong type"));
}

TEST_F(Scores, TheScreensShowTheRecordAndTheWeeksBest) {
    writeDocument(desktop::LocalGameNetwork::kFileName, "noise");
    network().postHighScore("pokes", 90);
    // Eight days push the 90 out of the past week but leave it as the record of all time.
    skipWallTime(std::chrono::days(8));
    restart();
    ZQGameNetwork& net = network();
    for (const double score : {20, 30, 10})
        net.postHighScore("pokes", score);

    // A board with an id opens on the best of the week, which is 30. One without an id, or no name
    // at all, leads to the general screen with the record of 90.
    for (const auto& [board, line] :
         {std::pair{"pokes", "pokes: 30\n"}, {"local", "pokes: 90\n"}, {"", "pokes: 90\n"}}) {
        net.showLeaderboard(board);
        EXPECT_THAT(texts(), Contains(StartsWith(line))) << board;
        // Closes the screen, so that the next round does not find the texts of this one.
        answer("Done");
    }
    net.showLeaderboard();
    support::saveGalleryPage(*this, "game-network-leaderboards");
    // The unreadable file was set aside under another name instead of being overwritten.
    EXPECT_EQ(readDocument("game-network.json.corrupt"), "noise");
}

TEST(GameNetwork, ElsewhereThanOnIOSKeepsUnlocksAndSendsNothing) {
    NetworkRig rig("android");
    // With no service at all the calls do nothing: an unlisted board raises no error and the
    // unlock is not stored.
    ZQGameNetwork absent(nullptr, rig.library().settings, rig.library().platform,
                         {.achievements = {{"first", {}}}});
    absent.postHighScore("any", 1);
    absent.unlockAchievement("first");
    EXPECT_EQ(rig.saved("kGameNetworkAchievementsKey"), nullptr);

    ZQGameNetwork& network = rig.network();
    rig.trace.clear();
    EXPECT_EQ(network.isAchievUnlocked("first"), false);
    network.unlockAchievement("first");
    network.postHighScore("pokes", 1);
    rig.step(3);
    EXPECT_EQ(network.isAchievUnlocked("first"), true);
    EXPECT_EQ(network.isAchievUnlocked("unknown"), std::nullopt);
    // The unlock is kept as unsent, so it is remembered without having gone anywhere.
    EXPECT_EQ(rig.saved("kGameNetworkAchievementsKey")["first"]["sent"], false);
    EXPECT_EQ(rig.trace.size(), 0u);
    EXPECT_THAT([&] { network.postHighScore("typo", 1); },
                ThrowsMessage<engine::Error>(EndsWith("No leaderboard was found with boardID typo")));
}

class Levels : public Test, public support::LibraryRig {
protected:
    // Three levels: one without a name, "cave" with the given lock, and "reef".
    ZQGameLevelsManager& start(bool isSecondLocked = true) {
        return make<ZQGameLevelsManager>(runtime(), library().settings,
                                         LevelsOptions{.levels = {{}, {"cave", isSecondLocked}, {"reef"}}});
    }
    Json saved() const { return readJson(kSettings)["ZQGameLevelsManager"]; }
};

TEST_F(Levels, StopAtLocksAndEndsAndASavedLockWins) {
    start();
    EXPECT_EQ(
        saved(),
        R"({"currentLevel": 1, "levels": [{"locked": false}, {"locked": true}, {"locked": false}]})"_json);
    restart(Ending::crash);
    // The configuration now says that "cave" is open, but the lock saved by the first start counts
    // for more.
    ZQGameLevelsManager& levels = start(false);
    EXPECT_FALSE(levels.goToPreviousLevel(true));
    EXPECT_FALSE(levels.goToNextLevel());
    // Passing true goes through the lock and opens it for good, as the saved record shows. It does
    // not help beyond the first or last level.
    EXPECT_TRUE(levels.goToNextLevel(true));
    EXPECT_TRUE(levels.goToNextLevel());
    EXPECT_FALSE(levels.goToNextLevel(true));
    levels.setLevelLockedByName("reef", true);
    EXPECT_EQ(
        saved(),
        R"({"currentLevel": 3, "levels": [{"locked": false}, {"locked": false}, {"locked": true}]})"_json);

    // Indices count from 1, and a missing neighbour at either end is nullopt.
    const auto placeOf = [](const LevelDefinition* level) {
        return std::tuple(level->previousIndex, level->index, level->nextIndex, level->locked);
    };
    EXPECT_THAT(placeOf(levels.getLevel()), FieldsAre(2, 3, std::nullopt, true));
    EXPECT_THAT(placeOf(levels.getLevelForIndex(1)), FieldsAre(std::nullopt, 1, 2, false));
    EXPECT_EQ(levels.getLevelForName("moon"), nullptr);
    EXPECT_THAT([&] { levels.setLevel("moon"); },
                ThrowsMessage<engine::Error>(EndsWith("setLevel - number expected got nil instead.")));
}

TEST_F(Levels, KeepWhatTheyDoNotUnderstandAndMendWhatIsBroken) {
    // The current level is the largest int, so stepping to the next by plain addition would
    // overflow.
    writeDocument(kSettings, R"({"ZQGameLevelsManager": {"currentLevel": 2147483647,
        "levels": [7, {"locked": "no", "stars": 3}, {"locked": true}, {"locked": true}]}})");
    ZQGameLevelsManager& levels = start();
    EXPECT_EQ(levels.getLevel(), nullptr);
    EXPECT_FALSE(levels.goToNextLevel(true));
    EXPECT_FALSE(levels.goToPreviousLevel(true));
    // The 7 is replaced by the configured state, and "no" by the configured lock of "cave". The
    // unknown "stars", the valid lock of "reef" and the fourth entry, which has no level, are
    // written back. Naming a locked level outright is allowed.
    levels.setLevel("cave");
    EXPECT_EQ(saved(), R"({"currentLevel": 2, "levels":
        [{"locked": false}, {"locked": true, "stars": 3}, {"locked": true}, {"locked": true}]})"_json);
}

TEST(Lives, AnnounceEachChangeAndEveryArrivalAtTheLowerBound) {
    support::Rig rig;
    std::vector<std::string> events;
    rig.runtime().bus.addEventListener(kLivesEvent, rig, [&](const LivesEvent& event) {
        const char* const what = event.phase == kLivesEventPhaseEnded ? "ended "
                                 : event.increased                    ? "up "
                                                                      : "down ";
        events.push_back(what + PrintToString(event.lives) + '/' + PrintToString(event.initialLives));
    });

    ZQGameLivesManager lives(rig.runtime(), {.lives = 7, .maxLives = 5});
    // An increase that ends as a decrease: 7 + 1 is cut to the maximum of 5 and so announced as
    // "down".
    lives.increaseLives();
    lives.decreaseLives();
    // Stops at 0 instead of -5 and announces both the change and the end. The next call changes
    // nothing but announces the end again.
    lives.decreaseLives(9);
    lives.decreaseLives();
    // Returns to the initial 7, again cut to 5, while the event goes on reporting 7 as the initial
    // number.
    lives.resetLives();
    // Starting at 0 announces the end from the constructor, whereas starting at 7 above a maximum
    // of 5 announced nothing.
    const ZQGameLivesManager none(rig.runtime(), {.lives = 0});
    EXPECT_THAT(events, ElementsAre("down 5/7", "down 4/7", "down 0/7", "ended 0/7", "ended 0/7", "up 5/7",
                                    "ended 0/0"));
}

} // namespace
