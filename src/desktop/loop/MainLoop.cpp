#include "desktop/loop/MainLoop.h"

#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "desktop/loop/InputTranslator.h"
#include "desktop/loop/StepPacer.h"

#include <SDL.h>

#include <thread>

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;

/// A signal need not interrupt the wait for an event, so even a minimised game looks up now and then.
constexpr int kIdleWaitMillis = 250;

/// The first accelerometer of this computer, if it has one, sends events for as long as this lives.
class Sensor {
public:
    Sensor() {
        SDL_InitSubSystem(SDL_INIT_SENSOR);
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
                sensor_ = SDL_SensorOpen(i);
    }
    Sensor(const Sensor&) = delete;
    Sensor& operator=(const Sensor&) = delete;
    ~Sensor() {
        if (sensor_)
            SDL_SensorClose(sensor_);
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

private:
    SDL_Sensor* sensor_ = nullptr;
};

void followWishes(const DesktopServices& services) {
    if (services.system.isIdleTimerEnabled != static_cast<bool>(SDL_IsScreenSaverEnabled()))
        services.system.isIdleTimerEnabled ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    // Left on, text input would let an input method catch keys in the middle of a game.
    if (services.textBoxes.hasKeyboardFocus() != static_cast<bool>(SDL_IsTextInputActive()))
        services.textBoxes.hasKeyboardFocus() ? SDL_StartTextInput() : SDL_StopTextInput();
}

} // namespace

void runInWindow(Host& host) {
    engine::Engine& engine = host.engine();
    const Sensor sensor;
    InputTranslator input(host);
    StepPacer pacer;

    engine.start();
    Clock::time_point lastTime = Clock::now();
    while (!engine.runtime.isExitRequested()) {
        if (engine.isSuspended()) {
            SDL_WaitEventTimeout(nullptr, kIdleWaitMillis);
            lastTime = Clock::now();
        }
        for (SDL_Event event; SDL_PollEvent(&event);)
            input.translate(event);

        const Clock::time_point now = Clock::now();
        const int steps = pacer.advance(now - std::exchange(lastTime, now));
        for (int i = 0; i < steps && !engine.runtime.isExitRequested(); ++i)
            engine.step();
        if (steps > 0 && !engine.isSuspended()) {
            followWishes(host.desktopServices());
            host.draw();
            host.window().present();
        }
        std::this_thread::sleep_for(pacer.untilNextStep() - (Clock::now() - now));
    }
    engine.exit();
}

} // namespace desktop
