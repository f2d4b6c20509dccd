/*
 * Draws the category headers of a scrolling list from a pool. Each call of moveCat() finds the
 * categories in sight for the given offset, shows one pooled header for each, adds headers when
 * the pool runs short and hides those left over.
 */
#include "zqlibrary/ui/widgets/TableViewHeaders.h"

#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace zq {
namespace {

constexpr Color kHeaderColor{90, 100, 115};
constexpr double kNameSize = 14;
constexpr double kNameIndent = 10;

} // namespace

class TableViewHeaders::Header : public Group {
public:
    Header(Display& display, double left, double right) : Group(display), left_(left) {
        add<engine::Rect>(display, Bounds{left, 0, right, kHeight}).fillColor = kHeaderColor;
        name_ =
            &add<engine::Text>(display, engine::TextOptions{.font = {engine::kSystemFontBold, kNameSize}});
    }

    void show(const std::string& name, double top) {
        name_->setText(name);
        name_->setPosition({left_ + kNameIndent + name_->width() / 2, kHeight / 2});
        y = top;
        isVisible = true;
    }

private:
    double left_;
    engine::Text* name_ = nullptr;
};

void TableViewHeaders::moveCat(double offset) {
    // Finds the last category that starts at or above the top edge by binary search, so the
    // categories must be sorted by yInit.
    auto category = std::ranges::upper_bound(categories_, sight_.yMin - offset, {}, &Category::yInit);
    if (category != categories_.begin())
        --category;

    std::size_t used = 0;
    for (; category != categories_.end() && category->yInit + offset < sight_.yMax; ++category) {
        double top = std::max(category->yInit + offset, 0.0);
        // The next header pushes this one up. With categories at 0 and 200 and an offset of -190,
        // the first is held at 0, then moved to 200 - 190 - 24 = -14.
        if (const auto next = category + 1; next != categories_.end())
            top = std::min(top, next->yInit + offset - kHeight);
        if (used == headers_.size())
            headers_.push_back(&add<Header>(display(), sight_.xMin, sight_.xMax));
        headers_[used++]->show(category->name, top);
    }
    for (; used < headers_.size(); ++used)
        headers_[used]->isVisible = false;
}

} // namespace zq
