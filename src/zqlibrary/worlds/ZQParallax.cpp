/*
 * Scrolls several tiled planes by different shares of one movement. Each layer controls the grid
 * of its own plane, a child of the parallax group. Movements from move(), setPosition() and the
 * frame listener all end in scroll(), which shifts the plane before update() so that the tiles are
 * chosen for its new place.
 */
#include "zqlibrary/worlds/ZQParallax.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "zqlibrary/media/Images.h"

namespace zq {

ParallaxLayer::ParallaxLayer(Images& images, Group& group, const ParallaxLayerSpec& spec)
    : ZQGridController(images, group, spec.grid), velocityFactor(spec.velocityFactor) {
    scroll({spec.layerXOffset, spec.layerYOffset});
}

void ParallaxLayer::scroll(Point shift) {
    if (!group)
        return;
    group->translate(shift);
    update();
}

ZQParallax::ZQParallax(Images& images, const ParallaxOptions& options)
    : Group(images.display()), velocity(options.velocity), orientation(options.orientation) {
    for (const ParallaxLayerSpec& spec : options.layers) {
        Group& plane = insert(spec.zIndex, std::make_unique<Group>(display()));
        layers_.push_back(std::make_unique<ParallaxLayer>(images, plane, spec));
    }
}

void ZQParallax::move(Point movement) {
    for (const auto& layer : layers_)
        layer->scroll(layer->shareOf(movement));
}

void ZQParallax::setPosition(Point target) {
    const Point movement = target - position();
    Group::setPosition(target);
    // The group has already carried the plane along, so that part is taken off. For a movement of
    // 10 and a share of 4, the plane shifts by -6 and ends up 4 further on.
    for (const auto& layer : layers_)
        layer->scroll(layer->shareOf(movement) - movement);
}

void ZQParallax::loadPosition(Point topLeft) {
    for (const auto& layer : layers_) {
        layer->finish();
        layer->loadCoordinate(topLeft);
    }
}

void ZQParallax::start() {
    // A second listener would move the layers twice in each frame.
    if (drift_.isConnected())
        return;
    drift_ = display().runtime().bus.addEventListener(
        engine::kFrameEvent, *this, [this](const engine::FrameEvent&) { move(orientation * velocity); });
}

} // namespace zq
