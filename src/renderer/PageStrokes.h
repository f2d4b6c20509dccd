#pragma once

#include "desktop/web/PageWire.h"
#include "engine/display/Font.h"

#include <variant>

// What a layout draws of a page, in the page's own units, for the painter to paint.
namespace desktop {

/// The sizes of a page's text, in CSS pixels.
inline constexpr int kMaxPageFontSize = 200;

/// A page's text is in the system font, upright or italic, in its regular or bold weight.
std::string pageFontName(bool isBold, bool isItalic);

struct TextStyle {
    engine::Font font;
    engine::Color color;
    bool isUnderlined = false;

    bool operator==(const TextStyle&) const = default;
};

/// The calls that paint a page, in painting order; PagePainter says what each does.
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

/// A page as laid out.
struct PageDrawing {
    PageOutcome outcome = PageOutcome::cannotBeShown;
    std::vector<PageStroke> drawing; ///< in the page's own units; `scale` turns them into the view's
    double scale = 1;
    double height = 0;                               ///< in the view's units
    engine::Color background = engine::kTransparent; ///< of the page's root; clear where it has none
    std::set<std::string> missingPictures;
    std::set<std::string> missingStyleSheets;
};

} // namespace desktop
