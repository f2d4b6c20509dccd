#pragma once

#include "zqlibrary/storage/PersistentClass.h"
#include "zqlibrary/storage/sql/ColumnType.h"

#include <concepts>
#include <type_traits>

namespace zq {

/// Keeps objects of type `T` in a table, one row an object. A model derives from it and declares its
/// attributes and relations as members; the program makes the table.
///
///     struct Book : PersistentObject {
///         std::string title;
///         std::optional<std::int64_t> shelfKey;
///     };
///
///     struct Books : Persistent<Book> {
///         Books(ObjectStore& store, const Shelves& shelves)
///             : Persistent(store, "Book"), shelf(has_one(shelves, &Book::shelfKey)) {}
///
///         const Finder<std::string> find_by_title = has_p("title", &Book::title);
///         const One<Shelf> shelf;
///     };
///
/// An attribute that can be absent is a std::optional. An absent one is not written, so saving leaves its
/// column as it is. A model must outlive its cursors and the models that refer to it.
template <std::derived_from<PersistentObject> T>
class Persistent : public PersistentClass {
public:
    /// The result of a query, as it was when the query ran.
    class Cursor {
    public:
        Cursor(const Persistent& model, std::vector<sql::Row> rows) : model_(model), rows_(std::move(rows)) {}

        /// Nothing after the last row. A column that does not fit its attribute's type is an error.
        std::optional<T> next() {
            if (position_ == rows_.size())
                return std::nullopt;
            T object;
            model_.fill(object, rows_[position_++]);
            return object;
        }

        std::vector<T> all() {
            std::vector<T> objects;
            while (auto object = next())
                objects.push_back(std::move(*object));
            return objects;
        }

    private:
        const Persistent& model_;
        std::vector<sql::Row> rows_;
        std::size_t position_ = 0;
    };

    /// Finds the objects whose attribute equals a value. Asking without a value is an error.
    template <class V>
    using Finder = std::function<Cursor(const std::optional<V>& value)>;

    /// An attribute that is reached through functions instead of a data member. `write` may throw to refuse.
    template <class V>
    struct Hooks {
        std::function<std::optional<V>(const T&)> read;
        std::function<void(T&, std::optional<V>)> write;
    };

    /// A reference from each object to one of another class.
    template <class Target>
    struct One {
        std::optional<Target> get(const T& object) const {
            const auto& key = object.*foreignKey;
            return key ? target.find(*key).next() : std::nullopt;
        }
        /// Takes the key that `other` has now: none, if it was never saved.
        void set(T& object, const Target& other) const { object.*foreignKey = other.id; }

        const Persistent<Target>& target;
        std::optional<std::int64_t> T::*foreignKey;
        /// The objects that refer to the target object of that key.
        Finder<std::int64_t> find_by_foreign_key;
    };

    /// The objects of another class that refer to an object of this one.
    template <class Target>
    struct Many {
        std::vector<Target> get(const T& owner) const {
            return typename Persistent<Target>::Cursor(target, model.rowsOwnedBy(owner, target)).all();
        }
        /// Makes the objects refer to `owner`, beside those that do already. They are saved, with the
        /// owner's key, right after the owner's next save.
        void set(T& owner, const std::vector<std::shared_ptr<Target>>& objects) const {
            model.adopt(owner, target, {objects.begin(), objects.end()});
        }

        const Persistent& model;
        const Persistent<Target>& target;
    };

    Persistent(ObjectStore& store, std::string className, const PersistentOptions& options = {})
        : PersistentClass(store, std::move(className), options) {}

    /// The member's type needs a sql::ColumnType.
    template <class V, class Holder>
    Finder<V> has_p(const std::string& column, std::optional<V> Holder::*member) {
        return has_p<V>(column, {[member](const T& object) { return object.*member; },
                                 [member](T& object, std::optional<V> value) { object.*member = value; }});
    }

    template <class V, class Holder>
    Finder<V> has_p(const std::string& column, V Holder::*member) {
        return has_p<V>(
            column, {[member](const T& object) { return std::optional<V>(object.*member); },
                     [member](T& object, std::optional<V> value) { object.*member = value.value_or(V()); }});
    }

    template <class V>
    Finder<V> has_p(const std::string& column, Hooks<V> hooks) {
        using Type = sql::ColumnType<V>;
        const auto read = [hook = std::move(hooks.read)](const PersistentObject& object) {
            const std::optional<V> value = hook(static_cast<const T&>(object));
            return value ? Type::store(*value) : sql::Value();
        };
        const auto write = [hook = std::move(hooks.write)](PersistentObject& object,
                                                           const sql::Value& stored) {
            std::optional<V> value = Type::load(stored);
            const bool fits = value || std::holds_alternative<sql::Null>(stored);
            if (fits)
                hook(static_cast<T&>(object), std::move(value));
            return fits;
        };
        declare({column, Type::kName, read, write});
        return [this, column](const std::optional<V>& value) {
            return Cursor(*this, rowsWith(column, value ? Type::store(*value) : std::nullopt));
        };
    }

    /// Declares `key` as an attribute too. By default its column is the target's table, "_" and the target's
    /// primary key.
    template <class Target>
    One<Target> has_one(const Persistent<Target>& target, std::optional<std::int64_t> T::*key,
                        const std::optional<std::string>& foreign_key = {}) {
        return {target, key, has_p(referTo(target, foreign_key), key)};
    }

    /// The other side of the target's has_one() towards this class or, where it has none, of its attribute
    /// with the default name of such a key.
    template <class Target>
    Many<Target> has_many(const Persistent<Target>& target) const {
        return {*this, target};
    }

    /// Keeps the parent's attributes too, in this class's table.
    template <class Parent>
    requires std::derived_from<T, Parent>
    void extends(const Persistent<Parent>& parent) { inherit(parent); }

    /// Inserts or updates the object's row, then saves what waits for it. Gives the primary key.
    std::int64_t save(T& object) const { return saveObject(object); }
    /// Deletes the row of the object's key, and gives the statement's status, sql::Database::kSuccess.
    int delete_(const T& object) const { return deleteObject(object); }

    T create(T values) const {
        save(values);
        return values;
    }

    std::vector<T> create(std::vector<T> list) const {
        for (T& object : list)
            save(object);
        return list;
    }

    Cursor find() const { return {*this, execute(sql::select(tableName()))}; }
    Cursor find(std::int64_t key) const { return {*this, rowsWith(primaryKey(), key)}; }

    /// These two run the caller's own SQL, which must never be put together from outside input.
    Cursor find(const std::string& condition) const {
        return {*this, execute(sql::select(tableName(), sql::Statement{condition}))};
    }
    Cursor find_by_sql(const std::string& statement) const { return {*this, execute({statement})}; }
};

} // namespace zq
