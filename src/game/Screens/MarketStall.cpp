#include "game/Screens/MarketStall.h"

#include "game/Screens/Card.h"
#include "game/Screens/Furniture.h"
#include "game/Screens/ScreenGame/GameStyleSheet.h"
#include "game/Utils/Utils.h"
#include "zqlibrary/commerce/ZQCredits.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {
namespace {

constexpr double kFirstCardDepth = 130; // of its centre, under the top of the screen
constexpr double kAwningSpan = 490;     // of the cloth along its top edge, where it is narrowest

} // namespace

void MarketStall::build(const engine::SceneEvent& event, const Layout& layout) {
    const zq::ZQScreenDimensions& screen = library_.screen;
    callback_ = event.paramsAs<OverlayParams>().callback;

    addBackground(*this, library_).addEventListener(engine::kTouchEvent, *this, [](const TouchEvent&) {
        return true;
    });
    insert(library_.style.newTableView({.style = "shopTableView",
                                        .y = screen.screenTop + kFirstCardDepth,
                                        .numItems = layout.numCards,
                                        .itemCallback = [this](int index, int) { return newCard(index); },
                                        .disableFocus = true}));
    addAwning();
    addBackButton(*this, {screen.screenLeft + 35, screen.screenTop + 32});
    addCoinsButton(layout);
    library_.notification.register_(zq::kNotificationDidBuy, *this, [this](const auto&) { updateCoins(); });
}

/// Cards pass under it, so on a wide screen it is stretched to reach both sides.
void MarketStall::addAwning() {
    Group& border = insert(library_.style.newBorder({.style = "shopBorder"}));
    border.xScale = std::max(1.0, library_.screen.screenWidth / kAwningSpan);
}

void MarketStall::addCoinsButton(const Layout& layout) {
    auto& counter = add<Group>(display());
    counter.setPosition({library_.screen.screenRight - 80, library_.screen.screenTop + 28});
    counter.insert(library_.style.newButton({.id = layout.coinsButtonId,
                                             .style = layout.coinsButtonStyle,
                                             .x = 0,
                                             .y = 0,
                                             .onRelease = [this](const auto&) { onCoinsButton(); }}));
    coins_ =
        &counter.insert(library_.style.newUpdatableText({.style = "hudCoinsLabel",
                                                         .styleSheet = kGameStyleSheet,
                                                         .value = library_.credits.getCredits(kCreditCoins),
                                                         .x = -5,
                                                         .y = 1}));
}

void MarketStall::updateCoins() {
    coins_->setValue(library_.credits.getCredits(kCreditCoins), 200ms, 10ms);
}

void MarketStall::goBack() {
    if (callback_)
        callback_();
    else
        returnToGame(library_);
}

} // namespace game
