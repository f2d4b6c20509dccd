#pragma once

#include "desktop/Sdl.h"
#include "engine/display/Color.h"
#include "engine/display/Geometry.h"

#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

struct WindowOptions {
    std::string title;
    engine::Size size; ///< at first; the picture keeps this shape however the window is resized
    std::filesystem::path icon;
    bool isOffscreen = false;
};

/// The window and its renderer, which outlive every texture. Offscreen they are made only when first needed,
/// so a run that never draws never pays for them. The window shows with its first frame, so a run that fails
/// in its start-up never flashes one.
class Window {
public:
    explicit Window(WindowOptions options);

    SDL_Renderer* renderer();
    SDL_Window* handle();

    /// Clears the window to black and confines drawing to the picture, whose size in pixels it gives.
    engine::Size beginFrame();
    void present();

    /// Where a point of the window lies in the picture; both are given as fractions of width and height.
    engine::Point toPicture(engine::Point inWindow);

    /// These read the frame that is being drawn, and so wait until its pixels are there.
    engine::Color readPixel(engine::Point inPicture);
    void savePng(const std::filesystem::path& path);

private:
    /// SDL's video subsystem, for as long as this lives.
    struct Video {
        explicit Video(bool isOffscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void open();
    engine::Size pixelSize();
    /// The largest centred rectangle of the picture's shape, in whole pixels.
    engine::Bounds pictureArea();

    WindowOptions options_;
    std::optional<Video> video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    bool isShown_ = false;
};

} // namespace desktop
