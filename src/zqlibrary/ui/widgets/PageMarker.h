#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/media/ImageDescription.h"

namespace zq {

class Images;

/// A row of dots, one for each page, with another picture on that of the current page: at first page 1.
class PageMarker : public Group {
public:
    PageMarker(Images& images, const ImageDescription& dot, const ImageDescription& current, int pageNumber,
               Point step);

    /// A page that does not exist changes nothing.
    void setIndex(int page);

    const std::vector<DisplayObject*>& markers() const { return markers_; }
    DisplayObject& currentMarker() const { return *currentMarker_; }

private:
    std::vector<DisplayObject*> markers_;
    DisplayObject* currentMarker_ = nullptr;
};

} // namespace zq
