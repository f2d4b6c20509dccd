#pragma once

#include "engine/runtime/Json.h"
#include "zqlibrary/storage/sql/Sql.h"

namespace zq::sql {

/// How values of a type are kept in a column. A type becomes storable by a specialisation with the members
/// of those below; either conversion gives nothing for a value that does not fit.
template <class T>
struct ColumnType;

template <>
struct ColumnType<std::string> {
    static constexpr std::string_view kName = "string";
    static std::optional<Value> store(const std::string& text) { return text; }
    static std::optional<std::string> load(const Value& stored);
};

template <>
struct ColumnType<std::int64_t> {
    static constexpr std::string_view kName = "integer";
    static std::optional<Value> store(std::int64_t number) { return number; }
    static std::optional<std::int64_t> load(const Value& stored);
};

template <>
struct ColumnType<double> {
    static constexpr std::string_view kName = "number";
    static std::optional<Value> store(double number);
    static std::optional<double> load(const Value& stored);
};

/// Kept as "true" or "false". Any text but "true", in whatever case, reads as false.
template <>
struct ColumnType<bool> {
    static constexpr std::string_view kName = "bool";
    static std::optional<Value> store(bool flag) { return flag ? "true" : "false"; }
    static std::optional<bool> load(const Value& stored);
};

/// An object or an array, kept as its JSON text.
template <>
struct ColumnType<engine::Json> {
    static constexpr std::string_view kName = "serializable";
    static std::optional<Value> store(const engine::Json& table);
    static std::optional<engine::Json> load(const Value& stored);
};

} // namespace zq::sql
