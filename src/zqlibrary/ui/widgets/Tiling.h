#pragma once

namespace zq {

struct Tiling {
    double tileOffsetX = 0; ///< the gap after each tile; negative to overlap
    double tileOffsetY = 0;
    int horizontalTiles = 0; ///< at least this many
    int verticalTiles = 0;
};

} // namespace zq
