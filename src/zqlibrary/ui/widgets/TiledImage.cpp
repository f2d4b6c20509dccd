/*
 * Covers a length or an area with copies of one picture. lineUp() does the work for either
 * direction; for a block it runs down the column with a piece maker that itself builds a row. The
 * sprite variant supplies a builder of sprites, so that its playback calls can go to each tile in
 * turn.
 */
#include "zqlibrary/ui/widgets/TiledImage.h"

#include "zqlibrary/media/Images.h"
#include "zqlibrary/ui/style/RequiredImage.h"

namespace zq {
namespace {

using Piece = std::unique_ptr<DisplayObject>;

/// One direction of a tiling.
struct Axis {
    bool isHorizontal;
    double extent;
    int count;
    double gap;

    bool isWanted() const { return extent > 0 || count > 0; }
};

/// Lines pieces up until they reach both the extent and the count, and centres the line on its parent's
/// origin.
Piece lineUp(Display& display, const Axis& axis, bool constrainScale, const char* ifStuck,
             const std::function<Piece()>& makePiece) {
    auto line = std::make_unique<Group>(display);
    // Both conditions must be met. Tiles 30 wide without a gap, over an extent of 100, start at 0,
    // 30, 60 and 90; a count of 5 adds one more at 120.
    for (double position = 0; position < axis.extent || line->numChildren() < axis.count;) {
        DisplayObject& piece = line->insert(makePiece());
        piece.setPosition(axis.isHorizontal ? Point{position, 0} : Point{0, position});
        const double step = (axis.isHorizontal ? piece.contentWidth() : piece.contentHeight()) + axis.gap;
        // A gap that cancels the piece's size, such as -30 for a width of 30, would keep the
        // position from ever reaching the extent.
        if (step <= 0)
            throw engine::Error(ifStuck);
        position += step;
    }
    line->setReferencePoint(ReferencePoint::center);
    line->setPosition({});

    // A line that is given by its count alone has no extent to be squeezed to.
    if (!constrainScale && axis.extent > 0)
        axis.isHorizontal ? line->setWidth(axis.extent) : line->setHeight(axis.extent);
    return line;
}

TiledImageOptions tilesOf(Images& images, const TiledSpriteOptions& options) {
    // Holds references to both arguments, so it may be used only while they live. TiledSprite uses
    // it up within its base class's constructor.
    const auto makeSprite = [&]() -> Piece {
        auto sprite = images.newSprite(options.imageSheet, options.sequenceData);
        if (!options.sequenceName.empty())
            sprite->setSequence(options.sequenceName);
        return sprite;
    };
    return {.image = {.builder = makeSprite},
            .width = options.width,
            .height = options.height,
            .tiling = {options.tileOffsetX, options.tileOffsetY}};
}

} // namespace

TiledImage::TiledImage(Images& images, const TiledImageOptions& options) : Group(images.display()) {
    const Axis across{true, options.width, options.tiling.horizontalTiles, options.tiling.tileOffsetX};
    const Axis down{false, options.height, options.tiling.verticalTiles, options.tiling.tileOffsetY};

    const auto lineOfTiles = [&](const Axis& axis, const char* ifInvalid, const char* ifStuck) {
        return lineUp(display(), axis, options.constrainScale, ifStuck, [&] {
            Piece tile = requiredImage(ifInvalid, [&] { return images.newImage(options.image); });
            // Noted as they are made. A block finishes one row before it starts the next, which
            // gives the order row by row.
            tiles_.push_back(tile.get());
            return tile;
        });
    };
    const auto row = [&] {
        return lineOfTiles(across, "ERROR : Style : addNewHorizontalLine - invalid tile image",
                           "ERROR: Style : addNewHorizontalLine - tileOffsetX + tile width is negative");
    };

    // With neither axis wanted, the last branch runs with no extent and no count and inserts an
    // empty line.
    if (across.isWanted() && down.isWanted())
        insert(lineUp(display(), down, options.constrainScale,
                      "ERROR: Style : addNewBlock - tileOffsetY + line height is negative", row));
    else if (across.isWanted())
        insert(row());
    else
        insert(lineOfTiles(down, "ERROR : Style : addNewVerticalLine - invalid tile image",
                           "ERROR: Style : addNewVerticalLine - tileOffsetY + tile height is negative"));
}

void TiledImage::setFillColor(Color color) {
    // Goes through all descendants because the tiles sit inside one or two levels of line groups.
    // Objects that are not drawable are passed over.
    for (DisplayObject* object : descendants()) {
        if (auto* drawable = dynamic_cast<engine::Drawable*>(object))
            drawable->fillColor = color;
    }
}

TiledSprite::TiledSprite(Images& images, const TiledSpriteOptions& options)
    : TiledImage(images, tilesOf(images, options)) {}

void TiledSprite::play() {
    for (DisplayObject* tile : images())
        static_cast<engine::Sprite*>(tile)->play();
}

void TiledSprite::pause() {
    for (DisplayObject* tile : images())
        static_cast<engine::Sprite*>(tile)->pause();
}

void TiledSprite::setSequence(std::string_view name) {
    for (DisplayObject* tile : images())
        static_cast<engine::Sprite*>(tile)->setSequence(name);
}

} // namespace zq
