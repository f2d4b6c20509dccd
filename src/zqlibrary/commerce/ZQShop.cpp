/*
 * Turns a wish to buy into either a store request or a charge of credits, and reports the result
 * through notifications. A payment with credits is settled within the call, while a store purchase
 * comes back later through the notifications that init() listens to. With Apple's store,
 * lastProduct and the two timers bridge the wait, first for the product list and then for the
 * transaction. Each ending goes through end() or endNotAvailable(), which hide the activity
 * indicator before the listeners are told.
 */
#include "zqlibrary/commerce/ZQShop.h"

#include "engine/services/ActivityIndicator.h"
#include "engine/services/Alerts.h"
#include "engine/services/Analytics.h"
#include "engine/services/Services.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQShopTransaction.h"
#include "zqlibrary/core/Diagnostics.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

// Buttons count from 1 in the order in which offer() lists their texts, so the two must change
// together.
constexpr int kRefuseButton = 1;
constexpr int kAcceptButton = 2;

} // namespace

ZQShop::ZQShop(const Runtime& runtime, const engine::Services& services, ZQNotification& notification,
               ZQPausableTimer& timers, ZQCredits& credits, const ZQProducts& products,
               ZQShopTransaction& store)
    : runtime_(runtime),
      services_(services),
      notification_(notification),
      timers_(timers),
      credits_(credits),
      products_(products),
      store_(store) {
    init();
}

void ZQShop::init() {
    notification_.register_(kNotificationTransactionComplete, *this,
                            [this](const auto& productId) { return transactionComplete(productId); });
    notification_.register_(kNotificationTransactionCancelled, *this,
                            [this](const auto& productId) { transactionCancelled(productId); });
    notification_.register_(kNotificationLoadedOnlineProducts, *this, [this] { loadedOnlineProducts(); });
    // Comes after the registrations, so that an answer that arrives during the call is already
    // heard.
    store_.loadOnlineProducts();
}

void ZQShop::buy(const std::optional<Product>& product, const BuyOptions& options) {
    if (!product) {
        // The ownership check comes before the choice of payment, so an owned product is neither
        // requested nor charged here, whatever the options say.
        endNotAvailable(product);
    } else if (products_.alreadyBoughtProduct(*product)) {
        services_.alerts.show({"Attention", "You already bought this item.", {"OK"}});
        end(kNotificationDidNotBuy, product);
    } else if (options.isIAP) {
        buyFromStore(*product, options.noIndicator);
    } else {
        buyWithCredits(*product, options.alternative);
    }
}

void ZQShop::displayIAPOffer(const Product& product, const OfferTexts& texts) {
    offer(product, texts.title.value_or("Oops!"),
          texts.message.value_or("Not enough credits, would you like to buy this item?"),
          "shopIAPOfferRefuse", [this, product] {
              services_.analytics.logEvent("shopIAPOfferAccept", {{"name", product.productId.value_or("")}});
              buyFromStore(product);
          });
}

void ZQShop::displayCreditsOffer(const Product& product, const OfferTexts& texts,
                                 const StoreAlternative& alternative) {
    // Accepting may lead to a second offer: if the credits do not suffice, buyWithCredits() goes
    // on to the store alternative that is carried along here.
    offer(product, texts.title.value_or("Oops! It's over."),
          texts.message.value_or("Would you like to buy one?"), "shopCreditsOfferRefuse",
          [this, product, alternative] {
              services_.analytics.logEvent("shopCreditsOfferAccept", {{"name", product.name}});
              buyWithCredits(product, alternative);
          });
}

void ZQShop::restore() {
    store_.restorePurchases();
}

void ZQShop::unlockProduct(const Product& product) {
    for (const auto& [name, quantity] : product.purchaseCredits)
        credits_.addCredits(name, quantity, true);
    // One save after the loop writes all credits of the product together, along with a charge that
    // buyWithCredits() has just made.
    credits_.saveCredits();
}

// The result is the answer that ZQShopTransaction::complete() waits for: true lets it finish the
// payment, false keeps the payment for another try. A payment for an unknown id is therefore not
// lost, and is offered again once a product with that id is added.
bool ZQShop::transactionComplete(const std::string& productId) {
    // Stopped first, since the timeout would otherwise announce DidNotBuy for a purchase that has
    // been answered.
    purchaseTransactionTimer.cancel();
    const auto product = products_.getProductForId(productId);
    if (!product) {
        warn(runtime_, "ZQShop", "transactionComplete",
             fmt::format("product for id {} not found!", productId));
        end(kNotificationDidNotBuy, std::nullopt);
        return false;
    }
    // Where the store delivers again, credits that cannot be saved are refused, and the payment
    // stays open until a later delivery can grant them.
    if (!store_.redeliversUnfinished()) {
        // The payment will not come again, so the grant stays in memory even when it cannot be saved now.
        // The next save that succeeds writes it.
        unlockProduct(*product);
    } else if (!credits_.addCreditsDurably(product->purchaseCredits)) {
        warn(runtime_, "ZQShop", "transactionComplete",
             fmt::format("the credits for id {} could not be saved and are not granted yet", productId));
        end(kNotificationDidNotBuy, product);
        return false;
    }
    services_.analytics.logEvent("shopIAPPurchased", {{"id", productId}});
    end(kNotificationDidBuy, product);
    return true;
}

