#pragma once

#include <map>
#include <optional>
#include <string>

namespace zq {

/// The spacing of a bitmap font, for plain screens and, in half units, for those of a higher resolution.
struct BitmapFontConfig {
    double charSpacing = 0;
    std::optional<double> spaceWidth;
    double charSpacing2x = 0;
    std::optional<double> spaceWidth2x;
};

/// By font name.
using BitmapFontsConfig = std::map<std::string, BitmapFontConfig>;

} // namespace zq
