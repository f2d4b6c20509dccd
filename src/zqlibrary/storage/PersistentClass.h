#pragma once

#include "zqlibrary/storage/ObjectStore.h"

namespace zq {

class PersistentClass;

/// The base of every object that is kept in a table.
class PersistentObject {
public:
    /// Whether it was saved or read from its table. Deleting the row does not take that back.
    bool hasRow() const { return hasRow_; }

    std::optional<std::int64_t> id; ///< the primary key, whatever its column is called

private:
    friend PersistentClass;

    struct Subobject {
        const PersistentClass* ownerClass;
        const PersistentClass* ownClass;
        std::shared_ptr<PersistentObject> object;
    };

    bool hasRow_ = false;
    std::vector<Subobject> subobjects_; ///< to be saved after this object's next save
};

struct PersistentOptions {
    std::string primary_key = "id";
    std::optional<std::string> table_name; ///< by default the class's name, with "_" for "."
};

/// The half of Persistent<T> that does not depend on the objects' type: the table, the connection and the
/// statements. Every failure is an engine::Error, and undoes nothing that was written before it.
class PersistentClass {
public:
    PersistentClass(const PersistentClass&) = delete;
    PersistentClass& operator=(const PersistentClass&) = delete;

    const std::string& name() const { return name_; }
    const std::string& tableName() const { return tableName_; }
    const std::string& primaryKey() const { return primaryKey_; }

    /// Joins the connection of that name. Unless it is open, it is opened on `file`, or else in memory.
    sql::Database& establish_connection(const std::string& name = kDefaultConnection,
                                        const std::filesystem::path& file = {});
    /// Closes it for every class that shares it.
    void close_connection();
    /// Null unless it is open.
    sql::Database* connection() const;

protected:
    struct Attribute {
        std::string name;
        std::string_view typeName;
        /// Null for an absent value, and nothing for one that does not fit the type.
        std::function<std::optional<sql::Value>(const PersistentObject&)> read;
        /// Answers whether the value fits the type. Null makes the attribute absent.
        std::function<bool(PersistentObject&, const sql::Value&)> write;
    };

    PersistentClass(ObjectStore& store, std::string name, const PersistentOptions& options);
    ~PersistentClass() = default;

    void declare(Attribute attribute) { attributes_.push_back(std::move(attribute)); }
    void inherit(const PersistentClass& parent) { parents_.push_back(&parent); }
    /// Notes which column refers to objects of `target`, and gives its name.
    std::string referTo(const PersistentClass& target, const std::optional<std::string>& foreignKey);

    std::int64_t saveObject(PersistentObject& object) const;
    int deleteObject(const PersistentObject& object) const;
    void fill(PersistentObject& object, const sql::Row& row) const;

    std::vector<sql::Row> execute(const sql::Statement& statement) const;
    std::vector<sql::Row> rowsWith(const std::string& column, const std::optional<sql::Value>& value) const;

    /// These two take an owner of this class, and the class of the objects that belong to it.
    std::vector<sql::Row> rowsOwnedBy(const PersistentObject& owner, const PersistentClass& target) const;
    void adopt(PersistentObject& owner, const PersistentClass& target,
               const std::vector<std::shared_ptr<PersistentObject>>& objects) const;

private:
    /// The class's own in the order of declaration, then its parents'. The first of a name hides the rest.
    std::vector<const Attribute*> allAttributes() const;
    const Attribute& foreignKeyTo(const PersistentClass& owner) const;
    std::vector<sql::Column> columnsOf(const PersistentObject& object) const;
    void write(const Attribute& attribute, PersistentObject& object, const sql::Value& value) const;
    void saveSubobjects(PersistentObject& owner) const;
    [[noreturn]] void failOnType(const Attribute& attribute) const;

    ObjectStore& store_;
    std::string name_;
    std::string tableName_;
    std::string primaryKey_;
    std::optional<std::string> connectionName_;
    std::vector<Attribute> attributes_; ///< without the primary key
    std::vector<const PersistentClass*> parents_;
    std::map<const PersistentClass*, std::string> foreignKeys_; ///< by the class that they refer to
};

} // namespace zq
