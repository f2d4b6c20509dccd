#include "game/Screens/MarketStall.h"

#include "engine/display/Shapes.h"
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
constexpr double kAwningDepth = 55;     // down to where cards show between its flaps

void swallowTouches(DisplayObject& object) {
    object.addEventListener(engine::kTouchEvent, object, [](const TouchEvent&) { return true; });
}

} // namespace

void MarketStall::build(const engine::SceneEvent& event, const Layout& layout) {
    const zq::ZQScreenDimensions& screen = library_.screen;
    callback_ = event.paramsAs<OverlayParams>().callback;

    swallowTouches(addBackground(*this, library_));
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

    // A buy button that has scrolled out of sight must not take a touch that just misses the coins.
    Bounds cloth = library_.screen.bounds();
    cloth.yMax = cloth.yMin + kAwningDepth;
    auto& cover = add<engine::Rect>(display(), cloth);
    cover.fillColor = engine::kTransparent;
    swallowTouches(cover);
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
