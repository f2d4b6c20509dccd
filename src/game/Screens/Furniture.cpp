/*
 * Builds shared pieces of the screens and inserts them into the view they are given, placed by the
 * library's screen dimensions. The view holds the pieces, and the returned references let the
 * caller adjust or fill them.
 */
#include "game/Screens/Furniture.h"

#include "game/Sheets.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {

DisplayObject& addBackground(Group& view, zq::ZQLibrary& library) {
    DisplayObject& background = view.insert(library.style.newBackground({.style = "screensBackground"}));
    background.setPosition(library.screen.center());
    return background;
}

Group& addPanel(Group& view, zq::ZQLibrary& library) {
    auto& panel = view.add<Group>(library.display);
    // y grows downwards, so the panel sits 12 above the centre.
    panel.setPosition(library.screen.center() + Point{0, -12});
    panel.insert(library.style.newImage(kGeneralSheet.frame("box")));
    return panel;
}

void addRemoveAdsButton(Group& view, zq::ZQLibrary& library) {
    const auto buy = [&library](const auto&) {
        library.shop.buy(library.products.getProduct(kProductRemoveAds), {.isIAP = true});
    };
    auto& button = view.insert(library.style.newButton({.id = "btRemoveAds",
                                                        .style = "menuRemoveAdsButton",
                                                        .x = library.screen.screenRight - 65,
                                                        .y = library.screen.screenBottom - 25,
                                                        .onRelease = buy}));

    // Asks for the current credits rather than looking at what was bought, so it gives the right
    // answer after a purchase of any product.
    const auto update = [&library, &button] { button.isVisible = !library.ads.hasNoAdsCredits(); };
    // Sets the state at creation, since the notification comes only with a later purchase.
    update();
    // Registered with the button as owner, because the handler refers to it.
    library.notification.register_(zq::kNotificationDidBuy, button, [update](const auto&) { update(); });
}

} // namespace game
