/*
 * Puts a database table behind the in-memory catalogue. Look-ups by name or identifier ask the
 * base class first and query the table only when it has no answer, while the list of store
 * identifiers comes from the table. The constructor connects and creates the table before any
 * query can run, and the connection is closed on the exit event.
 */
#include "zqlibrary/commerce/ZQProductsDB.h"

#include "engine/runtime/JsonData.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/storage/Persistent.h"
#include "zqlibrary/storage/ZQDB.h"
#include "zqlibrary/storage/ZQTableToFile.h"

#include <nlohmann/json.hpp>

namespace zq {
namespace {

using CreditAmounts = std::vector<CreditAmount>;

} // namespace

// Lets a whole list of credits live in one column, by way of the Json column type.
template <>
struct sql::ColumnType<CreditAmounts> {
    static constexpr std::string_view kName = "list of credits";

    static std::optional<Value> store(const CreditAmounts& amounts) {
        Json list = Json::array();
        // The keys must stay those that parseCreditAmounts reads, or stored rows no longer load.
        for (const auto& [name, quantity] : amounts)
            list.push_back({{"name", name}, {"quantity", engine::jsonNumber(quantity)}});
        return ColumnType<Json>::store(list);
    }

    static std::optional<CreditAmounts> load(const Value& stored) {
        auto list = ColumnType<Json>::load(stored);
        // Empty when the column holds no JSON, no array, or an entry of the wrong shape.
        return list && fitToShape(*list, TableShape::array) ? parseCreditAmounts(*list) : std::nullopt;
    }
};

// Joins the product's fields with what the object store needs for a row. Look-ups hand out only
// the Product part.
struct ProductRow : Product, PersistentObject {};

// Ties each column to a member of Product. The names must match the columns of the CREATE TABLE
// statement below.
struct ZQProductsDB::Table : Persistent<ProductRow> {
    explicit Table(ObjectStore& store) : Persistent(store, "Product") {
        has_p("purchaseCredits", &Product::purchaseCredits);
        has_p("chargeCredits", &Product::chargeCredits);
        has_p("consumable", &Product::consumable);
        find_by_productId = has_p("productId", &Product::productId);
        find_by_name = has_p("name", &Product::name);
    }

    // Both finders are set in the constructor, as has_p gives one for the column it declares.
    Finder<std::string> find_by_productId;
    Finder<std::string> find_by_name;
};

ZQProductsDB::ZQProductsDB(Runtime& runtime, ZQDB& db, const ZQCredits& credits,
                           const std::optional<ZQProductsConfig>& config)
    : ZQProducts(credits, config.value_or(ZQProductsConfig())), table_(std::make_unique<Table>(db.store)) {
    table_->establish_connection(kDefaultConnection, db.path)
        .execute({"CREATE TABLE IF NOT EXISTS product (id INTEGER PRIMARY KEY, purchaseCredits CHAR, "
                  "chargeCredits CHAR, productId CHAR, consumable CHAR, name CHAR)"});
    runtime.bus.addEventListener(engine::kSystemEvent, *this, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::exit)
            table_->close_connection();
    });
}

ZQProductsDB::~ZQProductsDB() = default;

std::optional<Product> ZQProductsDB::getProduct(std::string_view name) const {
    // The qualified call is needed: an unqualified one would come back to this override and
    // recurse without end.
    if (auto product = ZQProducts::getProduct(name))
        return product;
    return table_->find_by_name(std::string(name)).next();
}

std::optional<Product> ZQProductsDB::getProductForId(std::string_view productId) const {
    if (auto product = ZQProducts::getProductForId(productId))
        return product;
    return table_->find_by_productId(std::string(productId)).next();
}

std::vector<std::string> ZQProductsDB::getIAPProductsList() const {
    std::vector<std::string> identifiers;
    for (const Product& product : table_->find().all()) {
        // A row may hold an empty text as its identifier, which is no product of the store.
        if (product.productId && !product.productId->empty())
            identifiers.push_back(*product.productId);
    }
    return identifiers;
}

void ZQProductsDB::createDB(const ZQProductsConfig& products) {
    for (const auto& [name, product] : products) {
        // The empty second part makes a fresh row object for each product, so no row state carries
        // over from the one before.
        ProductRow row{product, {}};
        row.name = name;
        table_->save(row);
        // The in-memory catalogue is left alone, so a configured product of the same name still
        // wins in getProduct.
        productAdded.emit(row);
    }
}

} // namespace zq
