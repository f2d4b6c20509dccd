#pragma once

#include <vector>

namespace zq {

struct EmitterOptions {
    double x = 0;
    double y = 0;
    double rotation = 0;      ///< the direction in which it emits; 0 is up
    bool visible = false;     ///< shows an arrow, for whoever is placing it
    bool loop = false;        ///< starts again when all its types have finished
    bool autoDestroy = false; ///< deletes itself when it stops by itself
};

struct FollowOptions {
    bool followRotation = false;
    double rotationOffset = 0;
    double xOffset = 0; ///< in the coordinates of the target's parent
    double yOffset = 0;
};

/// A chain of straight segments from the emitter's position, on which its particles are born. It turns and
/// scales with the emitter.
struct CustomEmissionShape {
    struct Segment {
        double length;
        double angle; ///< degrees clockwise from the emitter's x axis
    };

    std::vector<Segment> segments;   ///< each is as likely as any other, whatever its length
    bool useEmitterRotation = false; ///< otherwise particles leave at right angles to their segment
    bool cornersOnly = false;        ///< only the segments' starts
    bool showLines = false;          ///< while the emitter is visible
};

} // namespace zq
