/*
 * Keeps named database connections in a map, whose nodes never move, so the references it hands
 * out stay valid.
 */
#include "zqlibrary/storage/ObjectStore.h"

namespace zq {

sql::Database& ObjectStore::connect(const std::string& name, const std::filesystem::path& file) {
    // An existing entry ignores `file` here; if closed, it is opened on `file` below, whatever it
    // had before.
    sql::Database& database = connections_.try_emplace(name, file).first->second;
    if (!database.isOpen())
        database.open(file);
    return database;
}

sql::Database* ObjectStore::connection(std::string_view name) {
    const auto found = connections_.find(name);
    return found != connections_.end() && found->second.isOpen() ? &found->second : nullptr;
}

void ObjectStore::reopen(const std::filesystem::path& file) {
    for (auto& [name, database] : connections_) {
        if (database.isOpen() && database.file() == file)
            database.open(file);
    }
}

} // namespace zq
