/*
 * Hands ready-made strokes to paintPage() and compares single pixels of the tiles that come back,
 * so neither a page's source nor its layout plays a part. Strokes are given in the view's units
 * and probes in pixels, two to a unit. The fixture keeps the last answer together with the grid of
 * its request, as the grid's width is needed to find a pixel in a tile. A second test looks at the
 * texts and links, which are answered even where nothing is painted.
 */
#include "renderer/PagePainter.h"

#include "desktop/graphics/Fonts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstring>

namespace {

using namespace desktop;
using namespace engine;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr std::uint32_t kClear = 0;

/// A view of 100 by 50 units at two pixels a unit, painted from its top. Its page is as high, one tile of 200
/// by 256 pixels.
PageRequest request(std::map<std::string, std::string> pictures = {}) {
    return {.source = {.url = "http://site.test/", .pictures = std::move(pictures)},
            .view = {100, 50},
            .pixelScale = 2,
            .band = {0, 150}};
}

/// A PNG of upright stripes, each `side` pixels square and 0xAARRGGBB.
std::string stripes(const std::vector<Uint32>& colours, int side) {
    // Two stripes with a side of 10 make a picture of 20 by 10 pixels. The surface has the byte
    // layout of the colours, so SDL_FillRect takes them as they are.
    SDL_Surface* const picture = SDL_CreateRGBSurfaceWithFormat(0, side * static_cast<int>(colours.size()),
                                                                side, 32, SDL_PIXELFORMAT_ARGB8888);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const SDL_Rect stripe{side * static_cast<int>(i), 0, side, side};
        SDL_FillRect(picture, &stripe, colours[i]);
    }
    // A stream over fixed memory cannot grow, so these 65536 bytes are the most that a PNG may
    // take.
    std::string bytes(1 << 16, '\0');
    SDL_RWops* const out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 keeps the stream open, as its position is still needed: it tells how many bytes the
    // PNG has.
    IMG_SavePNG_RW(picture, out, 0);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(picture);
    return bytes;
}

class PagePainter : public testing::Test {
protected:
    /// Paints the strokes of a page in its own units, which are the view's, and reads a pixel of the band.
    void paint(std::vector<PageStroke> strokes, const PageRequest& asked = request()) {
        answer = paintPage(
            asked, {.outcome = PageOutcome::shown, .drawing = std::move(strokes), .height = 50}, fonts);
        // at() works with this grid, so it has to come from the same request as the answer.
        grid = TileGrid(asked);
    }
    // Tiles lie one below the other, kTileRows rows each, and a pixel takes 4 bytes. In a grid 200
    // pixels wide, pixel (20, 20) starts at byte 4 * (20 * 200 + 20) = 16080 of the first tile. A
    // row past the last tile throws.
    std::uint32_t at(int x, int y) const {
        const PageTile& tile = answer.tiles.at(static_cast<std::size_t>(y / kTileRows));
        std::uint32_t pixel = 0;
        std::memcpy(&pixel,
                    tile.pixels.data() + 4 * (static_cast<std::size_t>(y % kTileRows) * grid.width + x), 4);
        return pixel;
    }

    Fonts fonts;
    PageAnswer answer;
    TileGrid grid;
};

