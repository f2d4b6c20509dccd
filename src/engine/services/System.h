#pragma once

#include <string>

namespace engine {

/// The small favours that a program asks of the operating system.
class System {
public:
    virtual ~System() = default;

    /// Hands an address to the browser or the store and says whether it was taken. Addresses come from
    /// downloaded documents, so only http, https, market and itms-apps ones ever are.
    bool openUrl(const std::string& url);

    virtual void vibrate() = 0;

    /// What the device's web views call themselves; empty when that is not known.
    virtual std::string userAgent() const = 0;

    // Wishes, which the host follows as far as the device can.
    bool isStatusBarHidden = false;
    bool isIdleTimerEnabled = true;     ///< off, the screen neither dims nor locks
    double accelerometerFrequency = 10; ///< readings a second

private:
    virtual bool launch(const std::string& url) = 0;
};

} // namespace engine
