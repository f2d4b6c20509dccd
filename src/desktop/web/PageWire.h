#pragma once

#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What the game and its page renderer say to each other over the renderer's pipes. Each message is a frame:
// its length as four bytes in the machine's order, then its bytes. The game sends requests; the renderer
// first says hello, then answers each request in turn.
namespace desktop {

/// A page larger than this is not laid out.
inline constexpr std::size_t kMaxPageSize = 256 * 1024;

/// A page, and as much of what it refers to as has arrived, by absolute address.
struct PageSource {
    std::string url;
    std::string html;
    /// The bytes of the pictures as they came; the renderer reads and decodes them. Empty for one that the
    /// view would not keep.
    std::map<std::string, std::string> pictures;
    std::map<std::string, std::string> styleSheets;
};

/// A stretch of a page from its top, in the view's units.
struct PageBand {
    double top = 0;
    double height = 0;
};

struct PageRequest {
    PageSource source;
    engine::Size view;     ///< content units
    double pixelScale = 1; ///< pixels a content unit, at most kMaxPixelScale
    PageBand band;         ///< what of the page to paint
};

/// A page is painted in tiles as wide as its view and this many pixels high, counted from its top.
inline constexpr int kTileRows = 256;
/// A view is painted at no more pixels a content unit than this, whatever the screen, so that its tiles stay
/// of a bounded size.
inline constexpr double kMaxPixelScale = 4;
/// A band is at most this many views high.
inline constexpr double kMaxBandViews = 4;

/// Which tiles a request asks for, as both ends work it out: those that the band and the page's painted
/// extent (its height, and at least the view's) have in common.
struct TileGrid {
    int width = 0;    ///< pixels
    int firstRow = 0; ///< of tiles, from the page's top
    int lastRow = -1; ///< where the band ends; the page's extent may end it sooner
    double scale = 1; ///< pixels a view unit: the request's, unless its view or band would take too many
    double viewHeight = 0;

    explicit TileGrid(const PageRequest& request);
    TileGrid() = default;
    /// The rows of tiles of a page of that height, in the view's units: [first, end).
    std::pair<int, int> rowsFor(double pageHeight) const;
    std::size_t tileBytes() const { return std::size_t{4} * static_cast<std::size_t>(width) * kTileRows; }
    std::size_t mostTiles() const { return static_cast<std::size_t>(std::max(lastRow - firstRow + 1, 0)); }
};

/// Pixels of one tile: premultiplied 0xAARRGGBB words in the machine's order, row after row.
struct PageTile {
    int row = 0; ///< of tiles, from the page's top
    std::string_view pixels;
};

/// A run of a page's text as it was painted, in the view's units from the page's top.
struct PageText {
    std::string text;
    engine::Bounds box;
};

struct PageLink {
    std::string id;                    ///< "link:" and the address as the page wrote it
    std::vector<engine::Bounds> boxes; ///< in the view's units from the page's top
    std::string url;                   ///< absolute

    bool operator==(const PageLink&) const = default;
};

enum class PageOutcome : std::uint8_t { shown, tooLarge, cannotBeShown };

/// What an answer tells of a page besides its tiles goes into the step that shows it, so it is bounded by
/// what the view does with it: the view makes tap areas of no more link boxes than these, and fetches far
/// fewer pictures and sheets than these. The texts are a record of what the page painted, of a page's size.
inline constexpr std::size_t kMostLinkBoxes = 2000;
inline constexpr std::size_t kMostMissing = 256; ///< pictures, and as many sheets
inline constexpr std::size_t kMostTexts = 20'000;
inline constexpr std::size_t kMostTextBytes = 512u << 10;

struct PageAnswer {
    PageOutcome outcome = PageOutcome::cannotBeShown;
    double height = 0; ///< in the view's units
    engine::Color background =
        engine::kTransparent;    ///< where no tile is yet; clear where the view's own shows
    std::vector<PageTile> tiles; ///< those of the band asked for, in order
    std::vector<PageText> texts; ///< of the whole page, in painting order
    std::vector<PageLink> links;
    std::set<std::string> missingPictures;
    std::set<std::string> missingStyleSheets;
    /// What the tiles' pixels lie in.
    std::shared_ptr<const std::string> storage;
};

/// The renderer's first words, once it is ready to serve.
struct RendererHello {
    bool isSandboxed = false;
    std::string whyNot; ///< where it is not
};

/// A message that breaks the protocol.
class WireError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The frame of a message. The decoders take its bytes without the length, and throw a WireError on anything
/// that is not a whole message of their kind. An answer is checked to be one that a renderer could give to
/// the request of that grid, as one that has been taken over by its page could say anything: it has exactly
/// the tiles asked for, and no more texts, links or parts than a page of the largest size has. Its tiles'
/// pixels stay in the message, which the answer keeps.
std::string frameOf(const PageRequest& request);
std::string frameOf(const PageAnswer& answer);
std::string frameOf(const RendererHello& hello);
PageRequest decodeRequest(std::string_view bytes);
PageAnswer decodeAnswer(std::shared_ptr<const std::string> bytes, const TileGrid& grid);
RendererHello decodeHello(std::string_view bytes);

/// The largest answer that a request of that grid may have.
std::size_t largestAnswer(const TileGrid& grid);

/// The length that begins a frame.
inline constexpr std::size_t kFrameHeaderSize = sizeof(std::uint32_t);
std::uint32_t frameLength(std::string_view header);

} // namespace desktop
