/*
 * Owns the two roots of the object tree and serves them with pictures, animation steps and
 * drawing. Picture names are resolved to files by findVariants, and resource pictures are shared
 * through weak pointers. Removed objects wait in removed_ until freeRemovedObjects, so code that
 * is still running on them can finish.
 */
#include "engine/display/Display.h"

#include "engine/runtime/Runtime.h"

#include <fmt/core.h>

namespace engine {

// Members are built in the order in which the class declares them: settings_ has to precede
// metrics_, which reads it, and both roots precede touches_, which is given them.
Display::Display(Runtime& runtime, Graphics& graphics, ContentSettings settings)
    : runtime_(runtime),
      graphics_(graphics),
      settings_(std::move(settings)),
      metrics_(settings_, runtime.device),
      painter_(graphics),
      tweens_(runtime.timers),
      stage_(*this),
      nativeLayer_(*this),
      touches_(runtime, stage_, nativeLayer_) {}

// Frees the objects while every member of the display still exists, since removing an object uses
// removed_.
Display::~Display() {
    clearStage();
}

std::shared_ptr<const Picture> Display::findPicture(std::string_view name, Directory directory) {
    const auto load = [&] {
        return Picture::load(graphics_, findVariants(name, directory), metrics_.pixelsPerUnit);
    };
    // Only a resource is sure to be the same file the next time.
    if (directory != Directory::resource)
        return load();

    // The map holds only a weak pointer, so it does not keep a picture loaded. Once its last user
    // is gone, or after a load that gave null, the next call loads again.
    auto& shared = resourcePictures_[std::string(name)];
    std::shared_ptr<const Picture> picture = shared.lock();
    if (!picture)
        shared = picture = load();
    return picture;
}

std::shared_ptr<const Picture> Display::loadPicture(std::string_view name, Directory directory) {
    auto picture = findPicture(name, directory);
    if (!picture)
        throw Error(fmt::format("Cannot load the image \"{}\"", name));
    return picture;
}

std::shared_ptr<const Mask> Display::loadMask(std::string_view name, Directory directory) {
    const auto variants = findVariants(name, directory);
    if (!variants.empty()) {
        // The variants rise in scale as long as the settings list them so, which makes the last
        // one the finest.
        const Picture::Variant& finest = variants.back();
        if (const auto texture = graphics_.loadMask(finest.path)) {
            // Dividing by the factor turns texture pixels into content units: 256 pixels in a file
            // of factor 2 make 128 units.
            return std::make_shared<Mask>(
                texture, Size{texture->width() / finest.factor, texture->height() / finest.factor});
        }
    }
    throw Error(fmt::format("Cannot load the mask \"{}\"", name));
}

// For "hero.png" and the default suffixes this looks for hero.png, hero-ipad.png and
// hero-ipadhd.png, and leaves out those that do not exist.
std::vector<Picture::Variant> Display::findVariants(std::string_view name, Directory directory) const {
    const std::string extension = std::filesystem::path(name).extension().string();
    const std::string_view stem = name.substr(0, name.size() - extension.size());

    std::vector<Picture::Variant> variants;
    const auto consider = [&](const ImageSuffix& kind) {
        const std::string file = fmt::format("{}{}{}", stem, kind.suffix, extension);
        if (runtime_.files.exists(file, directory))
            variants.push_back({*runtime_.files.pathFor(file, directory), kind.fromScale, kind.factor});
    };
    // The plain file goes first with a scale of 0, which keeps the list rising.
    consider({"", 0, 1});
    std::ranges::for_each(settings_.imageSuffixes, consider);
    return variants;
}

void Display::animate() {
    playingSprites_.emit();
    tweens_.step();
}

// Each round takes the whole list out before destroying it, so objects removed meanwhile go into a
// fresh list and are freed in the next round.
void Display::freeRemovedObjects() {
    // A destructor may remove further objects.
    while (!removed_.empty())
        std::exchange(removed_, {}).clear();
}

void Display::clearStage() {
    stage_.removeChildren();
    nativeLayer_.removeChildren();
    freeRemovedObjects();
}

void Display::draw(Size viewport) {
    const Bounds& visible = metrics_.visibleArea;
    const Point scale{viewport.width / visible.width(), viewport.height / visible.height()};
    // The visible corner is the reference point and so lands on pixel (0, 0). With a viewport of
    // 640 by 1136 and a visible area of 320 by 568 from (0, -44), the scale is 2 and y = 0 falls
    // on pixel 88.
    const Transform toScreen = Transform::place({}, 0, scale, {visible.xMin, visible.yMin});

    painter_.begin(viewport, std::max(scale.x, scale.y));
    stage_.draw(painter_, toScreen, 1);
    nativeLayer_.draw(painter_, toScreen, 1);
    painter_.end();
}

} // namespace engine
