/*
 * Converts typed values to the variant that statements and rows carry, and back. Loading asks the
 * variant by pointer which alternative it holds, so a NULL or a value of an unsuitable type comes
 * out as an empty optional. The two numeric types also accept each other's alternative, because
 * SQLite may hand a number back in either form.
 */
#include "zqlibrary/storage/sql/ColumnType.h"

#include "engine/runtime/JsonData.h"
#include "zqlibrary/core/Strings.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace zq::sql {

std::optional<std::string> ColumnType<std::string>::load(const Value& stored) {
    const auto* const text = std::get_if<std::string>(&stored);
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::int64_t> ColumnType<std::int64_t>::load(const Value& stored) {
    if (const auto* integer = std::get_if<std::int64_t>(&stored))
        return *integer;
    // A column that is declared REAL gives whole numbers back as reals.
    const auto* const real = std::get_if<double>(&stored);
    return real ? engine::jsonAs<std::int64_t>(*real) : std::nullopt;
}

std::optional<Value> ColumnType<double>::store(double number) {
    // SQLite would turn it into NULL without a word.
    return std::isnan(number) ? std::nullopt : std::optional<Value>(number);
}

std::optional<double> ColumnType<double>::load(const Value& stored) {
    // An INT column hands 3.0 back as the integer 3, so both forms have to load. Beyond 2^53 the
    // cast may round.
    if (const auto* integer = std::get_if<std::int64_t>(&stored))
        return static_cast<double>(*integer);
    const auto* const real = std::get_if<double>(&stored);
    return real ? std::optional(*real) : std::nullopt;
}

std::optional<bool> ColumnType<bool>::load(const Value& stored) {
    const auto* const text = std::get_if<std::string>(&stored);
    // "TRUE" gives true and "1" gives false, but the integer 1 is not text and gives nothing.
    return text ? std::optional(lowerCase(*text) == "true") : std::nullopt;
}

std::optional<Value> ColumnType<Json>::store(const Json& table) {
    return table.is_structured() ? std::optional<Value>(engine::dumpJson(table)) : std::nullopt;
}

std::optional<Json> ColumnType<Json>::load(const Value& stored) {
    const auto* const text = std::get_if<std::string>(&stored);
    auto table = text ? engine::parseJson(*text) : std::nullopt;
    // The text "5" parses as JSON, yet store() accepts no bare number, so load() drops it too.
    if (table && !table->is_structured())
        table.reset();
    return table;
}

} // namespace zq::sql
