/*
 * Writes JSON documents to disk, starts the settings or the whole library on them, and compares
 * the file, the console lines and the returned values afterwards. Settings builds a bare settings
 * object over the rig, while Versions brings up the library and lets its configured fixtures
 * record their order in a string. A document has to be written before the start that is to read
 * it.
 */
#include "support/LibraryRig.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/storage/ZQSettingsFile.h"
#include "zqlibrary/storage/ZQTableToFile.h"

#include <gmock/gmock.h>

namespace {

using namespace zq;
using namespace testing;

const std::string kFile = "ZQSettingsFile.json";

/// The settings alone, without what the other modules of the library store in them.
class Settings : public Test, public support::Rig {
protected:
    // Emplacing destroys the settings of an earlier start before it builds the new ones, so
    // references and pointers into the old object end here.
    ZQSettingsFile& start(const Json& defaults = R"({"vibration": true, "plays": 0})"_json) {
        return settings.emplace(runtime(), defaults);
    }
    Json stored() const { return Json::parse(readDocument(kFile)); }

    std::optional<ZQSettingsFile> settings;
};

TEST_F(Settings, AreCompletedFromTheDefaultsAndKeepWhatWasStored) {
    start(nullptr);
    EXPECT_THAT(console,
                ElementsAre("WARNING : ZQTableToFile : read - File ZQSettingsFile.json does not exist.",
                            "WARNING : ZQSettingsFile : init - configZQSettingsFile not found!"));
    EXPECT_EQ(readDocument(kFile), "");

    writeDocument(kFile, R"({"vibration": false, "unknown": [1]})");
    start();
    EXPECT_EQ(stored(), R"({"vibration": false, "plays": 0, "unknown": [1]})"_json);

    start({{"unknown", nullptr}});
    EXPECT_EQ(stored()["unknown"], Json::array({1}));
}

TEST_F(Settings, ReachTheFileOnAWriteOrElseOnSuspendAndExit) {
    // Writing null erases the key, and a plain write reaches the disk at once. The third argument
    // true holds the change in memory, so the file still says 0 until the suspend.
    start().write("vibration", nullptr);
    settings->write("plays", 1, true);
    EXPECT_EQ(stored(), R"({"plays": 0})"_json);
    engine().suspend();
    EXPECT_EQ(stored(), R"({"plays": 1})"_json);

    // The change goes through the returned reference without a write call, so the exit has to save
    // without being told of it.
    settings->objectAt("live")["changed"] = true;
    engine().exit();
    EXPECT_EQ(stored(), R"({"plays": 1, "live": {"changed": true}})"_json);
}

TEST_F(Settings, AValueOfTheWrongTypeCountsAsMissing) {
    writeDocument(kFile, R"({"plays": "many", "level": 1.5, "list": {"a": 1}, "empty": []})");
    start();
    // The string gives way to the default 0; level has no default to fall back on and yields
    // nothing.
    EXPECT_EQ(settings->read<int>("plays"), 0);
    EXPECT_EQ(settings->read<int>("level"), std::nullopt);
    EXPECT_EQ(settings->readArray("list"), nullptr);
    EXPECT_THAT(settings->readObject("empty"), Pointee(Json::object()));
    EXPECT_EQ(settings->read<bool>("absent"), std::nullopt);
    EXPECT_THAT(console, ElementsAre(HasSubstr("plays"), HasSubstr("level"), HasSubstr("list")));
}

TEST_F(Settings, EveryDamagedFileIsKeptAside) {
    // Text cut short, no text, valid JSON that is no object, and very deep nesting. The suffix
    // counts up because the files moved aside earlier are still there.
    const std::pair<std::string, std::string> cases[] = {{R"({"plays": 7)", ".corrupt"},
                                                         {"", ".corrupt.2"},
                                                         {"[1, 2]", ".corrupt.3"},
                                                         {std::string(100'000, '['), ".corrupt.4"}};
    for (const auto& [content, suffix] : cases) {
        writeDocument(kFile, content);
        EXPECT_EQ(start().read<int>("plays"), 0);
        EXPECT_TRUE(printed("moved to " + kFile + suffix + "."));
    }
    for (const auto& [content, suffix] : cases)
        EXPECT_EQ(readDocument(kFile + suffix), content);
}

TEST_F(Settings, AFailedSaveSaysSoLeavesTheOldFileAndIsMadeUpForByTheNext) {
    start().write("plays", 1);
    // A directory in the place of the draft stops even the superuser.
    const auto obstacle = dataDirectory() / (kFile + ".new");
    std::filesystem::create_directory(obstacle);
    // The refused write still changes the value in memory: the disk keeps 1 while 2 waits for the
    // save below.
    EXPECT_FALSE(settings->write("plays", 2));
    EXPECT_TRUE(printed("WARNING : ZQTableToFile : write - "));
    EXPECT_EQ(stored()["plays"], 1);

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(settings->save());
    EXPECT_EQ(stored()["plays"], 2);
}

TEST_F(Settings, AMissingTableFileIsMadeFromItsFallback) {
    const ZQTableToFile tables(runtime());
    writeDocument("shipped", "[ 1 ]");
    // The empty first argument selects data.txt. The fallback is copied as text, since parsing and
    // dumping it would lose the blanks in [ 1 ].
    EXPECT_EQ(tables.read({}, {.shape = TableShape::array, .fallback = FileName{"shipped"}}).value(),
              Json({1}));
    EXPECT_EQ(readDocument("data.txt"), "[ 1 ]");
    EXPECT_FALSE(tables.read({"../outside"}).has_value());
    EXPECT_THAT(
        [&] { tables.write(nullptr); },
        ThrowsMessage<engine::Error>(StrEq("ERROR : ZQTableToFile : write - table to write is nil!")));
}

class Versions : public Test, public support::LibraryRig {
protected:
    Versions() {
        config().version = {
            .version = 3, .fixtures = {{2, step('2')}, {3, step('3')}}, .initialSetup = {step('i')}};
    }

    FixtureFunction step(char name) {
        return [this, name](ZQSettingsFile&) {
            ran += name;
            return name != failing;
        };
    }
    /// Starts on data of that version and gives the version that is on disk afterwards.
    Json startFrom(const Json& version) {
        restart();
        writeDocument(kFile, Json{{kZQVersionNumber, version}}.dump());
        library();
        return readJson(kFile)[kZQVersionNumber];
    }

    std::string ran;
    char failing = 0;
};

TEST_F(Versions, AFirstRunSetsUpAndLaterOnesOnlyMoveForward) {
    // A null version counts as a first run and runs the setup alone, ending at 3. Version 0 needs
    // both fixtures, and 5 is ahead of the configured 3, so it stays and draws the warning.
    const std::tuple<Json, std::string, int> cases[] = {
        {nullptr, "i", 3}, {0, "23", 3}, {2, "3", 3}, {3, "", 3}, {5, "", 5}};
    for (const auto& [stored, steps, reached] : cases) {
        ran.clear();
        EXPECT_EQ(startFrom(stored), reached) << stored;
        EXPECT_EQ(ran, steps) << stored;
        EXPECT_EQ(printed("update version is older that current version!"), reached == 5);
    }
}

TEST_F(Versions, AFailedFixtureKeepsTheStepsBeforeIt) {
    failing = '3';
    // Fixture 2 is stored before 3 runs, so the data stays at 2. The #2 in the message is the
    // place in the list, not the version it leads to.
    EXPECT_EQ(startFrom(1), 2);
    EXPECT_TRUE(printed(
        "WARNING : ZQVersion : forwardToVersion - failed when running fixture #2! (current version: 2)"));
}

TEST_F(Versions, ANamedFixtureComesFromTheLoaderAndMustExist) {
    config().require.provideModules = [this](ZQRequire& loader) {
        loader.provideValue("Fixtures", FixtureModule{{"load", step('m')}});
    };
    config().version->fixtures = {{2, FixtureName{"Fixtures", "load"}}, {3, FixtureName{"Fixtures", "typo"}}};
    EXPECT_THAT([&] { startFrom(1); }, ThrowsMessage<engine::Error>(StrEq(
                                           "ERROR : ZQVersion : loadFixture - load method typo not found!")));
    EXPECT_EQ(ran, "m");

    // Unlike in a version step, the unknown name is passed over here without an error and the one
    // after it still runs. ran is not cleared, so the second m joins the first.
    config().version->initialSetup = {FixtureName{"Fixtures", "typo"}, FixtureName{"Fixtures", "load"}};
    EXPECT_EQ(startFrom(nullptr), 3);
    EXPECT_EQ(ran, "mm");
    config().version.reset();
    EXPECT_THAT([&] { startFrom(3); }, ThrowsMessage<engine::Error>(HasSubstr("configZQVersion not found!")));
}

} // namespace
