#pragma once

#include "engine/display/Image.h"
#include "zqlibrary/core/Types.h"

namespace zq {

/// A frame whose transparent border was cut away in packing. It measures as the artist's full picture, so
/// that layouts need not know how it was packed, while only the remaining pixels are drawn.
class TrimmedImage : public engine::Image {
public:
    using Image::Image;

    double trimWidth() const { return drawnBounds().width(); }
    double trimHeight() const { return drawnBounds().height(); }

    std::optional<Bounds> localBounds() const override;
    /// The full picture's box under the image's own scale and rotation, wherever the image stands: the
    /// scale and rotation of the groups above it do not enter.
    Bounds contentBounds() const override;
    /// These warn, because they change what is drawn and not what is measured.
    void setWidth(double width) override;
    void setHeight(double height) override;

private:
    const engine::SheetFrame& frame() const { return sheet()->frame(sheetFrame()); }
    void warnOfSetting(std::string_view key) const;
};

} // namespace zq
