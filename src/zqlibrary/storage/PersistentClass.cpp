/*
 * Turns objects into rows and back through a list of attributes, each of which reads and writes
 * one named column. Saving gathers the columns, inserts or updates the row and then saves the
 * adopted objects, whose foreign keys need the owner's key. Loading runs the other way: a select
 * gives rows, and fill() copies one into an object. Statements pass through execute(), which needs
 * an earlier establish_connection(). Classes know each other by address, as parents and as targets
 * of foreign keys, so a class must outlive those that inherit from it.
 */
#include "zqlibrary/storage/PersistentClass.h"

#include "zqlibrary/core/Strings.h"
#include "zqlibrary/storage/sql/ColumnType.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace zq {
namespace {

// In SQL a dot separates a schema from its table, so it cannot stay in a plain name. "Game.Player"
// gives "Game_Player" here, and the constructor makes that "game_player"; it puts a table name
// from the options in lower case too.
std::string defaultTableName(std::string className) {
    std::ranges::replace(className, '.', '_');
    return className;
}

// A target with the table "game_player" and the key "id" gives "game_player_id".
std::string defaultForeignKey(const PersistentClass& target) {
    return target.tableName() + '_' + target.primaryKey();
}

sql::Value keyOf(const PersistentObject& object) {
    return object.id ? sql::Value(*object.id) : sql::Null();
}

} // namespace

PersistentClass::PersistentClass(ObjectStore& store, std::string name, const PersistentOptions& options)
    : store_(store),
      name_(std::move(name)),
      tableName_(lowerCase(options.table_name.value_or(defaultTableName(name_)))),
      primaryKey_(options.primary_key) {}

sql::Database& PersistentClass::establish_connection(const std::string& name,
                                                     const std::filesystem::path& file) {
    sql::Database& database = store_.connect(name, file);
    // Kept only after connect() has returned, so that a failure leaves the class with the
    // connection name it had.
    connectionName_ = name;
    return database;
}

void PersistentClass::close_connection() {
    if (sql::Database* const database = connection())
        database->close();
}

// Looked up by name on each call instead of being held as a pointer, because other classes can
// close the same connection.
sql::Database* PersistentClass::connection() const {
    return connectionName_ ? store_.connection(*connectionName_) : nullptr;
}

std::string PersistentClass::referTo(const PersistentClass& target,
                                     const std::optional<std::string>& foreignKey) {
    return foreignKeys_[&target] = foreignKey.value_or(defaultForeignKey(target));
}

// hasRow_ decides between insert and update, not the id: a new object whose id the caller has set
// is inserted with that id.
std::int64_t PersistentClass::saveObject(PersistentObject& object) const {
    if (!object.hasRow_) {
        execute(sql::insert(tableName_, columnsOf(object)));
        object.id = connection()->lastInsertedRowId();
        // Set before the subobjects are saved, so that one which leads back to this object updates
        // its row instead of inserting a second.
        object.hasRow_ = true;
    } else if (object.id) {
        execute(sql::update(tableName_, columnsOf(object), sql::equals({primaryKey_, *object.id})));
    } else {
        throw engine::Error(fmt::format("Cannot update an object of class {} without its key", name_));
    }
    saveSubobjects(object);
    return *object.id;
}

int PersistentClass::deleteObject(const PersistentObject& object) const {
    // A statement that does not succeed throws, so one that returns has this status.
    execute(sql::deleteFrom(tableName_, sql::equals({primaryKey_, keyOf(object)})));
    return sql::Database::kSuccess;
}

// Columns without an attribute are ignored, and attributes without a column keep their value. An
// exception leaves what was filled before it and does not set hasRow_.
void PersistentClass::fill(PersistentObject& object, const sql::Row& row) const {
    if (const auto key = row.find(primaryKey_); key != row.end()) {
        using KeyType = sql::ColumnType<std::int64_t>;
        object.id = KeyType::load(key->second);
        if (!object.id)
            failOnType({primaryKey_, KeyType::kName});
    }
    for (const Attribute* attribute : allAttributes()) {
        if (const auto column = row.find(attribute->name); column != row.end())
            write(*attribute, object, column->second);
    }
    object.hasRow_ = true;
}

std::vector<sql::Row> PersistentClass::execute(const sql::Statement& statement) const {
    // Comes before the check of the connection, so a statement that finds none is still traced.
    if (store_.trace)
        store_.trace("#", statement.text);
    sql::Database* const database = connection();
    if (!database)
        throw engine::Error("No connection for class " + name_);
    return database->execute(statement);
}

