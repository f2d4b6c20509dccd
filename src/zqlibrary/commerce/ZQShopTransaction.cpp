/*
 * Passes requests for purchases, restores and product details to the store and turns its answers
 * into notifications. Transactions arrive at handle(); paid and restored ones go on to complete(),
 * which asks the listeners whether one of them accepts the payment and otherwise keeps it in
 * unfinished_. A product that joins the catalogue later has its details fetched and its kept
 * payments offered again.
 */
#include "zqlibrary/commerce/ZQShopTransaction.h"

#include "engine/runtime/Runtime.h"
#include "engine/services/Alerts.h"
#include "zqlibrary/commerce/ZQProducts.h"

#include <algorithm>
#include <span>

namespace zq {
namespace {

using engine::Transaction;
using engine::TransactionState;

std::string_view nameOf(ZQStore store) {
    return store == ZQStore::apple ? kStoreiOS : store == ZQStore::google ? kStoreGoogle : kStoreAmazon;
}

bool isAmong(std::span<const std::string_view> names, ZQStore store) {
    return std::ranges::find(names, nameOf(store)) != names.end();
}

} // namespace

ZQShopTransaction::ZQShopTransaction(Runtime& runtime, ZQStore served, engine::Store& store,
                                     engine::Alerts& alerts, ZQNotification& notification,
                                     ZQProducts& products)
    : runtime_(runtime),
      served_(served),
      store_(store),
      alerts_(alerts),
      notification_(notification),
      products_(products) {
    products.productAdded.connect(*this, [this](const Product& product) {
        if (!product.productId)
            return;
        refreshListFor(*product.productId);
        retryPaymentsFor(*product.productId);
    });
    init();
}

void ZQShopTransaction::init() {
    if (!isIAPEnabled())
        return;
    store_.init(nameOf(served_), *this, [this](const Transaction& transaction) { handle(transaction); });
    // The list of these stores is empty, so nothing is restored here until a store's name is added
    // to it.
    if (isAmong(kRestoreOnInitStores, served_))
        store_.restore();
}

bool ZQShopTransaction::isIAPEnabled() const {
    return isAmong(kIAPEnabledStores, served_);
}

void ZQShopTransaction::loadOnlineProducts() {
    store_.loadProducts(products_.getIAPProductsList(), *this, [this](const auto& products) {
        // Each answer replaces the whole list, so products missing from it disappear. Even an
        // empty answer counts as a list and ends the null results of getOnlineProductsList().
        onlineProductList.emplace();
        for (const engine::StoreProduct& product : products)
            onlineProductList->insert_or_assign(product.productIdentifier, product);
        notification_.notify(kNotificationLoadedOnlineProducts);
    });
}

// The pointer leads into onlineProductList, and the next answer of the store destroys what it
// points to, so use it at once and do not keep it.
const ZQShopTransaction::OnlineProducts* ZQShopTransaction::getOnlineProductsList() {
    if (onlineProductList)
        return &*onlineProductList;
    loadOnlineProducts();
    return nullptr;
}

void ZQShopTransaction::purchaseProductById(const std::string& productId) {
    if (store_.canMakePurchases())
        store_.purchase({productId});
    else
        reportUnavailable("Store purchases are currently not available, please try again later");
}

void ZQShopTransaction::restorePurchases() {
    if (store_.canMakePurchases())
        store_.restore();
    else
        reportUnavailable("Restoring your purchases is currently not available, please try again later");
}

void ZQShopTransaction::handle(const Transaction& transaction) {
    if (transaction.state == TransactionState::purchased || transaction.state == TransactionState::restored)
        return complete(transaction);

    // Every state other than purchased and restored ends here. Nothing has to be granted, so the
    // transaction is finished without asking anyone, and only a failure shows its text.
    notification_.notify(kNotificationTransactionCancelled, transaction.productIdentifier);
    if (transaction.state == TransactionState::failed)
        alerts_.show({"Transaction failed", transaction.errorString, {"OK"}});
    store_.finishTransaction(transaction);
}

void ZQShopTransaction::complete(const Transaction& transaction) {
    // A store that was started anew brings what is waiting here again, and a payment counts only once.
    std::erase_if(unfinished_, [&](const Transaction& waiting) {
        // Payments without an identifier cannot be told apart, so none of them is dropped as a
        // repeat.
        return !waiting.identifier.empty() && waiting.identifier == transaction.identifier;
    });
    const auto answers = notification_.ask(kNotificationTransactionComplete, transaction.productIdentifier);
    // A single true is enough. With no listener at all there are no answers, and the payment is
    // kept.
    if (std::find(answers.begin(), answers.end(), true) != answers.end())
        store_.finishTransaction(transaction);
    else
        unfinished_.push_back(transaction);
}

// At the next step, so that a document of many products makes one request.
void ZQShopTransaction::refreshListFor(const std::string& productId) {
    const bool isListed = onlineProductList && onlineProductList->contains(productId);
    // The order matters: a listed product must return before the flag is set, since no post would
    // follow to clear it and later refreshes would be held back.
    if (isListed || std::exchange(isListOutdated_, true))
        return;
    runtime_.post(*this, [this] {
        // Cleared before the request, so that a product added while the store is still answering
        // gets a request of its own.
        isListOutdated_ = false;
        loadOnlineProducts();
    });
}

void ZQShopTransaction::retryPaymentsFor(const std::string& productId) {
    // complete() may append to unfinished_, so the loop runs over a list that was taken out first.
    // With payments for a, b and a waiting, adding a offers both of its payments again and puts b
    // back.
    for (const Transaction& payment : std::exchange(unfinished_, {})) {
        if (payment.productIdentifier == productId)
            complete(payment);
        else
            unfinished_.push_back(payment);
    }
}

void ZQShopTransaction::reportUnavailable(std::string message) {
    alerts_.show({"Store Alert", std::move(message), {"OK"}});
    notification_.notify(kNotificationTransactionCancelled, std::nullopt);
    // Starts the store anew, so that a later try may find it ready.
    init();
}

} // namespace zq
