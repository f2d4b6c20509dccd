#pragma once

#include "game/Screens/Overlay.h"

namespace game {

/// The pause menu. The shop, the help and the settings open in its place and come back to it; the game stays
/// paused until the player leaves the menu itself.
class ScreenMenu : public Overlay {
public:
    using Overlay::Overlay;

private:
    struct Entry {
        const char* id;
        const char* style;
        const char* caption;
        const char* analyticsEvent;
        std::function<void()> action;
    };

    void onCreate(const engine::SceneEvent& event) override;
    void onEnter(const engine::SceneEvent& event) override;
    void goBack() override;

    std::vector<Entry> entries();
    void choose(const Entry& entry);
    void open(const char* identifier, std::any params);
};

} // namespace game