TEST_F(PagePainter, PaintsFillsOutlinesPicturesAndClipsAsTheDisplayDraws) {
    const auto fill = [](Bounds area, Color colour, double radius = 0) {
        return stroke::Fill{area, colour, radius};
    };
    // The left half is red and the right half green. At two pixels a unit, its 20 by 10 pixels
    // fill 10 by 5 units.
    const std::string twoStripes = stripes({0xFFFF0000, 0xFF00FF00}, 10);
    const struct {
        const char* what;
        // An area gives its left, top, right and bottom edges. {10, 10, 30, 20} covers the pixels
        // 20 to 59 across and 20 to 39 down, so the probe at (59, 39) is inside and the one at
        // (59, 40) is not.
        std::vector<PageStroke> strokes;
        // Expected values are 0xAARRGGBB with the colour multiplied by its alpha. Red at alpha 128
        // over opaque blue leaves 128 of red and 127 of blue, hence 0xFF80007F. The rounded corner
        // covers about 0.5 - 0.3 = 0.2 of pixel (11, 11), and 0.195 * 255 is 50, or 0x32. The
        // repeated picture comes round every 20 pixels, so 44 falls on its pixel 4, which is red,
        // and 55 on 15, which is green.
        std::vector<std::tuple<int, int, std::uint32_t>> probes; ///< pixels
    } cases[] = {
        {"a fill, in premultiplied colour",
         {fill({10, 10, 30, 20}, {0, 0, 255, 128})},
         {{20, 20, 0x80000080}, {19, 20, kClear}, {59, 39, 0x80000080}, {59, 40, kClear}}},
        {"a fill over another",
         {fill({0, 0, 100, 50}, kBlue), fill({10, 10, 30, 20}, {255, 0, 0, 128})},
         {{30, 30, 0xFF80007F}, {0, 0, 0xFF0000FF}}},
        // The corner's circle passes 0.3 pixels inside the centre of pixel (11, 11).
        {"rounded corners that fade over a pixel",
         {fill({0, 0, 40, 40}, kRed, 20)},
         {{2, 2, kClear}, {11, 11, 0x32320000}, {12, 12, 0xFFFF0000}, {40, 0, 0xFFFF0000}}},
        {"an outline just inside its area",
         {stroke::Outline{{0, 0, 40, 40}, kGreen, 2, 0}},
         {{1, 40, 0xFF00FF00}, {3, 40, 0xFF00FF00}, {5, 40, kClear}, {40, 40, kClear}}},
        {"a picture",
         {stroke::Tile{"p.png", {0, 0, 10, 5}, {0, 0, 10, 5}}},
         {{4, 4, 0xFFFF0000}, {15, 4, 0xFF00FF00}, {25, 4, kClear}}},
        {"a picture at half its size",
         {stroke::Tile{"p.png", {0, 0, 5, 2.5}, {0, 0, 5, 2.5}}},
         {{1, 1, 0xFFFF0000}, {8, 1, 0xFF00FF00}, {12, 1, kClear}, {1, 6, kClear}}},
        {"a picture repeated across",
         {stroke::Tile{"p.png", {0, 0, 10, 5}, {0, 0, 100, 5}, true, false}},
         {{44, 4, 0xFFFF0000}, {55, 4, 0xFF00FF00}, {4, 12, kClear}}},
        {"a clip",
         {stroke::PushClip{{0, 0, 20, 20}}, fill({0, 0, 100, 50}, kRed), stroke::PopClip{},
          fill({50, 0, 60, 10}, kBlue)},
         {{39, 39, 0xFFFF0000}, {40, 39, kClear}, {39, 40, kClear}, {110, 10, 0xFF0000FF}}},
        // A fill that begins within a pixel and a half past a clip's edge reaches pixels that the clip has
        // and covers the centres of none.
        {"a fill just past its clip",
         {stroke::PushClip{{0, 0, 20.1, 20}}, fill({20.4, 0, 30, 10}, kRed)},
         {{40, 5, kClear}, {41, 5, kClear}, {45, 5, kClear}}},
    };
    for (const auto& [what, strokes, probes] : cases) {
        paint(strokes, request({{"p.png", twoStripes}}));
        // The probes read from this tile, so the test cannot go on without it.
        ASSERT_EQ(answer.tiles.size(), 1u) << what;
        for (const auto& probe : probes) {
            const auto [x, y, expected] = probe;
            const std::uint32_t pixel = at(x, y);
            const auto differs = [pixel, wanted = expected](int shift) {
                // The bytes become signed before they are subtracted, as an unsigned difference
                // below zero would wrap.
                return std::abs(static_cast<int>(pixel >> shift & 0xFF) -
                                static_cast<int>(wanted >> shift & 0xFF));
            };
            // Each channel may be off by 3, which leaves room for rounding: 0x7F passes for 0x80.
            EXPECT_LE(std::max({differs(24), differs(16), differs(8), differs(0)}), 3)
                << what << " at " << x << ", " << y << ": " << std::hex << pixel << " for " << expected;
        }
    }
}

TEST_F(PagePainter, AnswersTheWholePageThoughItPaintsOnlyTheBand) {
    PageRequest below = request();
    // The page is 50 units high and this band starts at 400, so the two do not meet.
    below.band = {400, 150};
    const TextStyle style{.font = {pageFontName(false, false), 16}, .color = {0, 0, 0}};
    paint({stroke::Word{"Fish", style, {0, 0, 30, 18}}, stroke::Word{" & chips", style, {30, 0, 80, 18}},
           stroke::FinishText{}, stroke::Link{"link:a", {{0, 0, 10, 10}, {}}, "http://site.test/a"}},
          below);
    EXPECT_TRUE(answer.tiles.empty()); // the page ends above the band
    ASSERT_EQ(answer.texts.size(), 1u);
    // The words are joined as they stand. The blank after "Fish" belongs to the second word.
    EXPECT_EQ(answer.texts[0].text, "Fish & chips");
    ASSERT_EQ(answer.links.size(), 1u);
    // The link was given two boxes, and the empty one is dropped.
    EXPECT_THAT(answer.links[0].boxes, testing::ElementsAre(Bounds{0, 0, 10, 10}));
}

} // namespace
