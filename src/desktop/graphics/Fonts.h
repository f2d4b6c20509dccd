#pragma once

#include "desktop/Sdl.h"
#include "engine/display/Font.h"

#include <map>
#include <memory>
#include <string>

namespace desktop {

/// The typefaces of this computer under the names that programs use. A name that is not mapped gets the
/// system font, bold or italic if the name says so.
class Fonts {
public:
    Fonts();
    ~Fonts();

    double lineHeight(const engine::Font& font);
    double lineWidth(const engine::Font& font, std::string_view line);
    /// White, premultiplied ARGB8888; null when there is nothing to draw.
    SdlPtr<SDL_Surface> render(const engine::Font& font, std::string_view line, double pixelsPerUnit);

private:
    struct Face;
    Face& faceFor(const std::string& name);

    std::map<std::string, std::unique_ptr<Face>> faces_;
};

} // namespace desktop
