/*
 * Finds, measures and draws fonts through fontconfig and SDL_ttf. A font name is turned into a
 * pattern, the pattern into a file, and the file into a cached Face with two fonts opened over the
 * same bytes. One stays at a fixed size for measuring, while `render` sets the other to the size
 * in pixels that it needs.
 */
#include "desktop/graphics/Fonts.h"

#include "desktop/graphics/Pixels.h"
#include "engine/runtime/Error.h"
#include "engine/runtime/Files.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace desktop {
namespace {

/// Texts are measured unhinted at this one large size and scaled, so they wrap alike on every screen.
constexpr int kMeasuringSize = 1000;
/// SDL_ttf takes whole points; at this resolution a point is an eighth of a pixel.
constexpr int kPointsPerPixel = 8;
// At 72 dots per inch a point is one pixel; at 72 / 8 = 9 it is an eighth.
constexpr unsigned kDotsPerInch = 72 / kPointsPerPixel;

using TtfFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Letter case does not matter for the style words: "Arial-BoldItalicMT" gives "Liberation
// Sans:bold:italic".
std::string patternFor(const std::string& name) {
    if (name == "CurseCasualRegular")
        return "Yanone Kaffeesatz:bold";
    const auto says = [&](const char* word) { return strcasestr(name.c_str(), word) != nullptr; };
    return std::string("Liberation Sans") + (says("bold") ? ":bold" : "") +
           (says("italic") || says("oblique") ? ":italic" : "");
}

std::string findFontFile(const std::string& name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(patternFor(name).c_str())),
                         FcPatternDestroy);
    // Matching expects a pattern that has been through both substitutions, the configured rules
    // first and the defaults after them.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern best(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!best || FcPatternGetString(best.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw engine::Error("No font is installed that could stand for " + name);
    // The path belongs to `best`, so it is copied into the returned string before the pattern is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

std::string readFontFile(const std::string& file) {
    auto bytes = engine::readFile(file);
    if (!bytes)
        throw engine::Error("Cannot read the font " + file);
    return std::move(*bytes);
}

// SDL reads from `bytes` without copying them, so they must stay in place for as long as the font
// is open. SDL_TRUE leaves closing the stream to SDL_ttf.
TtfFont openFont(const std::string& bytes, const std::string& file) {
    TtfFont font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE,
                                kMeasuringSize),
                 TTF_CloseFont);
    if (!font)
        throwSdlError("Cannot read the font " + file);
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

} // namespace

/// A face is read whole into memory, so that it holds no file open: the page renderer measures text after it
/// has given up its files.
struct Fonts::Face {
    explicit Face(const std::string& file)
        : bytes(readFontFile(file)), measuring(openFont(bytes, file)), drawing(openFont(bytes, file)) {
        TTF_SetFontHinting(drawing.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }

    // Declared before the fonts that read from it, so it is filled before they open and freed
    // after they close.
    std::string bytes;
    TtfFont measuring;
    TtfFont drawing;
    // The size last set for `drawing`. No request equals 0, as `render` wants at least one pixel,
    // or 8 points, so the first one sets a size.
    int drawingPoints = 0;
};

Fonts::Fonts() {
    if (TTF_Init() != 0)
        throwSdlError("Cannot draw text");
}

Fonts::~Fonts() {
    // Members are destroyed after this body, which would close the fonts after SDL_ttf has shut
    // down.
    faces_.clear();
    TTF_Quit();
}

Fonts::Face& Fonts::faceFor(const std::string& name) {
    auto& face = faces_[name];
    // If opening throws, the entry stays null and the next call tries again.
    if (!face)
        face = std::make_unique<Face>(findFontFile(name));
    return *face;
}

double Fonts::lineHeight(const engine::Font& font) {
    // A height of 1150 at the measuring size gives a font of size 20 lines of 1150 * 20 / 1000 =
    // 23.
    return TTF_FontHeight(faceFor(font.name).measuring.get()) * font.size / kMeasuringSize;
}

double Fonts::lineWidth(const engine::Font& font, std::string_view line) {
    int width = 0;
    // The copy supplies the terminating null that a view lacks. If measuring fails, the width
    // stays 0.
    TTF_SizeUTF8(faceFor(font.name).measuring.get(), std::string(line).c_str(), &width, nullptr);
    return width * font.size / kMeasuringSize;
}

SdlPtr<SDL_Surface> Fonts::render(const engine::Font& font, std::string_view line, double pixelsPerUnit) {
    // A line too long for one texture is drawn smaller, with room left for rounding.
    const double longestSide = std::max(lineWidth(font, line), lineHeight(font));
    const double pixelSize = font.size * std::min(pixelsPerUnit, 0.9 * kMaxPictureSide / longestSide);
    // Written as a negation so that a size that is not a number is refused too.
    if (line.empty() || !(pixelSize >= 1))
        return nullptr;

    Face& face = faceFor(font.name);
    const int points = static_cast<int>(std::lround(pixelSize * kPointsPerPixel));
    // Setting a size discards the glyphs that SDL_ttf has cached, so an unchanged one is not set
    // again.
    if (std::exchange(face.drawingPoints, points) != points)
        TTF_SetFontSizeDPI(face.drawing.get(), points, kDotsPerInch, kDotsPerInch);

    SdlPtr<SDL_Surface> glyphs{
        TTF_RenderUTF8_Blended(face.drawing.get(), std::string(line).c_str(), {255, 255, 255, 255})};
    if (glyphs)
        premultiply(*glyphs);
    return glyphs;
}

} // namespace desktop
