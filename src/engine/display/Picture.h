#pragma once

#include "engine/display/Geometry.h"
#include "engine/display/Graphics.h"

#include <memory>
#include <vector>

namespace engine {

/// An image file at every resolution in which it exists. The variant is chosen when it is drawn, so a window
/// that grows stays sharp. Display::loadPicture() makes and shares them.
class Picture {
public:
    struct Variant {
        std::filesystem::path path;
        double fromScale = 0; ///< pixels per content unit from which this file is wanted
        double factor = 1;    ///< its pixels per content unit
    };

    /// `variants` are in rising order of resolution. Null when the one for `scale` is no picture.
    static std::shared_ptr<Picture> load(Graphics& graphics, std::vector<Variant> variants, double scale);

    /// In content units.
    Size size() const { return size_; }
    const Texture& textureFor(double scale) const;

private:
    Picture(Graphics& graphics, std::vector<Variant> variants)
        : graphics_(graphics), variants_(std::move(variants)) {}

    void select(double scale) const;

    Graphics& graphics_;
    std::vector<Variant> variants_;
    Size size_;
    mutable const Variant* selected_ = nullptr;
    mutable std::shared_ptr<Texture> texture_;
};

/// A grey image file through which an object shows: fully under white, not at all under black or outside.
class Mask {
public:
    Mask(std::shared_ptr<MaskTexture> texture, Size size) : texture_(std::move(texture)), size_(size) {}

    /// In content units, centred on the origin.
    Bounds bounds() const { return Bounds::around({}, size_); }
    bool isOpenAt(Point point) const;
    const MaskTexture& texture() const { return *texture_; }

private:
    std::shared_ptr<MaskTexture> texture_;
    Size size_;
};

} // namespace engine
