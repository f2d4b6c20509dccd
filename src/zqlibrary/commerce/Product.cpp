/*
 * Answers questions about what a product grants and costs, and builds products from JSON records.
 * Parsing is all or nothing: parseProduct relies on parseCreditAmounts for both lists, and a fault
 * in either refuses the whole record.
 */
#include "zqlibrary/commerce/Product.h"

#include "zqlibrary/commerce/RemoteDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zq {
namespace {

// Entries are not summed: for gems 5 followed by gems 3 the answer is 5.
std::optional<double> quantityOf(const std::vector<CreditAmount>& amounts, std::string_view credit) {
    const auto found = std::ranges::find(amounts, credit, &CreditAmount::name);
    return found == amounts.end() ? std::nullopt : std::optional(found->quantity);
}

} // namespace

double Product::purchasedCreditsOfType(std::string_view credit) const {
    return quantityOf(purchaseCredits, credit).value_or(0);
}

double Product::chargedCreditsOfType(std::string_view credit) const {
    return quantityChargeCredit(credit).value_or(0);
}

// Empty in two cases: the product has no price in credits, or its price does not mention this
// credit.
std::optional<double> Product::quantityChargeCredit(std::string_view credit) const {
    return chargeCredits ? quantityOf(*chargeCredits, credit) : std::nullopt;
}

std::optional<std::vector<CreditAmount>> parseCreditAmounts(const Json& list) {
    if (!list.is_array())
        return std::nullopt;
    std::vector<CreditAmount> amounts;
    for (const Json& entry : list) {
        const auto name = engine::jsonField<std::string>(entry, "name");
        const auto quantity = engine::jsonField<double>(entry, "quantity");
        // One bad entry drops the whole list, so a product never grants or charges just a part. An
        // empty array is still a valid, empty list.
        if (!name || !quantity)
            return std::nullopt;
        amounts.push_back({*name, *quantity});
    }
    return amounts;
}

std::optional<Product> parseProduct(std::string name, const Json& record) {
    const Json* granted = engine::findField(record, "purchaseCredits");
    auto purchaseCredits = granted ? parseCreditAmounts(*granted) : std::nullopt;
    if (!purchaseCredits)
        return std::nullopt;

    Product product{.name = std::move(name), .purchaseCredits = std::move(*purchaseCredits)};
    if (const Json* charged = engine::findField(record, "chargeCredits")) {
        // The price may be missing, but a malformed one must refuse the record; otherwise the
        // product would pass for one that is not sold for credits.
        product.chargeCredits = parseCreditAmounts(*charged);
        if (!product.chargeCredits)
            return std::nullopt;
    }
    if (!readIfPresent<std::string>(record, "productId", product.productId) ||
        !readIfPresent<bool>(record, "consumable", product.consumable))
        return std::nullopt;
    return product;
}

} // namespace zq
