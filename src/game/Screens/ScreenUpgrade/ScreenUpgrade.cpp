/*
 * Fills a market stall with one card per upgrade and carries out the purchases that the cards ask
 * for. A card's button calls buy, which leaves the decision to the upgrades manager: a refusal
 * leads to the offer of a coin pack. The coins are brought up to date by the didUpgrade
 * notification and not by buy itself.
 */
#include "game/Screens/ScreenUpgrade/ScreenUpgrade.h"

#include "engine/Engine.h"
#include "game/Application/UpgradesManager.h"
#include "game/Screens/ScreenUpgrade/UpgradeCard.h"
#include "game/Sounds.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/media/ZQAudio.h"

namespace game {

void ScreenUpgrade::onCreate(const engine::SceneEvent& event) {
    build(event, {.numCards = kAllUpgrades.size(),
                  .coinsButtonId = "hudCoinsButton",
                  .coinsButtonStyle = "upgradeCoinsButton"});
    library_.notification.register_(kUpgradeNotification, *this, [this](const UpgradeInfo& info) {
        if (info.phase == UpgradePhase::didUpgrade)
            updateCoins();
    });
}

std::unique_ptr<Card> ScreenUpgrade::newCard(int index) {
    // Card indexes start at 1, so card 1 sells kAllUpgrades[0].
    const Upgrade upgrade = kAllUpgrades.at(index - 1);
    return std::make_unique<UpgradeCard>(context_, upgrade, [this, upgrade] { buy(upgrade); });
}

void ScreenUpgrade::onCoinsButton() {
    click();
    library_.engine.scenes.showOverlay(kShopScreen, {.params = OverlayParams{returnCallback()}});
}

void ScreenUpgrade::buy(Upgrade upgrade) {
    if (context_.upgrades.purchaseUpgrade(upgrade)) {
        library_.audio.playSound(kSFXButtonBuy);
    } else {
        offerCoins();
        click();
    }
}

void ScreenUpgrade::offerCoins() {
    // If the shop does not know the pack, no offer appears and the player hears only the click.
    if (const auto pack = library_.products.getProduct(kProductCoinsPack2)) {
        const double coins = pack->purchasedCreditsOfType(kCreditCoins);
        library_.shop.displayIAPOffer(
            *pack, {.message = zq::formatNumber("Would you like get %d fish coins?", coins),
                    .title = "Out of fish coins?"});
    }
}

} // namespace game
