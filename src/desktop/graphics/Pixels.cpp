/*
 * Reads the sizes of pictures from their headers, decodes them, and reworks their pixels for
 * drawing. Each format has a function that recognises its header and returns the announced size;
 * that size is checked against the limits before a decoder runs. Decoded pictures come out as
 * ARGB8888 with straight alpha, and `premultiply` or `convertToMask` then changes them in place.
 */
#include "desktop/graphics/Pixels.h"

#include "engine/runtime/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

namespace desktop {
namespace {

using namespace std::string_view_literals;

// Ends just behind the height, the last field that `pngSize` reads: 20 + 4.
constexpr std::size_t kPngHeaderSize = 24;

/// Reads the header of a picture in its own order of bytes.
class Header {
public:
    explicit Header(std::string_view bytes) : bytes_(bytes) {}

    bool has(std::size_t offset, std::string_view text) const {
        // `substr` throws for an offset past the end, hence the first test. A text that runs over
        // the end compares as unequal.
        return offset <= bytes_.size() && bytes_.substr(offset, text.size()) == text;
    }
    bool reaches(std::size_t end) const { return end <= bytes_.size(); }
    // Unchecked, as are the numbers built on it: callers ask `reaches` or `has` first. The cast
    // keeps bytes from 0x80 up from turning negative.
    int byte(std::size_t offset) const { return static_cast<unsigned char>(bytes_[offset]); }
    int bigEndian16(std::size_t offset) const { return byte(offset) << 8 | byte(offset + 1); }
    int littleEndian16(std::size_t offset) const { return byte(offset) | byte(offset + 1) << 8; }
    long long bigEndian32(std::size_t offset) const {
        // Widened before the shift, because a high half from 0x8000 up would not fit an int.
        return 1LL * bigEndian16(offset) << 16 | bigEndian16(offset + 2);
    }
    long long littleEndian32(std::size_t offset) const {
        return littleEndian16(offset) | 1LL * littleEndian16(offset + 2) << 16;
    }

private:
    std::string_view bytes_;
};

/// Sizes as wide as a header may give them.
struct Announced {
    long long width = 0;
    long long height = 0;
};

std::optional<Announced> pngSize(const Header& header) {
    // The suffix gives the literal its full length; without it the text would end at the first
    // null byte.
    if (!header.reaches(kPngHeaderSize) || !header.has(0, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv))
        return std::nullopt;
    return Announced{header.bigEndian32(16), header.bigEndian32(20)};
}

/// From the first frame header, which may come after any number of other segments.
std::optional<Announced> jpegSize(const Header& header) {
    if (!header.has(0, "\xFF\xD8"))
        return std::nullopt;
    // Each round needs a marker and the two bytes of length behind it.
    for (std::size_t at = 2; header.reaches(at + 4) && header.byte(at) == 0xFF;) {
        const int marker = header.byte(at + 1);
        if (marker == 0xFF) { // fill
            ++at;
        } else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // no length
            at += 2;
        } else if (marker == 0xDA || marker == 0xD9) { // data before any frame
            return std::nullopt;
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            // The other markers in this range, C4, C8 and CC, do not start a frame and are skipped
            // by their length below.
            if (!header.reaches(at + 9))
                return std::nullopt;
            // The height comes before the width.
            return Announced{header.bigEndian16(at + 7), header.bigEndian16(at + 5)};
        } else {
            // The length counts its own two bytes but not the marker: a length of 16 moves on by
            // 18. Even a length of 0 moves on by 2, so the loop ends.
            at += 2 + header.bigEndian16(at + 2);
        }
    }
    return std::nullopt;
}

/// The larger of the screen and the first frame, for the decoder may take either.
std::optional<Announced> gifSize(const Header& header) {
    if (!(header.has(0, "GIF87a") || header.has(0, "GIF89a")) || !header.reaches(13))
        return std::nullopt;
    const int flags = header.byte(10);
    // The top flag announces a colour table, of 3 bytes for each of its 2 to 256 colours: flags of
    // 0xF7 give 3 << 8 = 768 bytes, and the first block is at 781.
    std::size_t at = 13 + (flags & 0x80 ? 3 << ((flags & 7) + 1) : 0);
    while (header.reaches(at + 2) && header.byte(at) == 0x21) { // an extension, in blocks
        // Passes the two bytes that open the extension, then block after block by its length byte,
        // up to the empty one that ends it.
        for (at += 2; header.reaches(at + 1) && header.byte(at) != 0;)
            at += header.byte(at) + 1;
        ++at;
    }
    if (!header.reaches(at + 9) || header.byte(at) != 0x2C)
        return std::nullopt;
    return Announced{std::max(header.littleEndian16(6), header.littleEndian16(at + 5)),
                     std::max(header.littleEndian16(8), header.littleEndian16(at + 7))};
}

std::optional<Announced> bmpSize(const Header& header) {
    if (!header.has(0, "BM") || !header.reaches(26))
        return std::nullopt;
    if (header.littleEndian32(14) == 12) // an old header, of 16-bit sizes
        return Announced{header.littleEndian16(18), header.littleEndian16(20)};
    // Goes through 32 bits to regain the sign. A negative width is kept and then refused by
    // `isDrawable`.
    const auto signed32 = [&](std::size_t offset) {
        return static_cast<long long>(static_cast<Sint32>(header.littleEndian32(offset)));
    };
    return Announced{signed32(18), std::abs(signed32(22))}; // rows from the top have a negative height
}

std::optional<Announced> webpSize(const Header& header) {
    // The furthest read below is of four bytes at 27, which ends at 31.
    if (!header.has(0, "RIFF") || !header.has(8, "WEBP") || !header.reaches(31))
        return std::nullopt;
    // Each side has 14 bits; the two above them are a scale.
    if (header.has(12, "VP8 ") && header.has(23, "\x9D\x01\x2A"))
        return Announced{header.littleEndian16(26) & 0x3FFF, header.littleEndian16(28) & 0x3FFF};
    if (header.has(12, "VP8L") && header.byte(20) == 0x2F) {
        // Two sides of 14 bits in a row, each stored less one, so zero bits mean 1 x 1.
        const long long bits = header.littleEndian32(21);
        return Announced{(bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1};
    }
    if (header.has(12, "VP8X"))
        return Announced{(header.littleEndian32(24) & 0xFFFFFF) + 1,
                         (header.littleEndian32(27) & 0xFFFFFF) + 1};
    return std::nullopt;
}

/// The formats that a page may show, each with how its header gives its size and with its decoder. Only these
/// are decoded: others that the library reads need not give a size before all of their data.
struct Format {
    std::optional<Announced> (*size)(const Header&);
    SDL_Surface* (*decode)(SDL_RWops*);
};
// The signatures exclude one another, so at most one entry recognises a picture and their order
// does not matter.
constexpr Format kFormats[] = {{pngSize, IMG_LoadPNG_RW},
                               {jpegSize, IMG_LoadJPG_RW},
                               {gifSize, IMG_LoadGIF_RW},
                               {bmpSize, IMG_LoadBMP_RW},
                               {webpSize, IMG_LoadWEBP_RW}};

bool isDrawable(Announced size) {
    // Both limits apply: 8192 x 2048 is just allowed, while 8192 x 4096 has sides that fit but too
    // many pixels. The sides are tested first, so the product stays small.
    return std::min(size.width, size.height) > 0 && std::max(size.width, size.height) <= kMaxPictureSide &&
           size.width * size.height <= kMaxPicturePixels;
}

/// The decoder would fill the missing part with grey. A whole file has an end marker after its last scan.
bool isCutOffJpeg(std::string_view bytes) {
    // Searching from the last scan keeps the end marker of an embedded preview from counting. With
    // no scan at all, both searches find nothing and the file counts as cut off.
    return bytes.starts_with("\xFF\xD8") &&
           bytes.find("\xFF\xD9", bytes.rfind("\xFF\xDA")) == std::string_view::npos;
}

Uint32* rowOf(const SDL_Surface& surface, int y) {
    // The pitch is in bytes and may include padding behind the row, so rows cannot be found by the
    // width.
    return static_cast<Uint32*>(surface.pixels) + y * (surface.pitch / sizeof(Uint32));
}

} // namespace

std::optional<PixelSize> peekPngSize(const std::filesystem::path& path) {
    std::string header(kPngHeaderSize, '\0');
    // If the file cannot be opened, the buffer stays zero and fails the signature test.
    std::ifstream(path, std::ios::binary).read(header.data(), kPngHeaderSize);
    const auto size = pngSize(Header(header));
    if (!size || !isDrawable(*size))
        return std::nullopt;
    return PixelSize{static_cast<int>(size->width), static_cast<int>(size->height)};
}

std::optional<PixelSize> announcedSize(std::string_view bytes) {
    const Header header(bytes);
    for (const Format& format : kFormats) {
        // The first format that knows the header decides; a size that is too large ends the search
        // as well.
        if (const auto size = format.size(header))
            return isDrawable(*size) ? std::optional(PixelSize{static_cast<int>(size->width),
                                                               static_cast<int>(size->height)})
                                     : std::nullopt;
    }
    return std::nullopt;
}

SdlPtr<SDL_Surface> decodePicture(std::string_view bytes) {
    const Header header(bytes);
    const auto format = std::find_if(std::begin(kFormats), std::end(kFormats),
                                     [&](const Format& format) { return format.size(header).has_value(); });
    if (format == std::end(kFormats) || !isDrawable(*format->size(header)) || isCutOffJpeg(bytes))
        return nullptr;
    SDL_RWops* const source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlPtr<SDL_Surface> decoded{format->decode(source)};
    // These loaders leave the stream open, whether they succeed or not.
    SDL_RWclose(source);
    // The decoder's own size is tested again, as it need not be the announced one.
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
    // Done first so that transparency darkens: white at alpha 128 becomes 128 in each channel, and
    // the mask pixel 0x80000000.
    premultiply(surface);
    for (int y = 0; y < surface.h; ++y) {
        Uint32* const row = rowOf(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            const Uint32 grey = ((row[x] >> 16 & 0xFF) + (row[x] >> 8 & 0xFF) + (row[x] & 0xFF)) / 3;
            row[x] = grey << 24;
        }
    }
}

// The coordinates are not checked and must lie inside the surface.
int alphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<int>(rowOf(surface, y)[x] >> 24);
}

} // namespace desktop
