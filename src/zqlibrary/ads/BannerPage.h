#pragma once

#include <string>

namespace zq {

struct BannerPluginResponse;

/// The web page for a plug-in's answer, with the style that centres its picture in the banner.
std::string bannerPage(const BannerPluginResponse& response, std::string_view viewportTag);

/// Adds rules to the end of the last style block or, without one, of the head. A document with neither stays
/// as it is.
std::string injectBannerStyle(std::string_view style, std::string document);

} // namespace zq
