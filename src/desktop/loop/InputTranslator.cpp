/*
 * Sorts SDL events by type and hands their meaning to the engine, the text boxes or the web views,
 * dropping the types that translate() doesn't name. Mouse and finger events meet in touch(), which
 * turns a place in the window into a point of the visible area and queues it. Accelerometer
 * readings build on the gravity and time kept from earlier ones, so they must come in the order
 * they were taken.
 */
#include "desktop/loop/InputTranslator.h"

#include "desktop/DesktopServices.h"
#include "desktop/Host.h"

#include <SDL.h>

namespace desktop {
namespace {

using namespace engine;

// Shared by every mouse, so that a press, its drag and its release count as one touch.
constexpr TouchId kMouseId = -1;
/// The share of each reading that goes into the smoothed gravity.
constexpr double kGravityShare = 0.1;
/// An instant acceleration of more than this many g is a shake.
constexpr double kShakeThreshold = 1.5;

// Gives nothing for keys that don't edit; typed characters arrive separately, as SDL_TEXTINPUT.
std::optional<EditKey> editKeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return key.mod & KMOD_CTRL ? EditKey::submit : EditKey::lineFeed;
    case SDLK_BACKSPACE:
        return EditKey::backspace;
    case SDLK_DELETE:
        return EditKey::forwardDelete;
    case SDLK_LEFT:
        return EditKey::left;
    case SDLK_RIGHT:
        return EditKey::right;
    case SDLK_HOME:
        return EditKey::home;
    case SDLK_END:
        return EditKey::end;
    default:
        return std::nullopt;
    }
}

} // namespace

void InputTranslator::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return host_.engine().runtime.requestExit();
    case SDL_WINDOWEVENT:
        return onWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            onMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                    event.button.which, event.button.x, event.button.y);
        return;
    case SDL_MOUSEMOTION:
        // Motion with the left button up is mere hovering, which a finger can't do, so it is no
        // touch.
        if (event.motion.state & SDL_BUTTON_LMASK)
            onMouse(TouchPhase::moved, event.motion.which, event.motion.x, event.motion.y);
        return;
    case SDL_MOUSEWHEEL:
        return host_.desktopServices().webViews.turnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
        return onFinger(TouchPhase::began, event.tfinger);
    case SDL_FINGERMOTION:
        return onFinger(TouchPhase::moved, event.tfinger);
    case SDL_FINGERUP:
        return onFinger(TouchPhase::ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return onKey(event.key);
    case SDL_TEXTINPUT:
        return host_.desktopServices().textBoxes.type(event.text.text);
    case SDL_SENSORUPDATE:
        return onAcceleration(event.sensor);
    default:
        return;
    }
}

// Other window events, such as a loss of focus, leave the engine as it is.
void InputTranslator::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return host_.engine().suspend();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return host_.engine().resume();
    default:
        return;
    }
}

// SDL repeats a finger as a mouse, and can repeat the mouse as a finger. Each counts once.
void InputTranslator::onMouse(TouchPhase phase, Uint32 mouse, int x, int y) {
    if (mouse == SDL_TOUCH_MOUSEID)
        return;
    int width = 0;
    int height = 0;
    // Mouse positions come in window coordinates, so they are divided by the window's size in the
    // same units; SDL gives fingers as fractions already.
    SDL_GetWindowSize(host_.window().handle(), &width, &height);
    touch(phase, {static_cast<double>(x) / width, static_cast<double>(y) / height}, kMouseId);
}

void InputTranslator::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    if (finger.touchId != SDL_MOUSE_TOUCHID)
        touch(phase, {finger.x, finger.y}, finger.fingerId);
}

void InputTranslator::touch(TouchPhase phase, Point inWindow, TouchId id) {
    // No finger can come down beside a screen or be dragged off it.
    const Point share = host_.window().toPicture(inWindow);
    const Point onScreen{std::clamp(share.x, 0.0, 1.0), std::clamp(share.y, 0.0, 1.0)};
    if (phase == TouchPhase::began && share != onScreen)
        return;
    // The visible area need not start at zero: with x from -20 to 340, a share of 0.5 lands at -20
    // + 0.5 * 360 = 160.
    const Bounds& visible = host_.engine().display.metrics().visibleArea;
    const Point position{visible.xMin + onScreen.x * visible.width(),
                         visible.yMin + onScreen.y * visible.height()};
    host_.engine().queueInput(TouchInput{phase, position, id});
}

void InputTranslator::onKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) {
        // A held key repeats its down event; the engine gets one down and one up.
        if (!event.repeat)
            host_.engine().queueInput(KeyEvent{Key::back, isDown ? KeyPhase::down : KeyPhase::up});
    } else if (const auto key = editKeyOf(event.keysym); key && isDown) {
        // Repeats do pass here, so holding backspace goes on deleting. Releases are ignored.
        host_.desktopServices().textBoxes.press(*key);
    }
}

void InputTranslator::onAcceleration(const SDL_SensorEvent& event) {
    const Millis now = host_.engine().runtime.now();
    const Seconds interval{1 / host_.desktopServices().system.accelerometerFrequency};
    // At a frequency of 10 the interval is 0.1 s, so a reading 60 ms after the last accepted one
    // is dropped. Dropped readings don't move lastReadingTime_, or a fast sensor would never get
    // one through.
    if (lastReadingTime_ && now - *lastReadingTime_ + kTimeTolerance < interval)
        return;
    lastReadingTime_ = now;

    // SDL reports the force that holds the device up, which points against gravity.
    const auto inG = [&](int axis) -> double { return -event.data[axis] / SDL_STANDARD_GRAVITY; };
    // The first reading is taken as gravity whole, so its instant part is zero and it can't count
    // as a shake.
    auto& gravity = gravity_ ? *gravity_ : gravity_.emplace(std::array{inG(0), inG(1), inG(2)});
    std::array<double, 3> instant{};
    for (int axis = 0; axis < 3; ++axis) {
        // Gravity moves first and the instant part is what remains: from 0, a reading of 1 g gives
        // gravity 0.1 and instant 0.9. A sudden change must therefore exceed about 1.67 g to pass
        // the threshold of 1.5.
        gravity[axis] += kGravityShare * (inG(axis) - gravity[axis]);
        instant[axis] = inG(axis) - gravity[axis];
    }
    host_.engine().queueInput(
        AccelerometerEvent{gravity[0], gravity[1], gravity[2], instant[0], instant[1], instant[2],
                           std::hypot(instant[0], instant[1], instant[2]) > kShakeThreshold});
}

} // namespace desktop
