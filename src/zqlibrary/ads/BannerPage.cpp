/*
 * Turns a plug-in's answer into the page that the banner shows. bannerPage() takes the answer's
 * own document or, without one, writes a small page around its image and link, and
 * injectBannerStyle() then puts the sizing rules into either. The work is done by text search,
 * without parsing the HTML.
 */
#include "zqlibrary/ads/BannerPage.h"

#include "zqlibrary/ads/BannerPlugin.h"

#include <fmt/format.h>

namespace zq {
namespace {

constexpr std::string_view kStyleOpening = R"(<style type="text/css">)";
constexpr std::string_view kStyleClosing = "</style>";

// The doubled braces are fmt's escape for the single ones that CSS needs.
std::string bannerStyle() {
    return fmt::format(
        "#adContainer {{ width:{:g}; height:{:g}; display: table-cell; vertical-align: middle; }}\n"
        "#adContainer img {{ max-width: 100%; max-height: 100%; display: block; "
        "margin: 0px auto; }}\n",
        kBannerSize.width, kBannerSize.height);
}

// Replaces five characters by numeric references, so that a quote in an address cannot end the
// single-quoted attribute that imagePage() puts it in: ' becomes &#39; and & becomes &#38;.
std::string htmlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view("&<>\"'").find(c) == std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("&#{};", static_cast<int>(c));
    }
    return escaped;
}

std::string imagePage(const BannerPluginResponse& response, std::string_view viewportTag) {
    return fmt::format(R"(<html><head>{}</head><body style="margin:0; padding:0;">)"
                       R"(<div id="adContainer"><a href='{}'><img src='{}'/></a></div></body></html>)",
                       viewportTag, htmlEscape(response.adUrl), htmlEscape(response.imageUrl));
}

} // namespace

std::string bannerPage(const BannerPluginResponse& response, std::string_view viewportTag) {
    return injectBannerStyle(bannerStyle(),
                             response.htmlContent ? *response.htmlContent : imagePage(response, viewportTag));
}

std::string injectBannerStyle(std::string_view style, std::string document) {
    // Only this exact spelling counts as a block. With any other style tag the rules go into a new
    // block at the end of the head.
    const bool hasBlock = document.find(kStyleOpening) != std::string::npos;
    const std::size_t opening = document.find(hasBlock ? kStyleOpening : "<head>");
    const std::size_t closing = document.rfind(hasBlock ? kStyleClosing : "</head>");
    // A missing opening is npos, the largest value, and so fails the comparison. A missing closing
    // would pass it and needs its own test.
    if (closing != std::string::npos && opening < closing) {
        document.insert(closing, hasBlock ? std::string(style)
                                          : fmt::format("{}{}{}", kStyleOpening, style, kStyleClosing));
    }
    return document;
}

} // namespace zq
