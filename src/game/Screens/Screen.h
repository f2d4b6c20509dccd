#pragma once

#include "engine/scenes/Scene.h"
#include "game/Constants.h"
#include "game/Context.h"

namespace game {

/// What the game's scenes and overlays have in common. To add one, list it in Screens.cpp.
class Screen : public engine::Scene {
public:
    explicit Screen(const Context& context);

protected:
    /// The scenery and the tutorial's pop-ups share the stage with the scenes, so a screen comes to the
    /// front.
    void onWillEnter(const engine::SceneEvent&) override { toFront(); }

    /// Each screen calls these at the point of its own entry and exit at which the tutorial is to hear of it.
    void announceEnter(const engine::SceneEvent& event);
    void announceExit(const engine::SceneEvent& event);

    const Context& context_;
    zq::ZQLibrary& library_;
};

} // namespace game
