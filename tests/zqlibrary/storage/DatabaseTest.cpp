/*
 * Tests the mapping of objects to SQLite rows and the settings table, both on one real database
 * file. Models are connected through the library's shared store, while run() and lockFile() open
 * connections of their own to look at or block the file from outside. Many tests restart in the
 * middle, often as a crash, and open the same tables again to see what was really written.
 * Failures are checked by their message, since models throw where the settings print a warning.
 */
#include "support/LibraryRig.h"
#include "zqlibrary/storage/Persistent.h"
#include "zqlibrary/storage/ZQDB.h"
#include "zqlibrary/storage/ZQSettingsDB.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Holds the characters that could end a string or a quoted name, start a comment or pass for a
// placeholder.
const std::string kHostile = "it's \"x\"`); DROP TABLE settings; -- ?";
const std::string kGarbage(4096, 'x');

auto failsWith(const std::string& text) {
    return testing::ThrowsMessage<engine::Error>(HasSubstr(text));
}

struct Shelf : PersistentObject {
    std::optional<std::string> label;
};

// An empty optional stands for a value that is absent, and saving leaves such a column out. The
// two keys at the end are for the relations that some tests declare.
struct Book : PersistentObject {
    Book(std::string named = "") : title(std::move(named)) {}

    std::string title;
    std::optional<double> price;
    std::optional<bool> isLent;
    std::optional<Json> tags;
    std::optional<std::int64_t> shelfKey;
    std::optional<std::int64_t> homeKey;
};

// Members are initialised before the constructor body runs, so title and isLent are registered
// ahead of price and tags.
struct Books : Persistent<Book> {
    explicit Books(ObjectStore& store) : Persistent(store, "Shop.Book") {
        has_p("price", &Book::price);
        has_p("tags", &Book::tags);
    }

    const Finder<std::string> find_by_title = has_p("title", &Book::title);
    const Finder<bool> find_by_isLent = has_p("isLent", &Book::isLent);
};

std::vector<std::string> titles(const std::vector<Book>& books) {
    std::vector<std::string> all;
    all.reserve(books.size());
    for (const Book& book : books)
        all.push_back(book.title);
    return all;
}

class DatabaseTest : public testing::Test, public support::LibraryRig {
protected:
    // Connects the model at once, because a model without a connection refuses even to search.
    template <class Model, class... Args>
    Model& connected(Args&&... args) {
        auto& model = make<Model>(library().db.store, std::forward<Args>(args)...);
        model.establish_connection(kDefaultConnection, library().db.path);
        return model;
    }

    // Can be called again after a restart, as the table is kept if it exists. The columns have no
    // types, so SQLite stores each value as it was given. The name shop_book follows from the
    // class name Shop.Book.
    Books& openBooks() {
        run("CREATE TABLE IF NOT EXISTS shop_book "
            "(id INTEGER PRIMARY KEY, title, price, isLent, tags, shelves_code, home)");
        return connected<Books>();
    }

    // The option spells the table in capitals on purpose, as SQLite ignores case in table names.
    // Books refer to a shelf through shelves_code, made of the table name in small letters and its
    // key.
    Persistent<Shelf>& openShelves() {
        run("CREATE TABLE IF NOT EXISTS shelves (code INTEGER PRIMARY KEY, label)");
        auto& shelves = connected<Persistent<Shelf>>(
            "Shelf", PersistentOptions{.primary_key = "code", .table_name = "SHELVES"});
        shelves.has_p("label", &Shelf::label);
        return shelves;
    }

    ZQSettingsDB& openSettings(ZQSettingsConfig defaults, bool debug = false) {
        return make<ZQSettingsDB>(runtime(), make<sql::Database>(library().db.path), std::move(defaults),
                                  debug);
    }

    /// Through a connection of its own, so it sees only what has reached the file.
    std::vector<sql::Row> run(const std::string& text) {
        return sql::Database(library().db.path).execute({text});
    }

