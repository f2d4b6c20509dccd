/*
 * Plays the game on damaged copies of its own save files. One run before the tests collects real
 * JSON documents in a static map. Each check then writes all of them into a new rig with a single
 * one altered, plays to a game over, restarts and enters play again. A test therefore fails both
 * when a round cannot be finished and when the damaged bytes were not kept.
 */
#include "engine/runtime/JsonData.h"
#include "support/GameRig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace game {
namespace {

using engine::Json;

/// A data directory after some games, purchases and upgrades, as a later run finds it.
class SavesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        support::GameRig rig;
        rig.skipTutorial();
        rig.enterPlay();
        rig.waitUntil([&] { return std::ranges::count(rig.traced("analytics"), "GameOver") == 2; });
        for (const auto& entry : std::filesystem::directory_iterator(rig.dataDirectory())) {
            if (entry.path().extension() == ".json")
                played_[entry.path().filename().string()] =
                    rig.readDocument(entry.path().filename().string());
        }
    }

    /// Plays a game on the saves, one of them damaged, and says whether the damaged file was kept aside.
    static bool playsOn(const std::string& name, const std::string& damaged) {
        // A new rig for each call, and the documents are written before play begins, so the game
        // meets the damage when it first reads its saves.
        support::GameRig rig;
        for (const auto& [each, content] : played_)
            rig.writeDocument(each, each == name ? damaged : content);
        rig.enterPlay();
        rig.waitUntil([&] { return std::ranges::count(rig.traced("analytics"), "GameOver") == 1; });
        rig.restart();
        rig.enterPlay();
        // Compares the bytes after a restart, so the copy must hold exactly what was damaged and
        // must outlast a second start.
        return rig.readDocument(name + ".corrupt") == damaged;
    }

    /// The same shape with every value of another type.
    static Json retyped(const Json& value, const Json& as) {
        if (value.is_object()) {
            Json result = Json::object();
            for (const auto& [key, inner] : value.items())
                result[key] = retyped(inner, as);
            return result;
        }
        // A value that already has the wanted type becomes a text. With 2.5 as the type, {"a":
        // 1.5, "b": [1]} turns into {"a": "other", "b": 2.5}: arrays are replaced whole, only
        // objects are entered.
        return value.type() == as.type() ? Json("other") : as;
    }

    static inline std::map<std::string, std::string> played_;
};

TEST_F(SavesTest, AFileThatDoesNotDecodeIsKeptAsideAndTheGamePlaysOn) {
    // The loops pass without checking anything on an empty map, so two known files must be there
    // first.
    ASSERT_THAT(played_, testing::Contains(testing::Key("ZQSettingsFile.json")));
    ASSERT_THAT(played_, testing::Contains(testing::Key("ZQCreditsFile.json")));
    for (const auto& [name, content] : played_) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(playsOn(name, content.substr(0, content.size() / 2))) << "cut in half";
        // The length is given because the noise holds a zero byte; without it the text would end
        // after eight bytes instead of ten.
        EXPECT_TRUE(playsOn(name, std::string("\x9c\x01\xffnoise\x00\x7f", 10) + content)) << "noise";
        playsOn(name, "");
    }
}

TEST_F(SavesTest, ValuesOfEveryWrongTypeDoNotStopTheGame) {
    const Json types[] = {nullptr, true, 2.5, -1, "text", Json::array({1}), Json::object({{"a", 1}})};
    for (const auto& [name, content] : played_) {
        for (const Json& type : types) {
            SCOPED_TRACE(fmt::format("{} with values like {}", name, type.dump()));
            playsOn(name, retyped(Json::parse(content), type).dump());
        }
    }
}

} // namespace
} // namespace game
