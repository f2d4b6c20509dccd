/*
 * Draws textured triangles and masked groups through the SDL renderer, and makes the textures and
 * masks for them. Pictures are turned into premultiplied pixels and uploaded when first drawn, and
 * `counted` keeps the sum of the bytes that living textures stand for. What is drawn between
 * `beginMasked` and `endMasked` goes to a layer as large as the viewport, which is then multiplied
 * by the mask and laid over the target below. Such pairs may nest, with one layer for each depth,
 * and layers are reused until the viewport changes.
 */
#include "desktop/graphics/SdlGraphics.h"

#include "desktop/Window.h"
#include "desktop/graphics/Pixels.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Picture.h"
#include "engine/runtime/Error.h"

#include <SDL.h>

#include <utility>

namespace desktop {
namespace {

using engine::BlendMode;
using engine::Vertex;

SdlPtr<SDL_Texture> upload(SDL_Renderer* renderer, SDL_Surface& pixels) {
    return own(SDL_CreateTextureFromSurface(renderer, &pixels), "Cannot hand a picture to the renderer");
}

/// A texture that the renderer can draw.
class SdlTexture : public engine::Texture {
public:
    // The texture for this renderer, which may be created during the call.
    virtual SDL_Texture* on(SDL_Renderer* renderer) const = 0;
};

// Made either from a path and a size known beforehand, so that the file is decoded at the first
// draw, or from pixels that are already premultiplied.
class ImageTexture final : public SdlTexture {
public:
    ImageTexture(std::filesystem::path path, PixelSize size) : path_(std::move(path)), size_(size) {}
    explicit ImageTexture(SdlPtr<SDL_Surface> premultiplied)
        : size_{premultiplied->w, premultiplied->h}, pixels_(std::move(premultiplied)) {}

    int width() const override { return size_.width; }
    int height() const override { return size_.height; }

    SDL_Texture* on(SDL_Renderer* renderer) const override {
        // Uploaded once and then kept, so later calls get the same texture whatever renderer they
        // pass.
        if (!texture_)
            texture_ = upload(renderer, *takePixels());
        return texture_.get();
    }

private:
    SdlPtr<SDL_Surface> takePixels() const {
        // Moved out, so that the copy in main memory is freed once it has been uploaded.
        if (pixels_)
            return std::move(pixels_);
        auto pixels = loadPicture(path_);
        // The size came from the header alone, so a file with broken data is first noticed here,
        // during drawing.
        if (!pixels)
            throw engine::Error("The picture " + path_.string() + " is damaged");
        premultiply(*pixels);
        return pixels;
    }

    std::filesystem::path path_;
    PixelSize size_;
    mutable SdlPtr<SDL_Surface> pixels_;
    mutable SdlPtr<SDL_Texture> texture_;
};

/// Handed to the renderer as it is made.
class UploadedTexture final : public SdlTexture {
public:
    UploadedTexture(SdlPtr<SDL_Texture> texture, int width, int height)
        : texture_(std::move(texture)), width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    SDL_Texture* on(SDL_Renderer*) const override { return texture_.get(); }

private:
    SdlPtr<SDL_Texture> texture_;
    int width_;
    int height_;
};

/// Keeps its pixels, because touches ask for them.
class AlphaMask final : public engine::MaskTexture {
public:
    // The surface arrives with straight alpha, as `convertToMask` premultiplies it itself.
    explicit AlphaMask(SdlPtr<SDL_Surface> grey) : pixels_(std::move(grey)) { convertToMask(*pixels_); }

    int width() const override { return pixels_->w; }
    int height() const override { return pixels_->h; }
    // Any alpha above 0 counts as open, however faint. The caller keeps the point inside the mask.
    bool isOpen(int x, int y) const override { return alphaAt(*pixels_, x, y) > 0; }

    SDL_Texture* on(SDL_Renderer* renderer) const {
        if (!texture_)
            texture_ = upload(renderer, *pixels_);
        return texture_.get();
    }

private:
    SdlPtr<SDL_Surface> pixels_;
    mutable SdlPtr<SDL_Texture> texture_;
};

std::shared_ptr<engine::Texture> textureOf(SdlPtr<SDL_Surface> straight) {
    if (!straight)
        return nullptr;
    // For decoded pictures, whose alpha is straight. Pixels that are already premultiplied must
    // not come through here, or their edges would darken.
    premultiply(*straight);
    return std::make_shared<ImageTexture>(std::move(straight));
}

SDL_BlendMode blend(SDL_BlendFactor source, SDL_BlendFactor destination, SDL_BlendFactor sourceAlpha,
                    SDL_BlendFactor destinationAlpha) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, sourceAlpha,
                                      destinationAlpha, SDL_BLENDOPERATION_ADD);
}