    // The transaction stays open in the returned connection and blocks readers as well as writers
    // until that object is destroyed.
    sql::Database lockFile() {
        sql::Database other(library().db.path);
        other.execute({"BEGIN EXCLUSIVE"});
        return other;
    }
};

TEST_F(DatabaseTest, ObjectsSurviveACrashWithTheirTypes) {
    // The length is given because the text begins with a NUL, at which a plain C string would end.
    // The é takes two bytes, which makes three.
    Book book(kHostile + std::string("\0é", 3));
    book.price = 2.5;
    book.isLent = false;
    book.tags = Json{1, 2};
    EXPECT_EQ(openBooks().save(book), 1);
    // Booleans are stored as words and tables as JSON text.
    EXPECT_THAT(run("SELECT isLent, tags FROM shop_book"),
                ElementsAre(sql::Row{{"isLent", "false"}, {"tags", "[1,2]"}}));

    restart(Ending::crash);
    const auto read = openBooks().find_by_title(book.title).next();
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->hasRow());
    EXPECT_EQ(std::tie(read->id, read->title, read->price, read->isLent, read->tags),
              std::tie(book.id, book.title, book.price, book.isLent, book.tags));
}

TEST_F(DatabaseTest, SavingAgainUpdatesThePresentValuesOfThatRowAlone) {
    Books& books = openBooks();
    Book book("draft");
    book.price = 3;
    // The braces hold copies, so the object that knows its key has to be taken from the result.
    book = books.create({book, Book("other")}).front();

    book.title = "final";
    // An absent value means "leave it alone", not NULL, so the stored price of 3 survives the
    // save.
    book.price.reset();
    books.save(book);
    EXPECT_THAT(titles(books.find().all()), ElementsAre("final", "other"));
    EXPECT_EQ(books.find(1).next()->price, 3);

    EXPECT_EQ(books.delete_(book), sql::Database::kSuccess);
    EXPECT_THAT(titles(books.find().all()), ElementsAre("other"));
    // Deleting removes the row but does not reset the object.
    EXPECT_TRUE(book.hasRow());

    // It came from a row, but the query did not select its id. Saving must not turn it into a
    // second row, so it is refused.
    Book keyless = *books.find_by_sql("SELECT title FROM shop_book").next();
    EXPECT_THAT([&] { books.save(keyless); }, failsWith("without its key"));
}

TEST_F(DatabaseTest, FindsByKeyConditionStatementAndAttribute) {
    Books& books = openBooks();
    // Reading takes "true" in any case as true and other words as false. The finder compares the
    // stored text with "true" exactly, so it finds row 6 but not row 4.
    run("INSERT INTO shop_book (id, title, price, isLent) "
        "VALUES (4, 'a', 1, 'TRUE'), (5, 'b', 2, 'yes'), (6, 'c', 3, 'true')");

    auto byKey = books.find(5);
    EXPECT_EQ(byKey.next()->isLent, false);
    EXPECT_FALSE(byKey.next());
    EXPECT_EQ(books.find(4).next()->isLent, true);
    EXPECT_THAT(titles(books.find("price > 1").all()), ElementsAre("b", "c"));
    EXPECT_THAT(titles(books.find_by_sql("SELECT * FROM shop_book ORDER BY id DESC").all()),
                ElementsAre("c", "b", "a"));
    EXPECT_THAT(titles(books.find_by_isLent(true).all()), ElementsAre("c"));
    // The value is bound and not pasted into the statement, so this is just a title that no book
    // has. The text given to find() is SQL, which is why it is held to one statement.
    EXPECT_FALSE(books.find_by_title("' OR ''='").next());
    EXPECT_THAT([&] { books.find_by_title(std::nullopt); }, failsWith("Cannot find without a value"));
    EXPECT_THAT([&] { books.find("1; DELETE FROM shop_book"); }, failsWith("exactly one statement"));
}

