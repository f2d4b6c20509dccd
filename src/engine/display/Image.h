#pragma once

#include "engine/display/Drawable.h"
#include "engine/display/ImageSheet.h"

#include <memory>

namespace engine {

/// Shows a picture or one frame of a sheet. A trimmed frame is drawn where it lay in its full picture, whose
/// centre is the image's origin; the bounds are those of the drawn pixels.
class Image : public Drawable {
public:
    /// At `size`, or at the picture's own.
    Image(Display& display, std::shared_ptr<const Picture> picture, std::optional<Size> size = std::nullopt);
    Image(Display& display, std::shared_ptr<const ImageSheet> sheet, int frame);

    /// Shows another frame, at that frame's own size.
    void showFrame(std::shared_ptr<const ImageSheet> sheet, int frame);
    /// Null and 0 for an image of a whole picture.
    const std::shared_ptr<const ImageSheet>& sheet() const { return sheet_; }
    int sheetFrame() const { return frame_; }

    Bounds drawnBounds() const { return drawn_; }
    std::optional<Bounds> localBounds() const override { return drawn_; }
    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override;

private:
    std::shared_ptr<const Picture> picture_;
    std::shared_ptr<const ImageSheet> sheet_;
    int frame_ = 0;
    Bounds drawn_;
    Bounds textureArea_{0, 0, 1, 1};
};

} // namespace engine
