/*
 * Plays the social network with alerts, canned responses and five invented friends. Each call ends
 * in answer(), except reportInstall(), which only traces; login() and showDialog() answer once
 * their alert is closed. The login state decides whether request() is served, and the listener
 * given to the last login() hears the results.
 */
#include "desktop/standins/LocalSocialNetwork.h"

#include "engine/runtime/JsonData.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Alerts.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace desktop {
namespace {

using namespace engine;
using Type = SocialEvent::Type;

constexpr const char* kNotice = "This is a stand-in for the social network. Nothing leaves this computer: "
                                "posts are only written to a log.";
// Alerts count their buttons from 1, so this is the second of the two, after "Cancel".
constexpr int kAcceptButton = 2;

struct Friend {
    const char* name;
    bool hasProgram;
};
constexpr std::array<Friend, 5> kFriends{
    {{"Coral", true}, {"Finn", false}, {"Marina", true}, {"Pearl", false}, {"Sandy", true}}};
constexpr std::size_t kFriendsPerPage = 2;
constexpr std::string_view kOffsetParameter = "offset=";

} // namespace

void LocalSocialNetwork::login(const std::string&, const std::vector<std::string>&, Listener listener) {
    listener_ = std::move(listener);
    if (isLoggedIn_)
        return answer({Type::loggedIn});
    alerts_.show({"Log in", kNotice, {"Cancel", "Log in"}}, *this, [this](std::optional<int> button) {
        // An alert closed without a button gives no number, which differs from 2 and so counts as
        // cancelled.
        isLoggedIn_ = button == kAcceptButton;
        answer({isLoggedIn_ ? Type::loggedIn : Type::loginCancelled});
    });
}

void LocalSocialNetwork::logout() {
    isLoggedIn_ = false;
    answer({Type::loggedOut});
}

void LocalSocialNetwork::request(const GraphRequest& request) {
    if (!isLoggedIn_)
        return answer({Type::error, "Nobody is logged in."});
    // Canned responses go out first, one for each request and in order. A request answered this
    // way is neither read nor published, so it leaves no trace.
    if (!cannedResponses.empty()) {
        answer({Type::request, cannedResponses.front()});
        return cannedResponses.pop_front();
    }
    answer(request.httpMethod == HttpMethod::get ? read(request.path) : publish(request));
}

void LocalSocialNetwork::showDialog(const std::string& action, const SocialParameters& params) {
    alerts_.show({"Publish", kNotice, {"Cancel", "Publish"}}, *this,
                 [this, action, params](std::optional<int> button) {
                     if (button == kAcceptButton)
                         runtime_.trace("post", action, params);
                     // The answer is the same whether the player published or cancelled; only the
                     // trace tells them apart.
                     answer({Type::dialog});
                 });
}

void LocalSocialNetwork::reportInstall(const std::string& appId) {
    runtime_.trace("install", appId);
}

void LocalSocialNetwork::answer(SocialEvent event) {
    // The event keeps its own copy of the listener, so a login() that replaces listener_ doesn't
    // redirect answers already posted.
    runtime_.post(*this, [listener = listener_, event = std::move(event)] { listener(event); });
}

SocialEvent LocalSocialNetwork::read(const std::string& path) const {
    if (path.find("/friends") != std::string::npos)
        return {Type::request, dumpJson(friendsPage(path))};
    // The player has id 1, and friends are numbered from 2. Any other path is echoed as both id
    // and name.
    const bool isPlayer = path == "me";
    return {Type::request, dumpJson({{"id", isPlayer ? "1" : path}, {"name", isPlayer ? "Player" : path}})};
}

SocialEvent LocalSocialNetwork::publish(const GraphRequest& request) {
    Json content = request.params;
    if (const auto& source = request.source) {
        // Checked before the trace and the count, so a failed post leaves no mark on either. Only
        // the picture's name is recorded, not its content.
        if (!runtime_.files.exists(source->fileName, source->directory))
            return {Type::error, fmt::format("There is no picture {}.", source->fileName)};
        content["source"] = source->fileName;
    }
    runtime_.trace("post", request.path, content);
    return {Type::request, dumpJson({{"id", std::to_string(++postCount_)}})};
}

Json LocalSocialNetwork::friendsPage(const std::string& path) const {
    // A link to a further page is the first page's path with the offset as its last parameter.
    std::size_t first = 0;
    // "me/friends" becomes "me/friends?", and its first page links to "me/friends?offset=2". Given
    // that path, the link is cut back to "me/friends?" before the next offset, 4, is added, so
    // offsets don't pile up.
    std::string link = path + (path.find('?') == std::string::npos ? '?' : '&');
    if (const std::size_t offset = path.find(kOffsetParameter); offset != std::string::npos) {
        // Without digits to read, first stays 0 and the first page is given.
        std::from_chars(path.data() + offset + kOffsetParameter.size(), path.data() + path.size(), first);
        link.resize(offset);
    }

    Json page{{"data", Json::array()}};
    std::size_t next = first;
    for (; next < kFriends.size() && next - first < kFriendsPerPage; ++next) {
        Json entry{{"id", std::to_string(next + 2)}, {"name", kFriends[next].name}};
        if (kFriends[next].hasProgram && path.find("installed") != std::string::npos)
            entry["installed"] = true;
        page["data"].push_back(entry);
    }
    // The last page has no link, which ends the paging: offset 4 gives Sandy alone, and next
    // reaches 5. An offset beyond the list gives an empty page.
    if (next < kFriends.size())
        page["paging"]["next"] = fmt::format("{}{}{}{}", graphAddress(), link, kOffsetParameter, next);
    return page;
}

} // namespace desktop
