#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"
#include "zqlibrary/core/Types.h"

namespace zq {

struct WrappedTextOptions {
    std::string text;
    std::string font = engine::kSystemFont;
    double size = 12;
    Color color = engine::kWhite;
    std::optional<double> width; ///< that of the content
    engine::TextAlign align = engine::TextAlign::center;
    Color backgroundColor = engine::kTransparent;
};

/// Breaks a text at line feeds, at white space and after hyphens, and drops its empty paragraphs. The lines
/// stand 1.3 sizes apart, centred as a block on the origin, over a background that is two sizes high however
/// many lines there are.
std::unique_ptr<Group> autoWrappedText(Display& display, const WrappedTextOptions& options);

} // namespace zq
