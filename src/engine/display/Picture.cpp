/*
 * Picks the image variant that suits the current scale and loads it on demand, while the picture's
 * size in content units stays as load() set it. Mask maps points in content units to texture
 * pixels for hit tests.
 */
#include "engine/display/Picture.h"

namespace engine {

std::shared_ptr<Picture> Picture::load(Graphics& graphics, std::vector<Variant> variants, double scale) {
    if (variants.empty())
        return nullptr;
    std::shared_ptr<Picture> picture(new Picture(graphics, std::move(variants)));
    picture->select(scale);
    if (!picture->texture_)
        return nullptr;
    const double factor = picture->selected_->factor;
    picture->size_ = {picture->texture_->width() / factor, picture->texture_->height() / factor};
    return picture;
}

const Texture& Picture::textureFor(double scale) const {
    select(scale);
    return *texture_;
}

void Picture::select(double scale) const {
    // The last variant whose threshold is reached wins, with the first as fallback: thresholds 0,
    // 1.5 and 3 at scale 2 give the second.
    const Variant* wanted = &variants_.front();
    for (const Variant& variant : variants_) {
        if (variant.fromScale <= scale)
            wanted = &variant;
    }
    if (wanted == selected_)
        return;
    // A variant that does not load is not asked for again; the one before it stays in use.
    selected_ = wanted;
    if (auto texture = graphics_.loadImage(wanted->path))
        texture_ = std::move(texture);
}

bool Mask::isOpenAt(Point point) const {
    const double x = (point.x / size_.width + 0.5) * texture_->width();
    const double y = (point.y / size_.height + 0.5) * texture_->height();
    // The range is checked before the casts, which would otherwise round -0.3 up to pixel 0.
    return x >= 0 && x < texture_->width() && y >= 0 && y < texture_->height() &&
           texture_->isOpen(static_cast<int>(x), static_cast<int>(y));
}

} // namespace engine
