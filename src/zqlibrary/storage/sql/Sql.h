#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Statements and their values. The builders quote every name and bind every value, so that neither can
// change what a statement does.
namespace zq::sql {

using Null = std::monostate;
using Value = std::variant<Null, std::int64_t, double, std::string>;

/// A result row by column name. Columns that hold NULL are left out.
using Row = std::map<std::string, Value, std::less<>>;

struct Statement {
    std::string text;
    std::vector<Value> values; ///< one for each "?" of the text
};

struct Column {
    std::string name;
    Value value;
};

/// Nothing when the row lacks the column or holds another type there.
template <class T>
std::optional<T> columnAs(const Row& row, std::string_view name) {
    const auto found = row.find(name);
    const T* const value = found == row.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
}

/// A condition, for the `where` of the builders below.
Statement equals(const Column& column);

Statement select(std::string_view table, const std::optional<Statement>& where = {});
Statement insert(std::string_view table, const std::vector<Column>& columns);
Statement update(std::string_view table, const std::vector<Column>& columns, const Statement& where);
Statement deleteFrom(std::string_view table, const Statement& where);

} // namespace zq::sql
