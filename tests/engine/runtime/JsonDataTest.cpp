/*
 * Tests parsing with a depth limit, writing, and typed field access on JSON values. Bad input
 * shows up as an empty result, so callers need no exception handling for it.
 */
#include "engine/runtime/JsonData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

// For a depth of 3 this gives "[[[]]]".
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonData, RefusesWhatIsNotJsonOrNestsTooDeeply) {
    for (const std::string& text : std::vector<std::string>{"", "{\"a\":", "[1e999]", "\"\xff\"",
                                                            nested(kMaxJsonDepth + 1), nested(100'000)})
        EXPECT_FALSE(parseJson(text).has_value()) << text.substr(0, 20);
    // The limit itself still passes. Brackets within a string do not count as nesting, even after
    // an escaped quote.
    for (const std::string& text : {nested(kMaxJsonDepth), "[\"\\\"" + nested(100) + "\"]"})
        EXPECT_TRUE(parseJson(text).has_value()) << text;
}

TEST(JsonData, WritesWholeNumbersPlainlyAndSurvivesBadText) {
    EXPECT_EQ(dumpJson({jsonNumber(20), jsonNumber(0.5), jsonNumber(1e30), "a\xff"}),
              "[20,0.5,1e+30,\"a\uFFFD\"]");
}

TEST(JsonData, AFieldOfTheWrongTypeOrOutOfRangeIsMissing) {
    // 2147483648 is one more than a 32-bit int holds, and 9223372036854775808 one more than 64
    // bits do. 3.0 counts as whole.
    const Json object = *parseJson(R"({"whole": 3.0, "half": 0.5, "text": "3", "flag": true, "null": null,
        "wide": 2147483648, "wider": 9223372036854775808, "huge": 1e300})");
    EXPECT_EQ(jsonField<int>(object, "whole"), 3);
    EXPECT_EQ(jsonField<std::int64_t>(object, "wide"), 2147483648);
    for (const char* key : {"half", "text", "flag", "null", "wide", "huge", "absent"})
        EXPECT_EQ(jsonField<int>(object, key), std::nullopt) << key;
    EXPECT_EQ(jsonField<std::int64_t>(object, "wider"), std::nullopt);
    EXPECT_EQ(jsonField<double>(object, "text"), std::nullopt);
    // Looking for a field in something that is no object finds nothing and does not throw.
    EXPECT_EQ(jsonField<bool>(object["whole"], "flag"), std::nullopt);
    EXPECT_EQ(objectField(object, "text"), nullptr);
}

} // namespace
