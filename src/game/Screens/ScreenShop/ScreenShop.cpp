/*
 * Supplies the market stall with one card for each coin pack in a fixed table. The stall is told
 * how many cards there are, and `newCard` builds one from its index, joining the table's texts and
 * picture with the product's number of coins. The buy button hands the product to the shop, and a
 * notification of a purchase plays the sound.
 */
#include "game/Screens/ScreenShop/ScreenShop.h"

#include "game/Screens/Card.h"
#include "game/Sheets.h"
#include "game/Sounds.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/media/ZQAudio.h"

namespace game {
namespace {

struct CoinPack {
    const char* title;
    const char* description; ///< a format for the number of coins
    const char* image;
    const char* product;
};

// The order is that of the cards, and the length sets their number, so a new pack needs only a new
// row. Each description must keep its single %d.
constexpr std::array kCoinPacks{
    CoinPack{"Fish Coin Sack", "Hidden in the deep ocean lies a sack with %d fish coins!", "icon_coinpack1",
             kProductCoinsPack1},
    CoinPack{"Pirate's Treasure", "Wow! The lost chest from the captain's ship with %d fish coins!",
             "icon_coinpack2", kProductCoinsPack2},
    CoinPack{"Titanic's Safe Box", "A super pack with %d fish coins for any Fizo's fan have fun!",
             "icon_coinpack3", kProductCoinsPack3},
};

} // namespace

void ScreenShop::onCreate(const engine::SceneEvent& event) {
    build(event, {.numCards = kCoinPacks.size(),
                  .coinsButtonId = "shopCoinsButton",
                  .coinsButtonStyle = "shopCoinsButton"});
    library_.notification.register_(zq::kNotificationDidBuy, *this,
                                    [this](const auto&) { library_.audio.playSound(kSFXButtonBuy); });
}

std::unique_ptr<Card> ScreenShop::newCard(int index) {
    // Card indexes start at 1: card 1 is element 0, and an index of 0 or 4 makes `at` throw.
    const CoinPack& pack = kCoinPacks.at(index - 1);
    auto card = std::make_unique<Card>(library_, pack.title);
    card->insertImage(kShopSheet.frame(pack.image));

    // A pack whose product is not found still gets a card with title and picture, but no
    // description and nothing to buy.
    if (const auto product = library_.products.getProduct(pack.product)) {
        card->insertDescription(
            zq::formatNumber(pack.description, product->purchasedCreditsOfType(kCreditCoins)));
        // The product is captured by value, because the press comes long after this call has
        // returned.
        card->addBuyButton("bt", "shopBuyIAPButton", [this, product] {
            click();
            library_.shop.buy(product, {.isIAP = true});
        });
    }
    return card;
}

} // namespace game
