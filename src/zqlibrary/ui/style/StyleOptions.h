#pragma once

#include "zqlibrary/ui/style/StyleSheet.h"
#include "zqlibrary/ui/widgets/ZQScrollList.h"
#include "zqlibrary/ui/widgets/ZQStateButton.h"

// What differs from one use of a style to the next. A position that is left out is the centre of the screen
// and a size the screen's, unless the field says otherwise.
namespace zq {

struct StyledTextOptions {
    StyleRef<TextStyle> style = 1;
    StyleSheetRef styleSheet;
    std::string label;
    double x = 0;
    double y = 0;
    double width = 0; ///< above 0: the box in which the text wraps
    double height = 0;
    engine::TextAlign align = engine::TextAlign::left;
    ReferencePoint referencePoint = ReferencePoint::center;
    StyleRef<TextStyle> shadowStyle; ///< these two replace the style's
    std::optional<Point> shadowOffset;
};

struct UpdatableTextOptions {
    StyleRef<TextStyle> style = 1;
    StyleSheetRef styleSheet;
    double value = 0;
    std::string stringFormat = "%d";
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    ReferencePoint referencePoint = ReferencePoint::center;
    StyleRef<TextStyle> shadowStyle;
    std::optional<Point> shadowOffset;
};

struct StateImageOptions {
    SheetRef imageSheet;
    SheetInfoRef sheetInfo;
    std::map<std::string, std::string> states; ///< each state's frame name
    std::optional<std::string> initialState;
};

/// For an object that the caller places. A background without a size takes its style's.
template <class Style>
struct SizedOptions {
    StyleRef<Style> style = 1;
    StyleSheetRef styleSheet;
    std::optional<double> width;
    std::optional<double> height;
};

/// For a frame that is centred on its position.
template <class Style>
struct FrameOptions {
    StyleRef<Style> style = 1;
    StyleSheetRef styleSheet;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
};

struct StyledButtonOptions {
    std::string id = "bt";
    StyleRef<ButtonStyle> style = 1;
    StyleSheetRef styleSheet;
    std::string label;
    double labelWidth = 0;
    double labelHeight = 0;
    std::optional<double> x;
    std::optional<double> y;
    engine::ButtonHandler onPress;
    engine::ButtonHandler onRelease;
    engine::ButtonHandler onReleaseOutside;
    engine::ButtonHandler onDrag;
    engine::ButtonHandler onEvent;
};

struct StyledButtonState {
    std::optional<StateName> state;
    StyledButtonOptions button; ///< its position and `onReleaseOutside` are not used
};

struct StateButtonOptions {
    std::vector<StyledButtonState> states;
    StateSelector initialState = 1;
    double x = 0;
    double y = 0;
};

struct HeaderOptions {
    StyleRef<HeaderStyle> style = HeaderStyle{};
    StyleSheetRef styleSheet;
    std::string label;
    std::optional<double> x;
    std::optional<double> y;     ///< the top of the screen
    std::optional<double> width; ///< of a tiled header; the style's
    std::optional<double> height;
};

struct StyledScrollViewOptions {
    StyleRef<ScrollViewStyle> style = 1;
    StyleSheetRef styleSheet;
    std::optional<double> left; ///< the top-left corner of the screen
    std::optional<double> top;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scrollWidth; ///< see engine::ScrollViewOptions
    std::optional<double> scrollHeight;
    std::optional<double> friction;
};

struct HolderOptions {
    StyleRef<HolderStyle> style = 1;
    StyleSheetRef styleSheet;
    std::string label;
    std::optional<double> x; ///< the top-right corner of the screen
    std::optional<double> y;
};

struct LevelBarOptions {
    StyleRef<LevelBarStyle> style = 1;
    StyleSheetRef styleSheet;
    std::string levelStringFormat = "LEVEL %02d";
    int initialLevel = 1;
    double initialPercent = 0;
    std::optional<double> x;
    std::optional<double> y;
    double xOffset = 5; ///< of the bar's left edge from the end of the text
    double yOffset = -3;
    double minX = 0; ///< where the fill lies, from the bar's centre, at 0 and at 100 percent
    double maxX = 0;
};

/// See ScrollListOptions. `x` and `y` give the focus point.
struct StyledTableViewOptions {
    StyleRef<TableViewStyle> style = 1;
    StyleSheetRef styleSheet;
    std::optional<double> x;
    std::optional<double> y;
    int numItems = 0;
    ItemCallback itemCallback;
    int initialFocus = 1;
    bool disableFocus = false;
    ListSections sections;
};

struct PageMarkerOptions {
    StyleRef<PageMarkerStyle> style = 1;
    StyleSheetRef styleSheet;
    int pageNumber = 0;
    std::optional<double> x;
    std::optional<double> y; ///< the bottom of the screen
    double xOffset = 10;     ///< from one marker to the next
    double yOffset = 0;
};

} // namespace zq
