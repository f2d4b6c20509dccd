/*
 * Keeps three connections on the runtime's key event: the screen's slot, the blocker and the quit
 * action. The slot and the quit action go through onRelease(), while the blocker listens by
 * itself. The home pair switches between quitting and blocking.
 */
#include "zqlibrary/core/ZQBackKeyListeners.h"

#include "engine/runtime/Runtime.h"

namespace zq {

void ZQBackKeyListeners::addBackKeyListener(const Owner& owner, std::function<void()> handler) {
    if (slotOwner_)
        throw engine::Error("Already has a back button listener, remove old one first");
    // The liveness frees the slot by itself when the owner goes, with no call to
    // removeBackKeyListener().
    slotOwner_ = owner.liveness();
    slot_ = onRelease(owner, std::move(handler));
}

void ZQBackKeyListeners::removeBackKeyListener() {
    slot_.disconnect();
    slotOwner_ = {};
}

void ZQBackKeyListeners::addBackKeyBlocker() {
    // A second call while connected changes nothing, so one removal is enough to undo any number
    // of calls.
    if (!blocker_.isConnected()) {
        blocker_ = runtime_.bus.addEventListener(engine::kKeyEvent, *this, [](const engine::KeyEvent& event) {
            // Takes every phase of the key, not just the release as onRelease() does.
            return event.key == engine::Key::back;
        });
    }
}

void ZQBackKeyListeners::addQuitAppEvent() {
    if (!quit_.isConnected())
        quit_ = onRelease(*this, [this] { runtime_.requestExit(); });
}

void ZQBackKeyListeners::addHomeBackKeyListener() {
    removeBackKeyBlocker();
    addQuitAppEvent();
}

void ZQBackKeyListeners::removeHomeBackKeyListener() {
    removeQuitAppEvent();
    addBackKeyBlocker();
}

engine::Connection ZQBackKeyListeners::onRelease(const Owner& owner, std::function<void()> action) {
    const auto listener = [action = std::move(action)](const engine::KeyEvent& event) {
        // Returning false leaves the press, and all other keys, unclaimed by this listener.
        if (event.key != engine::Key::back || event.phase != engine::KeyPhase::up)
            return false;
        action();
        return true;
    };
    return runtime_.bus.addEventListener(engine::kKeyEvent, owner, listener);
}

} // namespace zq
