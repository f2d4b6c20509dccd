#include "zqlibrary/ads/networks/NativeUnits.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/ads/BannerAnchor.h"

namespace zq {
namespace {

/// The density at which Android's unit is one pixel.
constexpr double kBaselineDpi = 160;

Size scaled(Size size, double factor) {
    return {size.width * factor, size.height * factor};
}

} // namespace

NativeUnits::NativeUnits(const Display& display, const ZQDevices& platform)
    : platform_(platform),
      contentScale_(1 / display.metrics().pixelsPerUnit),
      densityDpi_(display.runtime().device.densityDpi),
      screenOrigin_{display.metrics().visibleArea.xMin, display.metrics().visibleArea.yMin} {}

Size NativeUnits::fromPixels(Size size) const {
    return scaled(size, contentScale_);
}

Size NativeUnits::fromPoints(Size size) const {
    return scaled(fromPixels(size), isRetinaIPad() ? 2 : 1);
}

Size NativeUnits::fromDensityUnits(Size size) const {
    return scaled(fromPoints(size), platform_.android ? densityDpi_ / kBaselineDpi : 1);
}

Size NativeUnits::bannerSize(Size onTablets) const {
    if (platform_.tablet)
        return fromDensityUnits(onTablets);
    return platform_.android ? fromDensityUnits(kBannerSize) : kBannerSize;
}

Point NativeUnits::toNative(Point content) const {
    const Point onScreen = content - screenOrigin_;
    if (!platform_.android && !platform_.iPad)
        return onScreen;
    return onScreen / contentScale_ / (isRetinaIPad() ? 2 : 1);
}

} // namespace zq
