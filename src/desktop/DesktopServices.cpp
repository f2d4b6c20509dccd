/*
 * Builds the services in the order of their declaration, handing each the engine, its runtime or
 * its display, and the alerts to the three that are built on them.
 */
#include "desktop/DesktopServices.h"

#include "desktop/Host.h"

namespace desktop {

DesktopServices::DesktopServices(engine::Engine& engine, const HostOptions& options)
    : log(engine.runtime),
      system(engine.runtime, options.isOffscreen),
      alerts(engine.display),
      activityIndicator(engine.display),
      webViews(engine),
      textBoxes(engine.display),
      analytics(engine.runtime),
      notifications(engine.runtime),
      ratingPopup(engine.runtime),
      gameNetwork(engine.runtime, alerts),
      socialNetwork(engine.runtime, alerts),
      store(engine.runtime, alerts) {}

} // namespace desktop
