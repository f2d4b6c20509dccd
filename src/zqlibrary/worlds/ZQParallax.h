#pragma once

#include "zqlibrary/worlds/ParallaxOptions.h"
#include "zqlibrary/worlds/ZQGridController.h"

namespace zq {

class ParallaxLayer : public ZQGridController {
public:
    ParallaxLayer(Images& images, Group& group, const ParallaxLayerSpec& spec);

    PerAxis<double> velocityFactor;

    /// Its share of a movement of the parallax.
    Point shareOf(Point movement) const {
        return {movement.x * velocityFactor.x, movement.y * velocityFactor.y};
    }
    /// Shifts the layer's group and streams its tiles.
    void scroll(Point shift);
};

/// Planes of tiles, one behind the other, each following the movement of the whole by its own share.
class ZQParallax : public Group {
public:
    ZQParallax(Images& images, const ParallaxOptions& options);

    double velocity;
    Point orientation;

    int numLayers() const { return static_cast<int>(layers_.size()); }
    /// In the order of the specs, from 1.
    ParallaxLayer& layer(int position) const { return *layers_.at(position - 1); }

    /// Scrolls the layers inside the parallax, which stays where it is.
    void move(Point movement);
    /// Moves the parallax itself, the layers lagging behind it. Writing `x` and `y`, or going through a plain
    /// DisplayObject, moves everything as one.
    void setPosition(Point target);
    /// Drops every tile and prepares the view with this top-left corner in each layer's own coordinates. The
    /// next move() or setPosition() builds it.
    void loadPosition(Point topLeft);

    /// Switches the drift on and off.
    void start();
    void stop() { drift_.disconnect(); }

private:
    std::vector<std::unique_ptr<ParallaxLayer>> layers_;
    engine::Connection drift_;
};

} // namespace zq
