/*
 * Works out the layout area from the display's metrics, taking a device's menu bar off the height,
 * the bottom edge and the centre but leaving it in the content size.
 */
#include "zqlibrary/core/ZQScreenDimensions.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

namespace zq {
namespace {

/// The soft menu bar of this model lies over the bottom of the screen.
constexpr double kKindleFireBarHeight = 10;

} // namespace

ZQScreenDimensions::ZQScreenDimensions(const Display& display) {
    const engine::ContentMetrics& metrics = display.metrics();
    const Bounds& visible = metrics.visibleArea;
    const double barHeight = display.runtime().device.model == "Kindle Fire" ? kKindleFireBarHeight : 0;

    old = metrics.contentArea.size();
    contentWidth = visible.width();
    contentHeight = visible.height();

    centerX = metrics.contentArea.center().x;
    // A bar of 10 at the bottom moves the centre up by 5.
    centerY = metrics.contentArea.center().y - barHeight / 2;
    screenLeft = screenX = visible.xMin;
    screenTop = screenY = visible.yMin;
    screenRight = visible.xMax;
    screenBottom = visible.yMax - barHeight;
    screenWidth = contentWidth;
    screenHeight = contentHeight - barHeight;
}

} // namespace zq