std::vector<sql::Row> PersistentClass::rowsWith(const std::string& column,
                                                const std::optional<sql::Value>& value) const {
    if (!value)
        throw engine::Error("Cannot find without a value");
    return execute(sql::select(tableName_, sql::equals({column, *value})));
}

std::vector<sql::Row> PersistentClass::rowsOwnedBy(const PersistentObject& owner,
                                                   const PersistentClass& target) const {
    // An owner without an id passes no value, and rowsWith() then throws instead of searching for
    // Null.
    return target.rowsWith(target.foreignKeyTo(*this).name, owner.id);
}

void PersistentClass::adopt(PersistentObject& owner, const PersistentClass& target,
                            const std::vector<std::shared_ptr<PersistentObject>>& objects) const {
    // Found before the loop, so that a missing attribute fails before an object is changed. A null
    // pointer further on leaves the objects before it adopted.
    const Attribute& foreignKey = target.foreignKeyTo(*this);
    for (const auto& object : objects) {
        if (!object)
            throw engine::Error(fmt::format("Not an object of class {} (got nil)", target.name_));
        // For an owner that is not saved yet this key is Null; saveSubobjects() writes it again
        // once there is one.
        target.write(foreignKey, *object, keyOf(owner));
        owner.subobjects_.push_back({this, &target, object});
    }
}

// The pointers lead into the attribute vectors of this class and its parents. A later declare()
// can move those, so use the list at once and do not keep it.
std::vector<const PersistentClass::Attribute*> PersistentClass::allAttributes() const {
    std::vector<const Attribute*> all;
    const auto add = [&all](const Attribute* attribute) {
        if (std::ranges::find(all, attribute->name, &Attribute::name) == all.end())
            all.push_back(attribute);
    };
    for (const Attribute& attribute : attributes_)
        add(&attribute);
    // Each parent answers with its own parents included, so the search goes depth first.
    for (const PersistentClass* parent : parents_)
        std::ranges::for_each(parent->allAttributes(), add);
    return all;
}

const PersistentClass::Attribute& PersistentClass::foreignKeyTo(const PersistentClass& owner) const {
    const auto declared = foreignKeys_.find(&owner);
    const std::string column = declared == foreignKeys_.end() ? defaultForeignKey(owner) : declared->second;
    for (const Attribute* attribute : allAttributes()) {
        if (attribute->name == column)
            return *attribute;
    }
    throw engine::Error(fmt::format("The class {} has no attribute {}", name_, column));
}

std::vector<sql::Column> PersistentClass::columnsOf(const PersistentObject& object) const {
    std::vector<sql::Column> columns;
    // With the id in the list, an update has a column to set even when all attributes are absent.
    if (object.id)
        columns.push_back({primaryKey_, *object.id});
    for (const Attribute* attribute : allAttributes()) {
        auto value = attribute->read(object);
        // No value means a wrong type and throws; Null means absent and only leaves the column out
        // of the statement.
        if (!value)
            failOnType(*attribute);
        if (!std::holds_alternative<sql::Null>(*value))
            columns.push_back({attribute->name, std::move(*value)});
    }
    return columns;
}

void PersistentClass::write(const Attribute& attribute, PersistentObject& object,
                            const sql::Value& value) const {
    if (!attribute.write(object, value))
        failOnType(attribute);
}

// The list is taken away while it is saved, so that objects which own each other come to an end. After a
// failure it is back for the next save.
void PersistentClass::saveSubobjects(PersistentObject& owner) const {
    // If A and B own each other, saving A empties its list and saves B, which saves A again. That
    // finds nothing waiting and returns.
    auto waiting = std::exchange(owner.subobjects_, {});
    try {
        for (const auto& [ownerClass, ownClass, object] : waiting) {
            ownClass->write(ownClass->foreignKeyTo(*ownerClass), *object, keyOf(owner));
            ownClass->saveObject(*object);
        }
    } catch (...) {
        // Objects saved before the failure have their rows by now, so the next save updates them
        // and inserts no duplicates.
        owner.subobjects_ = std::move(waiting);
        throw;
    }
}

void PersistentClass::failOnType(const Attribute& attribute) const {
    throw engine::Error(fmt::format("Invalid type for attribute {} of class {} ({} expected)", attribute.name,
                                    name_, attribute.typeName));
}

} // namespace zq
