/*
 * Makes the pictures of ZQStyle, from single images up to framed boxes. The plain factories pass
 * their description on, whereas gradients, backgrounds, borders and boxes resolve a style first.
 * newBox is built from newBackground and newBorder, and newBorder hands its pieces one by one to
 * addPiece, which sizes and places them around an origin in the middle of the frame.
 */
#include "zqlibrary/media/Images.h"
#include "zqlibrary/ui/style/RequiredImage.h"
#include "zqlibrary/ui/style/ZQStyle.h"
#include "zqlibrary/ui/widgets/TiledImage.h"

namespace zq {
namespace {

std::unique_ptr<DisplayObject> makePiece(Images& images, const BorderPiece& piece) {
    if (piece.tiled) {
        return std::make_unique<TiledImage>(images, TiledImageOptions{piece.image, piece.width.value_or(0),
                                                                      piece.height.value_or(0), piece.tiling,
                                                                      piece.constrainScale});
    }
    auto image = images.newImage(piece.image);
    // Scaled rather than resized, which a trimmed frame does not take.
    if (image && piece.scaled) {
        // Each axis is scaled on its own: a picture 50 wide with a piece width of 200 gets an
        // xScale of 4, and a missing height leaves yScale at 1.
        image->xScale = piece.width ? *piece.width / image->width() : 1;
        image->yScale = piece.height ? *piece.height / image->height() : 1;
    }
    return image;
}

/// The centre of something `length` long that lies `inset` inside one end (-1 or 1) of a centred `extent`.
double atEnd(int end, double extent, double length, double inset) {
    // With an extent of 300, a length of 20 and an inset of 5, end -1 gives -(140 - 5) = -135: the
    // span is -145 to -125, which starts 5 inside the end at -150.
    return end * ((extent - length) / 2 - inset);
}

// An inset of 0 counts as none, and the start inset decides when both are set. The end inset still
// tells through the default length from addPiece: insets of 20 and 10 in 300 leave 270, the centre
// falls on -(15 - 20) = 5, and the piece spans -130 to 140.
double alongEdge(double extent, double length, double startInset, double endInset) {
    if (startInset != 0)
        return atEnd(-1, extent, length, startInset);
    return endInset != 0 ? atEnd(1, extent, length, endInset) : 0;
}

/// `column` and `row` are -1, 0 or 1: an edge has one 0 among them, a corner none.
void addPiece(Group& border, Images& images, Size frame, BorderPiece piece, int column, int row) {
    // An edge without a length of its own fills the frame between its insets. The width or height
    // that is dereferenced further down therefore holds a value. The piece is a copy, so the style
    // stays unchanged.
    if (column == 0)
        piece.width = piece.width.value_or(frame.width - piece.insetLeft - piece.insetRight);
    if (row == 0)
        piece.height = piece.height.value_or(frame.height - piece.insetTop - piece.insetBottom);

    DisplayObject& shown = border.insert(requiredImage("ERROR : ZQStyle : newBorder - cant find border image",
                                                       [&] { return makePiece(images, piece); }));
    const Size size = shown.contentBounds().size();
    const bool isCorner = column != 0 && row != 0;
    // A corner is pushed inwards by its insets on both axes. An edge lies flush with its side of
    // the frame, as its insets count only along its length: insetLeft does nothing on a left
    // border.
    const Point inset = isCorner ? Point{column < 0 ? piece.insetLeft : piece.insetRight,
                                         row < 0 ? piece.insetTop : piece.insetBottom}
                                 : Point{};
    shown.x = column == 0 ? alongEdge(frame.width, *piece.width, piece.insetLeft, piece.insetRight)
                          : atEnd(column, frame.width, size.width, inset.x);
    shown.y = row == 0 ? alongEdge(frame.height, *piece.height, piece.insetTop, piece.insetBottom)
                       : atEnd(row, frame.height, size.height, inset.y);
}

std::unique_ptr<engine::Rect> coloredRect(Display& display, Size size, Color color) {
    auto rect = std::make_unique<engine::Rect>(display, Bounds::fromCorner({}, size));
    rect->fillColor = color;
    return rect;
}

} // namespace

std::unique_ptr<DisplayObject> ZQStyle::newImage(const ImageDescription& description) {
    return images_.newImage(description);
}

std::unique_ptr<DisplayObject> ZQStyle::newBackgroundImage(const ImageDescription& description) {
    return images_.newBackgroundImage(description);
}

std::optional<Size> ZQStyle::getImageSize(const ImageDescription& description) {
    return images_.getImageSize(description);
}

std::unique_ptr<TiledImage> ZQStyle::newTiledImage(const TiledImageOptions& options) {
    return std::make_unique<TiledImage>(images_, options);
}

std::unique_ptr<TiledSprite> ZQStyle::newTiledSprite(const TiledSpriteOptions& options) {
    return std::make_unique<TiledSprite>(images_, options);
}

std::unique_ptr<StateImage> ZQStyle::newStateImage(const StateImageOptions& options) {
    auto image = std::make_unique<StateImage>(
        display_, images_.newImageSheet(options.imageSheet, options.sheetInfo), options.states);
    if (options.initialState)
        image->setImageState(*options.initialState);
    return image;
}

std::unique_ptr<engine::Rect> ZQStyle::newGradient(const SizedOptions<GradientStyle>& options) {
    const auto style =
        resolveStyle({"gradient", &StyleSheet::gradient}, options.style, options.styleSheet, "newGradient");
    auto rect = coloredRect(display_, screenSizeOr(options.width, options.height), engine::kWhite);
    rect->gradient = {style.initialColor, style.finalColor, style.orientation};
    return rect;
}

// The first match decides: tiles, then a picture, then a colour, else null. Sizes in the options
// win over the style's; a picture uses neither, and tiles get 0 for a missing one.
std::unique_ptr<DisplayObject> ZQStyle::newBackground(const SizedOptions<BackgroundStyle>& options) {
    const auto style = resolveStyle({"background", &StyleSheet::background}, options.style,
                                    options.styleSheet, "newBackground");
    const auto width = options.width ? options.width : style.width;
    const auto height = options.height ? options.height : style.height;

    if (style.tiled)
        return newTiledImage(
            {style.image, width.value_or(0), height.value_or(0), style.tiling, style.constrainScale});
    // A file that is to cover the screen needs no size, so a name alone is a picture here.
    if (style.image || !style.image.name.empty())
        return style.constrainScale ? newImage(style.image) : newBackgroundImage(style.image);
    // The test is for the presence of both sizes, not their value: 0 passes, while a width without
    // a height ends in null.
    if (style.color && width && height)
        return coloredRect(display_, {*width, *height}, *style.color);
    return nullptr;
}

std::unique_ptr<Group> ZQStyle::newBorder(const FrameOptions<BorderStyle>& options) {
    const auto style =
        resolveStyle({"border", &StyleSheet::border}, options.style, options.styleSheet, "newBorder");
    const Size frame = screenSizeOr(options.width, options.height);
    auto border = std::make_unique<Group>(display_);
    // This unseen rect gives the group the extent of the whole frame. It goes in before the
    // reference point is set, so that a border with only a top piece is still centred by its
    // frame.
    border->add<engine::Rect>(display_, Bounds::around({}, frame)).isVisible = false;

    const auto add = [&](const std::optional<BorderPiece>& piece, int column, int row) {
        if (piece)
            addPiece(*border, images_, frame, *piece, column, row);
    };
    add(style.topBorder, 0, -1);
    add(style.bottomBorder, 0, 1);
    add(style.leftBorder, -1, 0);
    add(style.rightBorder, 1, 0);
    add(style.topLeftCorner, -1, -1);
    add(style.topRightCorner, 1, -1);
    add(style.bottomRightCorner, 1, 1);
    add(style.bottomLeftCorner, -1, 1);

    border->setReferencePoint(ReferencePoint::center);
    border->setPosition(centerOr(options.x, options.y));
    return border;
}

std::unique_ptr<Group> ZQStyle::newBox(const FrameOptions<BoxStyle>& options) {
    const auto style = resolveStyle({"box", &StyleSheet::box}, options.style, options.styleSheet, "newBox");
    const Size size = screenSizeOr(options.width, options.height);
    const BoxStyle::Inset& inset = style.inset;
    const Size inner{size.width - inset.left - inset.right, size.height - inset.top - inset.bottom};

    std::unique_ptr<DisplayObject> fill;
    // A background wins over a colour even when newBackground gives null; the colour is then not
    // tried.
    if (style.background)
        fill = newBackground({.style = style.background, .width = inner.width, .height = inner.height});
    else if (style.color)
        fill = coloredRect(display_, inner, *style.color);

    auto box = std::make_unique<Group>(display_);
    // Uneven insets shift the fill off the centre: in a width of 300 with 10 left and 30 right,
    // the inner width is 260 and the centre -10, so the fill spans -140 to 120.
    if (fill)
        box->insert(std::move(fill))
            .setPosition(Point{inset.left - inset.right, inset.top - inset.bottom} / 2);
    // The border takes the full outer size, not the inner one. Its x and y are given as 0 because
    // they are local to the box, and leaving them out would bring in newBorder's screen fallback.
    if (style.border)
        box->insert(
            newBorder({.style = style.border, .x = 0, .y = 0, .width = size.width, .height = size.height}));
    box->setPosition(centerOr(options.x, options.y));
    return box;
}

} // namespace zq
