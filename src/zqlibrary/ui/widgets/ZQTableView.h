#pragma once

#include "engine/display/Touch.h"
#include "engine/display/Tweens.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/ui/widgets/TableViewHeaders.h"
#include "zqlibrary/ui/widgets/TableViewRow.h"

#include <deque>
#include <functional>

namespace zq {

class ZQTransition;

template <class Data>
struct TableViewData {
    std::vector<Data> data;
    /// Makes a row's content. Texts and numbers can do without, and are then shown as they are.
    std::function<std::unique_ptr<DisplayObject>(const Data&)> callback;
    /// Names an item's category. With it the items are gathered under headers.
    std::function<std::string(const Data&)> cat;
};

struct TableViewOptions {
    double rowSize = 60;
    double top = 20;    ///< the room above the list, which it does not clip to
    double bottom = 48; ///< and that below it
    TableViewRowLook row;
    /// Hears a tap, with the item's place in the data, from 1. False lets the touch through.
    std::function<bool(const TouchEvent& event, int item)> onRelease;
    std::vector<std::string> order; ///< the first categories; the others follow as they appear
};

/// A vertical list of any length that the player drags and flings. It has just enough rows to fill its view:
/// the row that leaves at one end is given the item that enters at the other.
///
/// Its offset is 0 with the first row at the top, and falls as the list scrolls towards its end.
class ZQTableView : public Group {
public:
    template <class Data>
    static std::unique_ptr<ZQTableView> newList(Display& display, ZQTransition& transition,
                                                TableViewData<Data> data, TableViewOptions options = {}) {
        return std::unique_ptr<ZQTableView>(
            new ZQTableView(display, transition, sourceOf(display, std::move(data)), std::move(options)));
    }

    double viewSize() const { return viewSize_; }
    double offset() const { return offset_; }
    /// From top to bottom.
    const std::deque<TableViewRow*>& rows() const { return rows_; }

    /// Scrolls to an offset, or as near to it as the ends allow.
    void scrollTo(double offset = 0, Millis time = 400ms);
    /// From now on the item that was tapped last stays highlighted.
    void enableSelected() { keepsSelection_ = true; }
    /// Stops the list and empties it for good. Removing it does all that too.
    void cleanUp();

private:
    /// The data, whatever its type. Items count from 1.
    struct Source {
        int numItems;
        std::function<std::unique_ptr<DisplayObject>(int item)> content;
        std::function<std::string(int item)> category;
    };

    struct Entry {
        int item;
        double yInit;
    };

    struct Drag {
        engine::TouchId id;
        Handle<TableViewRow> row; ///< null on a header
        double startPos;
        double prevPos;
        std::optional<Millis> highlightAt;
    };

    template <class Data>
    static Source sourceOf(Display& display, TableViewData<Data> data);
    ZQTableView(Display& display, ZQTransition& transition, Source source, TableViewOptions options);

    std::vector<TableViewHeaders::Category> layOut();
    void createRender();
    void addHeaders(std::vector<TableViewHeaders::Category> categories);
    /// That of the headers, and of rows without pictures.
    double rowWidth() const;
    void setOffset(double offset);
    void updateRender();
    int firstEntryInView() const;
    void render(TableViewRow& row, const Entry& entry);
    void highlight(std::optional<int> item);
    double endOffset() const { return std::min(0.0, viewSize_ - length_); }

    bool onTouch(const TouchEvent& event, TableViewRow* row);
    void press(const TouchEvent& event, TableViewRow* row);
    void dragTo(double position);
    bool release(const TouchEvent& event);
    void scrollList(Millis passed);
    void slideTo(double offset, Millis time);
    void everyFrame(Millis since, std::function<void(Millis now, Millis passed)> step);
    void stopMoving();

    ZQTransition& transition_;
    Source source_;
    TableViewOptions options_;
    double viewSize_;
    double length_ = 0; ///< of all rows and headers
    std::vector<Entry> itemData_;
    Handle<Group> listItems_;
    Handle<TableViewHeaders> headers_;
    std::deque<TableViewRow*> rows_;
    int firstEntry_ = 0; ///< the index in `itemData_` of what the first row shows
    double offset_ = 0;
    double velocity_ = 0; ///< units a millisecond
    std::optional<Drag> drag_;
    std::optional<int> highlighted_;
    bool keepsSelection_ = false;
    engine::Connection frames_; ///< of the drag or of the glide
    engine::Tween tween_;
};

template <class Data>
ZQTableView::Source ZQTableView::sourceOf(Display& display, TableViewData<Data> data) {
    if constexpr (std::convertible_to<Data, std::string>) {
        if (!data.callback)
            data.callback = [&display](const Data& text) { return newRowText(display, text); };
    } else if constexpr (std::is_arithmetic_v<Data>) {
        if (!data.callback)
            data.callback = [&display](Data value) {
                return newRowText(display, formatNumber("%.14g", static_cast<double>(value)));
            };
    }

    const auto list = std::make_shared<const TableViewData<Data>>(std::move(data));
    Source source{static_cast<int>(list->data.size())};
    if (list->callback)
        source.content = [list](int item) { return list->callback(list->data[item - 1]); };
    if (list->cat)
        source.category = [list](int item) { return list->cat(list->data[item - 1]); };
    return source;
}

} // namespace zq
