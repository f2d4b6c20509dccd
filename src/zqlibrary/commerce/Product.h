#pragma once

#include "engine/runtime/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

struct CreditAmount {
    std::string name;
    double quantity = 0;

    bool operator==(const CreditAmount&) const = default;
};

/// Something that can be bought. What depends on the player's balances is asked of ZQProducts.
struct Product {
    std::string name;                                       ///< its key in the catalogue
    std::vector<CreditAmount> purchaseCredits;              ///< granted when it is bought
    std::optional<std::vector<CreditAmount>> chargeCredits; ///< its price, when it is sold for credits
    std::optional<std::string> productId;                   ///< its identifier, when the store sells it
    bool consumable = false;                                ///< can be bought again and again

    bool productIsCreditPurchaseable() const { return chargeCredits.has_value(); }
    bool productIsIAP() const { return productId.has_value(); }

    /// The quantity of the first entry for that credit, or 0.
    double purchasedCreditsOfType(std::string_view credit) const;
    double chargedCreditsOfType(std::string_view credit) const;
    /// Tells a credit that is not charged from a charge of 0.
    std::optional<double> quantityChargeCredit(std::string_view credit) const;

    bool operator==(const Product&) const = default;
};

/// A list of {"name", "quantity"}; nothing when it, or any entry, has another shape.
std::optional<std::vector<CreditAmount>> parseCreditAmounts(const engine::Json& list);
/// Nothing for a record without "purchaseCredits", or with any field of the wrong shape.
std::optional<Product> parseProduct(std::string name, const engine::Json& record);

} // namespace zq
