/*
 * Builds the full-screen layer for an ad, with the cover at the back, the close button in front
 * and content between them. Taps and closing are reported through onTap and onClose. onTap may be
 * empty, but onClose is called unchecked and must be set.
 */
#include "zqlibrary/ads/AdScreen.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Events.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/ui/ZQUI.h"

namespace zq {

AdScreen& AdScreen::show(const AdContext& context, Color backdrop, std::function<void()> onClose) {
    return context.display.stage().add<AdScreen>(context, backdrop, std::move(onClose));
}

AdScreen::AdScreen(const AdContext& context, Color backdrop, std::function<void()> onClose)
    : Group(context.display), onClose_(std::move(onClose)) {
    const ZQScreenDimensions screen(display());
    auto& cover = add<engine::Rect>(display(), screen.bounds());
    cover.fillColor = backdrop;
    cover.addEventListener(engine::kTouchEvent, *this, [this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ended && onTap)
            onTap();
        return true;
    });

    const auto onRelease = [this](const TouchEvent&) {
        onClose_();
        return true;
    };
    // The position is that of the button's centre, 22 units in from the top and right edges, so
    // the 44-unit button touches both.
    insert(context.ui.newButton({.defaultSrc = context.closeImage(),
                                 .defaultSize = kCloseButtonSize,
                                 .overSrc = context.closeImage(),
                                 .overSize = kCloseButtonSize,
                                 .caption = {.emboss = true},
                                 .onPress = [](const TouchEvent&) { return true; },
                                 .onRelease = onRelease,
                                 .x = screen.screenRight - kCloseButtonSize.width / 2,
                                 .y = screen.screenTop + kCloseButtonSize.height / 2,
                                 .id = "closeBtn"}));
}

void AdScreen::surround(DisplayObject& webView) {
    Group& layer = *webView.parent();
    // The view's position must be read before it is detached, as it then leaves the layer.
    layer.insert(layer.positionOf(webView).value(), *this);
    // With only the cover and the button present, the view goes in at position 2 and the button
    // moves to 3, in front of it.
    addContent(webView.detach());

    // Or the key would reach the scene underneath, which the player cannot see.
    layer.addEventListener(engine::kKeyEvent, *this, [this](const engine::KeyEvent& event) {
        if (event.key != engine::Key::back || !isFrontmost())
            return false;
        // The screen closes on release, but the press is claimed as well.
        if (event.phase == engine::KeyPhase::up)
            onClose_();
        return true;
    });
}

} // namespace zq