TEST_F(DatabaseTest, NamesAreNeverReadAsSql) {
    run(R"(CREATE TABLE [a`"; drop] (id INTEGER PRIMARY KEY, [x` = 1 --]))");
    auto& shelves = connected<Persistent<Shelf>>("a`\"; drop");
    const auto find_by_label = shelves.has_p("x` = 1 --", &Shelf::label);
    // No attribute is set, so the row begins with nothing but its key.
    Shelf shelf = shelves.create(Shelf());
    shelf.label = kHostile;
    shelves.save(shelf);
    EXPECT_EQ(find_by_label(kHostile).next()->id, shelf.id);
    const auto find_by_typo = shelves.has_p("typo", &Shelf::label);
    // SQLite can take an unknown name in double quotes for a string. The name and the value are
    // the same here, so such a query would match every row instead of failing.
    EXPECT_THAT([&] { find_by_typo("typo"); }, failsWith("no such column"));

    restart(Ending::crash);
    auto& reopened = connected<Persistent<Shelf>>("a`\"; drop");
    const auto read = reopened.has_p("x` = 1 --", &Shelf::label)(kHostile).next();
    ASSERT_TRUE(read);
    EXPECT_EQ(std::tie(read->id, read->label), std::tie(shelf.id, shelf.label));
}

TEST_F(DatabaseTest, AValueOfTheWrongTypeIsAnErrorThatNamesItsAttribute) {
    Books& books = openBooks();
    // Numbers and words are not converted into each other. Of the two cases for tags, '[1,' is
    // broken JSON, and '3' is valid JSON but no table.
    const std::pair<std::string, std::string> cases[] = {
        {"title", "7"}, {"price", "'cheap'"}, {"isLent", "1"}, {"tags", "'[1,'"}, {"tags", "'3'"}};
    for (const auto& [column, value] : cases) {
        // Selects a literal under the name of the column, so the empty table is enough. The query
        // itself succeeds, and the error comes when next() reads the row into a Book.
        auto rows = books.find_by_sql("SELECT " + value + " AS " + column);
        EXPECT_THAT([&] { rows.next(); }, failsWith("attribute " + column + " of class Shop.Book"));
    }

    Book unreadable;
    unreadable.tags = Json("no table");
    EXPECT_THAT([&] { books.save(unreadable); }, failsWith("serializable expected"));
}

TEST_F(DatabaseTest, ASubclassKeepsItsHookedAttributesAndThenItsParents) {
    struct Atlas : Book {
        int pages = 0;
    };
    // Has no columns for the other attributes of a Book. Saving still works, because absent values
    // are left out of the statement.
    run("CREATE TABLE atlas (id INTEGER PRIMARY KEY, sheets, title)");
    auto& atlases = connected<Persistent<Atlas>>("Atlas");
    atlases.extends(openBooks());
    // Stored as half the number of pages: 81 becomes 40.5 and is doubled again when read.
    atlases.has_p<double>("sheets", {.read = [](const Atlas& atlas) { return atlas.pages / 2.0; },
                                     .write = [](Atlas& atlas, auto sheets) { atlas.pages = *sheets * 2; }});
    std::vector<std::string> statements;
    library().db.store.trace = [&](std::string_view mark, std::string_view text) {
        statements.push_back(std::string(mark).append(text));
    };

    atlases.create(Atlas{{"Seas"}, 81});
    // Attributes of the class itself come before those it inherits.
    EXPECT_THAT(statements, ElementsAre("#INSERT INTO `atlas` (`sheets`, `title`) VALUES (?, ?)"));
    const auto read = atlases.find("sheets = 40.5").next();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pages, 81);
    EXPECT_EQ(read->title, "Seas");
}

