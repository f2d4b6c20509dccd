/*
 * Turns quads, convex fills and strokes into triangles in pixel coordinates and gathers them in
 * one open batch. Each drawing method works out its vertices, asks useBatch() for a batch of its
 * texture and blend mode, and then appends vertices and the indices that join them. Graphics gets
 * them only on flush(), so a frame starts with begin() and needs end() to bring out the last
 * batch. Smooth edges are narrow bands of triangles whose outer vertices have no colour.
 */
#include "engine/display/Painter.h"

#include <cmath>

namespace engine {
namespace {

/// Half the width, in pixels, of the band in which a smooth edge fades out.
constexpr double kFeather = 0.5;
/// How many half-widths a stroke may reach out at a sharp corner.
constexpr double kMitreLimit = 3;
/// A batch is handed over at about this size, while it is still in the processor's nearest cache.
constexpr std::size_t kBatchVertices = 512;

/// A vertex of the ink's colour, still to be placed.
Vertex tinted(const Ink& ink) {
    // Clamps to 0 to 255, so that an opacity above 1 or below 0 cannot wrap round in the eight-bit
    // channels.
    const auto channel = [](double value) { return value > 0 ? std::min(value, 255.0) : 0.0; };
    const double share = channel(ink.color.a * ink.opacity) / 255;
    // Colours are multiplied by their alpha: red 200 with alpha 255 at opacity 0.5 becomes red 100
    // with alpha 128.
    const auto scaled = [&](double value) {
        return static_cast<std::uint8_t>(std::lround(channel(value) * share));
    };
    return {0, 0, scaled(ink.color.r), scaled(ink.color.g), scaled(ink.color.b), scaled(255), 0, 0};
}

Vertex placed(Vertex vertex, Point pixel, double u = 0, double v = 0) {
    vertex.x = static_cast<float>(pixel.x);
    vertex.y = static_cast<float>(pixel.y);
    vertex.u = static_cast<float>(u);
    vertex.v = static_cast<float>(v);
    return vertex;
}

// The order is clockwise from the top left, which addQuadIndices() and the colours of shadedQuad()
// rely on. Each corner is transformed by itself, so a rotated area stays exact.
std::array<Vertex, 4> cornersOf(const Transform& toScreen, const Bounds& area, Vertex tint,
                                const Bounds& uv) {
    return {placed(tint, toScreen.apply(Point{area.xMin, area.yMin}), uv.xMin, uv.yMin),
            placed(tint, toScreen.apply(Point{area.xMax, area.yMin}), uv.xMax, uv.yMin),
            placed(tint, toScreen.apply(Point{area.xMax, area.yMax}), uv.xMax, uv.yMax),
            placed(tint, toScreen.apply(Point{area.xMin, area.yMax}), uv.xMin, uv.yMax)};
}

/// The path in pixels, without the repeated points that would leave a segment with no direction.
std::vector<Point> toPixels(const Transform& toScreen, std::span<const Point> path, bool isClosed) {
    // Points are compared in pixels, after the transform, since a small scale can bring distinct
    // points together.
    const auto coincide = [](Point a, Point b) { return (a - b).length() < 1e-6; };
    std::vector<Point> pixels;
    pixels.reserve(path.size());
    for (const Point point : path) {
        if (const Point pixel = toScreen.apply(point); pixels.empty() || !coincide(pixel, pixels.back()))
            pixels.push_back(pixel);
    }
    // A closed path gets its last segment from the wrap to index 0, so a repeated first point
    // would give that segment no length.
    if (isClosed && pixels.size() > 1 && coincide(pixels.front(), pixels.back()))
        pixels.pop_back();
    return pixels;
}

/// The offset from a path's point that lies one pixel to the left of both segments that meet there.
Point mitreAt(const std::vector<Point>& path, std::size_t index, bool isClosed) {
    // Needs at least two points, with no two neighbours alike, as toPixels() leaves them;
    // otherwise a length below is zero.
    const std::size_t count = path.size();
    const auto normalAfter = [&](std::size_t from) {
        const Point along = path[(from + 1) % count] - path[from];
        return Point{along.y, -along.x} / along.length();
    };
    // An end of an open path has one segment only, whose normal then serves for both sides.
    const Point before = normalAfter(index > 0 || isClosed ? (index + count - 1) % count : index);
    const Point after = index + 1 < count || isClosed ? normalAfter(index) : before;
    const Point mean = (before + after) / 2;
    // Dividing the mean by its squared length makes it reach one pixel along both normals. At a
    // right angle the normals (0, -1) and (1, 0) have the mean (0.5, -0.5), which becomes (1, -1).
    // The lower bound of 1/9 keeps the result within 3 pixels and avoids a division by zero where
    // the path turns straight back.
    return mean / std::max(mean.x * mean.x + mean.y * mean.y, 1 / (kMitreLimit * kMitreLimit));
}

} // namespace

void Painter::begin(Size viewport, double pixelsPerUnit) {
    viewport_ = Bounds::fromCorner({}, viewport);
    pixelsPerUnit_ = pixelsPerUnit;
}

bool Painter::isOnScreen(const Transform& toScreen, const Bounds& area) const {
    return viewport_.intersects(toScreen.apply(area));
}

void Painter::quad(const Transform& toScreen, const Bounds& area, const Ink& ink, const Texture* texture,
                   const Bounds& textureArea) {
    const Vertex tint = tinted(ink);
    // No colour channel exceeds the alpha, so an alpha of 0 means that nothing at all would be
    // added.
    if (tint.a > 0 && isOnScreen(toScreen, area))
        addQuad(cornersOf(toScreen, area, tint, textureArea), texture, ink.blendMode);
}

void Painter::shadedQuad(const Transform& toScreen, const Bounds& area, const std::array<Ink, 4>& corners) {
    if (!isOnScreen(toScreen, area))
        return;
    // Only the positions are wanted here; the loop then gives each corner its own colour.
    auto vertices = cornersOf(toScreen, area, {}, {});
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = placed(tinted(corners[i]), {vertices[i].x, vertices[i].y});
    addQuad(vertices, nullptr, corners[0].blendMode);
}

void Painter::fillConvex(const Transform& toScreen, std::span<const Point> outline, const Ink& ink) {
    const Vertex tint = tinted(ink);
    if (tint.a == 0)
        return;
    const auto path = toPixels(toScreen, outline, true);
    const int count = static_cast<int>(path.size());
    if (count < 3)
        return;

    // The sign tells which way the outline runs. With y pointing down it is positive for a
    // clockwise one, whose left side, where mitreAt() points, is the outside.
    double doubleArea = 0;
    for (int i = 0; i < count; ++i)
        doubleArea += path[i].x * path[(i + 1) % count].y - path[(i + 1) % count].x * path[i].y;
    const double outwards = doubleArea > 0 ? kFeather : -kFeather;

    const int first = useBatch(nullptr, ink.blendMode);
    for (int i = 0; i < count; ++i) {
        // The band straddles the true edge: a clockwise square's corner at (0, 0) gets an inner
        // vertex at (0.5, 0.5) and an outer one at (-0.5, -0.5).
        const Point feather = mitreAt(path, i, true) * outwards;
        vertices_.push_back(placed(tint, path[i] - feather));
        vertices_.push_back(placed({}, path[i] + feather));

        const int inner = first + 2 * i;
        // These vertices may not have been added yet, which is fine as long as they are there
        // before the batch is flushed. The last point joins up with the first.
        const int nextInner = first + 2 * ((i + 1) % count);
        addQuadIndices(inner, inner + 1, nextInner + 1, nextInner);
        // A fan from the first inner vertex fills the middle with count - 2 triangles. It covers
        // the outline properly only if that is convex.
        if (i > 0 && i + 1 < count)
            indices_.insert(indices_.end(), {first, inner, nextInner});
    }
}

void Painter::stroke(const Transform& toScreen, std::span<const Point> path, bool isClosed, double width,
                     const Ink& ink) {
    // A line thinner than a pixel is drawn a pixel wide and fainter.
    const double pixelWidth = width * toScreen.magnification();
    const Vertex tint = tinted({ink.color, ink.opacity * std::min(pixelWidth, 1.0)});
    // This also ends the call for a width of zero or less, so shapes may pass on a stroke they do
    // not have.
    if (tint.a == 0)
        return;
    const auto pixels = toPixels(toScreen, path, isClosed);
    const int count = static_cast<int>(pixels.size());
    if (count < 2)
        return;

    // Half the width that has full colour: a stroke 4 pixels wide is solid to 1.5 from its centre
    // and gone at 2.5. At one pixel or less the core has no width and only the two fading bands
    // remain.
    const double core = std::max(pixelWidth / 2 - kFeather, 0.0);
    const double edge = core + 2 * kFeather;
    const int first = useBatch(nullptr, ink.blendMode);
    for (int i = 0; i < count; ++i) {
        const Point side = mitreAt(pixels, i, isClosed);
        vertices_.insert(vertices_.end(),
                         {placed({}, pixels[i] - side * edge), placed(tint, pixels[i] - side * core),
                          placed(tint, pixels[i] + side * core), placed({}, pixels[i] + side * edge)});
        // The last point of an open path adds its vertices but starts no segment.
        if (i + 1 == count && !isClosed)
            break;
        const int here = first + 4 * i;
        const int next = first + 4 * ((i + 1) % count);
        // Four vertices lie across the stroke at each point, so a segment has three bands: fading,
        // solid, fading.
        for (int band = 0; band < 3; ++band)
            addQuadIndices(here + band, here + band + 1, next + band + 1, next + band);
    }
}

void Painter::beginMasked() {
    // What was drawn before must reach Graphics before the masked part begins, or it would be
    // masked too.
    flush();
    graphics_.beginMasked();
}

void Painter::endMasked(const MaskTexture& mask, const Transform& toScreen, const Bounds& area) {
    // The open batch still belongs to the masked content, so it goes out before the mask is
    // applied.
    flush();
    const auto corners = cornersOf(toScreen, area, tinted({}), {0, 0, 1, 1});
    graphics_.endMasked(mask, corners);
}

int Painter::useBatch(const Texture* texture, BlendMode blendMode) {
    // The size is checked only before a shape starts, so a shape is never split and its indices
    // stay valid; a batch may therefore grow past the limit.
    if (texture != texture_ || blendMode != blendMode_ || vertices_.size() >= kBatchVertices) {
        // Must come before the new state is stored, since the old vertices are drawn with the old
        // texture and mode.
        flush();
        texture_ = texture;
        blendMode_ = blendMode;
    }
    return static_cast<int>(vertices_.size());
}

void Painter::addQuad(const std::array<Vertex, 4>& corners, const Texture* texture, BlendMode blendMode) {
    const int first = useBatch(texture, blendMode);
    for (const Vertex& corner : corners)
        vertices_.push_back(corner);
    addQuadIndices(first, first + 1, first + 2, first + 3);
}

void Painter::addQuadIndices(int a, int b, int c, int d) {
    // Two triangles that share the diagonal from a to c.
    for (const int index : {a, b, c, a, c, d})
        indices_.push_back(index);
}

void Painter::flush() {
    // The texture is held as a bare pointer until this call, so it has to live at least that long.
    if (!indices_.empty())
        graphics_.drawTriangles(texture_, blendMode_, vertices_, indices_);
    vertices_.clear();
    indices_.clear();
}

} // namespace engine
