#pragma once

#include "zqlibrary/commerce/Product.h"
#include "zqlibrary/core/ZQNotification.h"
#include "zqlibrary/lifecycle/ZQPausableTimer.h"

#include <optional>
#include <string>

namespace engine {
struct Services;
}

namespace zq {

class ZQCredits;
class ZQProducts;
class ZQShopTransaction;

/// Carries the product, where one is known.
using ShopNotification = Notification<void(const std::optional<Product>&)>;

inline constexpr ShopNotification kNotificationWillBuyIAP{"ShopNotificationWillBuyIAP"};
inline constexpr ShopNotification kNotificationDidBuy{"ShopNotificationDidBuy"};
inline constexpr ShopNotification kNotificationDidNotBuy{"ShopNotificationDidNotBuy"};
inline constexpr ShopNotification kNotificationProductNotAvailable{"ShopNotificationProductNotAvailable"};

/// What a player who is short of credits is offered in the store.
struct StoreAlternative {
    std::optional<std::string> iapAlternative; ///< a product's name; without it, the wanted product itself
    std::optional<std::string> offerMessage;
};

struct BuyOptions {
    bool isIAP = false;           ///< from the store, not with credits
    StoreAlternative alternative; ///< for a purchase with credits
    bool noIndicator = false;     ///< no activity indicator while the store is asked
};

/// The texts of an offer's alert, where its usual ones will not do.
struct OfferTexts {
    std::optional<std::string> message;
    std::optional<std::string> title;
};

/// Runs every purchase, from the store or with credits, with its alerts. Callers learn the outcome only from
/// the notifications, which may come during the call.
class ZQShop : public Owner {
public:
    /// How long Apple's store may take over its product list, and again over a purchase.
    static constexpr Millis kTimeout = 90s;

    /// Starts listening to the store layer and asks it for the product list.
    ZQShop(const Runtime& runtime, const engine::Services& services, ZQNotification& notification,
           ZQPausableTimer& timers, ZQCredits& credits, const ZQProducts& products, ZQShopTransaction& store);

    void buy(const std::optional<Product>& product, const BuyOptions& options = {});
    /// These ask the player first. An alert that is closed without a button ends nothing.
    void displayIAPOffer(const Product& product, const OfferTexts& texts = {});
    void displayCreditsOffer(const Product& product, const OfferTexts& texts = {},
                             const StoreAlternative& alternative = {});

    /// What the store restores is granted again and announced as bought.
    void restore();
    /// Grants the product's credits and tells nobody.
    void unlockProduct(const Product& product);

    std::optional<Product> lastProduct; ///< its purchase waits for the store's product list
    PausableTimer loadingProductsTimer;
    PausableTimer purchaseTransactionTimer;

private:
    void init();
    bool transactionComplete(const std::string& productId);
    void transactionCancelled(const std::optional<std::string>& productId);
    void loadedOnlineProducts();

    bool isSoldByStore(const Product& product) const;
    void buyFromStore(const Product& product, bool noIndicator = false);
    void buyFromApple(const Product& product);
    void buyWithCredits(const Product& product, const StoreAlternative& alternative);
    void offer(const Product& product, std::string title, std::string message, const char* refusalEvent,
               std::function<void()> accept);
    void startTimeout(PausableTimer& timer, std::function<void()> onTimeout);

    void end(ShopNotification outcome, const std::optional<Product>& product);
    void endNotAvailable(const std::optional<Product>& product);

    const Runtime& runtime_;
    const engine::Services& services_;
    ZQNotification& notification_;
    ZQPausableTimer& timers_;
    ZQCredits& credits_;
    const ZQProducts& products_;
    ZQShopTransaction& store_;
};

} // namespace zq
