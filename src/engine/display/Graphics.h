#pragma once

#include "engine/display/Color.h"
#include "engine/display/Font.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

/// Pixels that the host can draw, with premultiplied alpha.
class Texture {
public:
    virtual ~Texture() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;
};

/// A grey picture that lets through what lies under its bright parts.
class MaskTexture : public Texture {
public:
    /// Whether the pixel, which lies inside the picture, lets anything through.
    virtual bool isOpen(int x, int y) const = 0;
};

struct Vertex {
    float x, y;              ///< pixels from the top-left corner of the visible area
    std::uint8_t r, g, b, a; ///< premultiplied; multiplies the texture
    float u, v;              ///< 0 to 1 across the texture
};

/// What the display needs of a host: pictures, glyphs and triangles. It outlives every texture.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Null when the file holds no picture.
    virtual std::shared_ptr<Texture> loadImage(const std::filesystem::path& path) = 0;
    virtual std::shared_ptr<MaskTexture> loadMask(const std::filesystem::path& path) = 0;
    /// Of premultiplied pixels that are already in memory: four bytes each, 0xAARRGGBB in the machine's
    /// order, row after row. They may go once this returns. Null where the host cannot make one so large.
    virtual std::shared_ptr<Texture> newTexture(int width, int height, std::string_view pixels) = 0;
    /// The bytes of all living textures, at four to a pixel.
    virtual std::size_t textureMemoryUsed() const = 0;

    /// Text measures are in content units and do not depend on the screen. A line is UTF-8 without breaks.
    virtual double lineHeight(const Font& font) = 0;
    virtual double lineWidth(const Font& font, std::string_view line) = 0;
    /// The line in white, filling about lineWidth by lineHeight times `pixelsPerUnit`; null when it is empty.
    virtual std::shared_ptr<Texture> renderLine(const Font& font, std::string_view line,
                                                double pixelsPerUnit) = 0;

    /// Three indices make a triangle. Without a texture the vertices' colours are drawn as they are.
    virtual void drawTriangles(const Texture* texture, BlendMode blendMode, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;

    /// What is drawn between these two calls shows only through the mask, which is laid on the given corners
    /// (clockwise from its top left); nothing shows outside them. Pairs may nest.
    virtual void beginMasked() = 0;
    virtual void endMasked(const MaskTexture& mask, std::span<const Vertex, 4> corners) = 0;
};

} // namespace engine
