/*
 * Builds a bottom and a side bar next to a map's borders, each with a slider and perhaps an arrow,
 * and keeps the sliders in step with the view. The constructor fixes the bars' places and sizes;
 * showView() then derives the sliders from them, and has to be called again whenever the view or
 * the map changes.
 */
#include "zqlibrary/worlds/MapBars.h"

#include "engine/display/Display.h"
#include "engine/display/Image.h"

namespace zq {
namespace {

DisplayObject& addImage(Group& group, const MapBarImage& spec, Point center) {
    Display& display = group.display();
    auto& image =
        group.add<engine::Image>(display, display.loadPicture(spec.file), Size{spec.width, spec.height});
    image.setPosition(center + Point{spec.xOffset, spec.yOffset});
    return image;
}

// Without a colour the pill is hidden but still built, since showView() measures the bars and
// places the sliders by them even when they are not seen. Half the thickness as corner radius
// makes the ends round.
engine::RoundedRect& addPill(Group& group, const Bounds& place, double thickness,
                             std::optional<Color> color) {
    auto& pill = group.add<engine::RoundedRect>(group.display(), place, thickness / 2);
    pill.fillColor = color.value_or(engine::kWhite);
    pill.isVisible = color.has_value();
    return pill;
}

DisplayObject& addBottomBar(Group& group, const Bounds& borders, const MapBarOptions& options,
                            std::optional<Color> plainColor) {
    // An image starts at the left border and its centre lies a full height below the bottom one:
    // 20 high under a border at 300, it covers 310 to 330.
    if (const auto& image = options.bottomBarBG)
        return addImage(group, *image, {borders.xMin + image->width / 2, borders.yMax + image->height});
    // The plain bar leaves a gap of half its thickness: 10 thick under a border at 300, it covers
    // 305 to 315.
    const Point corner{borders.xMin, borders.yMax + options.width / 2 + options.yOffset};
    return addPill(group, Bounds::fromCorner(corner, {borders.width(), options.width}), options.width,
                   plainColor);
}

DisplayObject& addSideBar(Group& group, const Bounds& borders, const MapBarOptions& options,
                          std::optional<Color> plainColor) {
    if (const auto& image = options.sideBarBG)
        return addImage(group, *image, {borders.xMax + image->width, borders.yMin + image->height / 2});
    const Point corner{borders.xMax + options.width / 2 + options.xOffset, borders.yMin};
    return addPill(group, Bounds::fromCorner(corner, {options.width, borders.height()}), options.width,
                   plainColor);
}

// Only a square at the origin for now; showView() gives it its length and place.
engine::RoundedRect& addSlider(Group& group, const MapBarOptions& options) {
    return addPill(group, Bounds::around({}, {options.width, options.width}), options.width,
                   options.customSliderRGB);
}

DisplayObject* addArrow(Group& group, const MapBarOptions& options) {
    return options.customArrow ? &addImage(group, *options.customArrow, {}) : nullptr;
}

} // namespace

MapBars::MapBars(Display& display, const Bounds& borders, const MapBarOptions& options,
                 std::optional<Color> plainColor)
    : Group(display),
      bottomBar(addBottomBar(*this, borders, options, plainColor)),
      sideBar(addSideBar(*this, borders, options, plainColor)),
      bottomSlider(addSlider(*this, options)),
      sideSlider(addSlider(*this, options)),
      bottomArrow(addArrow(*this, options)),
      sideArrow(addArrow(*this, options)) {
    if (bottomArrow)
        bottomArrow->rotation = 90;
}

void MapBars::showView(const Bounds& borders, const Bounds& map) {
    // Bar units for each map unit, so the map's width and height must not be zero. A bar of 300
    // for a map of 1200 gives 0.25: a view 400 wide gets a slider of 100, and a view 100 right of
    // the map's centre puts it 25 right of the bar's centre.
    const Point barPerMap{bottomBar.width() / map.width(), sideBar.height() / map.height()};
    const Point fromCenter = borders.center() - map.center();
    bottomSlider.setWidth(borders.width() * barPerMap.x);
    bottomSlider.setPosition({bottomBar.x + fromCenter.x * barPerMap.x, bottomBar.y});
    sideSlider.setHeight(borders.height() * barPerMap.y);
    sideSlider.setPosition({sideBar.x, sideBar.y + fromCenter.y * barPerMap.y});
    // One check serves both arrows, as both depend on the same option.
    if (bottomArrow) {
        bottomArrow->setPosition(bottomSlider.position());
        sideArrow->setPosition(sideSlider.position());
    }
}

} // namespace zq
