#pragma once

#include "engine/display/Color.h"
#include "engine/display/Font.h"
#include "engine/display/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What the game and its page renderer say to each other over the renderer's pipes. Each message is a frame:
// its length as four bytes in the machine's order, then its bytes. The game sends requests; the renderer
// first says hello, then answers each request in turn.
namespace desktop {

/// A page larger than this is not laid out.
inline constexpr std::size_t kMaxPageSize = 256 * 1024;
/// The sizes of a page's text, in CSS pixels.
inline constexpr int kMaxPageFontSize = 200;

/// A page's text is in the system font, upright or italic, in its regular or bold weight.
std::string pageFontName(bool isBold, bool isItalic);

/// One time that a page or a style sheet asks for a style sheet, by a link or an import.
struct SheetAsk {
    std::string asker; ///< the sheet that imports; empty for the page's links and its own styles
    std::string sheet;
    int count = 0; ///< how often the asker has asked for the sheet before, whether it got it or not
    auto operator<=>(const SheetAsk&) const = default;
};

/// A page, and as much of what it refers to as has arrived, by absolute address.
struct PageSource {
    std::string url;
    std::string html;
    /// The sizes of the pictures in pixels; nothing for what was no picture.
    std::map<std::string, std::optional<engine::Size>> pictures;
    std::map<std::string, std::string> styleSheets;
    /// Asks that are served nothing, for their media lists cannot be read. A later ask may get the sheet.
    std::set<SheetAsk> refusedAsks;
};

struct PageRequest {
    PageSource source;
    engine::Size view; ///< content units
};

struct TextStyle {
    engine::Font font;
    engine::Color color;
    bool isUnderlined = false;

    bool operator==(const TextStyle&) const = default;
};

/// The calls that paint a page, in painting order; PageCanvas says what each does.
namespace stroke {
struct Fill {
    engine::Bounds area;
    engine::Color color;
    double cornerRadius = 0;
};
struct Outline {
    engine::Bounds area;
    engine::Color color;
    double width = 0;
    double cornerRadius = 0;
};
struct Tile {
    std::string picture; ///< its absolute address
    engine::Bounds place;
    engine::Bounds area;
    bool repeatsAcross = false;
    bool repeatsDown = false;
};
struct Word {
    std::string text;
    TextStyle style;
    engine::Bounds box;
};
struct FinishText {};
struct Link {
    std::string id;
    std::vector<engine::Bounds> boxes;
    std::string url; ///< absolute
};
struct PushClip {
    engine::Bounds area;
};
struct PopClip {};
} // namespace stroke

using PageStroke = std::variant<stroke::Fill, stroke::Outline, stroke::Tile, stroke::Word, stroke::FinishText,
                                stroke::Link, stroke::PushClip, stroke::PopClip>;

enum class PageOutcome : std::uint8_t { shown, tooLarge, cannotBeShown };

struct PageAnswer {
    PageOutcome outcome = PageOutcome::cannotBeShown;
    std::vector<PageStroke> drawing; ///< in the page's own units; `scale` turns them into the view's
    double scale = 1;
    double height = 0; ///< in the view's units
    std::set<std::string> missingPictures;
    std::set<std::string> missingStyleSheets;
    /// What the layout learnt of the page's sheets, for the next layouts to start from: sheets with a rule
    /// that cannot be read, which are then empty, and asks that are then refused.
    std::set<std::string> leftOutSheets;
    std::set<SheetAsk> refusedAsks;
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
/// that is not a whole message of their kind. An answer is checked to be one that a renderer could give, as
/// one that has been taken over by its page could say anything: it paints in a page's fonts, nests no
/// deeper than a page, and has no more parts than a page of the largest size has.
std::string frameOf(const PageRequest& request);
std::string frameOf(const PageAnswer& answer);
std::string frameOf(const RendererHello& hello);
PageRequest decodeRequest(std::string_view bytes);
PageAnswer decodeAnswer(std::string_view bytes);
RendererHello decodeHello(std::string_view bytes);

/// The length that begins a frame.
inline constexpr std::size_t kFrameHeaderSize = sizeof(std::uint32_t);
std::uint32_t frameLength(std::string_view header);

} // namespace desktop
