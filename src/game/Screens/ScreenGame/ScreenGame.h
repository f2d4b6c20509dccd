#pragma once

#include "game/Screens/Screen.h"

namespace game {

class Game;

/// The play scene. It holds the game for the rest of the run, and pauses it for the overlays that the HUD
/// asks for; each of those resumes it as it closes.
class ScreenGame : public Screen {
public:
    using Screen::Screen;

    Game& game() const { return *game_; }

private:
    void onCreate(const engine::SceneEvent& event) override;
    void onEnter(const engine::SceneEvent& event) override;
    void onExit(const engine::SceneEvent& event) override;

    void countEntry();
    void openOverlay(const char* identifier, bool isModal);

    Game* game_ = nullptr;
    std::optional<zq::Owner> listeners_;
};

} // namespace game
