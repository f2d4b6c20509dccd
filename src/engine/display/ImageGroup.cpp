/*
 * Guards a group's single sheet by comparing pointers, so an equal layout in another sheet object
 * is refused.
 */
#include "engine/display/ImageGroup.h"

#include "engine/display/Image.h"

namespace engine {

ImageGroup::ImageGroup(Display& display, std::shared_ptr<const ImageSheet> sheet)
    : Group(display), sheet_(std::move(sheet)) {
    if (!sheet_)
        throw Error("ImageGroup: there is no image sheet");
}

void ImageGroup::checkSheet(const ImageSheet* sheet) const {
    if (sheet != sheet_.get())
        throw Error("ImageGroup: it takes images of its own sheet only");
}

void ImageGroup::checkChild(const DisplayObject& child) const {
    const auto* image = dynamic_cast<const Image*>(&child);
    // Other objects, and images of a whole picture, give null, which never matches because the
    // constructor requires a sheet.
    checkSheet(image ? image->sheet().get() : nullptr);
}

} // namespace engine
