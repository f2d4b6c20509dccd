#pragma once

#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "support/LibraryRig.h"
#include "zqlibrary/ZQLibraryConfig.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQShop.h"

#include <gmock/gmock.h>

namespace zq {

inline constexpr const char* kCreditsFile = "ZQCreditsFile.json";

/// The library with a small catalogue, on the desktop's store.
class CommerceRig : public testing::Test, public support::LibraryRig {
protected:
    CommerceRig() {
        config().credits = {{"coins", 10}, {"noAds", 0}};
        config().products = {
            {"removeAds", {.purchaseCredits = {{"noAds", 100}}, .productId = "test.removeads"}},
            {"pack",
             {.purchaseCredits = {{"coins", 500}}, .productId = "test.coinpack1", .consumable = true}},
            {"unlisted",
             {.purchaseCredits = {{"coins", 1}}, .productId = "test.unlisted", .consumable = true}},
            {"sword", {.purchaseCredits = {{"sword", 1}, {"gems", 2}}, .chargeCredits = {{{"coins", 10}}}}},
            {"castle", {.purchaseCredits = {{"castle", 1}}, .chargeCredits = {{{"coins", 11}}}}}};
    }

    /// Starts the library and notes the shop's notifications as "DidBuy pack".
    void start() {
        for (const ShopNotification name : {kNotificationWillBuyIAP, kNotificationDidBuy,
                                            kNotificationDidNotBuy, kNotificationProductNotAvailable}) {
            library().notification.register_(
                name, *this, [this, name](const std::optional<Product>& product) {
                    const std::string outcome(name.name.substr(std::string_view("ShopNotification").size()));
                    notes_.push_back(product ? outcome + " " + product->name : outcome);
                });
        }
    }

    /// The notifications since the last call.
    std::vector<std::string> heard() { return std::exchange(notes_, {}); }

    std::optional<Product> product(std::string_view name) { return library().products.getProduct(name); }
    double balance(std::string_view credit) { return library().credits.getCredits(credit); }
    desktop::StandInStore& store() { return host().desktopServices().store; }
    bool isWaiting() { return services().activityIndicator.isVisible(); }

    void choose(std::string_view button) {
        answer(button);
        wait(500ms);
    }

    void suspendAndResume() {
        engine().suspend();
        engine().resume();
    }

private:
    std::vector<std::string> notes_;
};

} // namespace zq
