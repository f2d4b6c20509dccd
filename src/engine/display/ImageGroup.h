#pragma once

#include "engine/display/Group.h"
#include "engine/display/ImageSheet.h"

#include <memory>

namespace engine {

/// A group bound to one image sheet: it holds images and sprites of that sheet and nothing else, so that
/// they are drawn together. Putting anything else in, or showing a frame of another sheet in it, is an Error.
class ImageGroup : public Group {
public:
    ImageGroup(Display& display, std::shared_ptr<const ImageSheet> sheet);

    const std::shared_ptr<const ImageSheet>& sheet() const { return sheet_; }
    /// Throws unless a child of this group may show that sheet.
    void checkSheet(const ImageSheet* sheet) const;

private:
    void checkChild(const DisplayObject& child) const override;

    std::shared_ptr<const ImageSheet> sheet_;
};

} // namespace engine
