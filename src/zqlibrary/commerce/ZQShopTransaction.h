#pragma once

#include "engine/services/Store.h"
#include "zqlibrary/core/BaseConfig.h"
#include "zqlibrary/core/ZQNotification.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Alerts;
}

namespace zq {

class ZQProducts;

inline constexpr std::string_view kStoreiOS = "apple";
inline constexpr std::string_view kStoreGoogle = "google";
inline constexpr std::string_view kStoreAmazon = "amazon";
inline constexpr std::array kIAPEnabledStores{kStoreGoogle, kStoreiOS, kStoreAmazon};
inline constexpr std::array<std::string_view, 0> kRestoreOnInitStores{};

/// A product was paid for or restored. The handler that has safely given it to the player answers true.
inline constexpr Notification<bool(const std::string& productId)> kNotificationTransactionComplete{
    "NotificationTransactionComplete"};
/// Without an identifier when the store could not be asked at all.
inline constexpr Notification<void(const std::optional<std::string>& productId)>
    kNotificationTransactionCancelled{"NotificationTransactionCancelled"};
inline constexpr Notification<void()> kNotificationLoadedOnlineProducts{"NotificationLoadedOnlineProducts"};

/// The shop's way to the one store that a build serves. It turns the store's answers into notifications.
///
/// A payment that nobody could honour is left unfinished, so that a store that delivers again brings it at
/// its next start. Until the end of the run it waits here too: downloaded products join the catalogue after
/// the start, and their payments are offered again then, and their details fetched.
class ZQShopTransaction : public Owner {
public:
    using OnlineProducts = std::map<std::string, engine::StoreProduct, std::less<>>;

    /// Runs init().
    ZQShopTransaction(Runtime& runtime, ZQStore served, engine::Store& store, engine::Alerts& alerts,
                      ZQNotification& notification, ZQProducts& products);

    void init();
    ZQStore servedStore() const { return served_; }
    bool isIAPEnabled() const;
    /// Whether a payment that is left unfinished comes again at the next start.
    bool redeliversUnfinished() const { return store_.redeliversUnfinished(); }

    /// Asks for the details of every product of the catalogue that has a store identifier.
    void loadOnlineProducts();
    /// The last answer by identifier. Before the first it asks again and gives null.
    const OnlineProducts* getOnlineProductsList();

    void purchaseProductById(const std::string& productId);
    void restorePurchases();

    std::optional<OnlineProducts> onlineProductList;

private:
    void handle(const engine::Transaction& transaction);
    void complete(const engine::Transaction& transaction);
    void refreshListFor(const std::string& productId);
    void retryPaymentsFor(const std::string& productId);
    void reportUnavailable(std::string message);

    Runtime& runtime_;
    ZQStore served_;
    engine::Store& store_;
    engine::Alerts& alerts_;
    ZQNotification& notification_;
    const ZQProducts& products_;
    std::vector<engine::Transaction> unfinished_;
    bool isListOutdated_ = false;
};

} // namespace zq
