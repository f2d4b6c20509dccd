/*
 * Checks, parses and writes JSON, and answers unsuitable data with an empty optional or a null
 * pointer. Text passes a depth scan before the parser builds anything from it. The field functions
 * all start from findField, and jsonAs turns a found value into a C++ type by checking its JSON
 * type first.
 */
#include "engine/runtime/JsonData.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Counts open brackets outside strings and leaves all other errors to the parser. It stops once
// more are closed than were opened, since the parser fails at that point too. Depth 64 passes; the
// 65th open bracket does not.
bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth >= 0; ++i) {
        const char c = text[i];
        if (c == '"')
            isInString = !isInString;
        else if (isInString)
            i += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > kMaxJsonDepth)
            return true;
    }
    return false;
}

template <class Integer>
std::optional<Integer> wholeNumber(double value) {
    // The lowest value is a power of two, so unlike the highest it is exact as a double.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    // For 64 bits the bound is 2^63, one above the highest value. NaN fails the comparisons, and
    // the range is tested before the cast, which is undefined outside it.
    if (value >= kLowest && value < -kLowest && value == std::trunc(value))
        return static_cast<Integer>(value);
    return std::nullopt;
}

template <class Integer>
std::optional<Integer> integerOf(const Json& value) {
    const auto narrowed = [](auto wide) {
        return std::in_range<Integer>(wide) ? std::optional(static_cast<Integer>(wide)) : std::nullopt;
    };
    // Comes first because is_number_integer is also true for unsigned values, and 2^64 - 1 read as
    // signed would turn into -1.
    if (value.is_number_unsigned())
        return narrowed(value.get<std::uint64_t>());
    if (value.is_number_integer())
        return narrowed(value.get<std::int64_t>());
    return value.is_number_float() ? wholeNumber<Integer>(value.get<double>()) : std::nullopt;
}

} // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (nestsTooDeeply(text))
        return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // The text "null" is valid and gives an optional that holds a null value.
    if (value.is_discarded())
        return std::nullopt;
    return std::make_optional(std::move(value));
}

std::string dumpJson(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

Json jsonNumber(double value) {
    const auto whole = wholeNumber<std::int64_t>(value);
    return whole ? Json(*whole) : Json(value);
}

template <JsonScalar T>
std::optional<T> jsonAs(const Json& value) {
    // Calls get only after the type check, because get throws on a mismatch.
    const auto takeIf = [&](bool fits) { return fits ? std::optional(value.get<T>()) : std::nullopt; };
    if constexpr (std::same_as<T, bool>)
        return takeIf(value.is_boolean());
    else if constexpr (std::same_as<T, std::string>)
        return takeIf(value.is_string());
    else if constexpr (std::same_as<T, double>)
        return takeIf(value.is_number() && std::isfinite(value.get<double>()));
    else
        return integerOf<T>(value);
}

// The template's body is visible only here, so a type added to JsonScalar needs its own line,
// unless integerOf's callers never use it.
template std::optional<bool> jsonAs(const Json&);
template std::optional<int> jsonAs(const Json&);
template std::optional<std::int64_t> jsonAs(const Json&);
template std::optional<double> jsonAs(const Json&);
template std::optional<std::string> jsonAs(const Json&);

const Json* findField(const Json& object, std::string_view key) {
    // On anything but an object, find gives end(). The pointer returned refers into `object`.
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

const Json* objectField(const Json& object, std::string_view key) {
    const Json* const value = findField(object, key);
    return value && value->is_object() ? value : nullptr;
}

const Json* arrayField(const Json& object, std::string_view key) {
    const Json* const value = findField(object, key);
    return value && value->is_array() ? value : nullptr;
}

} // namespace engine