void ZQShop::transactionCancelled(const std::optional<std::string>& productId) {
    purchaseTransactionTimer.cancel();
    // Without an identifier, or with one that the catalogue does not know, the listeners get
    // DidNotBuy with no product.
    end(kNotificationDidNotBuy, productId ? products_.getProductForId(*productId) : std::nullopt);
}

void ZQShop::loadedOnlineProducts() {
    loadingProductsTimer.cancel();
    // Lists also arrive at the start and after additions to the catalogue, when usually nothing
    // waits. Emptying lastProduct before the purchase goes on keeps such a later list from buying
    // it twice.
    if (const auto waiting = std::exchange(lastProduct, std::nullopt))
        buyFromStore(*waiting);
}

// buyFromStore() and buyFromApple() dereference productId without a test of their own and rely on
// this check.
bool ZQShop::isSoldByStore(const Product& product) const {
    return product.productIsIAP() && store_.isIAPEnabled();
}

void ZQShop::buyFromStore(const Product& product, bool noIndicator) {
    if (!isSoldByStore(product))
        return endNotAvailable(product);

    if (!noIndicator)
        services_.activityIndicator.setVisible(true);
    notification_.notify(kNotificationWillBuyIAP, product);
    services_.analytics.logEvent("shopIAPRequest", {{"id", *product.productId}});
    // Only Apple's store needs the product list first and gets a time limit. With the others the
    // indicator stays until a transaction notification arrives.
    if (store_.servedStore() == ZQStore::apple)
        buyFromApple(product);
    else
        store_.purchaseProductById(*product.productId);
}

// The two waits follow each other, each with its own 90 seconds, so a purchase may be given up
// only after about 180. The limit ends the waiting, not the payment: a transaction that completes
// later is still granted and announced as bought.
void ZQShop::buyFromApple(const Product& product) {
    const auto* listed = store_.getOnlineProductsList();
    if (!listed) {
        lastProduct = product;
        // Taking the product out of lastProduct here means that a list that arrives after the
        // timeout finds nothing to buy.
        startTimeout(loadingProductsTimer,
                     [this] { endNotAvailable(std::exchange(lastProduct, std::nullopt)); });
    } else if (listed->contains(*product.productId)) {
        store_.purchaseProductById(*product.productId);
        startTimeout(purchaseTransactionTimer, [this, product] { end(kNotificationDidNotBuy, product); });
    } else {
        endNotAvailable(product);
    }
}

void ZQShop::buyWithCredits(const Product& product, const StoreAlternative& alternative) {
    // The loop below dereferences chargeCredits untested, so it relies on this check to fail for a
    // product without any.
    if (products_.hasEnoughChargedCredits(product)) {
        // The grant saves the charge with it, so that no crash can part the two.
        for (const auto& [name, quantity] : *product.chargeCredits)
            credits_.removeCredits(name, quantity, true);
        unlockProduct(product);
        services_.analytics.logEvent("shopFakeMoneyPurchased", {{"name", product.name}});
        return end(kNotificationDidBuy, product);
    }

    // A named alternative that the catalogue does not know leads to no offer at all; the wanted
    // product does not step in for it.
    const auto offered =
        alternative.iapAlternative ? products_.getProduct(*alternative.iapAlternative) : product;
    // Nothing is announced yet on this path, because the outcome depends on the player's answer to
    // the offer.
    if (offered && isSoldByStore(*offered))
        return displayIAPOffer(*offered, {.message = alternative.offerMessage});
    services_.alerts.show({"Oops!", "Not enough credits to make purchase.", {"OK"}});
    end(kNotificationDidNotBuy, product);
}

void ZQShop::offer(const Product& product, std::string title, std::string message, const char* refusalEvent,
                   std::function<void()> accept) {
    // The alert outlives this call, so the product is captured by value. refusalEvent is kept as a
    // bare pointer and must stay valid as long, which the string literals of both callers do. On
    // acceptance, accept() has to bring about the outcome itself.
    services_.alerts.show(
        {std::move(title), std::move(message), {"Maybe later...", "Yes, please!"}}, *this,
        [this, product, refusalEvent, accept = std::move(accept)](std::optional<int> button) {
            if (button == kAcceptButton) {
                accept();
            } else if (button == kRefuseButton) {
                services_.analytics.logEvent(refusalEvent);
                end(kNotificationDidNotBuy, product);
            }
        });
}

void ZQShop::startTimeout(PausableTimer& timer, std::function<void()> onTimeout) {
    // The old countdown is cancelled before its handle is overwritten, as this member could no
    // longer reach it afterwards.
    timer.cancel();
    timer = timers_.newTimer(*this, kTimeout,
                             [onTimeout = std::move(onTimeout)](const TimerEvent&) { onTimeout(); });
}

void ZQShop::end(ShopNotification outcome, const std::optional<Product>& product) {
    // Hidden before the notification, because a listener may start the next purchase at once, and
    // its indicator must stay visible.
    services_.activityIndicator.setVisible(false);
    notification_.notify(outcome, product);
}

// Unlike end(), this tells the listeners only once the alert is closed, by whichever button or
// none, so a caller must not expect the outcome during the call.
void ZQShop::endNotAvailable(const std::optional<Product>& product) {
    services_.activityIndicator.setVisible(false);
    services_.alerts.show({"Error", "Product not available", {"OK"}}, *this,
                          [this, product](std::optional<int>) {
                              notification_.notify(kNotificationProductNotAvailable, product);
                          });
}

} // namespace zq
