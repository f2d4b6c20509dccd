/*
 * Paints rectangles, rounded rectangles, ellipses and lines through Painter, in coordinates local
 * to each object. Rounded shapes share one path: each works out its corner radii, and
 * paintRounded() builds a single outline that is filled first and then stroked. Rect fills with a
 * quad instead and uses an outline only for its stroke.
 */
#include "engine/display/Shapes.h"

#include "engine/display/Painter.h"

namespace engine {
namespace {

/// The outline of a box whose corners are quarter ellipses, fine enough to look round at this many pixels
/// per unit.
std::vector<Point> roundedOutline(Size size, Size radii, double pixelsPerUnit) {
    const double pixelRadius = std::max(std::abs(radii.width), std::abs(radii.height)) * pixelsPerUnit;
    // The count per quarter grows with the root of the radius: 100 pixels give 15 segments.
    const int segments = static_cast<int>(std::clamp(1.5 * std::sqrt(pixelRadius), 2.0, 48.0));
    // The centre of the bottom right corner's ellipse; the other three mirror it. For a circle all
    // four fall on the origin.
    const Point inset{size.width / 2 - radii.width, size.height / 2 - radii.height};
    const std::array<Point, 4> centers{inset, {-inset.x, inset.y}, -inset, {inset.x, -inset.y}};

    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Both ends of each quarter are included, so points repeat where radii are zero or
        // quarters touch. Painter removes the repeats.
        for (int i = 0; i <= segments; ++i) {
            const double angle = toRadians(90 * (corner + static_cast<double>(i) / segments));
            outline.push_back(centers[corner] +
                              Point{radii.width * std::cos(angle), radii.height * std::sin(angle)});
        }
    }
    return outline;
}

// Colours come in the order shadedQuad() expects: top left, top right, bottom right, bottom left.
std::array<Color, 4> cornerColors(const Gradient& gradient) {
    const Color from = gradient.initialColor;
    const Color to = gradient.finalColor;
    switch (gradient.direction) {
    case Gradient::Direction::up:
        return {to, to, from, from};
    case Gradient::Direction::right:
        return {from, to, to, from};
    case Gradient::Direction::left:
        return {to, from, from, to};
    case Gradient::Direction::down:
        break;
    }
    return {from, from, to, to};
}

} // namespace

Shape::Shape(Display& display, const Bounds& place) : Drawable(display), size_(place.size()) {
    setPosition(place.center());
}

void Shape::paintRounded(Painter& painter, const Transform& toScreen, double opacity, Size radii) const {
    const bool hasInk = fillColor.a > 0 || strokeWidth > 0;
    // The stroke lies outside the bounds by half its width, so they are widened before the test.
    if (!hasInk || !painter.isOnScreen(toScreen, localBounds()->expanded(strokeWidth)))
        return;
    const auto outline = roundedOutline(size_, radii, toScreen.magnification());
    painter.fillConvex(toScreen, outline, {fillColor, opacity, blendMode});
    painter.stroke(toScreen, outline, true, strokeWidth, {strokeColor, opacity, blendMode});
}

// Hard edges, unlike the other shapes, so that rectangles side by side leave no seam.
void Rect::paint(Painter& painter, const Transform& toScreen, double opacity) const {
    const Bounds area = *localBounds();
    const auto ink = [&](Color color) { return Ink{color, opacity, blendMode}; };
    if (gradient) {
        const auto colors = cornerColors(*gradient);
        painter.shadedQuad(toScreen, area, {ink(colors[0]), ink(colors[1]), ink(colors[2]), ink(colors[3])});
    } else {
        painter.quad(toScreen, area, ink(fillColor));
    }
    // Radii of zero turn the rounded outline into the four plain corners.
    if (strokeWidth > 0)
        painter.stroke(toScreen, roundedOutline(size(), {}, 0), true, strokeWidth, ink(strokeColor));
}

void RoundedRect::paint(Painter& painter, const Transform& toScreen, double opacity) const {
    // Opposite corners must not overlap: a radius of 30 on a box of 100 by 40 becomes 20.
    const double radius = std::max(0.0, std::min({cornerRadius, width() / 2, height() / 2}));
    paintRounded(painter, toScreen, opacity, {radius, radius});
}

void Circle::paint(Painter& painter, const Transform& toScreen, double opacity) const {
    paintRounded(painter, toScreen, opacity, {width() / 2, height() / 2});
}

bool Circle::covers(Point local) const {
    // Scales the ellipse to a circle of diameter 1. In a 100 by 50 ellipse, (30, 15) gives a
    // length of 0.42 and is inside, while (40, 20) gives 0.57 and is not.
    return width() > 0 && height() > 0 && Point{local.x / width(), local.y / height()}.length() <= 0.5;
}

Line::Line(Display& display, Point from, Point to)
    : Drawable(display), origin_(from), points_{{}, to - from} {
    setPosition(from);
}

std::optional<Bounds> Line::localBounds() const {
    Bounds bounds;
    for (const Point point : points_)
        bounds = bounds.united(Bounds::around(point, {}));
    return bounds;
}

void Line::paint(Painter& painter, const Transform& toScreen, double opacity) const {
    // Closing takes at least a triangle, which is four points with the first repeated; there and
    // back is only three.
    const bool isClosed = points_.size() > 3 && points_.front() == points_.back();
    if (painter.isOnScreen(toScreen, localBounds()->expanded(strokeWidth)))
        painter.stroke(toScreen, points_, isClosed, strokeWidth, {fillColor, opacity, blendMode});
}

} // namespace engine
