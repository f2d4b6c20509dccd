#pragma once

#include "engine/display/Touch.h"

#include <SDL_events.h>

#include <array>
#include <optional>

namespace desktop {

class Host;

/// Tells the engine what SDL's events mean on a phone: the mouse is a finger, Escape is the back key,
/// minimising is suspend and closing the window is exit.
class InputTranslator {
public:
    explicit InputTranslator(Host& host) : host_(host) {}

    void translate(const SDL_Event& event);

private:
    void onWindow(const SDL_WindowEvent& event);
    void onMouse(engine::TouchPhase phase, Uint32 mouse, int x, int y);
    void onFinger(engine::TouchPhase phase, const SDL_TouchFingerEvent& finger);
    /// `inWindow` is in fractions of the window's width and height.
    void touch(engine::TouchPhase phase, engine::Point inWindow, engine::TouchId id);
    void onKey(const SDL_KeyboardEvent& event);
    void onAcceleration(const SDL_SensorEvent& event);

    Host& host_;
    std::optional<std::array<double, 3>> gravity_;
    std::optional<engine::Millis> lastReadingTime_;
};

} // namespace desktop
