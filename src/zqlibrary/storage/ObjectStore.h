#pragma once

#include "zqlibrary/storage/sql/Database.h"

#include <functional>

namespace zq {

inline constexpr const char* kDefaultConnection = "sqlite3";

/// What persistent classes (Persistent.h) share: connections by name. It outlives those classes, and a
/// connection stays at its address as long as the store lives, open or closed.
class ObjectStore {
public:
    /// The open connection of that name, whatever its file; failing that, a new one to `file`.
    sql::Database& connect(const std::string& name, const std::filesystem::path& file);
    /// Null unless it is open.
    sql::Database* connection(std::string_view name);
    /// Makes the connections to a file that has been replaced see the new one.
    void reopen(const std::filesystem::path& file);

    /// Hears "#" and the text of every statement of a persistent class, before it runs.
    std::function<void(std::string_view mark, std::string_view statement)> trace;

private:
    std::map<std::string, sql::Database, std::less<>> connections_;
};

} // namespace zq
