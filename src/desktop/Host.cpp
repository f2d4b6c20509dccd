/*
 * Assembles a run from parts that build on each other: the window takes its icon from the resource
 * directory, the graphics draw in the window, the engine runs on the graphics and the services on
 * the engine. Since members are destroyed in reverse, the services go before the engine and the
 * window goes after both.
 */
#include "desktop/Host.h"

#include "desktop/DesktopServices.h"

namespace desktop {

Host::Host(const HostOptions& options)
    : resourceDirectory_(findResourceDirectory()),
      window_({.title = options.title,
               .size = {static_cast<double>(options.device.pixelWidth),
                        static_cast<double>(options.device.pixelHeight)},
               .icon = resourceDirectory_ / "Icon.png",
               .isOffscreen = options.isOffscreen}),
      dataDirectory_(options.dataDirectory),
      graphics_(window_, resourceDirectory_),
      engine_(
          graphics_,
          {.runtime = {.directories = {resourceDirectory_, dataDirectory_.path(), temporaryDirectory_.path()},
                       .device = options.device,
                       .console = options.console,
                       .seed = options.seed,
                       .wallClock = options.wallClock},
           .content = options.content,
           .audioOutput = options.isOffscreen ? engine::AudioOutput::none : engine::AudioOutput::device}),
      services_(std::make_unique<DesktopServices>(engine_, options)) {}

// The services' views refer to the services.
Host::~Host() {
    // Runs before any member is destroyed, so what leaves the stage still finds the services
    // alive.
    engine_.display.clearStage();
}

const engine::Services& Host::services() const {
    return services_->interfaces;
}

void Host::draw() {
    engine_.display.draw(graphics_.beginFrame());
}

engine::Color Host::drawAndRead(engine::Point position) {
    draw();
    const engine::Bounds& visible = engine_.display.metrics().visibleArea;
    // Turns content coordinates into fractions of the visible area: with xMin = -20 and a width of
    // 520, x = 110 gives 130 / 520 = 0.25.
    return window_.readPixel(
        {(position.x - visible.xMin) / visible.width(), (position.y - visible.yMin) / visible.height()});
}

} // namespace desktop
