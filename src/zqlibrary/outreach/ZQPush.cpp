/*
 * Sends this device's token to a push service and turns the text of notifications into links to
 * open. One listener on the runtime's bus feeds both paths: a remote event goes to
 * receivedNotification, and another event that carries a token goes to registerDevice. The link is
 * looked for only when it is to be opened, so a text without one still shows its alert, and "View"
 * then opens nothing.
 */
#include "zqlibrary/outreach/ZQPush.h"

#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Alerts.h"
#include "engine/services/Notifications.h"
#include "engine/services/Services.h"
#include "engine/services/System.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/Strings.h"

#include <regex>

namespace zq {
namespace {

using engine::NotificationEvent;

constexpr int kViewButton = 2;
/// Matching recurses once for each character, and real notifications are far shorter than this.
constexpr std::size_t kMaxSearchedLength = 2048;

// Basic credentials are encoded, not encrypted, so they may travel only over https or stay on this
// machine.
bool keepsSecrets(const engine::Url& url) {
    return url.scheme == "https" || url.isLoopback();
}

std::optional<std::string> search(const std::string& text, const std::string& pattern) {
    const std::string searched = text.substr(0, kMaxSearchedLength);
    std::smatch match;
    if (!std::regex_search(searched, match, std::regex(pattern)))
        return std::nullopt;
    // A pattern without a group leaves only the whole match, at index 0. The text is copied out
    // here because `match` points into `searched`, which ends with this call.
    return match.str(match.size() > 1 ? 1 : 0);
}

} // namespace

ZQPush::ZQPush(Runtime& runtime, engine::Network& network, const engine::Services& services,
               ZQPushConfig config)
    : runtime_(runtime), network_(network), services_(services), config_(std::move(config)) {
    init();
}

void ZQPush::init() {
    runtime_.bus.addEventListener(engine::kNotificationEvent, *this, [this](const NotificationEvent& event) {
        if (event.type == NotificationEvent::Type::remote)
            receivedNotification(event);
        else if (event.token)
            registerDevice(*event.token);
    });
}

void ZQPush::registerDevice(const std::string& token) {
    // Escaping leaves dots alone, and a step of nothing but dots would name another path.
    if (token.find_first_not_of('.') == std::string::npos)
        return;
    // Escaping keeps a slash or question mark in the token from changing the path.
    const std::string address = config_.serviceURL + "/api/device_tokens/" + engine::urlEscape(token);
    if (const auto url = engine::parseUrl(address); !url || !keepsSecrets(*url))
        return warn(runtime_, "ZQPush", "registerDevice",
                    "The push service has no https address; nothing was sent.");

    const std::string credentials = engine::base64Encode(config_.appKey + ':' + config_.appSecret);
    network_.request(*this, {.url = address,
                             .method = engine::HttpMethod::put,
                             .headers = {{"Authorization", "Basic " + credentials}}});
}

void ZQPush::receivedNotification(const NotificationEvent& event) {
    if (event.applicationState != NotificationEvent::ApplicationState::active)
        return openLink(event.alert);
    // The callback keeps its own copy of the text, since `event` is only borrowed for this call.
    services_.alerts.show({"Push Alert", event.alert, {"Close", "View"}}, *this,
                          [this, text = event.alert](std::optional<int> button) {
                              if (button == kViewButton)
                                  openLink(text);
                          });
}

void ZQPush::openLink(const std::string& text) const {
    if (const auto link = findLink(text))
        services_.system.openUrl(*link);
}

std::optional<std::string> ZQPush::findLink(const std::string& text) const {
    if (auto address = search(text, R"(http://\S+)"))
        return address;
    const auto words = search(text, config_.linkRegex);
    if (!words)
        return std::nullopt;
    // With the default pattern, "Now try Super Game!" gives "try Super Game" and then
    // "try-super-game". Each whitespace character becomes its own hyphen, before escaping could
    // encode it.
    return config_.linkBaseURL +
           engine::urlEscape(lowerCase(std::regex_replace(*words, std::regex(R"(\s)"), "-")));
}

} // namespace zq
