#pragma once

#include "zqlibrary/core/Types.h"
#include "zqlibrary/core/ZQDevices.h"

namespace zq {

/// Converts between content units and those of the native views: points on an iPad, pixels or
/// density-independent units on Android. The networks differ in which corrections they need, so each is a
/// step of its own.
class NativeUnits {
public:
    NativeUnits(const Display& display, const ZQDevices& platform);

    Size fromPixels(Size size) const;
    /// fromPixels(), doubled on a retina iPad.
    Size fromPoints(Size size) const;
    /// fromPoints(), and scaled by the screen's density on Android.
    Size fromDensityUnits(Size size) const;

    /// The usual rule: a banner of `onTablets`, and of 320 by 50 on phones.
    Size bannerSize(Size onTablets) const;

    /// From the screen's corner: in pixels on Android, points on an iPad and content units elsewhere.
    Point toNative(Point content) const;

private:
    bool isRetinaIPad() const { return platform_.iPad && contentScale_ < 0.3; }

    ZQDevices platform_;
    double contentScale_; ///< content units per pixel
    double densityDpi_;
    Point screenOrigin_;
};

} // namespace zq
