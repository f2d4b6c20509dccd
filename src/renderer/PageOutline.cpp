#include "renderer/PageOutline.h"

#include "desktop/web/PageWire.h"
#include "renderer/PageMends.h"

#include <gumbo.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <string_view>

namespace desktop {
namespace {

constexpr int kMaxNesting = 64;
constexpr double kMaxSpannedCells = 10'000;
constexpr int kMaxViewportWidth = 2000;

std::span<GumboNode* const> childrenOf(const GumboNode& node) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE &&
        node.type != GUMBO_NODE_DOCUMENT)
        return {};
    const GumboVector& children =
        node.type == GUMBO_NODE_DOCUMENT ? node.v.document.children : node.v.element.children;
    return {reinterpret_cast<GumboNode* const*>(children.data), children.length};
}

const char* attributeOf(const GumboNode& node, const char* name) {
    const GumboAttribute* attribute = gumbo_get_attribute(&node.v.element.attributes, name);
    return attribute ? attribute->value : nullptr;
}

bool isViewportMeta(const GumboNode& node) {
    const char* name = node.v.element.tag == GUMBO_TAG_META ? attributeOf(node, "name") : nullptr;
    return name && std::strcmp(name, "viewport") == 0;
}

/// The width that a viewport meta element asks for, where it is one that can be shown.
std::optional<int> viewportWidthOf(const GumboNode& meta) {
    constexpr std::string_view kKey = "width=";
    const char* content = attributeOf(meta, "content");
    const std::string_view text = content ? content : "";
    int width = 0;
    if (const auto key = text.find(kKey); key != text.npos)
        std::from_chars(text.data() + key + kKey.size(), text.data() + text.size(), width);
    return width > 0 && width <= kMaxViewportWidth ? std::optional(width) : std::nullopt;
}

} // namespace

PageOutline outlinePage(const std::string& html) {
    PageOutline outline;
    if (html.size() > kMaxPageSize)
        return {.isTooLarge = true};
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* const parsed = gumbo_parse_with_options(&options, html.c_str(), std::strlen(html.c_str()));
    // In document order, without recursion, as the depth is the page's to choose.
    struct Visit {
        const GumboNode* node;
        int depth;
    };
    std::vector<Visit> toVisit{{parsed->root, 1}};
    double spannedCells = 0;
    bool isViewportFound = false;
    while (!toVisit.empty() && !outline.isTooLarge) {
        const auto [node, depth] = toVisit.back();
        toVisit.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT && node->type != GUMBO_NODE_TEMPLATE)
            continue;
        const GumboTag tag = node->v.element.tag;
        const char* colspan = attributeOf(*node, "colspan");
        if (colspan && (tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH))
            spannedCells += readColspan(colspan);
        // The first viewport meta element counts, whatever it says.
        if (!isViewportFound && isViewportMeta(*node)) {
            isViewportFound = true;
            outline.viewportWidth = viewportWidthOf(*node);
        }
        outline.isTooLarge = spannedCells > kMaxSpannedCells || depth > kMaxNesting;
        const auto children = childrenOf(*node);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            toVisit.push_back({*child, depth + 1});
    }
    gumbo_destroy_output(&options, parsed);
    return outline;
}

} // namespace desktop
