#include "desktop/graphics/Pixels.h"

#include "engine/runtime/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

namespace desktop {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kPngHeaderSize = 24;

std::optional<PixelSize> pngSize(std::string_view bytes) {
    if (bytes.size() < kPngHeaderSize || !bytes.starts_with("\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv))
        return std::nullopt;
    const auto bigEndianAt = [&](std::size_t offset) {
        Uint32 value = 0;
        SDL_memcpy(&value, &bytes[offset], sizeof value);
        return static_cast<int>(SDL_SwapBE32(value));
    };
    return PixelSize{bigEndianAt(16), bigEndianAt(20)};
}

bool isDrawable(PixelSize size) {
    return std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= kMaxPictureSide;
}

/// The decoder would fill the missing part with grey. A whole file has an end marker after its last scan.
bool isCutOffJpeg(std::string_view bytes) {
    return bytes.starts_with("\xFF\xD8") &&
           bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) == std::string_view::npos;
}

Uint32* rowOf(const SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32));
}

} // namespace

std::optional<PixelSize> peekPngSize(const std::filesystem::path& path) {
    std::string header(kPngHeaderSize, '\0');
    std::ifstream(path, std::ios::binary).read(header.data(), kPngHeaderSize);
    const auto size = pngSize(header);
    return size && isDrawable(*size) ? size : std::nullopt;
}

SdlPtr<SDL_Surface> decodePicture(std::string_view bytes) {
    const auto announced = pngSize(bytes);
    if ((announced && !isDrawable(*announced)) || isCutOffJpeg(bytes))
        return nullptr;
    const SdlPtr<SDL_Surface> decoded{
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE)};
    if (!decoded || !isDrawable({decoded->w, decoded->h}))
        return nullptr;
    return SdlPtr<SDL_Surface>(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

SdlPtr<SDL_Surface> loadPicture(const std::filesystem::path& path) {
    const auto bytes = engine::readFile(path);
    return bytes ? decodePicture(*bytes) : nullptr;
}

void premultiply(SDL_Surface& surface) {
    SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, surface.pixels, surface.pitch,
                         SDL_PIXELFORMAT_ARGB8888, surface.pixels, surface.pitch);
}

void convertToMask(SDL_Surface& surface) {
    premultiply(surface);
    for (int y = 0; y < surface.h; ++y) {
        Uint32* const row = rowOf(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 grey = ((row[x] >> 16 & 0xFF) + (row[x] >> 8 & 0xFF) + (row[x] & 0xFF)) / 3;
            row[x] = grey << 24;
        }
    }
}

int alphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<int>(rowOf(surface, y)[x] >> 24);
}

} // namespace desktop
