#pragma once

#include "engine/runtime/Signal.h"
#include "zqlibrary/core/Types.h"

#include <functional>

namespace zq {

/// Decides what the back key does. Its three listeners are independent of each other: a slot for the screen
/// that is showing, a blocker that swallows the key, and one that ends the program. At first none is on.
class ZQBackKeyListeners : public Owner {
public:
    explicit ZQBackKeyListeners(Runtime& runtime) : runtime_(runtime) {}

    /// Calls the handler at each release of the key. The slot must be free, which it is again after
    /// removeBackKeyListener() or once the handler's owner is gone.
    void addBackKeyListener(const Owner& owner, std::function<void()> handler);
    void removeBackKeyListener();

    void addBackKeyBlocker();
    void removeBackKeyBlocker() { blocker_.disconnect(); }

    void addQuitAppEvent();
    void removeQuitAppEvent() { quit_.disconnect(); }

    /// For the home screen: the key ends the program while it shows, and does nothing once it is left.
    void addHomeBackKeyListener();
    void removeHomeBackKeyListener();

private:
    engine::Connection onRelease(const Owner& owner, std::function<void()> action);

    Runtime& runtime_;
    engine::Liveness slotOwner_;
    engine::Connection slot_;
    engine::Connection blocker_;
    engine::Connection quit_;
};

} // namespace zq
