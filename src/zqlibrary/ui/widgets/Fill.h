#pragma once

#include "engine/display/Group.h"
#include "zqlibrary/media/ImageDescription.h"

#include <span>

// What the bars and the timed button have in common: pictures that slide along a line, behind a mask.
namespace zq {

class Images;

/// The straight way of a picture, from empty to full.
struct SlideTrack {
    /// A way that starts one `size` ahead of `start`. The sign of each part of `orientation` gives the side
    /// from which the picture enters: the left or the top when positive, and neither when 0.
    static SlideTrack entering(Point start, Point end, Size size, Point orientation);

    Point start() const { return {initialX, initialY}; }
    Point end() const { return {finalX, finalY}; }
    double length() const { return (end() - start()).length(); }
    /// A fraction outside 0 to 1 lies beyond the ends.
    Point at(double fraction) const { return start() + (end() - start()) * fraction; }

    double initialX = 0;
    double initialY = 0;
    double finalX = 0;
    double finalY = 0;
};

/// The size with the signs of the orientation's parts.
Point oriented(Size size, Point orientation);

/// `speed` is in units a millisecond.
inline Millis travelTime(Point from, Point to, double speed) {
    return Millis((to - from).length() / speed);
}

/// Puts a picture on the group's origin. Null for a description of nothing.
DisplayObject* addImageAtOrigin(Group& group, Images& images, const ImageDescription& description);

/// Fill pictures, all on one spot at first, and the mask through which they are seen. Its reference point
/// and the middle of the mask are the middle of the pictures as they lie then.
class FillGroup : public Group {
public:
    /// At least one picture is needed; the mask's file name may be empty.
    FillGroup(Images& images, std::span<const ImageDescription> fills,
              std::optional<ReferencePoint> fillReferencePoint, const std::string& mask, Point position);

    /// That of the last picture, which stands for all.
    Size imageSize() const;
    /// For a mask that was not drawn for these pictures: it is stretched to their size.
    void setFittedMask(const std::string& file);
};

} // namespace zq
