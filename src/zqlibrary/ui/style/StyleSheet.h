#pragma once

#include "engine/controls/Button.h"
#include "engine/display/Shapes.h"
#include "zqlibrary/media/ImageDescription.h"
#include "zqlibrary/ui/style/StyleRef.h"
#include "zqlibrary/ui/widgets/ListOrientation.h"
#include "zqlibrary/ui/widgets/Tiling.h"
#include "zqlibrary/worlds/ParallaxOptions.h"

// A style that names one of another kind finds it in the default sheet, wherever it stands itself.
namespace zq {

struct TextStyle {
    std::string font = engine::kSystemFont;
    double size = 16;
    std::optional<Color> color;      ///< required
    StyleRef<TextStyle> shadowStyle; ///< in the same sheet
    Point shadowOffset;
};

struct GradientStyle {
    Color initialColor;
    Color finalColor;
    engine::Gradient::Direction orientation = engine::Gradient::Direction::down;
};

/// The first that applies of: the image tiled, the image, a rectangle in the colour.
struct BackgroundStyle {
    std::optional<Color> color;
    ImageDescription image;
    std::optional<double> width;
    std::optional<double> height;
    bool constrainScale = false; ///< the image keeps its size, rather than cover the screen or fit the tiling
    bool tiled = false;
    Tiling tiling;
};

/// An edge or a corner of a border. An edge without a length of its own runs from one inset to the other.
struct BorderPiece {
    ImageDescription image;
    double insetTop = 0;
    double insetRight = 0;
    double insetBottom = 0;
    double insetLeft = 0;
    std::optional<double> width;
    std::optional<double> height;
    bool scaled = false; ///< stretched to that size
    bool tiled = false;  ///< repeated over it
    Tiling tiling;
    bool constrainScale = false;
};

struct BorderStyle {
    std::optional<BorderPiece> topBorder, bottomBorder, leftBorder, rightBorder;
    std::optional<BorderPiece> topLeftCorner, topRightCorner, bottomRightCorner, bottomLeftCorner;
};

/// With a sheet the button shows its two frames, at the size of the first; without, its colours.
struct ButtonStyle {
    SheetRef imageSheet;
    SheetInfoRef sheetInfo;
    std::string defaultImage;
    std::string overImage;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<Color> defaultColor, overColor, strokeColor;

    std::string font = engine::kSystemFont;
    double fontSize = 14;
    engine::LabelColor labelColor;
    double xOffset = 0; ///< of the caption from the centre
    double yOffset = 0;
    bool emboss = false;
    std::optional<ReferencePoint> labelReferencePoint;
};

struct HeaderStyle {
    ImageDescription image;
    StyleRef<TextStyle> text = 1;
    double xOffset = 0; ///< of the text from the centre
    double yOffset = 0;
    bool tiled = false; ///< the rest is for the tiling
    Tiling tiling;
    double width = 0;
    double height = 0;
    bool constrainScale = false;
};

struct ScrollViewStyle {
    std::string maskFile;
    bool hideBackground = false;
    Color bgColor = engine::kWhite;
};

struct BoxStyle {
    struct Inset {
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    std::optional<Color> color; ///< fills a box without a background
    StyleRef<BackgroundStyle> background;
    StyleRef<BorderStyle> border;
    Inset inset; ///< of the fill
};

struct HolderStyle {
    ImageDescription image;
    StyleRef<TextStyle> text = 1;
    double textWidth = 0;
    double textHeight = 0;
    ReferencePoint referencePoint = ReferencePoint::center; ///< the label's, which the offsets place
    double xOffset = 0;
    double yOffset = 0;
};

struct LevelBarStyle {
    StyleRef<TextStyle> text = 1;
    ImageDescription background;
    ImageDescription fill;
    std::string mask; ///< the image file that clips the fill
};

/// See ScrollListOptions.
struct TableViewStyle {
    std::optional<ListOrientation> orientation; ///< without one there is no list
    double xOffset = 0;
    double yOffset = 0;
    std::optional<double> leftBorder, rightBorder, topBorder, bottomBorder;
    std::string mask;
    std::optional<double> maskX, maskY;
};

struct PageMarkerStyle {
    ImageDescription defaultImage;
    ImageDescription overImage; ///< the current page's
};

/// What a program's own list cells are made of, under names of its own.
struct CellStyle {
    std::map<std::string, StyleId> styles;
    std::map<std::string, ImageDescription> images;
};

/// The look of a program's screens, as data:
///
///     StyleSheet{.text = {{"title", {.font = "Serif", .size = 28, .color = Color{255, 240, 0}}}},
///                .background = {{1, {.color = engine::kBlack, .width = 480, .height = 320}}}}
struct StyleSheet {
    StyleCategory<TextStyle> text = kNoCategory;
    StyleCategory<GradientStyle> gradient = kNoCategory;
    StyleCategory<BackgroundStyle> background = kNoCategory;
    StyleCategory<BorderStyle> border = kNoCategory;
    StyleCategory<ButtonStyle> buttons = kNoCategory;
    StyleCategory<HeaderStyle> header = kNoCategory;
    StyleCategory<ScrollViewStyle> scrollView = kNoCategory;
    StyleCategory<BoxStyle> box = kNoCategory;
    StyleCategory<HolderStyle> holder = kNoCategory;
    StyleCategory<LevelBarStyle> levelBar = kNoCategory;
    StyleCategory<TableViewStyle> tableView = kNoCategory;
    StyleCategory<PageMarkerStyle> pageMarker = kNoCategory;
    StyleCategory<CellStyle> cell = kNoCategory;
    StyleCategory<ParallaxOptions> parallax = kNoCategory;
};

} // namespace zq
