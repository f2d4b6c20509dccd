#pragma once

#include "desktop/Directories.h"
#include "desktop/Window.h"
#include "desktop/graphics/SdlGraphics.h"
#include "engine/Engine.h"

#include <memory>

namespace engine {
struct Services;
}

namespace desktop {

struct DesktopServices;

struct HostOptions {
    std::string title; ///< of the window
    std::filesystem::path dataDirectory;
    engine::Device device;
    engine::ContentSettings content;
    std::optional<std::uint64_t> seed;
    engine::Console::Sink console;
    std::function<engine::WallTime()> wallClock = std::chrono::system_clock::now;
    bool isOffscreen = false; ///< nothing is shown, heard or handed to another program
};

/// A device made of this computer: the directories, the graphics, the engine and the services. The game, the
/// tests and the replay tool all run on one of these, and end before it does.
class Host {
public:
    /// Throws an engine::Error that says in one line what is missing.
    explicit Host(const HostOptions& options);
    ~Host();

    engine::Engine& engine() { return engine_; }
    /// The services as a program sees them, and as they are.
    const engine::Services& services() const;
    DesktopServices& desktopServices() { return *services_; }
    Window& window() { return window_; }

    /// Hands the frame to the renderer. The window then presents it or reads it.
    void draw();
    /// Draws the frame and waits for the pixel at a position in content coordinates.
    engine::Color drawAndRead(engine::Point position);

private:
    std::filesystem::path resourceDirectory_;
    // The window comes first, so that a run that cannot show one leaves no directory behind.
    Window window_;
    DataDirectory dataDirectory_;
    TemporaryDirectory temporaryDirectory_;
    SdlGraphics graphics_;
    engine::Engine engine_;
    std::unique_ptr<DesktopServices> services_;
};

} // namespace desktop
