#pragma once

#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/core/Types.h"

#include <memory>

namespace zq {

class ZQDB;

/// The catalogue with the table "product" of the library's database behind it. Look-ups try the configured
/// and added products first; the store is told of the table's alone. A failure of the database, or a row of
/// the wrong shape, is an engine::Error.
class ZQProductsDB : public ZQProducts, public Owner {
public:
    /// Joins the object store's default connection, which it closes when the program exits.
    ZQProductsDB(Runtime& runtime, ZQDB& db, const ZQCredits& credits,
                 const std::optional<ZQProductsConfig>& config);
    ~ZQProductsDB() override;

    std::optional<Product> getProduct(std::string_view name) const override;
    std::optional<Product> getProductForId(std::string_view productId) const override;
    std::vector<std::string> getIAPProductsList() const override;

    /// Adds a row for each product, also for one that has a row already.
    void createDB(const ZQProductsConfig& products);

private:
    struct Table;
    std::unique_ptr<Table> table_;
};

} // namespace zq
