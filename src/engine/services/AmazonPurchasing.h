#pragma once

#include "engine/services/Store.h"

namespace engine {

struct AmazonPurchaseReport {
    std::string status; ///< "SUCCESSFUL", "ALREADY_ENTITLED", or any other text for a purchase not made
    std::string prodId;
};

/// The native extension through which Amazon's store sells. A report counts as dealt with once it is made.
class AmazonPurchasing {
public:
    using StatusListener = std::function<void(const AmazonPurchaseReport&)>;

    virtual ~AmazonPurchasing() = default;

    /// The listener gets a report for every purchase, restored ones included.
    virtual void init(const Owner& owner, StatusListener listener) = 0;
    virtual void loadItems(const std::vector<std::string>& productIdentifiers, const Owner& owner,
                           Store::ProductsListener listener) = 0;
    virtual void purchase(const std::string& productIdentifier) = 0;
    virtual void restore() = 0;
};

} // namespace engine
