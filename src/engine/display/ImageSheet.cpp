/*
 * Turns a frame's packed rectangle into the place where it is drawn and the part of the texture
 * that it shows.
 */
#include "engine/display/ImageSheet.h"

#include "engine/display/Picture.h"
#include "engine/runtime/Error.h"

#include <fmt/core.h>

namespace engine {

Bounds SheetFrame::drawnBounds() const {
    const Size source = sourceSize();
    // In a source 100 wide, a piece 60 wide at sourceX 10 runs from 10 - 50 = -40 to 20.
    return Bounds::fromCorner({sourceX - source.width / 2, sourceY - source.height / 2}, {width, height});
}

ImageSheet::ImageSheet(std::shared_ptr<const Picture> picture, SheetLayout layout)
    : picture_(std::move(picture)), layout_(std::move(layout)) {
    if (!picture_)
        throw Error("ImageSheet: there is no picture");
    // A width or height that is not positive falls back to the picture's, each on its own.
    if (layout_.sheetContentWidth <= 0)
        layout_.sheetContentWidth = picture_->size().width;
    if (layout_.sheetContentHeight <= 0)
        layout_.sheetContentHeight = picture_->size().height;
}

const SheetFrame& ImageSheet::frame(int index) const {
    if (index < 1 || index > numFrames())
        throw Error(fmt::format("ImageSheet: there is no frame {} among {}", index, numFrames()));
    return layout_.frames[index - 1];
}

Bounds ImageSheet::textureArea(int index) const {
    const SheetFrame& area = frame(index);
    const double width = layout_.sheetContentWidth;
    const double height = layout_.sheetContentHeight;
    // Frame and sheet share one unit, which cancels out: x 64 and width 32 of 256 give 0.25 to
    // 0.375, whatever the texture's pixel size.
    return Bounds::fromCorner({area.x / width, area.y / height}, {area.width / width, area.height / height});
}

} // namespace engine
