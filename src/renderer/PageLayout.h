#pragma once

#include "renderer/PageStrokes.h"

// Lays pages out with litehtml. Nothing here reads a file or the network. Pages come from third parties and
// litehtml may crash or hang on them, so only the page renderer calls this.
namespace desktop {

class Fonts;

/// Loads every face that a layout measures text with, so that no layout reads a file.
void loadPageFonts(Fonts& fonts);

/// A CSS pixel is a content unit, unless the page names a viewport width: that is scaled to the view's.
PageDrawing layOutPage(const PageRequest& request, Fonts& fonts);

} // namespace desktop
