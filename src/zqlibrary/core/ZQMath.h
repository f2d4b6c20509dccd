#pragma once

#include "engine/runtime/Random.h"
#include "zqlibrary/core/Types.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

// Geometry, random draws and bit sets. Angles are in radians.
namespace zq {

/// An upright rectangle with its corners named, clockwise from the top left.
struct ObjectRect {
    ObjectRect(const Bounds& bounds);

    Bounds bounds() const { return {left, top, right, bottom}; }

    double left, right, top, bottom;
    Point v1, v2, v3, v4;
};

/// A rectangle of the object's content size, centred on its origin.
ObjectRect getObjectRect(const DisplayObject& object);
/// Rectangles that only touch intersect.
bool rectIntersectsRect(const ObjectRect& a, const ObjectRect& b);

double vectorNorm(Point vector);
/// Leaves the zero vector as it is.
void normalizeVector(Point& vector);
/// Turns the vector in place, clockwise on the screen, and returns it.
Point& rotateVector(Point& vector, double angle);
double distanceBetweenTwoPoints(Point a, Point b);

/// The edges count as inside. A triangle without area holds nothing.
bool pPointInTriangle(Point p, Point a, Point b, Point c);
/// The corners go round the quadrilateral.
bool pPointInRect(Point p, Point c1, Point c2, Point c3, Point c4);
/// The edge counts as outside.
bool pPointInCircle(Point p, Point center, double radius);

/// Where `p` projects onto the line: 0 at `a`, 1 at `b`, and 0 when the two coincide.
double closestPointOnLineU(Point p, Point a, Point b);
Point closestPointOnLineSegment(Point p, Point a, Point b);
double distanceToLineSegment(Point p, Point a, Point b);
/// The distance to the nearest edge, from inside too.
double distanceToBox(Point p, Point topLeft, Point topRight, Point bottomLeft, Point bottomRight);
double distanceToRect(Point p, const ObjectRect& rect);

template <class T>
struct DistributionEntry {
    double freq; ///< the weight, 0 or more
    T number;
};

/// Draws one entry's `number` by weight; nothing when no weight is above 0.
template <class T>
std::optional<T> drawNumberFromDistribution(engine::Random& random,
                                            const std::vector<DistributionEntry<T>>& entries) {
    double total = 0;
    for (const auto& entry : entries)
        total += entry.freq;
    double rest = total * random.uniform();
    for (const auto& entry : entries) {
        if (entry.freq > 0 && rest <= entry.freq)
            return entry.number;
        rest -= entry.freq;
    }
    return std::nullopt;
}

/// A roughly normal draw around the middle of the range, the narrower the larger `n` is.
double normalRandom(engine::Random& random, double min, double max, int n = 25);

/// A point of the ellipse with the semi-axes `a` and `b` around the origin, at an angle drawn from the range.
/// The angles and the ellipse's own `rotation` run anticlockwise on the screen.
Point drawPointOnElipsis(engine::Random& random, double a, double b, double startAngle, double angleRange,
                         double rotation = 0);

/// Entry n is the smallest prime above n.
extern const std::array<int, 113> nextPrime;

/// Flags in a whole number. Bit 1 is the value 1, and there are 64.
using BitSet = std::uint64_t;

BitSet bitMask(std::initializer_list<bool> flags);
bool getBit(BitSet value, int index);
/// Replaces one bit by what `rule` makes of it and the flag.
BitSet modifyBit(bool (*rule)(bool bit, bool flag), BitSet value, int index, bool flag);
BitSet setBit(BitSet value, int index, bool flag);
BitSet andBit(BitSet value, int index, bool flag);
BitSet orBit(BitSet value, int index, bool flag);
BitSet xandBit(BitSet value, int index, bool flag);
BitSet xorBit(BitSet value, int index, bool flag);

struct IndexedBit {
    int index;
    bool isSet;

    bool operator==(const IndexedBit&) const = default;
};

/// The bits from `first` to `last`, which must not lie before it.
std::vector<IndexedBit> bitRange(BitSet value, int first, int last);
/// The bits from 1 to `last`.
std::vector<IndexedBit> bitRange(BitSet value, int last);

} // namespace zq