TEST_F(DatabaseTest, RelatedObjectsAreSavedAfterTheirOwnerAndWithItsKey) {
    auto& shelves = openShelves();
    Books& books = openBooks();
    const auto shelfOf = books.has_one(shelves, &Book::shelfKey);
    const auto booksOf = shelves.has_many(books);
    const Shelf first = shelves.create(Shelf());

    Shelf second;
    const auto book = std::make_shared<Book>("a");
    // Nothing is written yet, because the shelf has no key for the books to refer to. The books
    // wait with the shelf until it is saved.
    booksOf.set(second, {book, std::make_shared<Book>("b")});
    EXPECT_FALSE(shelfOf.get(*book));
    EXPECT_FALSE(books.find().next());
    // Gives the shelf the key 2 and then saves the books with it. They are shared pointers, so the
    // caller's own book learns the key too.
    shelves.save(second);
    EXPECT_THAT(titles(booksOf.get(second)), ElementsAre("a", "b"));
    EXPECT_EQ(shelfOf.get(*book)->id, 2);

    shelfOf.set(*book, first);
    books.save(*book);
    // The books were handed over with the first save. Saving the shelf again must not pull "a"
    // back from the shelf it has since moved to.
    shelves.save(second);
    EXPECT_THAT(titles(books.find("shelves_code = 1").all()), ElementsAre("a"));
    EXPECT_THAT(titles(shelfOf.find_by_foreign_key(2).all()), ElementsAre("b"));
    EXPECT_THAT([&] { shelfOf.find_by_foreign_key(std::nullopt); }, failsWith("Cannot find without a value"));
    EXPECT_THAT([&] { booksOf.set(second, {nullptr}); },
                failsWith("Not an object of class Shop.Book (got nil)"));
}

TEST_F(DatabaseTest, RelatedObjectsThatFailToSaveWaitForTheNextSave) {
    auto& shelves = openShelves();
    Books& books = openBooks();
    const auto booksOf = shelves.has_many(books);
    Shelf shelf;
    // has_many leans on the key that the other class declares with has_one. It is looked up when
    // the relation is used, so the declaration below can come later and choose the column "home".
    EXPECT_THAT([&] { booksOf.get(shelf); }, failsWith("Shop.Book has no attribute shelves_code"));

    books.has_one(shelves, &Book::homeKey, "home");
    const auto spoiled = std::make_shared<Book>("b");
    // A number is not a table, so this book cannot be saved and makes the save of its shelf throw.
    spoiled->tags = Json(1);
    booksOf.set(shelf, {std::make_shared<Book>("a"), spoiled});
    EXPECT_THROW(shelves.save(shelf), engine::Error);
    spoiled->tags.reset();
    // The second attempt writes what was still waiting and nothing twice: each title appears once.
    shelves.save(shelf);
    EXPECT_THAT(titles(books.find("home = 1").all()), ElementsAre("a", "b"));
}

TEST_F(DatabaseTest, ClassesShareAConnectionByItsName) {
    Books& books = openBooks();
    Persistent<Shelf> shelves(library().db.store, "Shelf");
    EXPECT_THAT([&] { shelves.find(); }, failsWith("No connection for class Shelf"));
    EXPECT_THAT([&] { shelves.establish_connection("other", "/no/such/folder/x.db"); },
                failsWith("unable to open database file"));
    // The failed attempt left no connection under this name. Without a path the name gets a new,
    // empty database.
    EXPECT_THAT(shelves.establish_connection("other").execute({"SELECT * FROM sqlite_master"}), IsEmpty());
    // The name is already connected, so its path is ignored and both classes use the same
    // connection.
    EXPECT_EQ(&shelves.establish_connection(kDefaultConnection, "ignored.db"), books.connection());

    // Closes it for every class that uses the name. Opening it again from either class serves
    // both.
    shelves.close_connection();
    EXPECT_THAT([&] { books.find(); }, failsWith("No connection for class Shop.Book"));
    shelves.establish_connection(kDefaultConnection, library().db.path);
    EXPECT_NO_THROW(books.find());
}

TEST_F(DatabaseTest, ALockedDatabaseIsReportedAndLosesNothing) {
    Books& books = openBooks();
    ZQSettingsDB& settings = openSettings({{"volume", 5}});
    books.create(Book("old"));
    Book book("new");
    {
        const sql::Database lock = lockFile();
        EXPECT_THAT([&] { books.save(book); }, failsWith("database is locked (status 5)"));
        settings.save("volume", 9);
        // Reading is blocked too. The result looks like that of a missing key, but the console
        // must not call it "not found".
        EXPECT_EQ(settings.load("volume"), std::nullopt);
    }
    EXPECT_TRUE(printed("WARNING : ZQSettingsDB : save - database is locked"));
    EXPECT_FALSE(printed("not found"));
    // The settings do not repeat a failed save later, so the old value stands. The book, whose
    // save threw, can simply be saved again.
    EXPECT_EQ(settings.load("volume"), "5");
    books.save(book);
    EXPECT_THAT(titles(books.find().all()), ElementsAre("old", "new"));
}

