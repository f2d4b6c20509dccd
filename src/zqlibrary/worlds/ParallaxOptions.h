#pragma once

#include "zqlibrary/worlds/GridOptions.h"

namespace zq {

struct ParallaxLayerSpec {
    GridOptions grid;
    double layerXOffset = 0; ///< where the layer starts inside the parallax
    double layerYOffset = 0;
    PerAxis<double> velocityFactor = 1; ///< its share of every movement; 0 holds it still on the screen
    int zIndex = 1;                     ///< where it is inserted; by default behind the layers before it
};

struct ParallaxOptions {
    std::vector<ParallaxLayerSpec> layers;
    double velocity = 1;      ///< of the drift, in units a frame
    Point orientation{-1, 0}; ///< multiplies the velocity
};

} // namespace zq
