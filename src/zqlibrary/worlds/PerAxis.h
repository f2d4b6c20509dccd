#pragma once

namespace zq {

/// A setting that is given once for both axes, or for each.
template <class T>
struct PerAxis {
    constexpr PerAxis(T both) : x(both), y(both) {}
    constexpr PerAxis(T horizontal, T vertical) : x(horizontal), y(vertical) {}

    T x;
    T y;
};

} // namespace zq