TEST_F(DatabaseTest, ADamagedDatabaseIsReportedAndLeftAsItIs) {
    // Written before anything opens the file, so both the model and the settings meet it on first
    // use.
    writeDocument("data.db", kGarbage);
    EXPECT_THAT([&] { connected<Books>().create(Book("a")); }, failsWith("file is not a database"));
    openSettings({{"volume", 5}}).save("volume", 9);
    EXPECT_TRUE(printed("WARNING : ZQSettingsDB : init - file is not a database"));
    EXPECT_EQ(readDocument("data.db"), kGarbage);
}

TEST_F(DatabaseTest, TheDefaultDatabaseReplacesTheFileUnderAnOpenConnection) {
    Books& books = openBooks();
    books.create(Book("shipped"));
    // The copy is taken while "shipped" is the only row, so "mine" will tell the two databases
    // apart.
    writeDocument("default.db", readDocument("data.db"));
    books.create(Book("mine"));

    // With no such file to copy from, the current database must stay as it is.
    library().db.copyDefaultDB(Directory::documents, "missing.db");
    EXPECT_THAT(titles(books.find().all()), ElementsAre("shipped", "mine"));

    // What a crash in the middle of a write leaves behind.
    sql::Database writer(library().db.path);
    for (const char* text : {"PRAGMA synchronous = OFF", "BEGIN", "DELETE FROM shop_book"})
        writer.execute({text});
    // Read while the transaction is open, because closing the connection rolls it back and removes
    // the journal. Writing it back afterwards imitates the leftover.
    const std::string journal = readDocument("data.db-journal");
    writer.close();
    writeDocument("data.db-journal", journal);

    // The old journal has to go along with the old file, or SQLite would roll its pages back into
    // the new one.
    library().db.copyDefaultDB(Directory::documents, "default.db");
    // Uses the model from before the replacement, which must now write to the new file.
    books.create(Book("later"));
    restart();
    EXPECT_THAT(titles(openBooks().find().all()), ElementsAre("shipped", "later"));
}

TEST_F(DatabaseTest, SettingsAreSeededOnceAndKeptAsText) {
    ZQSettingsDB& before = openSettings({{"volume", 5}, {"speed", 0.5}, {kHostile, "plain"}});
    before.save("volume", 12.0);
    before.save(kHostile, kHostile);

    restart(Ending::crash);
    // Defaults fill in missing keys and do not touch stored ones, so of these three just "name" is
    // added.
    const ZQSettingsDB& after = openSettings({{"volume", 6}, {"speed", 1}, {"name", "Fizo"}});
    // Saved as the number 12.0 and kept as text without the fraction.
    EXPECT_EQ(after.load("volume"), "12");
    EXPECT_EQ(after.load("speed"), "0.5");
    EXPECT_EQ(after.load("name"), "Fizo");
    EXPECT_EQ(after.load(kHostile), kHostile);
}

TEST_F(DatabaseTest, AnUnlistedSettingIsNotStoredAndIsReportedOnLoadOrInDebug) {
    const std::string report = "ERROR: [ZQSettings DB] Key: ghost not found. Verify config file.";
    ZQSettingsDB& settings = openSettings({});
    console.clear();
    // Without debug the save is dropped silently, and it is the load that reports the key.
    settings.save("ghost", 1);
    EXPECT_THAT(console, IsEmpty());
    EXPECT_EQ(settings.load("ghost"), std::nullopt);
    openSettings({}, true).save("ghost", 1);
    // Two reports for three calls: one from the load and one from the save in debug mode.
    EXPECT_THAT(console, ElementsAre(report, report));
}

} // namespace
} // namespace zq
