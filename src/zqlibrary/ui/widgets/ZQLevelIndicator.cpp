/*
 * Lays an empty and a full picture over each other in every marker, so that a change of level only
 * flips which one is visible. The constructor fills the list of markers before it calls
 * setLevel(), which walks that list.
 */
#include "zqlibrary/ui/widgets/ZQLevelIndicator.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/media/Images.h"
#include "zqlibrary/ui/widgets/Fill.h"

namespace zq {

ZQLevelIndicator::Marker::Marker(Images& images, const LevelImages& level)
    : Group(images.display()),
      emptyImage_(addImageAtOrigin(*this, images, level.emptyImage)),
      fullImage_(addImageAtOrigin(*this, images, level.fullImage)) {
    // setFull() and isFull() use both pointers unchecked.
    if (!emptyImage_ || !fullImage_)
        fail("ZQLevelIndicator", "newDiscreteIndicator", "every level needs an empty and a full image");
}

void ZQLevelIndicator::Marker::setFull(bool isFull) {
    emptyImage_->isVisible = !isFull;
    fullImage_->isVisible = isFull;
}

std::unique_ptr<ZQLevelIndicator>
ZQLevelIndicator::newDiscreteIndicator(Images& images, const LevelIndicatorOptions& options) {
    return std::unique_ptr<ZQLevelIndicator>(new ZQLevelIndicator(images, options));
}

ZQLevelIndicator::ZQLevelIndicator(Images& images, const LevelIndicatorOptions& options)
    : Group(images.display()) {
    const auto& offset = options.offset;
    // At least 1, so that one marker or none does not divide by zero. Five markers over a width of
    // 200 stand 200 / 4 = 50 apart.
    const double gaps = std::max(1.0, static_cast<double>(options.levels.size()) - 1);
    const Point step{offset.width ? *offset.width / gaps : offset.x,
                     offset.height ? *offset.height / gaps : offset.y};
    for (const LevelImages& level : options.levels) {
        auto& marker = add<Marker>(images, level);
        marker.setPosition(step * static_cast<double>(markers_.size()));
        markers_.push_back(&marker);
    }
    setLevel(options.initialLevel);
}

void ZQLevelIndicator::setLevel(int level) {
    // Level 2 fills markers 0 and 1. A level below 1 empties them all, and one past the end fills
    // them all.
    for (int i = 0; i < std::ssize(markers_); ++i)
        markers_[i]->setFull(i < level);
}

} // namespace zq
