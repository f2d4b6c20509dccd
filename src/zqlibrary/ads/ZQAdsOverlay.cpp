/*
 * A scene that lays a web page of ads over a darkened screen, with a close button and, for a
 * player who can still buy it, a button that removes ads. The buttons are made once in onCreate(),
 * while the page is shown in onEnter() and hidden in onExit(), because ZQAds shows it apart from
 * the scene's own objects. A purchase started here closes the overlay whatever its outcome.
 */
#include "zqlibrary/ads/ZQAdsOverlay.h"

#include "engine/controls/Button.h"
#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/scenes/SceneManager.h"
#include "zqlibrary/ads/ZQAds.h"
#include "zqlibrary/ads/ZQAdsConfig.h"
#include "zqlibrary/commerce/ZQProducts.h"
#include "zqlibrary/commerce/ZQShop.h"
#include "zqlibrary/core/ZQScreenDimensions.h"

namespace zq {
namespace {

// Used both between the buttons and the screen's edges and between the frame and the close button.
constexpr double kMargin = 5;
constexpr Size kFrameSize{320, 320};
constexpr Size kCloseSize{26, 26};
constexpr Size kRemoveAdsSize{100, 25};

/// The frame is the top of an upright content area. On a screen too low for that it would cover the buttons,
/// so there it moves to the middle and ends above them.
Bounds frameOn(const ZQScreenDimensions& screen) {
    Bounds frame = Bounds::fromCorner({screen.centerX - kFrameSize.width / 2, 0}, kFrameSize);
    // The close button's top is 31 above the screen's bottom, 26 for its height and 5 for the
    // margin, and the frame stops another 5 higher. With the bottom at 480 the limit is 444 and
    // the frame keeps its 320; with the bottom at 320 it ends at 284.
    frame.yMax = std::min(frame.yMax, screen.screenBottom - kCloseSize.height - 2 * kMargin);
    return frame;
}

} // namespace

ZQAdsOverlay::ZQAdsOverlay(engine::SceneManager& scenes, ZQAds& ads, const ZQProducts& products, ZQShop& shop,
                           ZQNotification& notification)
    : Scene(ads.context().display),
      scenes_(scenes),
      ads_(ads),
      products_(products),
      shop_(shop),
      notification_(notification) {}

// Reached from the close button and from every outcome of a purchase. Exits that do not come this
// way are covered by onExit(), which hides the page as well.
void ZQAdsOverlay::closeOverlay() {
    ads_.hideFull();
    scenes_.hideOverlay();
}

void ZQAdsOverlay::onCreate(const engine::SceneEvent&) {
    add<engine::Rect>(display(), ZQScreenDimensions(display()).bounds()).fillColor = {0, 0, 0, 190};
    addCloseButton();
    // Empty when the configured name matches no product, and then the overlay has no such button.
    // The choice is made at creation, not at each entry.
    const auto product = products_.getProduct(ads_.context().config.removeAdsProductName);
    if (product && !products_.alreadyBoughtProduct(*product))
        addRemoveAdsButton(*product);
}

void ZQAdsOverlay::onEnter(const engine::SceneEvent&) {
    // The frame is worked out from the display's dimensions at each entry.
    ads_.showFullWebView({.frame = frameOn(ZQScreenDimensions(display()))});
}

// A change of scene hides the overlay too, and the page must not outlast it.
void ZQAdsOverlay::onExit(const engine::SceneEvent&) {
    // The listeners of buy() are registered with purchase_ as their owner, so it is given up
    // together with the scene.
    purchase_.reset();
    ads_.hideFull();
}

void ZQAdsOverlay::addCloseButton() {
    // Fill and stroke are transparent in both states, which leaves the picture as all that is seen
    // of the button.
    auto& button = add<engine::Button>(display(), engine::ButtonOptions{.width = kCloseSize.width,
                                                                        .height = kCloseSize.height,
                                                                        .defaultColor = engine::kTransparent,
                                                                        .overColor = engine::kTransparent,
                                                                        .strokeColor = engine::kTransparent,
                                                                        .emboss = true,
                                                                        .id = "adsOverlayCloseBtn"});
    button.add<engine::Image>(display(), display().loadPicture(ads_.context().closeImage()), kCloseSize);
    button.handlers.onRelease = [this](const engine::ButtonEvent&) { closeOverlay(); };
    const ZQScreenDimensions screen(display());
    // The position is the button's centre, hence the half sizes: with the screen's right edge at
    // 320 and its bottom at 480, it lies at 302, 462.
    button.setPosition({screen.screenRight - kMargin - kCloseSize.width / 2,
                        screen.screenBottom - kMargin - kCloseSize.height / 2});
}

void ZQAdsOverlay::addRemoveAdsButton(const Product& product) {
    auto& button = add<engine::Button>(
        display(), engine::ButtonOptions{.width = kRemoveAdsSize.width,
                                         .height = kRemoveAdsSize.height,
                                         .font = {"HelveticaNeue-Bold", 14},
                                         .labelColor = {.default_ = {65, 65, 65}, .over = engine::kBlack},
                                         .yOffset = -2,
                                         .emboss = true,
                                         .id = "adsOverlayRemoveAdsBtn",
                                         .label = "Remove Ads"});
    // Copies the product, since the parameter refers to a local of onCreate() that is gone when
    // the button is tapped.
    button.handlers.onRelease = [this, product](const engine::ButtonEvent&) { buy(product); };
    const ZQScreenDimensions screen(display());
    // The left corner keeps it clear of the close button: on a screen from 0 to 320 it spans 5 to
    // 105, and the other 289 to 315.
    button.setPosition({screen.screenLeft + kMargin + kRemoveAdsSize.width / 2,
                        screen.screenBottom - kMargin - kRemoveAdsSize.height / 2});
}

// A second tap replaces purchase_, and with it the owner of the earlier registrations.
void ZQAdsOverlay::buy(const Product& product) {
    // First, since the outcome may come during the call.
    purchase_.emplace();
    // An unavailable product and a purchase that did not happen close the overlay just as a
    // completed one does.
    for (const auto outcome : {kNotificationProductNotAvailable, kNotificationDidBuy, kNotificationDidNotBuy})
        notification_.register_(outcome, *purchase_, [this](const auto&) { closeOverlay(); });
    shop_.buy(product, {.isIAP = true});
}

} // namespace zq
