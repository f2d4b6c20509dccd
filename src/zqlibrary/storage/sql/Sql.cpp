/*
 * Builds SQL text together with the values for its placeholders. Names are quoted into the text,
 * while values travel beside it, in the order of their "?" marks. That order is the rule to keep:
 * the builders add text and values in step, and a condition brings its own values along when it is
 * appended.
 */
#include "zqlibrary/storage/sql/Sql.h"

#include <fmt/format.h>

namespace zq::sql {
namespace {

// Not in double quotes: SQLite reads those as a text when no column has the name, and hides the mistake.
std::string quote(std::string_view name) {
    // Doubling a backtick keeps it inside the name: a`b becomes `a``b`.
    std::string quoted = "`";
    for (const char letter : name)
        quoted.append(letter == '`' ? 2 : 1, letter);
    return quoted + '`';
}

Statement restricted(Statement statement, const Statement& where) {
    statement.text += " WHERE " + where.text;
    // The condition's marks stand last in the text, so its values go last too. Updating a = 1
    // where b = 2 yields the values 1, 2.
    statement.values.insert(statement.values.end(), where.values.begin(), where.values.end());
    return statement;
}

/// Lists the columns with commas, each name followed by `suffix`.
Statement listOf(const std::vector<Column>& columns, std::string_view suffix) {
    // Columns a and b with the suffix " = ?" give "`a` = ?, `b` = ?"; with an empty suffix, just
    // the names.
    Statement list;
    for (const auto& [name, value] : columns) {
        list.text += fmt::format("{}{}{}", list.text.empty() ? "" : ", ", quote(name), suffix);
        list.values.push_back(value);
    }
    return list;
}

} // namespace

// A Null value matches no row, since SQL's "=" does not hold for NULL.
Statement equals(const Column& column) {
    return listOf({column}, " = ?");
}

Statement select(std::string_view table, const std::optional<Statement>& where) {
    const Statement everything{"SELECT * FROM " + quote(table)};
    return where ? restricted(everything, *where) : everything;
}

Statement insert(std::string_view table, const std::vector<Column>& columns) {
    // SQLite has no form with empty parentheses, so a row made of defaults needs its own syntax.
    if (columns.empty())
        return {fmt::format("INSERT INTO {} DEFAULT VALUES", quote(table))};
    const Statement names = listOf(columns, "");
    const std::vector marks(columns.size(), '?');
    return {fmt::format("INSERT INTO {} ({}) VALUES ({})", quote(table), names.text, fmt::join(marks, ", ")),
            names.values};
}

// Needs at least one column, as SET must be followed by something.
Statement update(std::string_view table, const std::vector<Column>& columns, const Statement& where) {
    const Statement changes = listOf(columns, " = ?");
    return restricted({fmt::format("UPDATE {} SET {}", quote(table), changes.text), changes.values}, where);
}

Statement deleteFrom(std::string_view table, const Statement& where) {
    return restricted({"DELETE FROM " + quote(table)}, where);
}

} // namespace zq::sql
