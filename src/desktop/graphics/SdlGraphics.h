#pragma once

#include "desktop/graphics/Fonts.h"
#include "engine/display/Geometry.h"
#include "engine/display/Graphics.h"

#include <vector>

namespace engine {
class DisplayObject;
}

namespace desktop {

class Window;

/// Draws the display with SDL's renderer. Pixels reach the renderer only when they are first drawn, and the
/// shipped pictures, which are trusted to be whole, are not even decoded before that.
///
/// A masked object is drawn on a clear layer of its own, so the multiply mode inside it darkens only what
/// that object drew itself.
class SdlGraphics : public engine::Graphics {
public:
    SdlGraphics(Window& window, std::filesystem::path resourceDirectory);

    /// Clears the window and gives the size in pixels of what may be drawn on.
    engine::Size beginFrame();

    std::shared_ptr<engine::Texture> loadImage(const std::filesystem::path& path) override;
    std::shared_ptr<engine::MaskTexture> loadMask(const std::filesystem::path& path) override;
    std::shared_ptr<engine::Texture> newTexture(int width, int height, std::string_view pixels) override;
    std::size_t textureMemoryUsed() const override { return textureBytes_; }

    double lineHeight(const engine::Font& font) override { return fonts_.lineHeight(font); }
    double lineWidth(const engine::Font& font, std::string_view line) override {
        return fonts_.lineWidth(font, line);
    }
    std::shared_ptr<engine::Texture> renderLine(const engine::Font& font, std::string_view line,
                                                double pixelsPerUnit) override;

    void drawTriangles(const engine::Texture* texture, engine::BlendMode blendMode,
                       std::span<const engine::Vertex> vertices, std::span<const int> indices) override;

    void beginMasked() override;
    void endMasked(const engine::MaskTexture& mask, std::span<const engine::Vertex, 4> corners) override;

private:
    /// Adds the texture to textureMemoryUsed() for as long as it lives.
    template <class T>
    std::shared_ptr<T> counted(std::shared_ptr<T> texture);

    Window& window_;
    std::filesystem::path resourceDirectory_;
    Fonts fonts_;
    engine::Size viewport_;
    std::vector<SdlPtr<SDL_Texture>>
        layers_; ///< one for each depth of masking so far, as large as the viewport
    std::size_t textureBytes_ = 0;
    std::size_t maskDepth_ = 0;
};

/// Masks the object with a rectangle of its own coordinates.
void clipTo(engine::DisplayObject& object, const engine::Bounds& area);

} // namespace desktop
