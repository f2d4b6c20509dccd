/*
 * Sets out a row of dots at multiples of the step, then adds the current marker above them.
 * Changing the page just copies a dot's position to that marker.
 */
#include "zqlibrary/ui/widgets/PageMarker.h"

#include "zqlibrary/media/Images.h"

namespace zq {

PageMarker::PageMarker(Images& images, const ImageDescription& dot, const ImageDescription& current,
                       int pageNumber, Point step)
    : Group(images.display()) {
    for (int i = 0; i < pageNumber; ++i) {
        markers_.push_back(&insert(images.newImage(dot)));
        markers_.back()->setPosition(step * i);
    }
    currentMarker_ = &insert(images.newImage(current));
    currentMarker_->setPosition({});
    // Comes last, so that the centre is taken with all dots in place.
    setReferencePoint(ReferencePoint::center);
}

void PageMarker::setIndex(int page) {
    if (page >= 1 && page <= static_cast<int>(markers_.size()))
        currentMarker_->setPosition(markers_[page - 1]->position());
}

} // namespace zq
