/*
 * Builds the game's long-lived modules, wires them into one Context and starts the application on
 * it. The order matters: the library comes first because the other modules are made from it, and
 * styles, screens and sounds are provided before the application starts. After that, system events
 * renew the player's reminder.
 */
#include "game/Program.h"

#include "engine/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/System.h"
#include "game/Application/Application.h"
#include "game/Application/UpgradesManager.h"
#include "game/Particles/ParticleBubble.h"
#include "game/Screens/ScreenGame/GameConfiguration.h"
#include "game/Screens/ScreenGame/GameStyleSheet.h"
#include "game/Screens/Screens.h"
#include "game/Sounds.h"
#include "game/Utils/Utils.h"
#include "game/ZQ.h"
#include "game/ZQConfig.h"
#include "game/ZQStyleConfig.h"
#include "zqlibrary/core/ZQNativeInfo.h"
#include "zqlibrary/media/ZQAudio.h"
#include "zqlibrary/particles/ZQParticles.h"
#include "zqlibrary/ui/style/ZQStyle.h"

namespace game {
namespace {

/// The extension through which the library learns the device's user agent.
class SystemInfo : public zq::ZQNNativeInfo {
public:
    explicit SystemInfo(const engine::System& system) : system_(system) {}

    std::string getUserAgent() const override { return system_.userAgent(); }

private:
    // Held by reference, so the system service must outlive this object.
    const engine::System& system_;
};

} // namespace

// makeContext already puts modules into modules_, so modules_ has to be declared, and thereby
// constructed, before context_.
Program::Program(engine::Engine& engine, const engine::Services& services, const BuildValues& build)
    : modules_(engine.display), context_(makeContext(engine, services, ZQConfig(build))) {
    zq::ZQLibrary& library = context_.library;
    library.style.configureDefaultStyleSheet(configZQStyle(library.screen));
    library.loader.provideValue(kGameStyleSheet, gameStyleSheet());
    provideScreens(context_);
    context_.kit.particles.StartAutoUpdate();
    services.system.isStatusBarHidden = true;
    services.system.isIdleTimerEnabled = false;
    library.audio.loadSoundGroup(kGeneralSoundGroup);

    application_ = &modules_.make<Application>(context_);
    application_->gameObject_start();

    // Registered last, when the context and the application are both complete. A start and a
    // resume are treated alike, so each return to the game pushes the reminder back.
    engine.runtime.bus.addEventListener(engine::kSystemEvent, *this, [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::start || event == engine::SystemEvent::resume)
            renewReminder();
    });
}

Context Program::makeContext(engine::Engine& engine, const engine::Services& services, ZQConfig config) {
    // The provider has to be in the configuration before the library is made from it. It captures
    // the system service itself, not the `services` parameter, and so does not depend on this
    // call's frame.
    config.library.require.provideModules = [&system = services.system](zq::ZQRequire& loader) {
        loader.provide<zq::ZQNNativeInfo>(zq::ZQNNativeInfo::kPath,
                                          [&system] { return std::make_shared<SystemInfo>(system); });
    };
    auto& library = modules_.make<zq::ZQLibrary>(engine, services, config.library);
    auto& kit = modules_.make<ZQ>(library, config);
    auto& upgrades = modules_.make<UpgradesManager>(library);
    // Braced initialisers are evaluated from left to right, so the configuration is made before
    // the bubbles.
    return {library, kit, upgrades, modules_.make<GameConfiguration>(upgrades),
            modules_.make<ParticleBubble>(library, kit.particles)};
}

/// Whoever comes back within the week never sees the reminder.
void Program::renewReminder() const {
    context_.kit.localNotifications.clearBadge();
    // The old reminder is cancelled before the new one is scheduled; the other way round, the new
    // one would be removed as well.
    context_.kit.localNotifications.unregisterAll();
    scheduleReminder(context_);
}

bool captureBackKey(const engine::KeyEvent& event) {
    return event.key == engine::Key::back;
}

} // namespace game
