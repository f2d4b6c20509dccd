#pragma once

#include "desktop/Sdl.h"
#include "engine/display/Color.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <vector>

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << color.r << ", " << color.g << ", " << color.b << ')';
}

} // namespace engine

namespace support {

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kBlue{0, 0, 255};
inline constexpr engine::Color kGreen{0, 255, 0};

/// Within what rounding in a driver may cost.
MATCHER_P(LooksLike, color, "") {
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= 3;
}

/// Writes a picture of upright stripes, each `side` pixels square and 0xAARRGGBB, as PNG or JPEG by its name.
inline void writeStripes(const std::filesystem::path& path, const std::vector<Uint32>& stripes,
                         int side = 20) {
    const int count = static_cast<int>(stripes.size());
    const desktop::SdlPtr<SDL_Surface> picture{
        SDL_CreateRGBSurfaceWithFormat(0, side * count, side, 32, SDL_PIXELFORMAT_ARGB8888)};
    for (int i = 0; i < count; ++i) {
        const SDL_Rect stripe{i * side, 0, side, side};
        SDL_FillRect(picture.get(), &stripe, stripes[i]);
    }
    ASSERT_EQ(path.extension() == ".jpg" ? IMG_SaveJPG(picture.get(), path.c_str(), 90)
                                         : IMG_SavePNG(picture.get(), path.c_str()),
              0);
}

} // namespace support
