/*
 * Covers a stage with a grid of tiles, building those that come near the screen and freeing the
 * cells of those that go. Each update lets ZQStage do its work, frees the cells of removed tiles,
 * measures the boundary again and refills the buffer with it and a ring one cell wide. ZQStage
 * gets buffered cells as parameters, and addItem() turns them into tiles. Cells count from 1 and
 * may lie outside the image grid where an axis loops, so a cell and its image index are kept
 * apart.
 */
#include "zqlibrary/worlds/ZQGridController.h"

#include "engine/display/Display.h"
#include "engine/display/Shapes.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/ZQScreenDimensions.h"
#include "zqlibrary/media/Images.h"

#include <cmath>

namespace zq {
namespace {

// Offsets are in cells: with a screen from 0 to 480 and cells 100 wide, 2 on both sides gives -200
// and 680. An exit offset that is not set takes the value of the insert offset.
StageConfiguration framesFor(const GridOptions& grid, const ZQScreenDimensions& screen) {
    const auto left = [&](double cells) { return screen.screenLeft - cells * grid.width; };
    const auto right = [&](double cells) { return screen.screenRight + cells * grid.width; };
    const auto top = [&](double cells) { return screen.screenTop - cells * grid.height; };
    const auto bottom = [&](double cells) { return screen.screenBottom + cells * grid.height; };
    return {.stageOffsetLeft = left(grid.offsetLeft),
            .stageOffsetRight = right(grid.offsetRight),
            .stageOffsetTop = top(grid.offsetTop),
            .stageOffsetBottom = bottom(grid.offsetBottom),
            .stageExitOffsetLeft = left(grid.exitOffsetLeft.value_or(grid.offsetLeft)),
            .stageExitOffsetRight = right(grid.exitOffsetRight.value_or(grid.offsetRight)),
            .stageExitOffsetTop = top(grid.exitOffsetTop.value_or(grid.offsetTop)),
            .stageExitOffsetBottom = bottom(grid.exitOffsetBottom.value_or(grid.offsetBottom))};
}

// The first row of images alone sets the number of columns. The callback is asked only when there
// are no images.
GridSize sizeOf(const GridOptions& grid) {
    if (!grid.images.empty())
        return {static_cast<int>(grid.images.front().size()), static_cast<int>(grid.images.size())};
    return grid.getGridDimensions ? grid.getGridDimensions() : GridSize{0, 0};
}

bool isWithin(int index, int count) {
    return index >= 1 && index <= count;
}

std::optional<int> wrap(int index, int count, bool loops) {
    // In C++ a remainder keeps the sign, hence the second one: of 5 columns, 0 gives 1 + (-1 + 5)
    // % 5 = 5, and 6 gives 1. A count of 0 must not get here, as it would divide by zero.
    if (loops && count > 0)
        return 1 + ((index - 1) % count + count) % count;
    return isWithin(index, count) ? std::optional(index) : std::nullopt;
}

} // namespace

ZQGridController::ZQGridController(Images& images, Group& group, GridOptions options)
    : ZQStage(group, framesFor(options, ZQScreenDimensions(group.display()))),
      images_(images),
      options_(std::move(options)),
      size_(sizeOf(options_)),
      emptyCells_(group.display()) {
    // Written as a negation so that NaN fails too. It has to come before loadCoordinate(), which
    // divides by both sizes.
    if (!(options_.width > 0 && options_.height > 0))
        fail("ZQGridController", "newGridController", "cells must have a width and a height above 0");
    loadCoordinate({options_.xInitial, options_.yInitial});
    update();
}

void ZQGridController::update(int tick) {
    ZQStage::update(tick);
    if (!group)
        return;
    // Cells must be free before the buffer is refilled, or their tiles could not return in this
    // step.
    freeCellsOfRemovedTiles();
    updateBoundary();
    updateBoundaryBuffer();
}

void ZQGridController::loadCoordinate(Point topLeft) {
    clearBuffer();
    const ZQScreenDimensions screen(images_.display());
    const GridIndex first = indexForPosition(topLeft);
    // From 150, with a screen 480 wide and cells of 100, the columns run from 2 to ceil(6.3) = 7.
    const int lastColumn = static_cast<int>(std::ceil((topLeft.x + screen.screenWidth) / options_.width));
    const int lastRow = static_cast<int>(std::ceil((topLeft.y + screen.screenHeight) / options_.height));
    for (int column = first.column; column <= lastColumn; ++column)
        bufferBox({column, column, first.row, lastRow});
}

GridIndex ZQGridController::indexForPosition(Point position) const {
    // floor() rounds down below zero as well: at a width of 100, 250 is in column 3 and -1 in
    // column 0, where a plain cast would give column 1.
    return {1 + static_cast<int>(std::floor(position.x / options_.width)),
            1 + static_cast<int>(std::floor(position.y / options_.height))};
}

Point ZQGridController::positionForIndex(GridIndex cell) const {
    return {(cell.column - 0.5) * options_.width, (cell.row - 0.5) * options_.height};
}

std::optional<GridIndex> ZQGridController::imageIndexForIndex(GridIndex cell) const {
    const auto column = wrap(cell.column, columns(), options_.loops.x);
    const auto row = wrap(cell.row, rows(), options_.loops.y);
    return column && row ? std::optional(GridIndex{*column, *row}) : std::nullopt;
}

void ZQGridController::addBufferParamsForColumnRow(GridIndex cell) {
    const auto imageIndex = imageIndexForIndex(cell);
    // Cells without an image and cells that already have a tile are left out here, so callers may
    // pass whole boxes.
    if (!imageIndex || getOccupiedForColumnRow(cell))
        return;
    const Point center = positionForIndex(cell);
    auto params = std::make_shared<CellParams>();
    params->triggerX = center.x;
    params->triggerY = center.y;
    params->triggerWidth = options_.width;
    params->triggerHeight = options_.height;
    params->cell = cell;
    params->imageIndex = *imageIndex;
    addParamsToBuffer(std::move(params));
}

void ZQGridController::addIndexToBoundary(GridIndex cell) {
    const GridBox box = boundary_.value_or(GridBox{cell.column, cell.column, cell.row, cell.row});
    boundary_ = GridBox{std::min(box.minCol, cell.column), std::max(box.maxCol, cell.column),
                        std::min(box.minRow, cell.row), std::max(box.maxRow, cell.row)};
}

void ZQGridController::updateBoundary() {
    const Bounds frame = getInsertFrame();
    boundary_.reset();
    addIndexToBoundary(indexForPosition({frame.xMin, frame.yMin}));
    addIndexToBoundary(indexForPosition({frame.xMax, frame.yMax}));
    // Tiles still on the stage widen the boundary, even beyond the insert frame.
    for (const auto& item : items()) {
        if (item)
            addIndexToBoundary(indexForPosition(item->position()));
    }
}

// The order matters: tiles that are built in the same step are stacked as they were buffered.
void ZQGridController::updateBoundaryBuffer() {
    if (!boundary_)
        return;
    clearBuffer();
    // A boundary of columns 2 to 6 and rows 1 to 4 buffers columns 1 to 7 and rows 0 to 5.
    const GridBox box = *boundary_;
    const int left = box.minCol - 1, right = box.maxCol + 1, top = box.minRow - 1, bottom = box.maxRow + 1;
    bufferBox(box);
    bufferBox({left, left, box.minRow, box.maxRow});
    bufferBox({right, right, box.minRow, box.maxRow});
    bufferBox({box.minCol, box.maxCol, bottom, bottom});
    bufferBox({box.minCol, box.maxCol, top, top});
    for (const GridIndex corner : {GridIndex{left, bottom}, {left, top}, {right, bottom}, {right, top}})
        bufferCorner(corner);
}

void ZQGridController::bufferBox(const GridBox& box) {
    for (int row = box.minRow; row <= box.maxRow; ++row) {
        for (int column = box.minCol; column <= box.maxCol; ++column)
            addBufferParamsForColumnRow({column, row});
    }
}

void ZQGridController::bufferCorner(GridIndex corner) {
    // Where only one axis loops, a corner past the images waits until the boundary has grown to
    // take it in.
    const bool isEndless = options_.loops.x && options_.loops.y;
    if (isEndless || (isWithin(corner.column, columns()) && isWithin(corner.row, rows())))
        addBufferParamsForColumnRow(corner);
}

void ZQGridController::setOccupiedForColumnRow(bool isOccupied, GridIndex cell) {
    if (isOccupied)
        occupied_.insert(cell);
    else
        occupied_.erase(cell);
}

DisplayObject& ZQGridController::addItem(const StageItemParams& params) {
    const auto& cellParams = dynamic_cast<const CellParams&>(params);
    addIndexToBoundary(cellParams.cell);
    // Marked before the tile is built, so the option callbacks already find the cell occupied.
    setOccupiedForColumnRow(true, cellParams.cell);
    DisplayObject& tile = buildTile(specFor(cellParams.imageIndex), cellParams.cell);
    // The cell is stored because it cannot be told from the tile's position, which the offsets may
    // have shifted into a neighbour.
    tiles_.push_back({tile, cellParams.cell});
    return tile;
}

TileSpec ZQGridController::specFor(GridIndex imageIndex) const {
    if (options_.images.empty())
        return options_.getImageForCoordinates(*this, imageIndex);
    return options_.images.at(imageIndex.row - 1).at(imageIndex.column - 1);
}

DisplayObject& ZQGridController::buildTile(const TileSpec& spec, GridIndex cell) {
    Display& display = images_.display();
    engine::Random& random = display.runtime().random;
    const Point center = positionForIndex(cell);
    const Point shift{spec.offsetX + random.uniform() * spec.offsetXVariation,
                      spec.offsetY + random.uniform() * spec.offsetYVariation};

    auto tile = images_.newImage(spec.image);
    // An image that gives no tile is replaced by a rectangle of the cell's size, kept outside the
    // group. It holds the cell occupied, so the image is not asked for again until the rectangle
    // is removed.
    if (!tile)
        return emptyCells_.add<engine::Rect>(display,
                                             Bounds::around(center, {options_.width, options_.height}));
    tile->setPosition(center + shift);
    const auto position =
        options_.getZIndexForItem ? options_.getZIndexForItem(*this, *tile, cell) : std::nullopt;
    return group->insert(position.value_or(group->numChildren() + 1), std::move(tile));
}

void ZQGridController::removeItem(DisplayObject& item) {
    item.removeSelf();
    freeCellsOfRemovedTiles();
}

void ZQGridController::freeCellsOfRemovedTiles() {
    // A removed tile leaves its handle empty, whoever removed it. The cells are freed first, as
    // the entries that name them are erased next.
    for (const Tile& tile : tiles_) {
        if (!tile.object)
            setOccupiedForColumnRow(false, tile.cell);
    }
    std::erase_if(tiles_, [](const Tile& tile) { return !tile.object; });
}

bool ZQGridController::shouldRemoveItem(const DisplayObject& item) const {
    // The rectangles do not move with the group, so its transform is applied to their bounds: with
    // the group shifted by -300, a cell centred on 250 counts as being at -50.
    if (item.parent() == &emptyCells_)
        return rectIsOutOfFrame(group->toContent().apply(item.contentBounds()));
    return ZQStage::shouldRemoveItem(item);
}

} // namespace zq
