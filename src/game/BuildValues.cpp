#include "game/BuildValues.h"

#include "engine/net/Url.h"
#include "engine/runtime/Error.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/JsonData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

namespace game {
namespace {

using engine::Json;
using TextFields = std::map<std::string_view, std::string BuildValues::*>;

const TextFields kAddresses{
    {"fileHost", &BuildValues::fileHost},
    {"linkHost", &BuildValues::linkHost},
    {"moreGamesUrl", &BuildValues::moreGamesUrl},
};

const TextFields kIdentifiers{
    {"appstoreID", &BuildValues::appstoreID},
    {"androidBundle", &BuildValues::androidBundle},
    {"facebookAppId", &BuildValues::facebookAppId},
    {"analyticsKeyiOS", &BuildValues::analyticsKeyiOS},
    {"analyticsKeyAndroid", &BuildValues::analyticsKeyAndroid},
    {"pushAppKey", &BuildValues::pushAppKey},
    {"pushAppSecret", &BuildValues::pushAppSecret},
    {"debugPushAppKey", &BuildValues::debugPushAppKey},
    {"debugPushAppSecret", &BuildValues::debugPushAppSecret},
};

// The value stays out of the message, as it may be a secret.
[[noreturn]] void reject(std::string_view key, std::string_view expected) {
    throw engine::Error(fmt::format("\"{}\" must be {}", key, expected));
}

template <class T>
T read(std::string_view key, const Json& value, std::string_view expected) {
    const auto typed = engine::jsonAs<T>(value);
    if (!typed)
        reject(key, expected);
    return *typed;
}

std::string readAddress(std::string_view key, const Json& value) {
    constexpr const char* kExpected = "an http or https address";
    auto address = read<std::string>(key, value, kExpected);
    const auto url = engine::parseUrl(address);
    if (!address.empty() && !(url && url->isWeb()))
        reject(key, kExpected);
    return address;
}

zq::ZQStore readStore(const Json& value) {
    if (value == "google")
        return zq::ZQStore::google;
    if (value == "apple")
        return zq::ZQStore::apple;
    if (value == "amazon")
        return zq::ZQStore::amazon;
    reject("store", R"("google", "apple" or "amazon")");
}

} // namespace

BuildValues parseBuildValues(std::string_view text) {
    const auto document = engine::parseJson(text);
    if (!document || !document->is_object())
        throw engine::Error("not a JSON object");

    BuildValues values;
    for (const auto& [key, value] : document->items()) {
        if (key == "debug")
            values.debug = read<bool>(key, value, "true or false");
        else if (key == "store")
            values.store = readStore(value);
        else if (kAddresses.contains(key))
            values.*kAddresses.at(key) = readAddress(key, value);
        else if (kIdentifiers.contains(key))
            values.*kIdentifiers.at(key) = read<std::string>(key, value, "a text");
        else
            throw engine::Error("unknown key " + engine::dumpJson(key));
    }
    return values;
}

BuildValues loadBuildValues(const std::filesystem::path& file) {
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
