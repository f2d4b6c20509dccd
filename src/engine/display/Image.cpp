/*
 * Draws one textured quad, whose rectangle and texture area come from a whole picture or from a
 * sheet's frame; resizing changes the rectangle alone, so the picture stretches.
 */
#include "engine/display/Image.h"

#include "engine/display/ImageGroup.h"
#include "engine/display/Painter.h"
#include "engine/display/Picture.h"

namespace engine {

Image::Image(Display& display, std::shared_ptr<const Picture> picture, std::optional<Size> size)
    : Drawable(display), picture_(std::move(picture)) {
    if (!picture_)
        throw Error("Image: there is no picture");
    drawn_ = Bounds::around({}, size.value_or(picture_->size()));
}

Image::Image(Display& display, std::shared_ptr<const ImageSheet> sheet, int frame) : Drawable(display) {
    showFrame(std::move(sheet), frame);
}

void Image::showFrame(std::shared_ptr<const ImageSheet> sheet, int frame) {
    if (!sheet)
        throw Error("Image: there is no image sheet");
    // Only another sheet can break an image group's binding; a sprite's next frame of the same one cannot.
    if (sheet != sheet_) {
        // Checked before any member changes, so a refused sheet leaves the image as it was. During
        // construction there is no parent and nothing to check.
        if (const auto* group = dynamic_cast<const ImageGroup*>(parent()))
            group->checkSheet(sheet.get());
    }
    // A frame number out of range throws here, also before anything has changed.
    drawn_ = sheet->frame(frame).drawnBounds();
    textureArea_ = sheet->textureArea(frame);
    picture_ = sheet->picture();
    // Moved last, because the lines above still read from `sheet`.
    sheet_ = std::move(sheet);
    frame_ = frame;
}

void Image::setWidth(double width) {
    // Grows about the rectangle's own centre, not the origin: 10 to 30 widened to 40 becomes 0 to
    // 40.
    drawn_ = Bounds::around(drawn_.center(), {width, drawn_.height()});
}

void Image::setHeight(double height) {
    drawn_ = Bounds::around(drawn_.center(), {drawn_.width(), height});
}

void Image::paint(Painter& painter, const Transform& toScreen, double opacity) const {
    painter.quad(toScreen, drawn_, {fillColor, opacity, blendMode},
                 &picture_->textureFor(painter.pixelsPerUnit()), textureArea_);
}

} // namespace engine
