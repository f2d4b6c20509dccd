#pragma once

#include "engine/display/Drawable.h"

#include <optional>
#include <vector>

namespace engine {

/// A filled outline, with an optional stroke centred on it. The stroke does not count towards the bounds.
class Shape : public Drawable {
public:
    Shape(Display& display, const Bounds& place);

    Color strokeColor = kWhite;
    double strokeWidth = 0;

    std::optional<Bounds> localBounds() const override { return Bounds::around({}, size_); }
    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }

protected:
    Size size() const { return size_; }
    /// Fills and strokes the bounds with corners of these radii.
    void paintRounded(Painter& painter, const Transform& toScreen, double opacity, Size radii) const;

private:
    Size size_;
};

struct Gradient {
    /// The way from the initial colour to the final one.
    enum class Direction { down, up, right, left };

    Color initialColor;
    Color finalColor;
    Direction direction = Direction::down;
};

class Rect : public Shape {
public:
    /// Covers `place` in its parent; `x` and `y` give its centre.
    using Shape::Shape;

    std::optional<Gradient> gradient; ///< fills in place of `fillColor`

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override;
};

class RoundedRect : public Shape {
public:
    RoundedRect(Display& display, const Bounds& place, double radius)
        : Shape(display, place), cornerRadius(radius) {}

    double cornerRadius;

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override;
};

class Circle : public Shape {
public:
    Circle(Display& display, Point center, double radius)
        : Shape(display, Bounds::around(center, {2 * radius, 2 * radius})) {}

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override;
    bool covers(Point local) const override;
};

/// A chain of straight segments in `fillColor`. `x` and `y` give its first point.
class Line : public Drawable {
public:
    Line(Display& display, Point from, Point to);

    double strokeWidth = 1;

    /// Extends the line to a point in the same coordinates as those it was made with.
    void append(Point point) { points_.push_back(point - origin_); }

    std::optional<Bounds> localBounds() const override;

protected:
    void paint(Painter& painter, const Transform& toScreen, double opacity) const override;

private:
    Point origin_;
    std::vector<Point> points_;
};

} // namespace engine
