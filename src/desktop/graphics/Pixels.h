#pragma once

#include "desktop/Sdl.h"

#include <filesystem>
#include <optional>
#include <string_view>

// Pictures in main memory. Every surface here is ARGB8888.
namespace desktop {

/// No picture is wider or higher than this; every OpenGL driver of the last decade takes it.
inline constexpr int kMaxPictureSide = 8192;
/// Nor larger than this, which a few hundred bytes of a compressed file may announce.
inline constexpr long long kMaxPicturePixels = 4096 * 4096;

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// What the header of a PNG file says, without decoding the rest. Nothing for any other file.
std::optional<PixelSize> peekPngSize(const std::filesystem::path& path);

/// The size that the header of a PNG, JPEG, GIF, BMP or WebP picture gives, where it can be drawn. Nothing
/// for any other bytes.
std::optional<PixelSize> announcedSize(std::string_view bytes);
/// With straight alpha. Null unless the bytes are a whole PNG, JPEG, GIF, BMP or WebP picture of a size that
/// can be drawn, which its header gives before anything is decoded.
SdlPtr<SDL_Surface> decodePicture(std::string_view bytes);
SdlPtr<SDL_Surface> loadPicture(const std::filesystem::path& path);

/// Premultiplied pixels can be scaled without the colour of transparent ones bleeding into the edges.
void premultiply(SDL_Surface& surface);
/// Turns each pixel's brightness into its alpha.
void convertToMask(SDL_Surface& surface);
int alphaAt(const SDL_Surface& surface, int x, int y);

} // namespace desktop
