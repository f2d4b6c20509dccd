#pragma once

#include "desktop/standins/StoreLedger.h"
#include "engine/runtime/Callback.h"
#include "engine/services/Store.h"

#include <map>
#include <optional>

namespace engine {
class Alerts;
class Runtime;
} // namespace engine

namespace desktop {

/// A store that takes no money. It sells what "desktop/store-listing.json" of the resources lists under the
/// last word of a product's identifier, asks in an alert, and keeps its payments in a ledger.
///
/// It traces kind "store": the requests "purchase" and "restore", each transaction under its state's name,
/// and "finished" for a payment that will not come again.
class StandInStore : public engine::Store, private engine::Owner {
public:
    StandInStore(engine::Runtime& runtime, engine::Alerts& alerts);

    void init(std::string_view storeName, const engine::Owner& owner, TransactionListener listener) override;
    bool canMakePurchases() const override { return isReachable; }
    void loadProducts(const std::vector<std::string>& productIdentifiers, const engine::Owner& owner,
                      ProductsListener listener) override;
    void purchase(const std::vector<std::string>& productIdentifiers) override;
    void restore() override;
    void finishTransaction(const engine::Transaction& transaction) override;
    bool redeliversUnfinished() const override { return true; }

    /// Off, it is a store without a connection: it makes no purchases and never sends its product list.
    bool isReachable = true;

private:
    struct Listing {
        engine::StoreProduct product;
        bool isConsumable;
    };

    void readListings();
    std::optional<Listing> listingOf(const std::string& productIdentifier) const;
    void confirm(const Listing& listing);
    void pay(const Listing& listing);
    void deliverLater(engine::Transaction transaction);
    void trace(std::string_view name, const std::string& productIdentifier) const;

    engine::Runtime& runtime_;
    engine::Alerts& alerts_;
    std::map<std::string, Listing> listings_; ///< by the last word of the identifier
    StoreLedger ledger_;
    engine::Callback<void(const engine::Transaction&)> listener_;
};

} // namespace desktop
