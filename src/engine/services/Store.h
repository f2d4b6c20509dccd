#pragma once

#include "engine/runtime/Owner.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StoreProduct {
    std::string productIdentifier;
    std::string title;
    std::string description;
    double price = 0;
    std::string localizedPrice;
};

/// `other` stands for whatever else a store may report.
enum class TransactionState { purchased, restored, cancelled, failed, other };

struct Transaction {
    TransactionState state;
    std::string productIdentifier;
    std::string errorString; ///< of a failed one, for the player
    std::string identifier;  ///< the same in every delivery of one payment; empty when the store has none
};

/// An app store. Its answers come in later steps, never during a call.
class Store {
public:
    using TransactionListener = std::function<void(const Transaction&)>;
    using ProductsListener = std::function<void(const std::vector<StoreProduct>&)>;

    virtual ~Store() = default;

    /// Starts the store, or starts it anew. The listener gets every transaction from now on, beginning with
    /// the payments that were never finished.
    virtual void init(std::string_view storeName, const Owner& owner, TransactionListener listener) = 0;
    virtual bool canMakePurchases() const = 0;

    /// Answers with the details of those products that the store knows.
    virtual void loadProducts(const std::vector<std::string>& productIdentifiers, const Owner& owner,
                              ProductsListener listener) = 0;
    virtual void purchase(const std::vector<std::string>& productIdentifiers) = 0;
    /// Replays the purchases that last as restored transactions.
    virtual void restore() = 0;
    /// Says that the transaction was dealt with for good, so that it does not come again.
    virtual void finishTransaction(const Transaction& transaction) = 0;
    /// Whether a payment that was never finished comes again when the store is next started. One that does
    /// not delivers every payment once, and the program must keep it then or never.
    virtual bool redeliversUnfinished() const = 0;
};

} // namespace engine
