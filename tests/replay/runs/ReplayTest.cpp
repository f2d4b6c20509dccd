/*
 * Starts the replay tool as a separate process in a scratch directory, and judges a run by its
 * exit status, its output, its trace and the JSON files that the game saved. A test may prepare
 * those files first, and can run several scripts on the same data to see what a later start finds.
 * Each run writes "trace" and "output" anew, so whatever is needed from one must be read before
 * the next.
 */
#include "desktop/Devices.h"
#include "desktop/Directories.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/JsonData.h"
#include "support/Rig.h"
#include "support/Server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

namespace {

using engine::Json;
using std::filesystem::path;
using namespace testing;

/// Runs the replay tool as a program of its own, on a data directory that lasts for the test.
class ReplayTest : public Test {
protected:
    // saveVeteran() may write here before the game has run, and an ofstream makes no directories.
    ReplayTest() { std::filesystem::create_directory(file("data")); }

    path file(const std::string& name) const { return scratch_.path() / name; }
    // A file that is not there reads as empty.
    std::string read(const std::string& name) const { return engine::readFile(file(name)).value_or(""); }
    // The stream is a temporary, so the file is closed and whole before the tool is started.
    void write(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }

    Json settings() const { return Json::parse(read("data/ZQSettingsFile.json")); }
    Json credits() const { return Json::parse(read("data/ZQCreditsFile.json")); }
    // Step 8 is that of a finished tutorial, so the scripts meet no hint or pictures.
    void saveVeteran(int totalPlays = 0) const {
        const Json saved{
            {"kLastTutorialStep", 8}, {"kShopAvailable", true}, {"gameData", {{"totalPlays", totalPlays}}}};
        write("data/ZQSettingsFile.json", saved.dump());
    }

    /// Gives the exit status, and leaves what was printed in "output".
    int run(const path& script, const std::string& options = "") const {
        // The tool is expected beside the test's own program, wherever the test was started from.
        const path tool = std::filesystem::read_symlink("/proc/self/exe").replace_filename("fizoglub-replay");
        // The shell changes to the scratch directory first, so that relative names in options and
        // scripts, such as a shot's, end up there. The options are left unquoted so that they
        // split into words.
        const int status =
            std::system(fmt::format("cd '{}' && '{}' --data-dir data --trace trace {} '{}' >output 2>&1",
                                    scratch_.path().string(), tool.string(), options, script.string())
                            .c_str());
        // If the shell did not exit by itself there is no status, and -1 matches neither the 0 nor
        // the 1 that tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    AssertionResult plays(const std::string& name, const std::string& options = "") const {
        if (run(support::sourceDirectory() / "tests/replay/runs" / (name + ".replay"), options) == 0)
            return AssertionSuccess();
        // The tool's message, which quotes the command that failed, becomes the message of the
        // test.
        return AssertionFailure() << read("output");
    }

    /// Serves the sample site, and gives the option that points the game at it.
    std::string withSite() {
        site_.serve(support::exampleSite());
        write("config.json",
              Json{{"fileHost", site_.url()}, {"moreGamesUrl", site_.url("/more-games.html")}}.dump());
        // A relative name is enough, as run() starts the tool in the directory that holds the
        // file.
        return "--config config.json";
    }