// The source colour already contains its alpha, so its factor is one where others would use the
// alpha. Normal: half-transparent red (128, 0, 0, 128) over white gives 128 + 127 = 255 red and
// 127 green and blue. The other modes leave the alpha of the target as it is, so they add no
// coverage to a layer.
SDL_BlendMode premultipliedBlend(BlendMode mode) {
    constexpr auto kZero = SDL_BLENDFACTOR_ZERO;
    constexpr auto kOne = SDL_BLENDFACTOR_ONE;
    constexpr auto kUncovered = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    switch (mode) {
    case BlendMode::add:
        return blend(kOne, kOne, kZero, kOne);
    case BlendMode::multiply:
        // The second term brings back the target where the source is transparent; without it,
        // empty parts of a picture would turn black.
        return blend(SDL_BLENDFACTOR_DST_COLOR, kUncovered, kZero, kOne);
    case BlendMode::screen:
        return blend(kOne, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, kZero, kOne);
    case BlendMode::normal:
        break;
    }
    return blend(kOne, kUncovered, kOne, kUncovered);
}

void submit(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode mode,
            std::span<const Vertex> vertices, std::span<const int> indices) {
    // Also keeps an empty list of vertices, as from a patch cut away entirely, from reaching
    // `front` below.
    if (indices.empty())
        return;
    // Without a texture, SDL takes the blend mode from the renderer instead.
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);

    // SDL steps through the vertices by this stride, so position, colour and texture coordinates
    // are read in place. The four colour bytes must therefore lie in a row from `r`.
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = vertices.front();
    if (SDL_RenderGeometryRaw(renderer, texture, &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.r), kStride, &first.u, kStride,
                              static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int)) != 0)
        throwSdlError("Cannot draw");
}

/// The triangles that fill a convex polygon.
std::vector<int> fanOf(std::size_t corners) {
    // Every triangle starts at corner 0: four corners give 0 1 2 and 0 2 3. Fewer than three give
    // none.
    std::vector<int> indices;
    for (int i = 2; i < static_cast<int>(corners); ++i)
        indices.insert(indices.end(), {0, i - 1, i});
    return indices;
}

/// The part of a convex polygon in which `depth` is not negative.
template <class Depth>
std::vector<engine::Point> cut(const std::vector<engine::Point>& polygon, Depth depth) {
    std::vector<engine::Point> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const engine::Point from = polygon[i];
        const engine::Point to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0)
            kept.push_back(from);
        // An edge that crosses the border adds the crossing point: from depth -1 to 3 it lies at
        // -1 / (-1 - 3) = a quarter of the way. The signs differ, so the divisor is not zero.
        if ((depth(from) >= 0) != (depth(to) >= 0))
            kept.push_back(from + (to - from) * (depth(from) / (depth(from) - depth(to))));
    }
    return kept;
}

/// The part of a layer that lies inside the corners. SDL refuses texture coordinates beyond a texture's edge.
std::vector<Vertex> patchOfLayer(std::span<const Vertex, 4> corners, engine::Size layer) {
    std::vector<engine::Point> polygon;
    for (const Vertex& corner : corners)
        polygon.push_back({corner.x, corner.y});
    // One cut for each side of the layer: left, top, right, bottom. A polygon that lies outside
    // ends up empty.
    polygon = cut(polygon, [](engine::Point p) { return p.x; });
    polygon = cut(polygon, [](engine::Point p) { return p.y; });
    polygon = cut(polygon, [&](engine::Point p) { return layer.width - p.x; });
    polygon = cut(polygon, [&](engine::Point p) { return layer.height - p.y; });

    // A layer matches the viewport, so a position divided by its size is the texture coordinate:
    // 200 of 800 gives 0.25. The clamp removes what rounding leaves beyond the edge.
    const auto share = [](double part, double whole) {
        return static_cast<float>(std::clamp(part / whole, 0.0, 1.0));
    };
    std::vector<Vertex> patch;
    patch.reserve(polygon.size());
    // Opaque white, so the layer keeps its own colours.
    for (const engine::Point p : polygon)
        patch.push_back({static_cast<float>(p.x), static_cast<float>(p.y), 255, 255, 255, 255,
                         share(p.x, layer.width), share(p.y, layer.height)});
    return patch;
}

} // namespace

SdlGraphics::SdlGraphics(Window& window, std::filesystem::path resourceDirectory)
    : window_(window), resourceDirectory_(std::move(resourceDirectory)) {}

engine::Size SdlGraphics::beginFrame() {
    const engine::Size viewport = window_.beginFrame();
    // Layers have the size of the viewport they were made for, so a new size makes them useless.
    if (std::exchange(viewport_, viewport) != viewport)
        layers_.clear();
    return viewport;
}

// Wraps a texture in a second pointer whose deleter holds the first: when the last user lets go,
// the bytes are subtracted and the texture is released. The deleter uses `this`, so the graphics
// must outlive the textures it hands out.
template <class T>
std::shared_ptr<T> SdlGraphics::counted(std::shared_ptr<T> texture) {
    if (!texture)
        return nullptr;
    // Four bytes a pixel; starting from a size_t keeps the product out of int.
    const std::size_t bytes = std::size_t{4} * texture->width() * texture->height();
    textureBytes_ += bytes;
    return {texture.get(), [this, bytes, texture](T*) mutable {
                textureBytes_ -= bytes;
                texture.reset();
            }};
}

