#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/worlds/GridOptions.h"
#include "zqlibrary/worlds/ZQStage.h"

#include <set>

namespace zq {

class Images;

/// What a grid buffers for a cell; the trigger rectangle is the cell.
struct CellParams : StageItemParams {
    GridIndex cell{};
    GridIndex imageIndex{};
};

/// A rectangle of cells, its bounds included.
struct GridBox {
    int minCol, maxCol, minRow, maxRow;

    bool operator==(const GridBox&) const = default;
};

/// A stage that fills a plane with tiles. After each step it buffers the free cells in and around the view,
/// which the next step builds if they have come into frame. Its buffer holds CellParams only.
///
/// An empty cell is an item too, announced like a tile: a stand-in of the cell's size that is never drawn.
class ZQGridController : public ZQStage {
public:
    /// Builds the first view.
    ZQGridController(Images& images, Group& group, GridOptions options);

    const GridOptions& options() const { return options_; }
    PerAxis<bool> getLoops() const { return options_.loops; }
    /// The size of the image grid, in cells and in the group's units.
    int columns() const { return size_.columns; }
    int rows() const { return size_.rows; }
    double maxWidth() const { return columns() * options_.width; }
    double maxHeight() const { return rows() * options_.height; }
    /// The cells that the insert frame and the tiles cover.
    const std::optional<GridBox>& boundary() const { return boundary_; }

    using ZQStage::update;
    void update(int tick) override;
    /// Buffers, in place of all else, the cells of a screenful with this top-left corner. It neither builds
    /// them nor moves the group.
    void loadCoordinate(Point topLeft);

    GridIndex indexForPosition(Point position) const;
    /// The cell's centre.
    Point positionForIndex(GridIndex cell) const;
    /// The entry of the image grid that a cell shows; nothing beyond the end of an axis that does not loop.
    std::optional<GridIndex> imageIndexForIndex(GridIndex cell) const;

    /// Skips a cell that is occupied or shows nothing.
    void addBufferParamsForColumnRow(GridIndex cell);
    void addIndexToBoundary(GridIndex cell);
    void updateBoundary();
    void updateBoundaryBuffer();

    void setOccupiedForColumnRow(bool isOccupied, GridIndex cell);
    bool getOccupiedForColumnRow(GridIndex cell) const { return occupied_.contains(cell); }

    DisplayObject& addItem(const StageItemParams& params) override;
    /// Frees the cell that the tile was built for, wherever its offsets have put it.
    void removeItem(DisplayObject& item) override;
    bool shouldRemoveItem(const DisplayObject& item) const override;

private:
    struct Tile {
        Handle<DisplayObject> object;
        GridIndex cell;
    };

    TileSpec specFor(GridIndex imageIndex) const;
    DisplayObject& buildTile(const TileSpec& spec, GridIndex cell);
    void bufferBox(const GridBox& box);
    void bufferCorner(GridIndex corner);
    void freeCellsOfRemovedTiles();

    Images& images_;
    GridOptions options_;
    GridSize size_;
    std::optional<GridBox> boundary_;
    std::set<GridIndex> occupied_;
    std::vector<Tile> tiles_;
    Group emptyCells_; ///< off the screen; its coordinates stand for the group's
};

} // namespace zq