    std::vector<Json> traced(const std::string& kind) const {
        std::vector<Json> found;
        std::istringstream lines(read("trace"));
        for (std::string line; std::getline(lines, line);) {
            // Every line of the trace is a JSON document of its own.
            if (const Json entry = Json::parse(line); entry.at("kind") == kind)
                found.push_back(entry);
        }
        return found;
    }

private:
    desktop::TemporaryDirectory scratch_;
    support::Server site_;
};

TEST_F(ReplayTest, ANewPlayerReachesAnUpgradeAndARestartKeepsEverything) {
    ASSERT_TRUE(plays("new-player"));
    EXPECT_THAT(traced("request"), IsEmpty());
    EXPECT_THAT(traced("reminder"), SizeIs(1));
    // Read between the runs, as the second one saves over this file.
    const double coins = credits()["kCreditCoins"];

    ASSERT_TRUE(plays("restart"));
    // Counts the overlays of the second run alone.
    EXPECT_THAT(traced("overlay"), SizeIs(1));
    EXPECT_GT(credits()["kCreditCoins"], coins);
    EXPECT_EQ(credits()["kUpgradeSpawnLimit"], 1);
    EXPECT_EQ(settings()["kLastTutorialStep"], 8);
    EXPECT_EQ(settings()["gameData"]["totalPlays"], 4);
    EXPECT_EQ(settings()["playCount"], 2);
}

TEST_F(ReplayTest, EveryMenuLeadsBackToTheGame) {
    saveVeteran();
    EXPECT_TRUE(plays("menus"));
}

TEST_F(ReplayTest, PurchasesAreSavedAndTheAdFreeOneIsRestored) {
    saveVeteran();
    ASSERT_TRUE(plays("buy"));
    EXPECT_EQ(credits()["kCreditCoins"], 20000);
    EXPECT_EQ(credits()["kCreditNoAds"], 100);

    // With the saved credits gone, the 100 below can come only from restoring the purchase.
    std::filesystem::remove(file("data/ZQCreditsFile.json"));
    ASSERT_TRUE(plays("restore"));
    EXPECT_EQ(credits()["kCreditNoAds"], 100);
}

TEST_F(ReplayTest, TheRatingPromptFollowsGameThirty) {
    saveVeteran(28);
    ASSERT_TRUE(plays("rating"));
    EXPECT_THAT(traced("alert"), SizeIs(1));
    // From 28 to 31 makes three games, and a single alert came up in them.
    EXPECT_EQ(settings()["gameData"]["totalPlays"], 31);
}

TEST_F(ReplayTest, InterstitialsComeFromTheFourthGameOn) {
    saveVeteran();
    const std::string site = withSite();
    ASSERT_TRUE(plays("interstitial", site));

    const auto isAdvertisement = [](const Json& request) {
        return request["name"].dump().find("interstitial.html") != std::string::npos;
    };
    const auto requests = traced("request");
    const auto first = std::ranges::find_if(requests, isAdvertisement);
    // first is read through below, so the test must stop if no advertisement was requested.
    ASSERT_NE(first, requests.end());
    auto games = traced("analytics");
    // Keeps the games that ended no later than the first request for an advertisement; one with
    // the same time counts.
    std::erase_if(
        games, [&](const Json& event) { return event["name"] != "GameOver" || event["t"] > (*first)["t"]; });
    EXPECT_THAT(games, SizeIs(4));

    // The banners' pages are laid out in another process, at its own pace, and their pictures asked for in
    // the same steps all the same. (The interstitial's page comes over the network while the script does not
    // settle, so what follows it may come a step sooner or later.)
    const auto bannerRequests = [this] {
        std::vector<Json> requests = traced("request");
        std::erase_if(requests, [](const Json& request) {
            return request["name"].get<std::string>().find("house-banner.png") == std::string::npos;
        });
        return requests;
    };
    const std::vector<Json> banners = bannerRequests();
    // Makes sure that the comparison at the end is not one of two empty lists.
    EXPECT_THAT(banners, SizeIs(Gt(3)));
    // The second run has to begin with the same saved files as the first. The entries are then
    // compared whole, times included.
    std::filesystem::remove_all(file("data"));
    std::filesystem::create_directory(file("data"));
    saveVeteran();
    ASSERT_TRUE(plays("interstitial", site));
    EXPECT_EQ(bannerRequests(), banners);
}

TEST_F(ReplayTest, TheGameStartsOnEveryDevice) {
    for (const std::string& device : desktop::deviceNames()) {
        // Each device begins without saved data, so none goes on from the game of the one before.
        std::filesystem::remove_all(file("data"));
        EXPECT_TRUE(plays("start", "--device " + device)) << device;
    }
}

TEST_F(ReplayTest, TheSeedDecidesTheTrace) {
    const auto traceOf = [this](const std::string& seed) {
        // Saved data would change the course of the game, so it is cleared and the seed is left as
        // the one difference.
        std::filesystem::remove_all(file("data"));
        EXPECT_TRUE(plays("monkey", "--seed " + seed));
        return read("trace");
    };
    const std::string first = traceOf("7");
    // Shows that the monkey opened several overlays, as equal traces would prove little if nothing
    // happened. It has to come before the next run replaces the trace.
    EXPECT_THAT(traced("overlay"), SizeIs(Gt(3)));
    EXPECT_EQ(traceOf("7"), first);
    EXPECT_NE(traceOf("8"), first);
}

TEST_F(ReplayTest, ACommandThatFailsIsQuotedAndEndsTheRun) {
    // The cases fail in different ways: a text that is not matched whole, a missing, malformed or
    // surplus argument, an unknown command, a file that cannot be written, or a game that is
    // suspended or has quit. Where there are two lines, the first sets the scene and the second
    // fails.
    for (const std::string line : {"see Touch to start", "press btBack", "answer OK", "tap 1", "wait soon",
                                   "up 3", "swim", "shot nowhere/a.png", "suspend\nuntil alert Never",
                                   "back\nsee Touch to start.", "back\nuntil alert Never"}) {
        write("script", "until scene Screens.ScreenHome.ScreenHome\nwait 20 # a comment\n\n" + line +
                            "\nshot after.png");
        EXPECT_EQ(run("script"), 1) << line;
        // Only the last line of the case is quoted. Without a line break find() gives npos, and
        // adding 1 wraps to 0, which takes the whole line.
        EXPECT_THAT(read("output"), HasSubstr(": " + line.substr(line.find('\n') + 1) + ": "));
        // The trace up to the failure is still written.
        EXPECT_THAT(traced("scene"), Not(IsEmpty()));
        // The shot after the failing command is never taken.
        EXPECT_EQ(read("after.png"), "");
    }
    // A shot takes the rest of its line as the name, blanks included.
    write("script", "shot a b.png");
    EXPECT_EQ(run("script"), 0);
    EXPECT_THAT(read("a b.png"), StartsWith("\x89PNG"));
}

} // namespace
