#pragma once

#include "engine/runtime/Json.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The one way in and out for JSON from files and the network. Nothing here throws, whatever the data.
namespace engine {

/// Copying and writing a value recurse, so a document must not nest deeper than this.
inline constexpr int kMaxJsonDepth = 64;

/// Nothing for a text that is not JSON or nests too deeply.
std::optional<Json> parseJson(std::string_view text);
/// Compact text. Bytes that are not UTF-8 become the replacement character.
std::string dumpJson(const Json& value);

/// A number that is written without a fraction when it has none: 20, not 20.0.
Json jsonNumber(double value);

template <class T>
concept JsonScalar = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::same_as<T, double> || std::same_as<T, std::string>;

/// The value as a `T`, or nothing when it is of another type. A double must be finite; an integer must be
/// whole (3.0 is) and in range.
template <JsonScalar T>
std::optional<T> jsonAs(const Json& value);

/// A member of an object. Null when it is missing or null, or when `object` is no object.
const Json* findField(const Json& object, std::string_view key);
/// The same, and null too for a member of another type.
const Json* objectField(const Json& object, std::string_view key);
const Json* arrayField(const Json& object, std::string_view key);

template <JsonScalar T>
std::optional<T> jsonField(const Json& object, std::string_view key) {
    const Json* const value = findField(object, key);
    return value ? jsonAs<T>(*value) : std::nullopt;
}

} // namespace engine
