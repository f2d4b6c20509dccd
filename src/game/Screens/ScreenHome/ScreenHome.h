#pragma once

#include "game/Screens/Screen.h"

namespace game {

/// The title screen, seen once a run. It starts the music, and a touch anywhere starts play. Only here does
/// the back key quit.
class ScreenHome : public Screen {
public:
    using Screen::Screen;

private:
    void onCreate(const engine::SceneEvent& event) override;
    void onEnter(const engine::SceneEvent& event) override;
    void onExit(const engine::SceneEvent& event) override;
    void onOverlayBegan(const engine::SceneEvent& event) override;
    void onOverlayEnded(const engine::SceneEvent& event) override;

    void play();
};

} // namespace game
