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

bool isElement(const GumboNode& node) {
    return node.type == GUMBO_NODE_ELEMENT || node.type == GUMBO_NODE_TEMPLATE;
}

/// Writes a page's elements anew, as HTML's serialisation does, no deeper than kMaxPageDepth. Parsed again,
/// they come to the same elements, but for the few that HTML's parser would place otherwise where they stand
/// beside their parent, such as a cell beside its row.
class FlatWriter {
public:
    std::string write(const GumboOutput& parsed) {
        const GumboDocument& document = parsed.document->v.document;
        if (document.has_doctype) {
            html_.append("<!DOCTYPE ").append(document.name);
            if (*document.public_identifier)
                html_.append(" PUBLIC \"").append(document.public_identifier).append("\"");
            if (*document.system_identifier)
                html_.append(*document.public_identifier ? " \"" : " SYSTEM \"")
                    .append(document.system_identifier)
                    .append("\"");
            html_.append(">");
        }
        // In document order, without recursion. An element at the deepest level is written whole with its
        // texts, and the elements that it holds follow it at that level, as a browser's parser puts them.
        struct Open {
            const GumboNode* node;
            std::size_t next;
            int depth;
        };
        std::vector<Open> open{{parsed.document, 0, 0}};
        while (!open.empty()) {
            Open& parent = open.back();
            const auto children = childrenOf(*parent.node);
            if (parent.next == children.size()) {
                if (isElement(*parent.node) && parent.depth < kMaxPageDepth)
                    endTag(*parent.node);
                open.pop_back();
                continue;
            }
            const GumboNode& child = *children[parent.next++];
            const bool isParentWritten = parent.depth >= kMaxPageDepth;
            if (!isElement(child)) {
                if (!isParentWritten)
                    text(child, *parent.node);
                continue;
            }
            const int depth = std::min(parent.depth + 1, kMaxPageDepth);
            startTag(child);
            if (depth == kMaxPageDepth) {
                for (const GumboNode* inner : childrenOf(child))
                    if (!isElement(*inner))
                        text(*inner, child);
                endTag(child);
            }
            open.push_back({&child, 0, depth});
        }
        return std::move(html_);
    }

private:
    static bool isVoid(GumboTag tag) {
        constexpr GumboTag kVoid[] = {GUMBO_TAG_AREA,  GUMBO_TAG_BASE,  GUMBO_TAG_BR,       GUMBO_TAG_COL,
                                      GUMBO_TAG_EMBED, GUMBO_TAG_HR,    GUMBO_TAG_IMG,      GUMBO_TAG_INPUT,
                                      GUMBO_TAG_LINK,  GUMBO_TAG_META,  GUMBO_TAG_PARAM,    GUMBO_TAG_SOURCE,
                                      GUMBO_TAG_TRACK, GUMBO_TAG_WBR,   GUMBO_TAG_BASEFONT, GUMBO_TAG_BGSOUND,
                                      GUMBO_TAG_FRAME, GUMBO_TAG_KEYGEN};
        return std::find(std::begin(kVoid), std::end(kVoid), tag) != std::end(kVoid);
    }

    /// The elements whose text HTML's parser takes as it stands.
    static bool isRawText(GumboTag tag) {
        return tag == GUMBO_TAG_STYLE || tag == GUMBO_TAG_SCRIPT || tag == GUMBO_TAG_XMP ||
               tag == GUMBO_TAG_IFRAME || tag == GUMBO_TAG_NOEMBED || tag == GUMBO_TAG_NOFRAMES ||
               tag == GUMBO_TAG_PLAINTEXT;
    }

    /// The element's name as the page wrote it, where HTML does not know it; nothing where the parser made it
    /// and HTML does not know it either.
    static std::string_view nameOf(const GumboElement& element) {
        if (element.tag != GUMBO_TAG_UNKNOWN)
            return gumbo_normalized_tagname(element.tag);
        GumboStringPiece name = element.original_tag;
        if (name.length == 0)
            return {};
        gumbo_tag_from_original_text(&name);
        return {name.data, name.length};
    }

    void startTag(const GumboNode& node) {
        const GumboElement& element = node.v.element;
        const std::string_view name = nameOf(element);
        if (name.empty())
            return;
        html_.append("<").append(name);
        for (const void* entry : std::span(element.attributes.data, element.attributes.length)) {
            const auto& attribute = *static_cast<const GumboAttribute*>(entry);
            const std::string_view attributeName = attribute.name;
            // A name that HTML's serialisation could not write so that it reads the same is left out.
            if (attributeName.empty() ||
                attributeName.find_first_of("\"'<>=/ \t\n\f\r") != attributeName.npos)
                continue;
            html_.append(" ").append(attributeName).append("=\"");
            escaped(attribute.value, true);
            html_.append("\"");
        }
        html_.append(">");
        // The parser drops the first line's end in these.
        const auto children = childrenOf(node);
        if ((element.tag == GUMBO_TAG_PRE || element.tag == GUMBO_TAG_TEXTAREA ||
             element.tag == GUMBO_TAG_LISTING) &&
            !children.empty() && !isElement(*children[0]) && children[0]->v.text.text[0] == '\n')
            html_.append("\n");
    }

    void endTag(const GumboNode& node) {
        const std::string_view name = nameOf(node.v.element);
        // Plain text runs to the end of the page, which has nothing after it but the end tags.
        isInPlainText_ = isInPlainText_ || node.v.element.tag == GUMBO_TAG_PLAINTEXT;
        if (!name.empty() && !isVoid(node.v.element.tag) && !isInPlainText_)
            html_.append("</").append(name).append(">");
    }

    void text(const GumboNode& node, const GumboNode& parent) {
        const char* text = node.v.text.text;
        switch (node.type) {
        case GUMBO_NODE_COMMENT:
            html_.append("<!--").append(text).append("-->");
            break;
        case GUMBO_NODE_CDATA:
            html_.append("<![CDATA[").append(text).append("]]>");
            break;
        default:
            if (isElement(parent) && isRawText(parent.v.element.tag) &&
                parent.v.element.tag != GUMBO_TAG_TEXTAREA && parent.v.element.tag != GUMBO_TAG_TITLE)
                html_.append(text);
            else
                escaped(text, false);
            break;
        }
    }

    void escaped(std::string_view text, bool isAttribute) {
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '&')
                html_.append("&amp;");
            else if (c == '"' && isAttribute)
                html_.append("&quot;");
            else if ((c == '<' || c == '>') && !isAttribute)
                html_.append(c == '<' ? "&lt;" : "&gt;");
            else if (c == '\xC2' && at + 1 < text.size() && text[at + 1] == '\xA0')
                html_.append("&nbsp;"), ++at;
            else
                html_.push_back(c);
        }
    }

    std::string html_;
    bool isInPlainText_ = false;
};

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
    bool isTooDeep = false;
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
        outline.isTooLarge = spannedCells > kMaxSpannedCells;
        isTooDeep = isTooDeep || depth > kMaxPageDepth;
        const auto children = childrenOf(*node);
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            toVisit.push_back({*child, depth + 1});
    }
    if (isTooDeep && !outline.isTooLarge)
        outline.html = FlatWriter().write(*parsed);
    gumbo_destroy_output(&options, parsed);
    return outline;
}

} // namespace desktop
