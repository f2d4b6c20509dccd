/*
 * Holds the catalogue in memory, keyed by product name, and judges purchases against the balances
 * in ZQCredits, which it only reads. Look-ups go through catalogue(), which reports a missing
 * configuration; addNewProduct creates the catalogue if need be and then signals the new record.
 */
#include "zqlibrary/commerce/ZQProducts.h"

#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/core/Diagnostics.h"

#include <algorithm>

namespace zq {

ZQProducts::ZQProducts(const ZQCredits& credits, std::optional<ZQProductsConfig> config)
    : credits_(credits), catalogue_(std::move(config)) {
    // The key overrides any name within the record, so that a product handed out can be found
    // again by its name.
    if (catalogue_) {
        for (auto& [name, product] : *catalogue_)
            product.name = name;
    }
}

std::optional<Product> ZQProducts::getProduct(std::string_view name) const {
    const ZQProductsConfig& products = catalogue("getProduct");
    const auto found = products.find(name);
    return found == products.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Product> ZQProducts::getProductForId(std::string_view productId) const {
    // Searches in order of product name, so the first name wins if two share an identifier. A
    // product without one never matches.
    for (const auto& [name, product] : catalogue("getProduct")) {
        if (product.productId == productId)
            return product;
    }
    return std::nullopt;
}

std::vector<std::string> ZQProducts::getIAPProductsList() const {
    std::vector<std::string> identifiers;
    for (const auto& [name, product] : catalogue("getIAPProductsList")) {
        if (product.productId)
            identifiers.push_back(*product.productId);
    }
    return identifiers;
}

void ZQProducts::addNewProduct(const Product& product) {
    if (!catalogue_)
        catalogue_.emplace();
    catalogue_->insert_or_assign(product.name, product);
    // Emitted after the insertion, so a listener that looks the product up finds the new record.
    productAdded.emit(product);
}

// A negative balance counts as owned too, as only 0 fails the test. A non-consumable product that
// grants nothing is always owned, because all_of holds for an empty list.
bool ZQProducts::alreadyBoughtProduct(const Product& product) const {
    return !product.consumable &&
           std::ranges::all_of(product.purchaseCredits, [this](const CreditAmount& grant) {
               return credits_.getCredits(grant.name) != 0;
           });
}

bool ZQProducts::hasEnoughChargedCredits(const Product& product) const {
    // No price means false, whereas an empty price list means true.
    return product.chargeCredits &&
           std::ranges::all_of(*product.chargeCredits, [this](const CreditAmount& charge) {
               return credits_.getCredits(charge.name) >= charge.quantity;
           });
}

bool ZQProducts::canBuyProductWithCredits(const Product& product) const {
    return !alreadyBoughtProduct(product) && hasEnoughChargedCredits(product);
}

const ZQProductsConfig& ZQProducts::catalogue(std::string_view function) const {
    // Relies on fail not returning, since the next line dereferences the optional.
    if (!catalogue_)
        fail("ZQProduct", function, "configZQProducts not found!");
    return *catalogue_;
}

} // namespace zq
