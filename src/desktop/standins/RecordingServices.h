#pragma once

#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"
#include "engine/services/RatingPopup.h"

namespace engine {
class Runtime;
}

// Stand-ins for the services that a program only tells things. They trace them, for the ServiceLog.
namespace desktop {

/// Traces "analytics", named by the event, with its parameters.
class RecordingAnalytics : public engine::Analytics {
public:
    explicit RecordingAnalytics(const engine::Runtime& runtime) : runtime_(runtime) {}

    void start(const std::optional<std::string>& key) override { apiKey = key; }

    std::optional<std::string> apiKey; ///< never traced

private:
    void send(std::string_view name, const engine::Json& parameters) override;

    const engine::Runtime& runtime_;
};

/// Traces "reminder", named by its text or "cancelAll", and "badge", named by its number. No reminder is ever
/// shown.
class RecordingNotifications : public engine::Notifications {
public:
    explicit RecordingNotifications(const engine::Runtime& runtime) : runtime_(runtime) {}

    void schedule(std::chrono::sys_seconds time, const engine::LocalNotification& notification) override;
    void cancelAll() override;
    void setBadge(int number) override;

private:
    const engine::Runtime& runtime_;
};

/// Traces "rating", named by the package.
class RecordingRatingPopup : public engine::RatingPopup {
public:
    explicit RecordingRatingPopup(const engine::Runtime& runtime) : runtime_(runtime) {}

    bool show(const engine::StoreListing& listing) override;

    bool isAvailable = true; ///< off, it plays a device that has no such page

private:
    const engine::Runtime& runtime_;
};

} // namespace desktop
