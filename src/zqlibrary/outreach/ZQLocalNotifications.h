#pragma once

#include "engine/services/Notifications.h"
#include "zqlibrary/core/Calendar.h"
#include "zqlibrary/core/Types.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace zq {

class ZQSettingsFile;

/// The program's reminders by name.
using ZQLocalNotificationsConfig = std::map<std::string, engine::LocalNotification>;

/// Schedules reminders, and keeps the switch with which the player turns them off. It remembers nothing of
/// what it scheduled, so reminders can only be cancelled all together.
class ZQLocalNotifications {
public:
    /// The name of a configured reminder, which must exist, or a reminder in full.
    using Reminder = std::variant<std::string, engine::LocalNotification>;

    ZQLocalNotifications(const Runtime& runtime, engine::Notifications& service, ZQSettingsFile& settings,
                         ZQLocalNotificationsConfig config);

    /// Schedules the reminder after `delay` and, given an interval, `repeatCount` more times that far apart.
    void register_(const Reminder& reminder, std::chrono::seconds delay, int repeatCount = 0,
                   std::optional<std::chrono::seconds> repeatInterval = {});
    void registerIfEnabled(const Reminder& reminder, std::chrono::seconds delay, int repeatCount = 0,
                           std::optional<std::chrono::seconds> repeatInterval = {});
    void registerUTC(const Reminder& reminder, const CalendarRecord& time);
    void unregisterAll() { service_.cancelAll(); }
    void clearBadge() { service_.setBadge(0); }

    static CalendarRecord formatUTCDate(Timestamp time) { return toCalendar(time, TimeZone::utc); }
    CalendarRecord getUTCDate() const { return formatUTCDate(currentTimestamp(runtime_)); }

    /// Reads the switch from the settings again. On a new installation it is on.
    bool initEnableLocalNotifications();
    bool getEnableLocalNotifications() const { return isEnabled_; }
    /// Turning the switch off cancels every reminder; turning it on schedules none.
    void setEnableLocalNotifications(bool on, bool force = false);

private:
    const engine::LocalNotification& optionsOf(const Reminder& reminder) const;

    const Runtime& runtime_;
    engine::Notifications& service_;
    ZQSettingsFile& settings_;
    ZQLocalNotificationsConfig config_;
    bool isEnabled_ = true;
};

} // namespace zq
