#pragma once

#include "zqlibrary/core/ZQNotification.h"
#include "zqlibrary/core/ZQStateMachine.h"
#include "zqlibrary/lifecycle/Lifecycle.h"
#include "zqlibrary/lifecycle/TimerControls.h"
#include "zqlibrary/lifecycle/TransitionControls.h"

#include <optional>

namespace zq {

/// The notifications on which a started game object pauses, resumes and stops by itself.
struct GameObjectNotifications {
    /// A centre in place of the library's. It must outlive the object.
    ZQNotification* notificationsObserver = nullptr;
    std::optional<Notification<void()>> pause;
    std::optional<Notification<void()>> resume; ///< only counts together with `pause`
    std::optional<Notification<void()>> teardown;
};

/// The mix-in for everything that has a life. The object is dead until it is started, may be paused, and can
/// be started again after a stop; its timers and tweens pause, resume and end with it.
///
///     class Coin : public engine::Group, public zq::ZQGameObject {
///     public:
///         explicit Coin(zq::ZQLibrary& library)
///             : Group(library.display), ZQGameObject(library.life, {.pause = kPause, .resume = kResume}) {}
///
///     private:
///         void onStart() override { startTimer(2s, [this] { gameObject_stop(); }); }
///     };
///
/// A call that does not fit the present state is ignored. One that comes from inside a callback below waits
/// until that change of state is complete. An object that is started with parameters keeps them itself and
/// then calls gameObject_start().
class ZQGameObject : public TimerControls, public TransitionControls {
public:
    enum class LifeState { dead, alive, paused };

    explicit ZQGameObject(const Lifecycle& life, const GameObjectNotifications& notifications = {});

    void gameObject_start() { machine_.transitionWithInput(LifeInput::start); }
    /// A paused object is resumed first.
    void gameObject_stop() { machine_.transitionWithInput(LifeInput::stop); }
    void gameObject_pause() { machine_.transitionWithInput(LifeInput::pause); }
    void gameObject_resume() { machine_.transitionWithInput(LifeInput::resume); }

    /// Inside a callback this is still the state that is being left.
    LifeState gameObject_state() const { return machine_.state(); }

protected:
    // The object's timers and tweens are running during each of these.
    virtual void onStart() {}
    virtual void onStop() {}
    virtual void onPause() {}
    virtual void onResume() {}

private:
    enum class LifeInput { start, stop, pause, resume };
    using LifeMachine = ZQStateMachine<LifeState, LifeInput>;

    LifeMachine::Definition lifeDefinition();
    void startSteps();
    void stopSteps();
    void pauseSteps();
    void resumeSteps();
    engine::Connection follow(const std::optional<Notification<void()>>& name, LifeInput input);

    ZQNotification& centre_;
    GameObjectNotifications names_;
    // Taking back single registrations leaves alone the handlers that the object has under the same names.
    engine::Connection pauseHandler_;
    engine::Connection resumeHandler_;
    engine::Connection teardownHandler_;
    LifeMachine machine_;
};

} // namespace zq
