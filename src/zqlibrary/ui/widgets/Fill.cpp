/*
 * Finds where a sliding picture starts and stacks fill pictures behind a mask. FillGroup puts its
 * pictures on one spot through addImageAtOrigin, and only then derives its reference point and
 * mask centre from them. A fitted mask is scaled later by the size of the last picture.
 */
#include "zqlibrary/ui/widgets/Fill.h"

#include "engine/display/Display.h"
#include "zqlibrary/media/Images.h"

namespace zq {

Point oriented(Size size, Point orientation) {
    const auto sign = [](double value) { return (value > 0) - (value < 0); };
    return {size.width * sign(orientation.x), size.height * sign(orientation.y)};
}

SlideTrack SlideTrack::entering(Point start, Point end, Size size, Point orientation) {
    // Only the signs of the orientation count: for a picture of 100 by 20 that ends its entry at
    // (0, 0), both (1, 0) and (5, 0) start it at (-100, 0).
    const Point outside = start - oriented(size, orientation);
    return {outside.x, outside.y, end.x, end.y};
}

DisplayObject* addImageAtOrigin(Group& group, Images& images, const ImageDescription& description) {
    auto image = images.newImage(description);
    if (!image)
        return nullptr;
    image->setPosition({});
    return &group.insert(std::move(image));
}

FillGroup::FillGroup(Images& images, std::span<const ImageDescription> fills,
                     std::optional<ReferencePoint> fillReferencePoint, const std::string& mask,
                     Point position)
    : Group(images.display()) {
    // At least one child must exist, because imageSize reads the last one without a check.
    if (fills.empty())
        throw engine::Error("FillGroup: there is no fill image");
    for (const ImageDescription& fill : fills) {
        DisplayObject* image = addImageAtOrigin(*this, images, fill);
        if (!image)
            throw engine::Error("FillGroup: a fill's description holds no image");
        if (fillReferencePoint)
            image->setReferencePoint(*fillReferencePoint);
        // Set once more, so that the chosen reference point is what lies on the origin.
        image->setPosition({});
    }

    setReferencePoint(ReferencePoint::center);
    setPosition(position);
    if (!mask.empty())
        setMask(display().loadMask(mask));
    maskX = reference().x;
    maskY = reference().y;
}

Size FillGroup::imageSize() const {
    // Children are counted from 1, so this is the last one; a child added on top later would
    // become the measure.
    const DisplayObject& last = child(numChildren());
    return {last.width(), last.height()};
}

void FillGroup::setFittedMask(const std::string& file) {
    auto mask = display().loadMask(file);
    // A mask 50 wide over a picture of 200 gets a scale of 4. Both scales are read before the mask
    // is moved away.
    maskScaleX = imageSize().width / mask->bounds().width();
    maskScaleY = imageSize().height / mask->bounds().height();
    setMask(std::move(mask));
}

} // namespace zq
