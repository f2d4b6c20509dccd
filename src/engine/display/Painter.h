#pragma once

#include "engine/display/Geometry.h"
#include "engine/display/Graphics.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

/// A colour at an opacity, and how it meets what is already there.
struct Ink {
    Color color;
    double opacity = 1;
    BlendMode blendMode = BlendMode::normal;
};

/// Turns what display objects draw into as few batches of triangles as their order allows, and drops what
/// would not show. `toScreen` maps the given coordinates to pixels.
class Painter {
public:
    explicit Painter(Graphics& graphics) : graphics_(graphics) {}

    void begin(Size viewport, double pixelsPerUnit);
    void end() { flush(); }

    double pixelsPerUnit() const { return pixelsPerUnit_; }
    bool isOnScreen(const Transform& toScreen, const Bounds& area) const;

    /// `textureArea` is in fractions of the texture. Without a texture the area is filled.
    void quad(const Transform& toScreen, const Bounds& area, const Ink& ink, const Texture* texture = nullptr,
              const Bounds& textureArea = {0, 0, 1, 1});
    /// Fills with a colour for each corner, clockwise from the top left.
    void shadedQuad(const Transform& toScreen, const Bounds& area, const std::array<Ink, 4>& corners);

    /// These two have smooth edges.
    void fillConvex(const Transform& toScreen, std::span<const Point> outline, const Ink& ink);
    void stroke(const Transform& toScreen, std::span<const Point> path, bool isClosed, double width,
                const Ink& ink);

    void beginMasked();
    void endMasked(const MaskTexture& mask, const Transform& toScreen, const Bounds& area);

private:
    /// Makes the open batch one of this texture and mode, and gives the index of the next vertex.
    int useBatch(const Texture* texture, BlendMode blendMode);
    void addQuad(const std::array<Vertex, 4>& corners, const Texture* texture, BlendMode blendMode);
    void addQuadIndices(int a, int b, int c, int d);
    void flush();

    Graphics& graphics_;
    Bounds viewport_;
    double pixelsPerUnit_ = 1;
    const Texture* texture_ = nullptr;
    BlendMode blendMode_ = BlendMode::normal;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine
