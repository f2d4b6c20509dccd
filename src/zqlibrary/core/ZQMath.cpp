/*
 * Implements stateless helpers for plane geometry, random draws and bit sets. The distances to
 * segments, boxes and rectangles all come down to closestPointOnLineU(), clamped to the segment.
 * The bit functions all reach their bit through bitAt(), so they share its treatment of indexes
 * out of range. Random draws take the caller's generator.
 */
#include "zqlibrary/core/ZQMath.h"

#include "engine/display/DisplayObject.h"

#include <fmt/format.h>

#include <limits>

namespace zq {
namespace {

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

constexpr bool isPrime(int number) {
    // Divisors up to and including the square root are enough; without the equality, 4 and 9 would
    // pass as primes.
    for (int divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0)
            return false;
    }
    return number >= 2;
}

/// The value of one bit; 0 for an index that a BitSet does not have.
BitSet bitAt(int index) {
    // Shifting a 64-bit value by 64 or more, or by a negative count, is undefined, hence the range
    // check. With the 0, getBit() reads false and setBit() changes nothing.
    return index >= 1 && index <= std::numeric_limits<BitSet>::digits ? BitSet{1} << (index - 1) : 0;
}

} // namespace

// The corners read the four sides, so the sides must stay declared before them in the struct.
ObjectRect::ObjectRect(const Bounds& bounds)
    : left(bounds.xMin),
      right(bounds.xMax),
      top(bounds.yMin),
      bottom(bounds.yMax),
      v1{left, top},
      v2{right, top},
      v3{right, bottom},
      v4{left, bottom} {}

ObjectRect getObjectRect(const DisplayObject& object) {
    return Bounds::around(object.localToContent({}), object.contentBounds().size());
}

bool rectIntersectsRect(const ObjectRect& a, const ObjectRect& b) {
    return a.bounds().intersects(b.bounds());
}

double vectorNorm(Point vector) {
    return vector.length();
}

void normalizeVector(Point& vector) {
    if (const double norm = vector.length(); norm > 0)
        vector = vector / norm;
}

Point& rotateVector(Point& vector, double angle) {
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    // Both coordinates are computed from the old vector before the assignment. A quarter turn
    // takes (1, 0) to (0, 1), which is downwards on the screen.
    return vector = {cos * vector.x - sin * vector.y, sin * vector.x + cos * vector.y};
}

double distanceBetweenTwoPoints(Point a, Point b) {
    return (b - a).length();
}

bool pPointInTriangle(Point p, Point a, Point b, Point c) {
    // Barycentric coordinates, left multiplied by the determinant so that the edges are exact.
    const Point toC = c - a;
    const Point toB = b - a;
    const Point toP = p - a;
    // The square of the cross product of the two edges: the winding of the corners doesn't matter,
    // and it is 0 when they lie on one line.
    const double determinant = dot(toC, toC) * dot(toB, toB) - dot(toC, toB) * dot(toC, toB);
    const double u = dot(toB, toB) * dot(toC, toP) - dot(toC, toB) * dot(toB, toP);
    const double v = dot(toC, toC) * dot(toB, toP) - dot(toC, toB) * dot(toC, toP);
    // For a (0, 0), b (4, 0), c (0, 4) the determinant is 256. The point (1, 1) gives u = v = 64
    // and is inside; (2, 2) gives 128 each, exactly on the edge, and still counts.
    return determinant > 0 && u >= 0 && v >= 0 && u + v <= determinant;
}

bool pPointInRect(Point p, Point c1, Point c2, Point c3, Point c4) {
    // The first two triangles share the diagonal from c1 to c3, which is why the corners must come
    // in order round the shape.
    return pPointInTriangle(p, c1, c2, c3) || pPointInTriangle(p, c1, c3, c4) ||
           pPointInTriangle(p, c2, c3, c4);
}

bool pPointInCircle(Point p, Point center, double radius) {
    // Comparing squares spares the square root.
    return dot(p - center, p - center) < radius * radius;
}

double closestPointOnLineU(Point p, Point a, Point b) {
    const double squaredLength = dot(b - a, b - a);
    // For p (3, 4), a (0, 0), b (10, 0) this is 30 / 100 = 0.3. The result is not limited to the
    // segment: p (12, 5) gives 1.2.
    return squaredLength > 0 ? dot(p - a, b - a) / squaredLength : 0;
}

Point closestPointOnLineSegment(Point p, Point a, Point b) {
    // The clamp turns a projection beyond an end into that end, so 1.2 yields `b` itself.
    return a + (b - a) * std::clamp(closestPointOnLineU(p, a, b), 0.0, 1.0);
}

double distanceToLineSegment(Point p, Point a, Point b) {
    return distanceBetweenTwoPoints(p, closestPointOnLineSegment(p, a, b));
}

double distanceToBox(Point p, Point topLeft, Point topRight, Point bottomLeft, Point bottomRight) {
    return std::min(
        {distanceToLineSegment(p, topLeft, topRight), distanceToLineSegment(p, bottomLeft, bottomRight),
         distanceToLineSegment(p, topLeft, bottomLeft), distanceToLineSegment(p, topRight, bottomRight)});
}

double distanceToRect(Point p, const ObjectRect& rect) {
    // The corners v1 to v4 go round, but distanceToBox() wants the bottom left before the bottom
    // right. In plain order it would measure to the diagonals instead of the sides.
    return distanceToBox(p, rect.v1, rect.v2, rect.v4, rect.v3);
}

double normalRandom(engine::Random& random, double min, double max, int n) {
    double sum = random.uniform();
    for (int draw = 0; draw < n; ++draw)
        sum += min + (max - min) * random.uniform();
    return sum / n;
}

Point drawPointOnElipsis(engine::Random& random, double a, double b, double startAngle, double angleRange,
                         double rotation) {
    const double angle = startAngle + random.uniform() * angleRange;
    // The minus sign is there because y grows downwards: at a quarter turn the point is (0, -b),
    // above the origin. The rotation is negated below for the same reason, as rotateVector() turns
    // clockwise.
    Point point{a * std::cos(angle), -b * std::sin(angle)};
    return rotateVector(point, -rotation);
}

// Filled at compile time, so the initialisers of other globals may read it.
constinit const std::array<int, 113> nextPrime = [] {
    std::array<int, 113> primes{};
    int candidate = 0;
    for (int& prime : primes) {
        // Entry n starts its search at n + 1: entry 3 tries 4 and settles on 5. Entries 0 and 1
        // are both 2.
        for (prime = ++candidate; !isPrime(prime);)
            ++prime;
    }
    return primes;
}();

BitSet bitMask(std::initializer_list<bool> flags) {
    BitSet mask = 0;
    int index = 0;
    // The first flag lands in bit 1, so {true, false, true} gives 1 + 4 = 5. Flags after the 64th
    // are lost.
    for (const bool flag : flags)
        mask = setBit(mask, ++index, flag);
    return mask;
}

bool getBit(BitSet value, int index) {
    return (value & bitAt(index)) != 0;
}

BitSet modifyBit(bool (*rule)(bool, bool), BitSet value, int index, bool flag) {
    // The rule gets the present bit first and the flag second.
    return setBit(value, index, rule(getBit(value, index), flag));
}

BitSet setBit(BitSet value, int index, bool flag) {
    return flag ? value | bitAt(index) : value & ~bitAt(index);
}

BitSet andBit(BitSet value, int index, bool flag) {
    return modifyBit([](bool a, bool b) { return a && b; }, value, index, flag);
}

BitSet orBit(BitSet value, int index, bool flag) {
    return modifyBit([](bool a, bool b) { return a || b; }, value, index, flag);
}

BitSet xandBit(BitSet value, int index, bool flag) {
    // Sets the bit when it equals the flag, so a clear bit combined with false becomes set.
    return modifyBit([](bool a, bool b) { return a == b; }, value, index, flag);
}

BitSet xorBit(BitSet value, int index, bool flag) {
    return modifyBit([](bool a, bool b) { return a != b; }, value, index, flag);
}

std::vector<IndexedBit> bitRange(BitSet value, int first, int last) {
    if (first > last)
        throw engine::Error(
            fmt::format("ZQMath : bitRange : ERROR : index interval [{},{}] is empty.", first, last));
    std::vector<IndexedBit> bits;
    // Indexes outside 1 to 64 are listed too, as clear bits. For the value 5, the range 2 to 3
    // gives false and true.
    for (int index = first; index <= last; ++index)
        bits.push_back({index, getBit(value, index)});
    return bits;
}

std::vector<IndexedBit> bitRange(BitSet value, int last) {
    // Returns early because the other overload would throw for an empty interval.
    return last < 1 ? std::vector<IndexedBit>() : bitRange(value, 1, last);
}

} // namespace zq
