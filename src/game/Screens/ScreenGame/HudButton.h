#pragma once

#include "engine/display/Group.h"
#include "game/Screens/ScreenGame/PlayObject.h"

namespace game {

/// A button with a badge that calls for attention.
class HudButton : public Group, public PlayObject {
public:
    /// Takes the button in at its own centre.
    HudButton(const Context& context, std::unique_ptr<DisplayObject> button);

    /// Animated, the badge pops up and the whole button pulses for some seconds.
    void showAlert(bool animated);
    void hideAlert(bool animated);

private:
    void onStart() override { hideAlert(false); }

    DisplayObject* alert_ = nullptr;
};

/// As good as gone, and yet a scale that can be undone.
inline constexpr double kVanishingScale = 0.001;

} // namespace game
