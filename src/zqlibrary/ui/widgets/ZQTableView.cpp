/*
 * Shows a long list through a small set of rows that are moved and refilled as the offset changes.
 * The constructor gives each item a position, makes rows for the first ones and adds any headers
 * last. After that setOffset() shifts the rows and headers together, and updateRender() refills
 * the rows that have dropped out of range. Row r, from 0, shows itemData_[firstEntry_ + r].
 */
#include "zqlibrary/ui/widgets/ZQTableView.h"

#include "engine/display/Display.h"
#include "zqlibrary/core/Diagnostics.h"

#include <map>

namespace zq {
namespace {

// A view of 412 with rows of 60 can touch 8 of them when it starts partway through one; the ninth
// is the reserve.
constexpr int kSpareRows = 2;

} // namespace

ZQTableView::ZQTableView(Display& display, ZQTransition& transition, Source source, TableViewOptions options)
    : Group(display),
      transition_(transition),
      source_(std::move(source)),
      options_(std::move(options)),
      viewSize_(std::max(0.0, display.metrics().contentArea.height() - options_.top - options_.bottom)),
      listItems_(add<Group>(display)) {
    if (!source_.content)
        fail("ZQTableView", "newList", "data of this type needs a callback");
    if (options_.rowSize <= 0)
        fail("ZQTableView", "newList", "rowSize must be above 0");

    y = options_.top;
    auto categories = layOut();
    createRender();
    if (!categories.empty())
        addHeaders(std::move(categories));
}

// Leaves yInit rising through itemData_, which firstEntryInView() relies on. With order {"B"} and
// three items of categories A, B and A, the names become B, A, B: the items come out as 2, 1, 3,
// and the second B finds nothing left.
std::vector<TableViewHeaders::Category> ZQTableView::layOut() {
    std::vector<std::string> names = options_.order;
    std::map<std::string, std::vector<int>> itemsOf;
    for (int item = 1; item <= source_.numItems; ++item) {
        const auto [category, isNew] = itemsOf.try_emplace(source_.category ? source_.category(item) : "");
        if (isNew)
            names.push_back(category->first);
        category->second.push_back(item);
    }

    std::vector<TableViewHeaders::Category> categories;
    for (const std::string& name : names) {
        // Taking the items out passes over a name that comes again, as over one that no item has.
        const auto items = itemsOf.extract(name);
        if (!items)
            continue;
        if (source_.category) {
            categories.push_back({name, length_});
            length_ += TableViewHeaders::kHeight;
        }
        for (const int item : items.mapped()) {
            itemData_.push_back({item, length_});
            length_ += options_.rowSize;
        }
    }
    return categories;
}

void ZQTableView::createRender() {
    const int numRender =
        std::min(static_cast<int>(std::ceil(viewSize_ / options_.rowSize)) + kSpareRows, source_.numItems);
    const Size plainSize{rowWidth(), options_.row.bgHeight.value_or(options_.rowSize)};
    for (int i = 0; i < numRender; ++i) {
        const Entry& entry = itemData_[i];
        auto* row = &listItems_->add<TableViewRow>(display(), options_.row, plainSize, entry.item,
                                                   source_.content(entry.item));
        row->y = entry.yInit;
        // The listener keeps the row and not its item, since the item changes whenever the row is
        // refilled.
        row->addEventListener(engine::kTouchEvent, *this,
                              [this, row](const TouchEvent& event) { return onTouch(event, row); });
        rows_.push_back(row);
    }
}

void ZQTableView::addHeaders(std::vector<TableViewHeaders::Category> categories) {
    const double left = options_.row.offsetX;
    // With a content height of 480 and the default room these bounds run from -20 to 460, the full
    // height in this group's own coordinates.
    headers_ =
        add<TableViewHeaders>(display(), std::move(categories),
                              Bounds{left, -options_.top, left + rowWidth(), viewSize_ + options_.bottom});
    headers_->addEventListener(engine::kTouchEvent, *this,
                               [this](const TouchEvent& event) { return onTouch(event, nullptr); });
    headers_->moveCat(offset_);
}

double ZQTableView::rowWidth() const {
    return options_.row.bgWidth.value_or(display().metrics().contentArea.width() - options_.row.offsetX);
}

void ZQTableView::cleanUp() {
    stopMoving();
    // These are plain pointers to rows, so they are dropped before the rows are removed.
    rows_.clear();
    removeChildren();
}

void ZQTableView::setOffset(double offset) {
    if (!listItems_)
        return;
    // offset_ must be set before updateRender(), which works from it.
    listItems_->y = offset_ = offset;
    if (headers_)
        headers_->moveCat(offset);
    updateRender();
}

// However far the list has jumped, no row is rendered twice.
void ZQTableView::updateRender() {
    const int first = firstEntryInView();
    const int shift = first - std::exchange(firstEntry_, first);
    const int numRows = static_cast<int>(rows_.size());

    // A jump longer than rows_ refills each row once. With 9 rows, going from entry 0 to 2 moves
    // the top two rows below the rest for entries 9 and 10; going from 5 to 3 moves the bottom two
    // up for 4, then 3.
    for (int left = std::min(std::abs(shift), numRows); left > 0; --left) {
        if (shift > 0) {
            std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
            rows_.back()->toFront();
            render(*rows_.back(), itemData_[first + numRows - left]);
        } else {
            std::rotate(rows_.begin(), rows_.end() - 1, rows_.end());
            rows_.front()->toBack();
            render(*rows_.front(), itemData_[first + left - 1]);
        }
    }
}

// One row is kept in hand below the view, and none above it.
int ZQTableView::firstEntryInView() const {
    const int numRows = static_cast<int>(rows_.size());
    int first = firstEntry_;
    // While entries remain below, numRows is the full count of at least 2, so the index is valid.
    // With 9 rows of 60, no headers and a view of 412, entry 7 ends at 480, so the first row is
    // given up below an offset of -68, when it is already out of view.
    while (first + numRows < std::ssize(itemData_) &&
           itemData_[first + numRows - 2].yInit + options_.rowSize < viewSize_ - offset_)
        ++first;
    while (first > 0 && itemData_[first].yInit > -offset_)
        --first;
    return first;
}

void ZQTableView::render(TableViewRow& row, const Entry& entry) {
    row.render(entry.item, source_.content(entry.item));
    row.y = entry.yInit;
    row.setHighlighted(entry.item == highlighted_);
}

void ZQTableView::highlight(std::optional<int> item) {
    // Remembered so that render() can mark the item when it scrolls into view later.
    highlighted_ = item;
    for (TableViewRow* row : rows_)
        row->setHighlighted(row->item() == item);
}

} // namespace zq
