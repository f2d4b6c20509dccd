#pragma once

#include "engine/runtime/EventTarget.h"

#include <chrono>
#include <optional>
#include <string>

namespace engine {

struct LocalNotification {
    std::string alert; ///< the text that is shown
    int badge = 0;     ///< the number that the icon's badge takes
    std::string sound; ///< "default" is the device's own
};

/// Messages that the device shows at a set time while the program is not running, and its icon's badge.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void schedule(std::chrono::sys_seconds time, const LocalNotification& notification) = 0;
    virtual void cancelAll() = 0;
    virtual void setBadge(int number) = 0;
};

/// What a push service tells the program.
struct NotificationEvent {
    enum class Type { remoteRegistration, remote };
    enum class ApplicationState { active, inactive };

    Type type;
    std::optional<std::string> token; ///< of a registration: how the service addresses this device
    std::string alert;                ///< of a remote notification
    ApplicationState applicationState = ApplicationState::inactive; ///< when the notification arrived
};
inline constexpr Event<void(const NotificationEvent&)> kNotificationEvent{"notification"};

} // namespace engine
