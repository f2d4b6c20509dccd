#pragma once

#include "renderer/PageStrokes.h"

// Paints pages into pixels. Pages come from third parties, so only the page renderer calls this.
namespace desktop {

class Fonts;

/// Paints the tiles of the band that the request asks for, and says what the whole page shows: its texts,
/// its links and its background. Text is drawn in the page's faces, which `fonts` holds already. Pictures are
/// decoded from the request's bytes one at a time, and each is kept only as far as the band shows it and at
/// no more pixels than it is drawn with.
PageAnswer paintPage(const PageRequest& request, const PageDrawing& page, Fonts& fonts);

} // namespace desktop
