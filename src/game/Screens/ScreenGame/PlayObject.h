#pragma once

#include "game/Context.h"
#include "game/Screens/ScreenGame/GameConstants.h"
#include "zqlibrary/lifecycle/ZQGameObject.h"

namespace game {

/// A game object that pauses, resumes and is torn down with the play scene.
class PlayObject : public zq::ZQGameObject {
public:
    explicit PlayObject(const Context& context)
        : ZQGameObject(context.library.life, {.pause = kPauseNotification,
                                              .resume = kResumeNotification,
                                              .teardown = kTeardownNotification}),
          context_(context),
          library_(context.library) {}

protected:
    const Context& context_;
    zq::ZQLibrary& library_;
};

} // namespace game
