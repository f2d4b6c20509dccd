#pragma once

#include "zqlibrary/core/Types.h"

#include <optional>
#include <string>

namespace engine {
class Network;
struct NotificationEvent;
struct Services;
} // namespace engine

namespace zq {

struct ZQPushConfig {
    std::string serviceURL; ///< without a slash at its end; https, or http on this machine
    std::string appKey;
    std::string appSecret;
    std::string linkBaseURL; ///< the short-link service, up to where a link's name follows
    /// An ECMAScript pattern for the words of a notification that name a link: its first group, or all of it.
    std::string linkRegex = R"([Tt][Rr][Yy]\s[^[:punct:]]*)";
};

/// Gives the push service this device's token whenever the platform reports one, and follows the links of
/// the notifications that arrive.
class ZQPush : public Owner {
public:
    ZQPush(Runtime& runtime, engine::Network& network, const engine::Services& services, ZQPushConfig config);

    /// Opens the notification's link; while the program is in front, it asks first.
    void receivedNotification(const engine::NotificationEvent& event);

private:
    void init();
    void registerDevice(const std::string& token);
    void openLink(const std::string& text) const;
    std::optional<std::string> findLink(const std::string& text) const;

    Runtime& runtime_;
    engine::Network& network_;
    const engine::Services& services_;
    ZQPushConfig config_;
};

} // namespace zq
