#pragma once

namespace engine {

/// Each channel runs from 0 to 255. Values between whole numbers are kept, so that colours can be tweened.
struct Color {
    double r = 255;
    double g = 255;
    double b = 255;
    double a = 255;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

enum class BlendMode { normal, add, multiply, screen };

} // namespace engine
