#pragma once

#include "zqlibrary/core/ZQNotification.h"
#include "zqlibrary/lifecycle/Lifecycle.h"
#include "zqlibrary/lifecycle/TimerControls.h"
#include "zqlibrary/lifecycle/TransitionControls.h"

#include <optional>

namespace zq {

/// The application's names for what an initialised entity follows.
struct EntityNotifications {
    Notification<void()> pause{"kPauseNotification"};
    Notification<void()> resume{"kResumeNotification"};
    Notification<void()> restart{"kRestartNotification"};
    Notification<void()> gameOver{"kGameOverNotification"};
    Notification<void()> exitGame{"kExitGameNotification"};
};

/// An older and simpler mix-in than ZQGameObject. An entity is initialised once and finished for good; only
/// the restart notification takes it round again.
class ZQEntity : public TimerControls, public TransitionControls {
public:
    explicit ZQEntity(const Lifecycle& life, const EntityNotifications& notifications = {});

    void init();
    /// These two act in any state.
    void doPause();
    void resume();
    void finish();

    bool initialized() const { return registrations_.has_value(); }
    bool finished() const { return isFinished_; }

protected:
    virtual void onInit() {}
    virtual void onPause() {}
    virtual void onResume() {}
    virtual void onFinish() {}

private:
    void follow(Notification<void()> name, void (ZQEntity::*action)());
    void restart();

    ZQNotification& centre_;
    EntityNotifications names_;
    std::optional<Owner> registrations_;
    bool isFinished_ = false;
};

} // namespace zq
