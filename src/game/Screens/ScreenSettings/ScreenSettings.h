#pragma once

#include "game/Screens/Overlay.h"

namespace game {

/// The player's four switches, each applied and saved as it is pressed, and the restoring of purchases. Takes
/// OverlayParams. It never resumes the game, so whoever opens it passes a callback.
class ScreenSettings : public Overlay {
public:
    using Overlay::Overlay;

private:
    using Setter = void (ScreenSettings::*)(bool on);

    void onCreate(const engine::SceneEvent& event) override;
    void onEnter(const engine::SceneEvent& event) override;
    void onExit(const engine::SceneEvent& event) override;
    void goBack() override;

    void addSwitch(Group& panel, int row, const char* caption, bool isOn, Setter apply);
    void setMusic(bool on);
    void setSoundEffects(bool on);
    void setNotifications(bool on);
    void setVibration(bool on);
    void restore();

    engine::Callback<void()> callback_;
};

} // namespace game
