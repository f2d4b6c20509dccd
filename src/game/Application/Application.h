#pragma once

#include "game/Application/TutorialManager.h"
#include "game/Context.h"
#include "zqlibrary/lifecycle/ZQGameObject.h"

namespace game {

class Background;

/// What lives beside the scenes for the whole run. Starting it opens the home scene.
class Application : public zq::ZQGameObject {
public:
    /// Puts the scenery on the scene manager's stage, so it must be made before any scene is.
    explicit Application(const Context& context);

    Background& background() const { return background_; }
    TutorialManager& tutorialManager() { return tutorialManager_; }

private:
    void onStart() override;
    void onStop() override;

    zq::ZQLibrary& library_;
    Background& background_;
    TutorialManager tutorialManager_;
};

} // namespace game
