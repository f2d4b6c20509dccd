/*
 * Turns analytics events, reminders, badge numbers and rating requests into traces on the runtime,
 * each under a kind that ServiceLog also writes to disk.
 */
#include "desktop/standins/RecordingServices.h"

#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace desktop {

void RecordingAnalytics::send(std::string_view name, const engine::Json& parameters) {
    runtime_.trace("analytics", name, parameters);
}

void RecordingNotifications::schedule(std::chrono::sys_seconds time,
                                      const engine::LocalNotification& notification) {
    // The clock is floored to whole seconds, so the difference is a whole count: at 12:00:00.7, a
    // reminder for 12:00:10 gives 10. A time already past gives a negative number.
    const auto wait = time - std::chrono::floor<std::chrono::seconds>(runtime_.wallTime());
    runtime_.trace(
        "reminder", notification.alert,
        {{"inSeconds", wait.count()}, {"badge", notification.badge}, {"sound", notification.sound}});
}

void RecordingNotifications::cancelAll() {
    runtime_.trace("reminder", "cancelAll");
}

void RecordingNotifications::setBadge(int number) {
    runtime_.trace("badge", std::to_string(number));
}

bool RecordingRatingPopup::show(const engine::StoreListing& listing) {
    if (isAvailable) {
        runtime_.trace("rating", listing.androidBundle,
                       {{"appstoreID", listing.appstoreID}, {"stores", listing.supportedAndroidStores}});
    }
    return isAvailable;
}

} // namespace desktop
