/*
 * Runs single SQL statements on one SQLite connection and copies their results into plain rows. A
 * statement is compiled, gets its values bound in order, is stepped until it is done and is
 * finalized on leaving execute(), also when an exception is thrown. Status codes go through one
 * check that turns an unexpected one into an exception, which executeOrWarn() turns into a warning
 * and an empty result. Calls other than opening need an open connection to have an effect.
 */
#include "zqlibrary/storage/sql/Database.h"

#include "zqlibrary/core/Diagnostics.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace zq::sql {

// The header gives the number itself and does not include sqlite3.h; this stops the build if the
// two ever differ.
static_assert(Database::kSuccess == SQLITE_OK);

namespace {

using Prepared = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Needs the connection that failed, as the message is read from it. Stepping passes SQLITE_DONE as
// `expected`, since SQLITE_OK is not what a finished run returns.
void check(sqlite3* database, int status, int expected = SQLITE_OK) {
    if (status != expected)
        throw DatabaseError(status, sqlite3_errmsg(database));
}

/// Compiles the first statement of `text` and moves `text` past it. Null when there is none.
Prepared prepareNext(sqlite3* database, const char*& text) {
    sqlite3_stmt* prepared = nullptr;
    // The -1 makes SQLite read up to the terminating zero. On an error it leaves `prepared` null,
    // so the throw leaks nothing.
    check(database, sqlite3_prepare_v2(database, text, -1, &prepared, &text));
    return {prepared, sqlite3_finalize};
}

/// A text is not copied, and must outlive the statement's run.
int bindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

Value readColumn(sqlite3_stmt* statement, int index) {
    const int type = sqlite3_column_type(statement, index);
    if (type == SQLITE_INTEGER)
        return std::int64_t{sqlite3_column_int64(statement, index)};
    if (type == SQLITE_FLOAT)
        return sqlite3_column_double(statement, index);
    // The text must be fetched before its length: the fetch may convert the value, and the length
    // then counts the converted bytes. The length is also what keeps zero bytes inside a text.
    const unsigned char* const bytes = sqlite3_column_text(statement, index);
    return std::string(bytes, bytes + sqlite3_column_bytes(statement, index));
}

Row readRow(sqlite3_stmt* statement) {
    Row row;
    for (int index = 0; index < sqlite3_column_count(statement); ++index) {
        // When two columns share a name, emplace() keeps the first that is not NULL: "SELECT 1 AS
        // a, 2 AS a" gives a = 1.
        if (sqlite3_column_type(statement, index) != SQLITE_NULL)
            row.emplace(sqlite3_column_name(statement, index), readColumn(statement, index));
    }
    return row;
}

} // namespace

DatabaseError::DatabaseError(int code, std::string_view message)
    : Error(fmt::format("{} (status {})", message, code)), status(code) {}

void Database::Closer::operator()(sqlite3* handle) const {
    // sqlite3_close refuses while statements are unfinalized; execute() leaves none behind.
    sqlite3_close(handle);
}

void Database::open(const std::filesystem::path& file) {
    close();
    // Set before the attempt, so after a failed open file() names the new file while isOpen() is
    // false.
    file_ = file;
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // A failure too gives a handle, which holds the message.
    std::unique_ptr<sqlite3, Closer> handle(opened);
    // The exception copies the message while `handle` still owns the connection; unwinding closes
    // it afterwards.
    check(opened, status);
    handle_ = std::move(handle);
}

std::vector<Row> Database::execute(const Statement& statement) {
    sqlite3* const database = handle_.get();
    if (!database)
        throw DatabaseError(SQLITE_MISUSE, "the database is closed");

    const char* text = statement.text.c_str();
    const Prepared prepared = prepareNext(database, text);
    // Both checks come before the first step, so a refused text has run nothing. "SELECT 1; "
    // passes, because only a blank follows; "SELECT 1; SELECT 2" does not.
    if (!prepared || prepareNext(database, text))
        throw DatabaseError(SQLITE_MISUSE, "exactly one statement expected");
    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use. A value too many makes the
    // binding fail; a parameter without a value counts as NULL.
    for (const Value& value : statement.values)
        check(database, bindValue(prepared.get(), ++index, value));

    std::vector<Row> rows;
    int status = sqlite3_step(prepared.get());
    for (; status == SQLITE_ROW; status = sqlite3_step(prepared.get()))
        rows.push_back(readRow(prepared.get()));
    // Any other end, such as a lock or a broken constraint, throws and drops the rows read so far.
    check(database, status, SQLITE_DONE);
    return rows;
}

std::int64_t Database::lastInsertedRowId() const {
    // Gives 0 when closed or before the first insert of this connection. An ignored insert leaves
    // the previous id in place.
    return handle_ ? sqlite3_last_insert_rowid(handle_.get()) : 0;
}

std::optional<std::vector<Row>> executeOrWarn(Database& database, const Statement& statement,
                                              const Runtime& runtime, std::string_view module,
                                              std::string_view function) {
    try {
        return database.execute(statement);
    } catch (const DatabaseError& error) {
        warn(runtime, module, function, error.what());
        // Differs from an empty vector, which means that the statement succeeded without rows.
        return std::nullopt;
    }
}

} // namespace zq::sql
