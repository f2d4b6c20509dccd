/*
 * Turns a JSON object into BuildValues. keysOf() builds a table from each key to a function that
 * checks the value and stores it in its field, and parseBuildValues() sends every member of the
 * object through that table. Fields whose keys are absent keep their defaults. The first fault
 * throws, so a caller never receives a half-filled result.
 */
#include "game/BuildValues.h"

#include "engine/net/Url.h"
#include "engine/runtime/Error.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/JsonData.h"
#include "game/Utils/CaseOf.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using engine::Json;
using Name = std::string_view;

// The value stays out of the message, as it may be a secret.
[[noreturn]] void reject(Name key, std::string_view expected) {
    throw engine::Error(fmt::format("\"{}\" must be {}", key, expected));
}

template <class T>
T read(Name key, const Json& value, std::string_view expected) {
    // Empty when the value is not of type T. As reject() does not return, the dereference below is
    // reached only with a value.
    const auto typed = engine::jsonAs<T>(value);
    if (!typed)
        reject(key, expected);
    return *typed;
}

std::string readAddress(Name key, const Json& value) {
    constexpr const char* kExpected = "an http or https address";
    auto address = read<std::string>(key, value, kExpected);
    const auto url = engine::parseUrl(address);
    // An empty text passes and leaves the field as it is by default, naming no host. Anything else
    // must parse and be a web address, so an ftp one is rejected.
    if (!address.empty() && !(url && url->isWeb()))
        reject(key, kExpected);
    return address;
}

zq::ZQStore readStore(const Json& value) {
    // A value that is no string equals none of these names and so ends at reject(). Case counts:
    // "Google" is refused.
    if (value == "google")
        return zq::ZQStore::google;
    if (value == "apple")
        return zq::ZQStore::apple;
    if (value == "amazon")
        return zq::ZQStore::amazon;
    reject("store", R"("google", "apple" or "amazon")");
}

/// What each key of the file does to `values`.
Cases<std::string_view, void(Name, const Json&)> keysOf(BuildValues& values) {
    // The functions made here and below hold references into `values`, so the table must not be
    // used after that object is gone.
    const auto address = [](std::string& field) {
        return [&field](Name key, const Json& value) { field = readAddress(key, value); };
    };
    const auto text = [](std::string& field) {
        return [&field](Name key, const Json& value) { field = read<std::string>(key, value, "a text"); };
    };
    const auto debug = [&values](Name key, const Json& value) {
        values.debug = read<bool>(key, value, "true or false");
    };
    const auto store = [&values](Name, const Json& value) { values.store = readStore(value); };
    const auto unknown = [](Name key, const Json&) {
        // Written as JSON, the key is quoted and its line breaks are escaped, which keeps the
        // message to one line.
        throw engine::Error("unknown key " + engine::dumpJson(key));
    };
    // A misspelt key ends in `unknown` and stops the reading, rather than leaving its field
    // silently at the default.
    return {.entries = {{"debug", debug},
                        {"store", store},
                        {"fileHost", address(values.fileHost)},
                        {"linkHost", address(values.linkHost)},
                        {"moreGamesUrl", address(values.moreGamesUrl)},
                        {"appstoreID", text(values.appstoreID)},
                        {"androidBundle", text(values.androidBundle)},
                        {"nookAppEAN", text(values.nookAppEAN)},
                        {"appId", text(values.appId)},
                        {"appToken", text(values.appToken)},
                        {"analyticsKeyiOS", text(values.analyticsKeyiOS)},
                        {"analyticsKeyAndroid", text(values.analyticsKeyAndroid)},
                        {"analyticsKeyAmazon", text(values.analyticsKeyAmazon)},
                        {"appKey", text(values.appKey)},
                        {"appSecret", text(values.appSecret)},
                        {"debugAppKey", text(values.debugAppKey)},
                        {"debugAppSecret", text(values.debugAppSecret)}},
            .default_ = unknown};
}

} // namespace

BuildValues parseBuildValues(std::string_view text) {
    const auto document = engine::parseJson(text);
    if (!document)
        throw engine::Error("not valid JSON");
    // Needed because items() walks arrays too, with the indices as keys: [1] would otherwise be
    // reported as an unknown key "0".
    if (!document->is_object())
        throw engine::Error("not a JSON object");

    BuildValues values;
    const auto keys = keysOf(values);
    // The first `key` picks the entry, and the second is handed to it for use in its error
    // message.
    for (const auto& [key, value] : document->items())
        caseOf(key, keys, key, value);
    return values;
}

BuildValues loadBuildValues(const std::filesystem::path& file) {
    // Covers reading and parsing alike, so either failure gets the file's name in front, as in:
    // Configuration file build.json: "debug" must be true or false.
    try {
        const auto text = engine::readFile(file);
        if (!text)
            throw engine::Error("cannot be read");
        return parseBuildValues(*text);
    } catch (const engine::Error& error) {
        throw engine::Error(fmt::format("Configuration file {}: {}", file.string(), error.what()));
    }
}

} // namespace game
