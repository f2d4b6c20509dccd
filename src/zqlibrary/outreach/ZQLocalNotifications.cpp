/*
 * Resolves a reminder to its options, by name from the configuration or as given in full, and
 * schedules it with the notification service. The switch is kept in isEnabled_ and in the
 * settings. Only registerIfEnabled() consults it; register_() and registerUTC() schedule
 * regardless.
 */
#include "zqlibrary/outreach/ZQLocalNotifications.h"

#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zq {
namespace {

constexpr std::string_view kEnabledKey = "kZQLocalNotificationsEnabled";

} // namespace

ZQLocalNotifications::ZQLocalNotifications(const Runtime& runtime, engine::Notifications& service,
                                           ZQSettingsFile& settings, ZQLocalNotificationsConfig config)
    : runtime_(runtime), service_(service), settings_(settings), config_(std::move(config)) {
    initEnableLocalNotifications();
}

// A delay of 60 s with two repeats an hour apart schedules at 60, 3660 and 7260 s from now.
// Without an interval, repeatCount has no effect.
void ZQLocalNotifications::register_(const Reminder& reminder, std::chrono::seconds delay, int repeatCount,
                                     std::optional<std::chrono::seconds> repeatInterval) {
    const Timestamp first = currentTimestamp(runtime_) + delay;
    const engine::LocalNotification& options = optionsOf(reminder);
    service_.schedule(first, options);
    for (int repeat = 1; repeatInterval && repeat <= repeatCount; ++repeat)
        service_.schedule(first + *repeatInterval * repeat, options);
}

void ZQLocalNotifications::registerIfEnabled(const Reminder& reminder, std::chrono::seconds delay,
                                             int repeatCount,
                                             std::optional<std::chrono::seconds> repeatInterval) {
    if (isEnabled_)
        register_(reminder, delay, repeatCount, repeatInterval);
}

void ZQLocalNotifications::registerUTC(const Reminder& reminder, const CalendarRecord& time) {
    service_.schedule(toTimestamp(time, TimeZone::utc), optionsOf(reminder));
}

bool ZQLocalNotifications::initEnableLocalNotifications() {
    return isEnabled_ = settings_.read<bool>(kEnabledKey).value_or(true);
}

// With `force`, an unchanged value is written again, and an unchanged "off" cancels all reminders
// once more.
void ZQLocalNotifications::setEnableLocalNotifications(bool on, bool force) {
    if (on == isEnabled_ && !force)
        return;
    isEnabled_ = on;
    settings_.write(kEnabledKey, on);
    if (!on)
        unregisterAll();
}

// The reference points into `reminder` or config_, so it must not outlive them. An unknown name
// ends in fail() with the name in the message.
const engine::LocalNotification& ZQLocalNotifications::optionsOf(const Reminder& reminder) const {
    const auto* const name = std::get_if<std::string>(&reminder);
    if (!name)
        return std::get<engine::LocalNotification>(reminder);
    if (!config_.contains(*name))
        fail("ZQLocalNotifications", "getOptionsOfNotif",
             fmt::format("Local Notification not found for title '{}'!", *name));
    return config_.at(*name);
}

} // namespace zq
