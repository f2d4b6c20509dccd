#pragma once

#include "desktop/Sdl.h"
#include "engine/display/Geometry.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The pictures of a page, as its renderer reads them: layouts need only their sizes, which their headers
// give; painting decodes them, one at a time, and keeps of each only what it paints.
namespace desktop {

/// Loads what the decoders need before their first picture, so that decoding reads no file.
void getDecodersReady();

/// The size in pixels that a picture's header gives; nothing for what is no picture that can be drawn.
std::optional<engine::Size> readPictureSize(std::string_view bytes);

/// The part of a picture that a band of its page shows, at no more pixels than it is drawn with there.
/// Premultiplied ARGB8888.
struct KeptPicture {
    SdlPtr<SDL_Surface> pixels;
    engine::Point origin;                ///< where the part begins, in the picture's own pixels
    engine::Point scale;                 ///< kept pixels to one of the picture's own
    std::optional<std::uint32_t> colour; ///< where every pixel is the same
    bool isOpaque = false;
};

/// Decodes the picture and keeps of it the region of its own pixels, scaled down to `scale` kept pixels to
/// one of its own where that is below 1. Nothing where the bytes cannot be decoded.
std::optional<KeptPicture> keepPicture(std::string_view bytes, const engine::Bounds& region, double scale);

} // namespace desktop
