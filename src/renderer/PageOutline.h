#pragma once

#include <optional>
#include <string>

// What the renderer reads of a page's elements before litehtml reads them, with the parser that litehtml
// uses, so that both see the same elements.
namespace desktop {

struct PageOutline {
    /// Laying out recurses and litehtml makes a cell for each column that a cell spans, so a page must be of
    /// modest size, depth and width.
    bool isTooLarge = false;
    /// In CSS pixels, as the page's viewport meta element asks for it.
    std::optional<int> viewportWidth;
};

PageOutline outlinePage(const std::string& html);

} // namespace desktop
