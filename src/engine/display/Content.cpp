/*
 * Works out how the content area lies on a screen: turned to match a landscape one, scaled by the
 * smaller ratio so that it fits whole, and surrounded by whatever the screen shows beyond it.
 */
#include "engine/display/Content.h"

#include "engine/runtime/Device.h"

namespace engine {

ContentMetrics::ContentMetrics(const ContentSettings& settings, const Device& device) {
    const Size screen{static_cast<double>(device.pixelWidth), static_cast<double>(device.pixelHeight)};
    const Size content = screen.width > screen.height ? Size{settings.height, settings.width}
                                                      : Size{settings.width, settings.height};
    pixelsPerUnit = std::min(screen.width / content.width, screen.height / content.height);
    contentArea = Bounds::fromCorner({}, content);
    // The side that fits exactly must not come out a rounding error larger or smaller.
    const bool isWider = screen.width * content.height > screen.height * content.width;
    const Size visible = isWider ? Size{screen.width * content.height / screen.height, content.height}
                                 : Size{content.width, screen.height * content.width / screen.width};
    // A screen of 640 by 1136 with content of 320 by 480 has 2 pixels to a unit and shows 320 by
    // 568 units. Centred on (160, 240), these run from -44 to 524 down the screen.
    visibleArea = Bounds::around(contentArea.center(), visible);
}

} // namespace engine
