#pragma once

#include "zqlibrary/core/Types.h"

namespace zq {

/// The visible part of the content area, on which every layout is built. It is fixed for the run and cheap
/// to work out, so whoever has the display may make a copy of their own.
struct ZQScreenDimensions {
    explicit ZQScreenDimensions(const Display& display);

    Point center() const { return {centerX, centerY}; }
    Size size() const { return {screenWidth, screenHeight}; }
    Bounds bounds() const { return {screenLeft, screenTop, screenRight, screenBottom}; }

    double centerX;
    double centerY;
    double screenX; ///< the same as screenLeft
    double screenY; ///< the same as screenTop
    double screenWidth;
    double screenHeight;
    double screenLeft;
    double screenRight;
    double screenTop;
    double screenBottom;

    /// The content size as the library's modules see it: the whole screen, a device's menu bar included.
    double contentWidth;
    double contentHeight;
    /// The content size that the program was written for.
    Size old;
};

} // namespace zq
