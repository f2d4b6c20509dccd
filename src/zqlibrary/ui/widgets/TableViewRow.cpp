/*
 * Assembles a list row from lasting backgrounds and replaceable content. The constructor adds the
 * two pictures, then the content through render(), and last slips a coloured rectangle under them
 * all. Later calls of render() swap only the content, and highlighting switches which picture is
 * visible.
 */
#include "zqlibrary/ui/widgets/TableViewRow.h"

#include "engine/display/Display.h"
#include "engine/display/Image.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace zq {
namespace {

constexpr double kTextSize = 16;
constexpr double kTextIndent = 20;
constexpr double kTextY = 24;

} // namespace

// The pictures are added in the initialisers, default_ first as the class declares it, so both lie
// under the content.
TableViewRow::TableViewRow(Display& display, const TableViewRowLook& look, Size plainSize, int item,
                           std::unique_ptr<DisplayObject> content)
    : Group(display), default_(addBackground(look.default_, look)), over_(addBackground(look.over, look)) {
    setHighlighted(false);
    render(item, std::move(content));
    if (look.backgroundColor) {
        // Under the pictures and all else that the row holds; without pictures, as large as the row itself,
        // since contents come and go and the row is touched where it is drawn.
        const Bounds extent = localBounds().value_or(Bounds{});
        // Cut off at 0, so the rectangle starts at the row's origin even if something reaches
        // further left or up.
        const Bounds place = default_ || over_
                                 ? Bounds{0, 0, std::max(0.0, extent.xMax), std::max(0.0, extent.yMax)}
                                 : Bounds::fromCorner({look.offsetX, 0}, plainSize);
        insert(1, std::make_unique<engine::Rect>(display, place)).fillColor = *look.backgroundColor;
    }
}

DisplayObject* TableViewRow::addBackground(const std::string& file, const TableViewRowLook& look) {
    if (file.empty())
        return nullptr;
    auto& image = add<engine::Image>(display(), display().loadPicture(file));
    image.setWidth(look.bgWidth.value_or(image.width()));
    image.setHeight(look.bgHeight.value_or(image.height()));
    // Set after the size, since the middle depends on it: the left edge lands on offsetX and the
    // top edge on 0.
    image.setPosition({image.width() / 2 + look.offsetX, image.height() / 2});
    return &image;
}

void TableViewRow::render(int item, std::unique_ptr<DisplayObject> content) {
    if (content_)
        content_->removeSelf();
    content_ = insert(std::move(content));
    item_ = item;
}

void TableViewRow::setHighlighted(bool isHighlighted) {
    // Without a second picture the default one must stay visible, so nothing is switched.
    if (!over_)
        return;
    over_->isVisible = isHighlighted;
    if (default_)
        default_->isVisible = !isHighlighted;
}

std::unique_ptr<DisplayObject> newRowText(Display& display, std::string text) {
    auto label = std::make_unique<engine::Text>(
        display, engine::TextOptions{.text = std::move(text), .font = {engine::kSystemFontBold, kTextSize}});
    // Rounding half the width down keeps x whole: a text 101 wide gets 50 + 20 = 70.
    label->setPosition({std::floor(label->width() / 2) + kTextIndent, kTextY});
    return label;
}

} // namespace zq
