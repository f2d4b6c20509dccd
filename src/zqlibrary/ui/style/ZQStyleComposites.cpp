/*
 * Builds the composed widgets of ZQStyle out of pictures, texts and masks. The factories get their
 * looks from resolveStyle, while the options supply content and place. Where an option is left
 * out, a point of the screen, a value of the style or the widget's own default steps in. Parts are
 * made first and moved into the widget, which is then set up and returned with its ownership.
 */
#include "engine/controls/ScrollView.h"
#include "engine/display/Display.h"
#include "zqlibrary/ui/style/RequiredImage.h"
#include "zqlibrary/ui/style/ZQStyle.h"
#include "zqlibrary/ui/widgets/Holder.h"
#include "zqlibrary/ui/widgets/LevelBar.h"
#include "zqlibrary/ui/widgets/PageMarker.h"
#include "zqlibrary/ui/widgets/TiledImage.h"
#include "zqlibrary/worlds/ZQParallax.h"

namespace zq {

// Without x and y the header's centre lies at the middle of the screen's top edge. The style's
// offsets move only the text inside the header, not the header itself.
std::unique_ptr<Header> ZQStyle::newHeader(const HeaderOptions& options) {
    const auto style =
        resolveStyle({"header", &StyleSheet::header}, options.style, options.styleSheet, "newHeader");
    // A size counts only for a tiled background, where a width of 300 in the options beats 200 in
    // the style. A plain image is made from its description alone and uses neither.
    auto background = requiredImage("ERROR : ZQStyle : newHeader - Cant find header background image", [&] {
        return style.tiled ? newTiledImage({style.image, options.width.value_or(style.width),
                                            options.height.value_or(style.height), style.tiling,
                                            style.constrainScale})
                           : newImage(style.image);
    });
    auto text =
        newText({.style = style.text, .label = options.label, .x = style.xOffset, .y = style.yOffset});

    auto header = std::make_unique<Header>(display_, std::move(background), std::move(text));
    header->setReferencePoint(ReferencePoint::center);
    header->setPosition({options.x.value_or(screen_.centerX), options.y.value_or(screen_.screenTop)});
    return header;
}

// Goes to the top right corner of the screen by default. No reference point is set on the holder,
// so the group's own default decides which point lands there, unlike newHeader, which places by
// the centre.
std::unique_ptr<Holder> ZQStyle::newHolder(const HolderOptions& options) {
    const auto style =
        resolveStyle({"holder", &StyleSheet::holder}, options.style, options.styleSheet, "newHolder");
    auto background = requiredImage("ERROR : ZQStyle : newHolder - Cant find holder background",
                                    [&] { return newImage(style.image); });
    // The background goes on the holder's origin, so that the label's offsets count from the
    // picture's own position.
    background->setPosition({});
    auto label = newText({.style = style.text,
                          .label = options.label,
                          .x = style.xOffset,
                          .y = style.yOffset,
                          .width = style.textWidth,
                          .height = style.textHeight,
                          .referencePoint = style.referencePoint});

    auto holder = std::make_unique<Holder>(display_, std::move(background), std::move(label));
    holder->setPosition({options.x.value_or(screen_.screenRight), options.y.value_or(screen_.screenTop)});
    return holder;
}

std::unique_ptr<LevelBar> ZQStyle::newLevelBar(const LevelBarOptions& options) {
    const auto style =
        resolveStyle({"levelBar", &StyleSheet::levelBar}, options.style, options.styleSheet, "newLevelBar");
    // The parts are gathered in one struct that the bar takes over as a whole; after the move
    // below they can only be reached through the bar.
    LevelBar::Parts parts{
        .offset = {options.xOffset, options.yOffset}, .minX = options.minX, .maxX = options.maxX};
    parts.text = newText({.style = style.text, .referencePoint = ReferencePoint::centerRight});
    parts.background = requiredImage("ERROR : ZQStyle : newLevelBar - Cant find level bar background",
                                     [&] { return newImage(style.background); });
    parts.fill = requiredImage("ERROR : ZQStyle : newLevelBar - Cant find level bar fill",
                               [&] { return newImage(style.fill); });
    parts.mask = display_.loadMask(style.mask);

    auto bar =
        std::make_unique<LevelBar>(display_, life_, audio_, std::move(parts), options.levelStringFormat);
    bar->setReferencePoint(ReferencePoint::center);
    bar->setPosition(centerOr(options.x, options.y));
    bar->setLevelString(options.initialLevel);
    bar->setPercentComplete(options.initialPercent);
    return bar;
}

std::unique_ptr<PageMarker> ZQStyle::newPageMarker(const PageMarkerOptions& options) {
    const auto style = resolveStyle({"pageMarker", &StyleSheet::pageMarker}, options.style,
                                    options.styleSheet, "newPageMarker");
    // The marker gets image descriptions, not finished pictures, so no requiredImage message
    // covers them here. The offsets stay apart from the position, which defaults to the middle of
    // the bottom edge.
    auto marker = std::make_unique<PageMarker>(images_, style.defaultImage, style.overImage,
                                               options.pageNumber, Point{options.xOffset, options.yOffset});
    marker->setPosition({options.x.value_or(screen_.centerX), options.y.value_or(screen_.screenBottom)});
    return marker;
}

std::unique_ptr<engine::ScrollView> ZQStyle::newScrollView(const StyledScrollViewOptions& options) {
    const auto style = resolveStyle({"scrollView", &StyleSheet::scrollView}, options.style,
                                    options.styleSheet, "newScrollView");
    const Size size = screenSizeOr(options.width, options.height);
    engine::ScrollViewOptions view{.left = options.left.value_or(screen_.screenLeft),
                                   .top = options.top.value_or(screen_.screenTop),
                                   .width = size.width,
                                   .height = size.height,
                                   .scrollWidth = options.scrollWidth,
                                   .scrollHeight = options.scrollHeight,
                                   .hideBackground = style.hideBackground,
                                   .bgColor = style.bgColor,
                                   .maskFile = style.maskFile};
    // The initializer above leaves friction out, so view already holds the engine's default;
    // without a value in the options that default is assigned back to itself.
    view.friction = options.friction.value_or(view.friction);
    return std::make_unique<engine::ScrollView>(display_, view);
}

std::unique_ptr<ZQScrollList> ZQStyle::newTableView(const StyledTableViewOptions& options) {
    const auto style = resolveStyle({"tableView", &StyleSheet::tableView}, options.style, options.styleSheet,
                                    "newTableView");
    // A style without an orientation gives no list, so callers must be ready for null.
    if (!style.orientation)
        return nullptr;

    const Point focus = centerOr(options.x, options.y);
    // Both names decay to pointers of one function type, so a single argument list serves either
    // direction. Any orientation other than horizontal takes the vertical branch.
    const auto newList = style.orientation == ListOrientation::horizontal
                             ? ZQScrollList::newHorizontalScrollList
                             : ZQScrollList::newVerticalScrollList;
    auto list = newList(display_, transition_,
                        {.numItems = options.numItems,
                         .itemCallback = options.itemCallback,
                         .centerX = focus.x,
                         .centerY = focus.y,
                         .disableFocus = options.disableFocus,
                         .initialFocus = options.initialFocus,
                         .scrollMaskFile = style.mask,
                         .xOffset = style.xOffset,
                         .yOffset = style.yOffset,
                         .sections = options.sections,
                         .leftBorder = style.leftBorder,
                         .rightBorder = style.rightBorder,
                         .topBorder = style.topBorder,
                         .bottomBorder = style.bottomBorder});
    // This has to follow the creation, because the list's own mask offsets are the fallback: a
    // style with maskX alone leaves maskY as the list set it.
    list->maskX = style.maskX.value_or(list->maskX);
    list->maskY = style.maskY.value_or(list->maskY);
    return list;
}

CellStyle ZQStyle::getCellStyle(const StyleRef<CellStyle>& style, const StyleSheetRef& styleSheet) {
    return resolveStyle({"cell", &StyleSheet::cell}, style, styleSheet, "getCellStyle");
}

// ParallaxOptions serve as the style and as the whole input, so nothing is left to place or
// override here.
std::unique_ptr<ZQParallax> ZQStyle::newParallax(const StyleRef<ParallaxOptions>& style,
                                                 const StyleSheetRef& styleSheet) {
    return std::make_unique<ZQParallax>(
        images_, resolveStyle({"parallax", &StyleSheet::parallax}, style, styleSheet, "newParallax"));
}

} // namespace zq
