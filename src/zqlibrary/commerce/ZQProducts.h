#pragma once

#include "engine/runtime/Signal.h"
#include "zqlibrary/commerce/CommerceConfig.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq {

class ZQCredits;

/// The catalogue. Downloads may replace a record at any moment, so look-ups give copies.
class ZQProducts {
public:
    /// Without a configuration every look-up is an error, until a product is added.
    ZQProducts(const ZQCredits& credits, std::optional<ZQProductsConfig> config);
    virtual ~ZQProducts() = default;

    virtual std::optional<Product> getProduct(std::string_view name) const;
    virtual std::optional<Product> getProductForId(std::string_view productId) const;
    /// The identifiers of the products that the store sells.
    virtual std::vector<std::string> getIAPProductsList() const;
    /// Takes the place of any product of that name.
    void addNewProduct(const Product& product);

    /// A product that is not consumable is owned while none of the credits that it grants is 0.
    bool alreadyBoughtProduct(const Product& product) const;
    bool hasEnoughChargedCredits(const Product& product) const;
    bool canBuyProductWithCredits(const Product& product) const;

    engine::Signal<void(const Product&)> productAdded;

private:
    const ZQProductsConfig& catalogue(std::string_view function) const;

    const ZQCredits& credits_;
    std::optional<ZQProductsConfig> catalogue_;
};

} // namespace zq
