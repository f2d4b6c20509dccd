#pragma once

#include <optional>
#include <string>

// What the renderer reads of a page's elements before litehtml reads them, with the parser that litehtml
// uses, so that both see the same elements.
namespace desktop {

/// Laying out recurses once for each level of elements. Past this level a browser's parser puts an element
/// beside its parent, and so do we; a renderer's stack holds it, within its deadline.
inline constexpr int kMaxPageDepth = 512;

struct PageOutline {
    /// litehtml makes a cell for each column that a cell spans, so a page must be of modest size and width.
    bool isTooLarge = false;
    /// In CSS pixels, as the page's viewport meta element asks for it.
    std::optional<int> viewportWidth;
    /// The page's text written anew where its elements nest deeper than kMaxPageDepth: each element at that
    /// level holds its texts but no element, and the elements that it held follow it, as a browser's parser
    /// places them.
    std::optional<std::string> html;
};

PageOutline outlinePage(const std::string& html);

} // namespace desktop
