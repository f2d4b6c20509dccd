#pragma once

#include "engine/display/Content.h"
#include "engine/display/Group.h"
#include "engine/display/Painter.h"
#include "engine/display/Picture.h"
#include "engine/display/TouchRouter.h"
#include "engine/display/Tweens.h"
#include "engine/runtime/Files.h"

#include <map>
#include <memory>

namespace engine {

class Runtime;

/// The screen: the tree of display objects, the pictures that they show and the touches that reach them.
/// Every display object is made for one display, which outlives it.
class Display {
public:
    Display(Runtime& runtime, Graphics& graphics, ContentSettings settings);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    Runtime& runtime() const { return runtime_; }
    Graphics& graphics() const { return graphics_; }
    const ContentMetrics& metrics() const { return metrics_; }

    /// The root of everything that the program shows.
    Group& stage() { return stage_; }
    /// In front of the stage, for what a phone would show with views of its own: alerts, web views, text
    /// boxes. It also hears kKeyEvent before the bus does.
    Group& nativeLayer() { return nativeLayer_; }

    TouchRouter& touches() { return touches_; }
    Tweens& tweens() { return tweens_; }

    /// The image file and its suffixed variants, shared while in use. Null when there is no such picture.
    std::shared_ptr<const Picture> findPicture(std::string_view name,
                                               Directory directory = Directory::resource);
    /// The same for a picture that must be there: a missing one is an Error that names it.
    std::shared_ptr<const Picture> loadPicture(std::string_view name,
                                               Directory directory = Directory::resource);
    std::shared_ptr<const Mask> loadMask(std::string_view name, Directory directory = Directory::resource);

    /// Moves the playing sprites and the tweens on by one step.
    void animate();
    /// Frees what was removed since the last call. No callback may be running.
    void freeRemovedObjects();
    /// Removes and frees every object, for a program whose objects refer to things that end before the
    /// display does. No callback may be running.
    void clearStage();

    /// Draws the visible area into a viewport of that many pixels.
    void draw(Size viewport);

private:
    friend class DisplayObject;
    friend class Group;
    friend class Sprite;

    std::vector<Picture::Variant> findVariants(std::string_view name, Directory directory) const;

    Runtime& runtime_;
    Graphics& graphics_;
    ContentSettings settings_;
    ContentMetrics metrics_;
    Painter painter_;
    Tweens tweens_;
    Signal<void()> playingSprites_;
    std::map<std::string, std::weak_ptr<const Picture>, std::less<>> resourcePictures_;
    std::vector<std::unique_ptr<DisplayObject>> removed_;
    Group stage_;
    Group nativeLayer_;
    TouchRouter touches_;
};

} // namespace engine
