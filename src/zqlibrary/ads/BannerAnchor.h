#pragma once

#include "zqlibrary/core/Types.h"

namespace zq {

/// The size of a banner that the library draws itself, and of most networks' on a phone.
inline constexpr Size kBannerSize{320, 50};

/// A point of a banner, in fractions of its width and height.
struct BannerAnchor {
    double dx = 0;
    double dy = 0;

    bool operator==(const BannerAnchor&) const = default;
};

/// Where a banner goes, whatever size its network gives it.
struct BannerPlace {
    Point position; ///< of the anchor, in content coordinates
    BannerAnchor anchor;

    Point corner(Size size) const {
        return position - Point{anchor.dx * size.width, anchor.dy * size.height};
    }
    Bounds bounds(Size size = kBannerSize) const { return Bounds::fromCorner(corner(size), size); }
};

} // namespace zq
