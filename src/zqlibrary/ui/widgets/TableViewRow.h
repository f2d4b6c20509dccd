#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/core/Types.h"

namespace zq {

/// What lies behind the content of every row.
struct TableViewRowLook {
    std::string default_;          ///< an image file
    std::string over;              ///< another in its place; without one nothing is highlighted
    std::optional<double> bgWidth; ///< of both; without a size they have their own
    std::optional<double> bgHeight;
    double offsetX = 0;                   ///< of their left edge
    std::optional<Color> backgroundColor; ///< under the pictures, or without them as large as the row
};

/// A row of a table view, with its top edge on the origin. It keeps its background for life and shows one
/// item after another.
class TableViewRow : public Group {
public:
    /// `plainSize` is that of a row without pictures.
    TableViewRow(Display& display, const TableViewRowLook& look, Size plainSize, int item,
                 std::unique_ptr<DisplayObject> content);

    /// The place, from 1, that what it shows has in the list's data.
    int item() const { return item_; }
    void render(int item, std::unique_ptr<DisplayObject> content);

    bool isHighlighted() const { return over_ && over_->isVisible; }
    void setHighlighted(bool isHighlighted);

private:
    DisplayObject* addBackground(const std::string& file, const TableViewRowLook& look);

    DisplayObject* default_;
    DisplayObject* over_;
    Handle<DisplayObject> content_;
    int item_ = 0;
};

/// What a row shows of a text when the list is not told otherwise.
std::unique_ptr<DisplayObject> newRowText(Display& display, std::string text);

} // namespace zq
