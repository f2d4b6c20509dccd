#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// A point or a vector. y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle. Its edges belong to it.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    static constexpr Bounds fromCorner(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width, topLeft.y + size.height};
    }
    static constexpr Bounds around(Point center, Size size) {
        return fromCorner(center - Point{size.width, size.height} / 2, size);
    }

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    constexpr bool contains(Point p) const {
        return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax;
    }
    constexpr bool intersects(const Bounds& other) const {
        return other.xMin <= xMax && other.xMax >= xMin && other.yMin <= yMax && other.yMax >= yMin;
    }
    constexpr Bounds united(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }
    constexpr Bounds expanded(double margin) const {
        return {xMin - margin, yMin - margin, xMax + margin, yMax + margin};
    }

    bool operator==(const Bounds&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales and then turns (clockwise, in degrees) about `pivot`, and brings the pivot to `position`.
    static Transform place(Point position, double rotation, Point scale, Point pivot = {});

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Bounds apply(const Bounds& bounds) const;

    /// The map that applies `inner` first and then this one.
    Transform operator*(const Transform& inner) const;

    bool isInvertible() const { return a * d != b * c; }
    /// The way back. A map that flattens the plane has none; its inverse sends everything to the origin.
    Transform inverse() const;

    /// The greatest factor by which either axis is stretched.
    double magnification() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }
};

} // namespace engine
