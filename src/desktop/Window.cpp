/*
 * Opens an SDL window with an accelerated renderer and keeps a picture of fixed shape centred in
 * it. beginFrame confines drawing to the picture, and the frame is then presented or read back.
 * Input and reading go by the same pictureArea as drawing, so they agree on where a point lies.
 * Offscreen, the constructor opens nothing and renderer() does so on first use, which is why other
 * methods call renderer() or handle() before they touch the window.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>

namespace desktop {
namespace {

using engine::Bounds;
using engine::Point;
using engine::Size;

// Cuts fractions off, which matters to the window's initial size alone: pictureArea is in whole
// pixels already.
SDL_Rect toRect(const Bounds& area) {
    return {static_cast<int>(area.xMin), static_cast<int>(area.yMin), static_cast<int>(area.width()),
            static_cast<int>(area.height())};
}

/// Left to itself, SDL would fall back on a driver that shows nothing. Wayland comes first because a window
/// that reaches it through X is blurred on a scaled screen. SDL_VIDEODRIVER still overrides this.
void preferVisibleDrivers() {
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "wayland,x11" : "x11");
}

} // namespace

Window::Video::Video(bool isOffscreen) {
    if (isOffscreen) {
        // A hint of normal priority would give way to SDL_VIDEODRIVER; this one beats the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        preferVisibleDrivers();
    }
    // Lets the click that brings the window to the front count as a click in it too. Like the
    // other hints, it is set before what reads it is made.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throwSdlError("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(WindowOptions options) : options_(std::move(options)) {
    if (!options_.isOffscreen)
        open();
}

void Window::open() {
    // The window needs the video subsystem. video_ is also declared above window_ and renderer_,
    // so it shuts down after both are gone.
    video_.emplace(options_.isOffscreen);

    const SDL_Rect size = toRect(Bounds::fromCorner({}, options_.size));
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    window_ = own(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.w, size.h, flags),
                  "Cannot open a window");
    // The software renderer will not do: it has no blend modes for premultiplied alpha or for masks.
    renderer_ =
        own(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
            "Cannot draw with OpenGL");
    if (options_.isOffscreen)
        return;

    SDL_RenderSetVSync(renderer_.get(), 1);
    SDL_SetWindowMinimumSize(window_.get(), size.w / 4, size.h / 4);
    if (const SdlPtr<SDL_Surface> icon{IMG_Load(options_.icon.c_str())})
        SDL_SetWindowIcon(window_.get(), icon.get());
}

SDL_Renderer* Window::renderer() {
    if (!renderer_)
        open();
    return renderer_.get();
}

SDL_Window* Window::handle() {
    return SDL_RenderGetWindow(renderer());
}

Size Window::pixelSize() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(handle(), &width, &height);
    return {std::max<double>(width, 1), std::max<double>(height, 1)};
}

Bounds Window::pictureArea() {
    const Size window = pixelSize();
    // The tighter side sets the scale. A 960 by 640 picture in a 1200 by 640 window gets min(1.25,
    // 1) = 1, and its corner lies at ((1200 - 960) / 2, 0) = (120, 0).
    const double scale = std::min(window.width / options_.size.width, window.height / options_.size.height);
    const Size size{std::max(std::round(options_.size.width * scale), 1.0),
                    std::max(std::round(options_.size.height * scale), 1.0)};
    return Bounds::fromCorner(
        {std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)}, size);
}

Size Window::beginFrame() {
    const Bounds picture = pictureArea();
    const SDL_Rect viewport = toRect(picture);
    SDL_RenderSetViewport(renderer(), &viewport);
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, 255);
    // SDL clears the whole target whatever the viewport, so the bars beside the picture turn black
    // as well.
    SDL_RenderClear(renderer());
    return picture.size();
}

void Window::present() {
    SDL_RenderPresent(renderer());
    if (!std::exchange(isShown_, true))
        SDL_ShowWindow(window_.get());
}

Point Window::toPicture(Point inWindow) {
    const Size window = pixelSize();
    const Bounds picture = pictureArea();
    // Nothing is clamped, so a point on the bars falls outside 0 to 1. With the picture from 120
    // to 1080 in a window 1200 wide, x = 0.05 gives (60 - 120) / 960 = -0.0625.
    return {(inWindow.x * window.width - picture.xMin) / picture.width(),
            (inWindow.y * window.height - picture.yMin) / picture.height()};
}

engine::Color Window::readPixel(Point inPicture) {
    const Bounds picture = pictureArea();
    // Keeps rounding from moving a point on a pixel's edge into the pixel before it.
    constexpr double kNudge = 1e-6;
    // The upper limit keeps a fraction of 1 in the last pixel: in a picture 960 wide it gives 959,
    // not 960.
    const Point corner{
        picture.xMin + std::clamp(inPicture.x * picture.width() + kNudge, 0.0, picture.width() - 1),
        picture.yMin + std::clamp(inPicture.y * picture.height() + kNudge, 0.0, picture.height() - 1)};
    const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y), 1, 1};
    // RGBA32 names an order of bytes on any machine, so red is pixel[0]. The array's size serves
    // as the length of a row.
    std::array<Uint8, 4> pixel{};
    if (SDL_RenderReadPixels(renderer(), &area, SDL_PIXELFORMAT_RGBA32, pixel.data(), pixel.size()) != 0)
        throwSdlError("Cannot read the frame");
    return {static_cast<double>(pixel[0]), static_cast<double>(pixel[1]), static_cast<double>(pixel[2])};
}

void Window::savePng(const std::filesystem::path& path) {
    const SDL_Rect area = toRect(pictureArea());
    const auto frame = own(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24),
                           "Cannot read the frame");
    if (SDL_RenderReadPixels(renderer(), &area, frame->format->format, frame->pixels, frame->pitch) != 0 ||
        IMG_SavePNG(frame.get(), path.c_str()) != 0)
        throwSdlError("Cannot write " + path.string());
}

} // namespace desktop
