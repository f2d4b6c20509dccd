#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/media/ImageDescription.h"

#include <vector>

namespace zq {

class Images;

/// A fixed distance, or a range from which one is drawn for each image that is built.
struct BackgroundOffset {
    constexpr BackgroundOffset(double fixed = 0) : min(fixed), max(fixed) {}
    constexpr BackgroundOffset(double low, double high) : min(low), max(high) {}

    double min;
    double max;
};

struct BackgroundImage {
    ImageDescription image;
    /// These place the image that follows this one: along the axis as the gap, across it as a shift from the
    /// screen's centre line. The first screenful takes only the gaps.
    BackgroundOffset offsetX, offsetY;
};

struct MovingBackgroundOptions {
    std::vector<BackgroundImage> images; ///< the cycle
    Point sense;                         ///< along one axis; only its sign counts
    double velocity = 0;                 ///< units a step; negative runs against the sense
};

/// An endless chain of images that passes over the screen along one axis. It moves only when its owner calls
/// moveBackground(). The owner may move the group too: the screen's edges are taken where they then lie.
class ZQMovingBackground : public Group {
public:
    /// Covers the screen from its right or its bottom edge.
    ZQMovingBackground(Images& images, MovingBackgroundOptions options);

    /// One step: removes the images that have left, builds behind those that the step brings in, and moves
    /// them all. A step may be longer than an image, or than the screen.
    void moveBackground(std::optional<double> velocity = std::nullopt);
    void setVelocity(double velocity);

    /// Lays out a screenful after the places that there are: images in the order of the cycle, from the right
    /// or the bottom edge of the screen on its centre line, up to the first that lies wholly off the screen,
    /// and then empty places to the end of that cycle, or of one more. The constructor runs it once, after a
    /// cycle of empty places.
    void initialize();
    /// Builds the image of a place, counted from 1, into it and lays it out as initialize() does: behind the
    /// image of the place before, or at the start when that place is empty. Says whether the image lies
    /// wholly off the screen.
    bool infoToImage(std::size_t position);

private:
    /// A place in the ring of images, which is the cycle repeated often enough to span the screen.
    struct Slot {
        Handle<DisplayObject> image;
        Point offset;
    };

    DisplayObject& layOut(std::size_t slot);
    DisplayObject& build(std::size_t slot);
    void placeBehind(DisplayObject& image, const Slot& leader, int direction, bool shiftsSideways) const;

    double along(Point vector) const { return isHorizontal_ ? vector.x : vector.y; }
    Point axis() const { return isHorizontal_ ? Point{1, 0} : Point{0, 1}; }
    double halfLength(const DisplayObject& image) const;
    /// Whether `image` lies further in the direction of movement.
    bool isAhead(const DisplayObject& image, const DisplayObject& other) const;
    /// -1 wholly before the screen's left or top edge, 1 wholly beyond the opposite one, and otherwise 0; for
    /// the image moved by `shift`.
    int sideOf(const DisplayObject& image, Point shift = {}) const;

    Images& images_;
    std::vector<BackgroundImage> cycle_;
    Bounds screen_;
    bool isHorizontal_;
    int sense_;
    int direction_; ///< of the movement along the axis; it outlasts a standstill
    double velocity_ = 0;
    std::vector<Slot> slots_;
};

} // namespace zq
