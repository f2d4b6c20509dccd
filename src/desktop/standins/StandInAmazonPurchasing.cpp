#include "desktop/standins/StandInAmazonPurchasing.h"

namespace desktop {
namespace {

// A cancelled purchase also counts as "FAILED".
const char* statusOf(engine::TransactionState state) {
    if (state == engine::TransactionState::purchased)
        return "SUCCESSFUL";
    return state == engine::TransactionState::restored ? "ALREADY_ENTITLED" : "FAILED";
}

} // namespace

void StandInAmazonPurchasing::init(const engine::Owner& owner, StatusListener listener) {
    store_.init(
        "amazon", owner, [this, listener = std::move(listener)](const engine::Transaction& transaction) {
            listener({.status = statusOf(transaction.state), .prodId = transaction.productIdentifier});
            // Finishing comes after the listener has run, so a payment stays in the ledger until
            // it was handed over.
            store_.finishTransaction(transaction);
        });
}

} // namespace desktop
