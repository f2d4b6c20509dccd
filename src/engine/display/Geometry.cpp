/*
 * Builds, applies, chains and inverts the affine maps that carry points and upright boxes from one
 * coordinate system to another.
 */
#include "engine/display/Geometry.h"

namespace engine {

Transform Transform::place(Point position, double rotation, Point scale, Point pivot) {
    Transform result{scale.x, 0, 0, scale.y};
    if (rotation != 0) {
        const double cosine = std::cos(toRadians(rotation));
        const double sine = std::sin(toRadians(rotation));
        result = {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y};
    }
    // The pivot is scaled and turned before it is subtracted: at scale 2, a pivot of (3, 0) placed
    // at (10, 0) gives tx = 10 - 6 = 4.
    const Point shift = position - result.apply(pivot);
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

Bounds Transform::apply(const Bounds& bounds) const {
    // No branch on the factors' signs: among turning objects it would be mispredicted half of the time.
    const auto low = [](double factor, double from, double to) {
        // A negative factor swaps the edges: -2 over 1 to 3 gives -2 and -6, so the low end comes
        // from the far edge.
        return std::min(factor * from, factor * to);
    };
    const auto high = [](double factor, double from, double to) {
        return std::max(factor * from, factor * to);
    };
    const auto [left, top, right, bottom] = bounds;
    // x and y vary independently within the box, so the extremes of their two terms can simply be
    // added.
    return {low(a, left, right) + low(c, top, bottom) + tx, low(b, left, right) + low(d, top, bottom) + ty,
            high(a, left, right) + high(c, top, bottom) + tx,
            high(b, left, right) + high(d, top, bottom) + ty};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point shift = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

Transform Transform::inverse() const {
    if (!isInvertible())
        return {0, 0, 0, 0};
    const double determinant = a * d - b * c;
    Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The result's own shift is still 0 here, so this applies only its linear part to the old
    // shift.
    const Point shift = -result.apply(Point{tx, ty});
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

} // namespace engine
