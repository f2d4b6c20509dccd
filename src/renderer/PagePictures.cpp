/*
 * Cuts the wanted region out of a decoded picture and keeps it as premultiplied ARGB8888 pixels.
 * keepPicture decodes the whole picture, widens the region by a margin, and then either copies
 * that part at full size or has shrink sample it down. A last pass over the kept pixels finds
 * whether they share one colour and are opaque.
 */
#include "renderer/PagePictures.h"

#include "desktop/graphics/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

namespace desktop {

using namespace engine;

namespace {

// The pitch counts bytes and may exceed four times the width, so the step to a row is made on a
// char pointer.
Uint32* pixelRow(const SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<char*>(surface.pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

/// Scales the part down into `to` as SDL's linear stretch does, but between premultiplied colours, so that
/// what is clear lends its colour to no neighbour, and premultiplying only what is kept.
void shrink(const SDL_Surface& from, const SDL_Rect& part, SDL_Surface& to) {
    // The two neighbouring source pixels that one kept pixel blends along an axis.
    struct Tap {
        int first = 0;
        int second = 0;
        float share = 0; ///< of the second
    };
    const auto tapsAlong = [](int start, int length, int kept) {
        std::vector<Tap> taps(static_cast<std::size_t>(kept));
        for (int at = 0; at < kept; ++at) {
            // Maps the centre of a kept pixel onto the source: 4 pixels kept as 2 give 0.5 and
            // 2.5, so the first blends pixels 0 and 1 in halves, the second 2 and 3.
            const double source = std::max(start + (at + 0.5) * length / kept - 0.5, 1.0 * start);
            const int first = std::min(static_cast<int>(source), start + length - 1);
            // The second neighbour stops at the part's last pixel, so no tap reads beyond the
            // part.
            taps[static_cast<std::size_t>(at)] = {first, std::min(first + 1, start + length - 1),
                                                  static_cast<float>(source - first)};
        }
        return taps;
    };
    const auto columns = tapsAlong(part.x, part.w, to.w);
    const auto rows = tapsAlong(part.y, part.h, to.h);
    // Adds alpha, red, green and blue in that order, each colour weighted by its alpha: 0x80FF0000
    // at full weight adds 128 to alpha and 128 to red.
    const auto channels = [](Uint32 straight, float weight, float* sum) {
        const float alpha = static_cast<float>(straight >> 24) * weight;
        sum[0] += alpha;
        for (int channel = 1; channel < 4; ++channel)
            sum[channel] += static_cast<float>(straight >> (24 - 8 * channel) & 0xFF) * alpha / 255;
    };
    for (int y = 0; y < to.h; ++y) {
        const Tap& row = rows[static_cast<std::size_t>(y)];
        const Uint32* const upper = pixelRow(from, row.first);
        const Uint32* const lower = pixelRow(from, row.second);
        Uint32* const target = pixelRow(to, y);
        for (int x = 0; x < to.w; ++x) {
            const Tap& column = columns[static_cast<std::size_t>(x)];
            float sum[4] = {};
            // The four weights add up to 1.
            channels(upper[column.first], (1 - row.share) * (1 - column.share), sum);
            channels(upper[column.second], (1 - row.share) * column.share, sum);
            channels(lower[column.first], row.share * (1 - column.share), sum);
            channels(lower[column.second], row.share * column.share, sum);
            Uint32 pixel = 0;
            for (const float channel : sum)
                pixel = pixel << 8 | static_cast<Uint32>(std::lround(std::clamp(channel, 0.0f, 255.0f)));
            target[x] = pixel;
        }
    }
}

} // namespace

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
    // Whole pixels, with room at each side for a kept pixel that samples between them.
    scale = std::clamp(scale, 1.0 / kMaxPictureSide, 1.0);
    // One kept pixel's width in source pixels: 4 at a scale of 0.25. The clamp above keeps the
    // divisor from being zero.
    const double margin = std::ceil(1 / scale);
    // Clamps while still a double, since casting a value beyond int's range is undefined.
    const auto clamped = [](double at, int from, int to) {
        return static_cast<int>(std::clamp(at, 1.0 * from, 1.0 * to));
    };
    const int left = clamped(std::floor(region.xMin) - margin, 0, decoded->w);
    const int top = clamped(std::floor(region.yMin) - margin, 0, decoded->h);
    // Bounded below by left, so a region outside the picture gives an empty part, never a negative
    // width.
    const int right = clamped(std::ceil(region.xMax) + margin, left, decoded->w);
    const int bottom = clamped(std::ceil(region.yMax) + margin, top, decoded->h);
    if (right == left || bottom == top)
        return std::nullopt;

    const SDL_Rect part{left, top, right - left, bottom - top};
    // Rounds up to at least one pixel: 10 pixels at 0.25 become 3. The scale stored below is
    // therefore the real ratio, 0.3, and not the one asked for.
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
    // Rounding up can also reach full size from a scale below 1, as 10 pixels at 0.95 do.
    if (kept.w == part.w && kept.h == part.h) {
        // Without blending, the blit copies alpha as it is instead of mixing the pixels into the
        // new surface.
        SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(decoded.get(), &part, picture.pixels.get(), nullptr);
        premultiply(*picture.pixels);
    } else {
        shrink(*decoded, part, *picture.pixels);
    }
    // Frees the full picture before the scan, which needs only the kept pixels.
    decoded.reset();

    const SDL_Surface& pixels = *picture.pixels;
    // Both sides are at least 1, so there is a first pixel to compare with.
    const Uint32 first = *pixelRow(pixels, 0);
    bool isOneColour = true;
    bool isOpaque = true;
    for (int y = 0; y < pixels.h; ++y) {
        const Uint32* const row = pixelRow(pixels, y);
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
