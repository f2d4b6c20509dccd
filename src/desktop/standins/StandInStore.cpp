/*
 * Plays a shop from a price list, an alert and a ledger. A purchase goes from purchase() through
 * confirm() to pay(), which records it before deliverLater() posts the transaction to the
 * listener. The listener's owner then calls finishTransaction(), which takes the payment out of
 * the ledger. Payments still there are delivered again by the next init(), which must come before
 * anything else that delivers.
 */
#include "desktop/standins/StandInStore.h"

#include "engine/runtime/JsonData.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Alerts.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace desktop {
namespace {

using engine::Transaction;
using engine::TransactionState;

constexpr const char* kListingFile = "desktop/store-listing.json";
// Buttons count from 1 in the order of their labels, so this is "Buy" in confirm().
constexpr int kBuyButton = 1;

std::string_view nameOf(TransactionState state) {
    switch (state) {
    case TransactionState::purchased:
        return "purchased";
    case TransactionState::restored:
        return "restored";
    case TransactionState::cancelled:
        return "cancelled";
    case TransactionState::failed:
        return "failed";
    case TransactionState::other:
        break;
    }
    return "other";
}

} // namespace

StandInStore::StandInStore(engine::Runtime& runtime, engine::Alerts& alerts)
    : runtime_(runtime), alerts_(alerts), ledger_(runtime) {
    readListings();
}

void StandInStore::init(std::string_view, const engine::Owner& owner, TransactionListener listener) {
    listener_ = {owner, std::move(listener)};
    // Payments left from an earlier run, or from before a renewed init(), are announced as
    // purchases under their ledger identifiers. Posting them lets init() return first.
    for (const auto& [identifier, product] : ledger_.unfinished())
        deliverLater(
            {.state = TransactionState::purchased, .productIdentifier = product, .identifier = identifier});
}

void StandInStore::loadProducts(const std::vector<std::string>& productIdentifiers,
                                const engine::Owner& owner, ProductsListener listener) {
    if (!isReachable)
        return;
    // Identifiers without a listing are left out, and the rest keep the caller's order. The
    // listener is called even when none is known.
    std::vector<engine::StoreProduct> known;
    for (const std::string& identifier : productIdentifiers) {
        if (const auto listing = listingOf(identifier))
            known.push_back(listing->product);
    }
    runtime_.post(owner, [listener = std::move(listener), known = std::move(known)] { listener(known); });
}

// Each product gets its own alert and its own transaction, so one may be bought while another is
// cancelled.
void StandInStore::purchase(const std::vector<std::string>& productIdentifiers) {
    for (const std::string& identifier : productIdentifiers) {
        trace("purchase", identifier);
        if (const auto listing = listingOf(identifier))
            confirm(*listing);
        else
            deliverLater({TransactionState::failed, identifier, "The test store does not sell this item."});
    }
}

void StandInStore::restore() {
    runtime_.trace("store", "restore");
    // These carry no payment identifier, so a later finishTransaction() finds nothing to finish.
    // Consumables are missing here because the ledger never adds them to the owned products.
    for (const std::string& product : ledger_.owned())
        deliverLater({TransactionState::restored, product});
}

void StandInStore::finishTransaction(const Transaction& transaction) {
    // Failed, cancelled and restored transactions end here, as does a second call for the same
    // payment. Without this test they would be traced as "finished".
    if (!ledger_.unfinished().contains(transaction.identifier))
        return;
    ledger_.finish(transaction.identifier);
    trace("finished", transaction.productIdentifier);
}

void StandInStore::readListings() {
    const std::string text = runtime_.files.read(kListingFile, engine::Directory::resource).value_or("");
    const engine::Json listings = engine::parseJson(text).value_or(engine::Json::object());
    // An entry's key serves both for lookup and as its title when it has none. A missing price
    // becomes 0 and shows as "$0.00"; 2.5 shows as "$2.50".
    for (const auto& [word, entry] : listings.items()) {
        const double price = engine::jsonField<double>(entry, "price").value_or(0);
        listings_[word] = {
            .product = {.title = engine::jsonField<std::string>(entry, "title").value_or(word),
                        .description = engine::jsonField<std::string>(entry, "description").value_or(""),
                        .price = price,
                        .localizedPrice = fmt::format("${:.2f}", price)},
            .isConsumable = engine::jsonField<bool>(entry, "consumable").value_or(false)};
    }
}

std::optional<StandInStore::Listing> StandInStore::listingOf(const std::string& productIdentifier) const {
    // "com.example.coins" is looked up as "coins". Without a dot, rfind() gives npos, and adding 1
    // wraps to 0, so the whole identifier is used.
    const auto found = listings_.find(productIdentifier.substr(productIdentifier.rfind('.') + 1));
    if (found == listings_.end())
        return std::nullopt;
    Listing listing = found->second;
    // The shared entry has no identifier, since several may end in the same word. The copy gets
    // the one that was asked for.
    listing.product.productIdentifier = productIdentifier;
    return listing;
}

void StandInStore::confirm(const Listing& listing) {
    const std::string message = fmt::format("{} for {}\n\nThis is a test purchase. It takes no money.",
                                            listing.product.title, listing.product.localizedPrice);
    // The listing is captured by value, because the one in purchase() is gone when the player
    // answers.
    alerts_.show({"Test store", message, {"Buy", "Cancel"}}, *this,
                 [this, listing](std::optional<int> button) {
                     // An alert that closes without a button gives an empty optional, which is
                     // unequal to 1 and so cancels.
                     if (button == kBuyButton)
                         pay(listing);
                     else
                         deliverLater({TransactionState::cancelled, listing.product.productIdentifier});
                 });
}

void StandInStore::pay(const Listing& listing) {
    const std::string& product = listing.product.productIdentifier;
    // Recording comes before delivery: if the program ends in between, the next run finds the
    // payment and delivers it.
    if (const auto identifier = ledger_.recordPayment(product, listing.isConsumable))
        deliverLater(
            {.state = TransactionState::purchased, .productIdentifier = product, .identifier = *identifier});
    else
        deliverLater({TransactionState::failed, product, "The test store could not record the purchase."});
}

void StandInStore::deliverLater(Transaction transaction) {
    runtime_.post(*this, [this, transaction = std::move(transaction)] {
        const bool isPayment = transaction.state == TransactionState::purchased;
        // The ledger is asked at delivery, not at posting. If init() runs twice, the same payment
        // is posted twice; once the listener has finished the first, the second is dropped.
        if (isPayment && !ledger_.unfinished().contains(transaction.identifier))
            return;
        trace(nameOf(transaction.state), transaction.productIdentifier);
        // A copy, as the listener may start the store anew.
        const auto listener = listener_;
        listener(transaction);
    });
}

void StandInStore::trace(std::string_view name, const std::string& productIdentifier) const {
    runtime_.trace("store", name, {{"productIdentifier", productIdentifier}});
}

} // namespace desktop
