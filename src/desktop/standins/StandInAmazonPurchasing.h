/*
 * Forwards Amazon's calls to a store that it only refers to, so that store must outlive it.
 */
#pragma once

#include "engine/services/AmazonPurchasing.h"

namespace desktop {

/// Amazon's extension as a thin layer over the stand-in store.
class StandInAmazonPurchasing : public engine::AmazonPurchasing {
public:
    explicit StandInAmazonPurchasing(engine::Store& store) : store_(store) {}

    void init(const engine::Owner& owner, StatusListener listener) override;
    void loadItems(const std::vector<std::string>& productIdentifiers, const engine::Owner& owner,
                   engine::Store::ProductsListener listener) override {
        store_.loadProducts(productIdentifiers, owner, std::move(listener));
    }
    // The store takes a list, so the single product is wrapped in one. The answer comes through
    // the listener given to init(), which must therefore be called first.
    void purchase(const std::string& productIdentifier) override { store_.purchase({productIdentifier}); }
    void restore() override { store_.restore(); }

private:
    engine::Store& store_;
};

} // namespace desktop
