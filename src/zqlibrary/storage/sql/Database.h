#pragma once

#include "engine/runtime/Error.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/storage/sql/Sql.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace zq::sql {

/// A failure of the database. Its text is SQLite's message, followed by the status code.
class DatabaseError : public engine::Error {
public:
    DatabaseError(int code, std::string_view message);

    const int status;
};

/// A connection to an SQLite database. A statement is done with when its call returns, so no lock outlasts
/// a call; one that meets somebody else's lock fails at once rather than hold up the frame.
class Database {
public:
    /// SQLite's status of a statement that succeeded.
    static constexpr int kSuccess = 0;

    /// Runs open().
    explicit Database(const std::filesystem::path& file = {}) { open(file); }

    /// Makes the file if need be. Without one the database is in memory.
    void open(const std::filesystem::path& file);
    /// Every statement fails from here to the next open().
    void close() { handle_.reset(); }
    bool isOpen() const { return handle_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }

    /// Runs one statement and gives its rows, if any. A failure is a DatabaseError and changes nothing.
    std::vector<Row> execute(const Statement& statement);
    std::int64_t lastInsertedRowId() const;

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
    };

    std::unique_ptr<sqlite3, Closer> handle_;
    std::filesystem::path file_;
};

/// execute() for a module that can live with a failure: it gives nothing, after a warning.
std::optional<std::vector<Row>> executeOrWarn(Database& database, const Statement& statement,
                                              const Runtime& runtime, std::string_view module,
                                              std::string_view function);

} // namespace zq::sql
