#pragma once

#include "engine/display/Group.h"
#include "game/Constants.h"
#include "game/Context.h"
#include "zqlibrary/lifecycle/ZQGameObject.h"

namespace game {

/// What the tutorial lays over the whole screen. It is transparent until it is shown, and from its start to
/// its stop it posts kPopUpTouchNotification for every touch.
class TutorialPopUp : public Group, public zq::ZQGameObject {
public:
    /// Keeps touches from what lies below.
    bool disableUI = false;

    /// A show and a hide each take over from the other's fade. Without `animate` nothing else is read.
    void show(Millis time, Millis delay, bool animate, std::function<void()> onComplete = {});
    void hide(bool animate, std::function<void()> onComplete = {});

protected:
    explicit TutorialPopUp(zq::ZQLibrary& library);

private:
    void onStart() override;
    void onStop() override;

    zq::ZQNotification& notification_;
};

} // namespace game
