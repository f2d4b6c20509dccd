#pragma once

#include "engine/runtime/Callback.h"
#include "game/Screens/Screen.h"

namespace game {

struct OverlayParams {
    /// Brings back the overlay that this one was opened from. That one is gone by then, so it cannot be the
    /// owner.
    engine::Callback<void()> callback;
};

/// A screen over the paused game that the player leaves by its back button or the back key. It is built anew
/// for every showing.
class Overlay : public Screen {
public:
    using Screen::Screen;

protected:
    void onEnter(const engine::SceneEvent& event) override;
    void onExit(const engine::SceneEvent& event) override;

    /// What the back button and the back key do after their click.
    virtual void goBack() = 0;

    void click() const;
    void addBackButton(Group& parent, Point position);
    /// The callback for an overlay that takes this one's place for a while.
    engine::Callback<void()> returnCallback() const;

private:
    void onBack();
};

} // namespace game
