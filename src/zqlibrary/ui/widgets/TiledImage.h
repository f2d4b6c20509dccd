#pragma once

#include "engine/display/Group.h"
#include "engine/display/Sprite.h"
#include "zqlibrary/media/ImageDescription.h"
#include "zqlibrary/ui/widgets/Tiling.h"

namespace zq {

class Images;

struct TiledImageOptions {
    ImageDescription image;
    double width = 0; ///< to cover; an axis with neither an extent nor a number of tiles is not tiled
    double height = 0;
    Tiling tiling;
    bool constrainScale = false; ///< the tiles keep their size, rather than be squeezed to the exact extent
};

/// A row, a column or a block of one picture, centred on its origin.
class TiledImage : public Group {
public:
    TiledImage(Images& images, const TiledImageOptions& options);

    /// The tiles, row by row.
    const std::vector<DisplayObject*>& images() const { return tiles_; }
    void setFillColor(Color color);

private:
    std::vector<DisplayObject*> tiles_;
};

struct TiledSpriteOptions {
    std::string sequenceName;
    std::vector<engine::SpriteSequence> sequenceData;
    std::shared_ptr<const engine::ImageSheet> imageSheet;
    double tileOffsetX = 0;
    double tileOffsetY = 0;
    double width = 0;
    double height = 0;
};

/// Tiles that play in step.
class TiledSprite : public TiledImage {
public:
    TiledSprite(Images& images, const TiledSpriteOptions& options);

    void play();
    void pause();
    void setSequence(std::string_view name);
};

} // namespace zq
