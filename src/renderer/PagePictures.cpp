#include "renderer/PagePictures.h"

#include "desktop/graphics/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

namespace desktop {

using namespace engine;

void getDecodersReady() {
    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_WEBP);
}

std::optional<Size> readPictureSize(std::string_view bytes) {
    const auto size = announcedSize(bytes);
    return size ? std::optional(Size{1.0 * size->width, 1.0 * size->height}) : std::nullopt;
}

std::optional<KeptPicture> keepPicture(std::string_view bytes, const Bounds& region, double scale) {
    SdlPtr<SDL_Surface> decoded = decodePicture(bytes);
    if (!decoded)
        return std::nullopt;
    premultiply(*decoded);
    // Whole pixels, with room at each side for a kept pixel that samples between them.
    scale = std::clamp(scale, 1.0 / kMaxPictureSide, 1.0);
    const double margin = std::ceil(1 / scale);
    const auto clamped = [](double at, int from, int to) {
        return static_cast<int>(std::clamp(at, 1.0 * from, 1.0 * to));
    };
    const int left = clamped(std::floor(region.xMin) - margin, 0, decoded->w);
    const int top = clamped(std::floor(region.yMin) - margin, 0, decoded->h);
    const int right = clamped(std::ceil(region.xMax) + margin, left, decoded->w);
    const int bottom = clamped(std::ceil(region.yMax) + margin, top, decoded->h);
    if (right == left || bottom == top)
        return std::nullopt;

    const SDL_Rect part{left, top, right - left, bottom - top};
    const SDL_Rect kept{0, 0, std::max(static_cast<int>(std::ceil(part.w * scale)), 1),
                        std::max(static_cast<int>(std::ceil(part.h * scale)), 1)};
    KeptPicture picture{
        .pixels = SdlPtr<SDL_Surface>(
            SDL_CreateRGBSurfaceWithFormat(0, kept.w, kept.h, 32, SDL_PIXELFORMAT_ARGB8888)),
        .origin = {1.0 * left, 1.0 * top},
        .scale = {1.0 * kept.w / part.w, 1.0 * kept.h / part.h},
    };
    if (!picture.pixels)
        return std::nullopt;
    if (kept.w == part.w && kept.h == part.h) {
        SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(decoded.get(), &part, picture.pixels.get(), nullptr);
    } else if (SDL_SoftStretchLinear(decoded.get(), &part, picture.pixels.get(), &kept) != 0) {
        return std::nullopt;
    }
    decoded.reset();

    const SDL_Surface& pixels = *picture.pixels;
    const Uint32 first = *static_cast<const Uint32*>(pixels.pixels);
    bool isOneColour = true;
    bool isOpaque = true;
    for (int y = 0; y < pixels.h; ++y) {
        const auto* const row = reinterpret_cast<const Uint32*>(
            static_cast<const char*>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
        for (int x = 0; x < pixels.w; ++x) {
            isOneColour = isOneColour && row[x] == first;
            isOpaque = isOpaque && row[x] >> 24 == 0xFF;
        }
    }
    if (isOneColour)
        picture.colour = first;
    picture.isOpaque = isOpaque;
    return picture;
}

} // namespace desktop
