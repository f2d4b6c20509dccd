#pragma once

#include "engine/services/System.h"

namespace engine {
class Runtime;
}

namespace desktop {

/// Opens addresses with the desktop's own handlers. Traces "open", named by the address, and "vibrate".
class DesktopSystem : public engine::System {
public:
    /// Offscreen, an address counts as opened but goes nowhere.
    DesktopSystem(engine::Runtime& runtime, bool isOffscreen)
        : runtime_(runtime), isOffscreen_(isOffscreen) {}

    void vibrate() override;
    std::string userAgent() const override;

private:
    bool launch(const std::string& url) override;

    engine::Runtime& runtime_;
    bool isOffscreen_;
};

} // namespace desktop
