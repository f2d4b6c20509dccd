#include "zqlibrary/ads/networks/Placeholders.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace zq {
namespace {

constexpr Color kGrey{128, 128, 128};

std::unique_ptr<engine::Text> newCaption(Display& display, std::string text, double size, Point center) {
    auto caption = std::make_unique<engine::Text>(
        display,
        engine::TextOptions{.text = std::move(text), .font = {.size = size}, .color = engine::kBlack});
    caption->setPosition(center);
    return caption;
}

} // namespace

DisplayObject& showPlaceholderBanner(Display& display, const Bounds& bounds, std::string caption,
                                     std::function<void()> onTap) {
    auto& banner = display.stage().add<Group>(display);
    banner.id = "placeholderBanner";
    banner.setPosition({bounds.xMin, bounds.yMin});
    const Bounds face = Bounds::fromCorner({}, bounds.size());
    banner.add<engine::Rect>(display, face).fillColor = kGrey;
    banner.insert(newCaption(display, std::move(caption), 30, face.center()));
    banner.addEventListener(engine::kTouchEvent, banner, [onTap = std::move(onTap)](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::ended)
            onTap();
        return false;
    });
    return banner;
}

AdScreen& showPlaceholderInterstitial(const AdContext& context, std::string caption,
                                      std::function<void()> onTap, std::function<void()> onClose) {
    AdScreen& screen = AdScreen::show(context, kGrey, std::move(onClose));
    screen.onTap = std::move(onTap);
    const Bounds& area = context.display.metrics().contentArea;
    screen.addContent(newCaption(context.display, std::move(caption), 40, area.center())).rotation = -60;
    return screen;
}

} // namespace zq