std::shared_ptr<engine::Texture> SdlGraphics::loadImage(const std::filesystem::path& path) {
    // The empty part adds a separator, so that for "/app/res" a path in "/app/res-old" does not
    // count as shipped.
    const bool isShipped = path.native().starts_with((resourceDirectory_ / "").native());
    // A shipped PNG is only peeked at now and decoded when first drawn. Anything else is decoded
    // at once, so a damaged file gives null here rather than an error while drawing.
    if (const auto size = isShipped ? peekPngSize(path) : std::nullopt)
        return counted(std::make_shared<ImageTexture>(path, *size));
    return counted(textureOf(loadPicture(path)));
}

std::shared_ptr<engine::MaskTexture> SdlGraphics::loadMask(const std::filesystem::path& path) {
    auto pixels = loadPicture(path);
    return pixels ? counted(std::make_shared<AlphaMask>(std::move(pixels))) : nullptr;
}

std::shared_ptr<engine::Texture> SdlGraphics::newTexture(int width, int height, std::string_view pixels) {
    // The pixels must be exactly width * height * 4 bytes, since SDL reads that many without
    // knowing where they end. They are uploaded as they are, and drawing takes them as
    // premultiplied.
    if (width <= 0 || height <= 0 || std::max(width, height) > kMaxPictureSide ||
        pixels.size() != std::size_t{4} * width * height)
        return nullptr;
    SdlPtr<SDL_Texture> texture{SDL_CreateTexture(window_.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                                  SDL_TEXTUREACCESS_STATIC, width, height)};
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), 4 * width) != 0)
        return nullptr;
    return counted(std::make_shared<UploadedTexture>(std::move(texture), width, height));
}

std::shared_ptr<engine::Texture> SdlGraphics::renderLine(const engine::Font& font, std::string_view line,
                                                         double pixelsPerUnit) {
    auto glyphs = fonts_.render(font, line, pixelsPerUnit);
    // `Fonts::render` has premultiplied the glyphs, so they bypass `textureOf`.
    return glyphs ? counted(std::make_shared<ImageTexture>(std::move(glyphs))) : nullptr;
}

void SdlGraphics::drawTriangles(const engine::Texture* texture, BlendMode blendMode,
                                std::span<const Vertex> vertices, std::span<const int> indices) {
    SDL_Renderer* const renderer = window_.renderer();
    submit(renderer, texture ? dynamic_cast<const SdlTexture&>(*texture).on(renderer) : nullptr,
           premultipliedBlend(blendMode), vertices, indices);
}

// Each call needs its `endMasked`, which takes the layer off again.
void SdlGraphics::beginMasked() {
    SDL_Renderer* const renderer = window_.renderer();
    // A layer is made only when this depth is reached for the first time since the viewport
    // changed.
    if (maskDepth_ == layers_.size()) {
        layers_.push_back(
            own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)),
                "Cannot make a layer for a mask"));
        // The layer is laid back pixel on pixel, so smoothing could only blur it.
        SDL_SetTextureScaleMode(layers_.back().get(), SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(renderer, layers_[maskDepth_++].get());
    // A reused layer still holds its last drawing and has to start out transparent.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
}

void SdlGraphics::endMasked(const engine::MaskTexture& mask, std::span<const Vertex, 4> corners) {
    SDL_Renderer* const renderer = window_.renderer();
    // The mask adds no colour of its own; it scales colour and alpha of the layer by its alpha, so
    // 128 halves both.
    const SDL_BlendMode keepByAlpha = blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA,
                                            SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
    submit(renderer, dynamic_cast<const AlphaMask&>(mask).on(renderer), keepByAlpha, corners,
           fanOf(corners.size()));

    // The target is switched before the layer is drawn, because a texture cannot be drawn onto
    // itself. The new target is the enclosing layer or, at depth 0, the window.
    SDL_Texture* const layer = layers_[--maskDepth_].get();
    SDL_SetRenderTarget(renderer, maskDepth_ > 0 ? layers_[maskDepth_ - 1].get() : nullptr);
    // The mask has changed the layer only inside its corners. What lies outside is still unmasked
    // and must be left out.
    const std::vector<Vertex> patch = patchOfLayer(corners, viewport_);
    submit(renderer, layer, premultipliedBlend(BlendMode::normal), patch, fanOf(patch.size()));
}

// One white pixel becomes a mask that is open everywhere; stretched over the area, it cuts off
// just what lies outside.
void clipTo(engine::DisplayObject& object, const engine::Bounds& area) {
    auto white =
        own(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888), "Cannot make a mask");
    SDL_FillRect(white.get(), nullptr, 0xFFFFFFFF);
    object.setMask(
        std::make_shared<engine::Mask>(std::make_shared<AlphaMask>(std::move(white)), area.size()));
    // The mask was given a size but no place, and it is placed by its centre.
    object.maskX = area.center().x;
    object.maskY = area.center().y;
}

} // namespace desktop
