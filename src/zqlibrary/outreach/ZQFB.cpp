/*
 * Turns each public call into an Operation and feeds them one by one to the social network.
 * enqueue() appends, startNext() moves the front one to inFlight_ and send() issues it; the
 * network's event comes back through handle(), and finish() hands over the result and starts the
 * next. Until a login succeeds, startNext() puts a login of its own ahead of whatever waits.
 * Scores and achievements bypass this queue with plain web requests, and use it only to learn the
 * user's id. The single inFlight_ slot is what ties an event to its operation, since events carry
 * no reference to one.
 */
#include "zqlibrary/outreach/ZQFB.h"

#include "engine/services/Alerts.h"
#include "engine/services/Services.h"
#include "zqlibrary/core/Diagnostics.h"
#include "zqlibrary/core/Strings.h"
#include "zqlibrary/core/ZQTable.h"
#include "zqlibrary/storage/ZQSettingsFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace zq {
namespace {

using engine::HttpMethod;
using engine::SocialEvent;
using engine::urlEscape;

// Written on each login or logout outcome and read only by didLogin(). It never sets isLoggedIn_,
// which starts false in each run.
constexpr std::string_view kDidLoginKey = "kZQFBDidLogin";
/// The graph's error for an achievement that the user has already.
constexpr int kAlreadyEarned = 3501;

// Null covers an answer that was not valid JSON. `isError` marks the object that handleError()
// makes for waiting operations, while `error` is the graph's own field, so both have to be absent.
bool isSuccessfulPost(const Json& result) {
    return !result.is_null() && engine::jsonField<bool>(result, "isError") != true &&
           !engine::findField(result, "error");
}

// An error in the body decides before the HTTP status does: code 3501 gives true and any other
// code gives false. Only an answer without `error` falls back on the status.
bool isAchievementEarned(const engine::WebResponse& response) {
    const Json answer = engine::parseJson(response.body).value_or(nullptr);
    const Json* const error = engine::findField(answer, "error");
    return error ? engine::jsonField<int>(*error, "code") == kAlreadyEarned : response.isSuccess();
}

} // namespace

struct ZQFB::Operation {
    enum class Type { login, logout, request, dialog };
    enum class Response { ignore, take, collectPages };

    // With `ignore`, the callback gets `result` as the operation was created with it: null by
    // default, or the empty array that likeObject() sets. `take` replaces it with the whole
    // answer, and `collectPages` appends to it, so it must start as an array there.
    Type type = Type::request;
    std::vector<std::string> permissions;
    engine::GraphRequest request;
    Response response = Response::ignore;
    Json filter = Json::object(); ///< what an entry of a page must hold to be collected
    std::set<std::string> pagesFollowed;
    Json result;
    Callback callback;
};

ZQFB::ZQFB(const Runtime& runtime, engine::Network& network, const engine::Services& services,
           ZQSettingsFile& settings, ZQFBConfig config)
    : runtime_(runtime),
      network_(network),
      services_(services),
      settings_(settings),
      config_(std::move(config)) {}

// Defined here because destroying the queued unique_ptrs needs the complete Operation, which the
// header only declares.
ZQFB::~ZQFB() = default;

std::vector<std::string> ZQFB::defaultPermissions() {
    return {"basic_info", "publish_stream", "user_likes", "friends_likes", "publish_actions"};
}

// The callback gets null whether the login succeeded, failed or was cancelled. didLogin() tells
// which, as it is stored before the callback runs.
void ZQFB::login(Callback callback, std::vector<std::string> permissions) {
    enqueue({.type = Operation::Type::login,
             .permissions = std::move(permissions),
             .callback = std::move(callback)});
}

void ZQFB::logout(Callback callback) {
    enqueue({.type = Operation::Type::logout, .callback = std::move(callback)});
}

bool ZQFB::didLogin() const {
    return settings_.read<bool>(kDidLoginKey).value_or(false);
}

void ZQFB::postToWall(engine::SocialParameters params, Callback callback, std::string_view target) {
    // Also runs with the `isError` object when an earlier operation fails while this post waits,
    // and then shows no alert.
    const auto confirm = [this](const Json& result) {
        if (isSuccessfulPost(result))
            services_.alerts.show({"Share on Facebook", "Message posted!", {"Ok"}});
    };
    enqueue({.request = {urlEscape(target) + "/feed", HttpMethod::post, std::move(params)},
             .response = Operation::Response::take,
             .callback = callback ? std::move(callback) : Callback(*this, confirm)});
}

void ZQFB::postPhotoToWall(engine::SocialParameters params, Callback callback, std::string_view target) {
    postToWall(std::move(params), std::move(callback), target);
}

void ZQFB::postPhotoToUserAlbum(Directory directory, std::string fileName, Callback callback) {
    const engine::GraphRequest::Image photo{directory, std::move(fileName)};
    enqueue({.request = {.path = "me/photos", .httpMethod = HttpMethod::post, .source = photo},
             .response = Operation::Response::take,
             .callback = std::move(callback)});
}

void ZQFB::showDialog() {
    enqueue({.type = Operation::Type::dialog});
}

void ZQFB::likeObject(std::string_view objectId, Callback callback) {
    enqueue({.request = {urlEscape(objectId) + "/likes", HttpMethod::post},
             .result = Json::array(),
             .callback = std::move(callback)});
}

void ZQFB::getPlatformInfo() {
    enqueue({.request = {"platform"}});
}

void ZQFB::getUserInfo(Callback callback, std::string_view target) {
    // The id is stored before the caller's callback runs, because postAsUser() reads userId_ in
    // that callback. An answer without an id leaves the old one in place.
    const auto keepId = [this, callback = std::move(callback)](const Json& user) {
        if (const Json* const id = engine::findField(user, "id"))
            userId_ = toString(*id);
        callback(user);
    };
    enqueue(
        {.request = {urlEscape(target)}, .response = Operation::Response::take, .callback = {*this, keepId}});
}

void ZQFB::getUserFriends(Callback callback, std::string_view target) {
    enqueue({.request = {urlEscape(target) + "/friends"},
             .response = Operation::Response::collectPages,
             .result = Json::array(),
             .callback = std::move(callback)});
}

// `installed` has to be among the requested fields because the filter tests it: an entry with
// `installed` true is kept, one without it is dropped.
void ZQFB::getUserFriendsWithApp(Callback callback, std::string_view target) {
    enqueue({.request = {urlEscape(target) + "/friends?fields=name,installed"},
             .response = Operation::Response::collectPages,
             .filter = {{"installed", true}},
             .result = Json::array(),
             .callback = std::move(callback)});
}

// The answer is not examined, so the callback tells only that one came, not that the score was
// accepted.
void ZQFB::setScore(double score, engine::Callback<void()> callback) {
    postAsUser("scores", {{"score", toString(score)}},
               [callback = std::move(callback)](const engine::WebResponse&) { callback(); });
}

void ZQFB::completeAchievement(std::string address, engine::Callback<void(bool)> callback) {
    postAsUser("achievements", {{"achievement", std::move(address)}},
               [callback = std::move(callback)](const engine::WebResponse& response) {
                   callback(isAchievementEarned(response));
               });
}

void ZQFB::postAsUser(std::string_view edge, engine::QueryParameters query,
                      engine::Network::Listener onAnswer) {
    if (config_.appToken.value_or("").empty())
        return warn(runtime_, "ZQFB", edge, "configZQFB has no appToken; nothing was sent.");
    query.emplace_back("access_token", *config_.appToken);

    // The edge and query are fixed now, but the user's id is read when `post` runs, since it may
    // be known only after getUserInfo(). If it is still empty then, nothing is sent and onAnswer
    // is never called.
    const auto post = [this, rest = fmt::format("{}?{}", edge, engine::encodeQuery(query)),
                       onAnswer = std::move(onAnswer)] {
        if (userId_.empty())
            return;
        const std::string address =
            fmt::format("{}{}/{}", services_.socialNetwork.graphAddress(), urlEscape(userId_), rest);
        network_.request(*this, {.url = address, .method = HttpMethod::post}, onAnswer);
    };
    if (userId_.empty())
        getUserInfo({*this, [post](const Json&) { post(); }});
    else
        post();
}

void ZQFB::enqueue(Operation operation) {
    waiting_.push_back(std::make_unique<Operation>(std::move(operation)));
    startNext();
}

void ZQFB::startNext() {
    // Called after each enqueue and each finish, so it must do nothing while an operation is in
    // flight; handle() could not tell two apart.
    if (inFlight_ || waiting_.empty())
        return;
    if (isLoggedIn_ || waiting_.front()->type == Operation::Type::login) {
        inFlight_ = std::move(waiting_.front());
        waiting_.pop_front();
    } else {
        // The waiting operation stays at the front of the queue. When this login succeeds,
        // finish() calls startNext() again and sends it.
        inFlight_ = std::make_unique<Operation>(Operation{Operation::Type::login, defaultPermissions()});
    }
    send(*inFlight_);
}

void ZQFB::send(const Operation& operation) {
    engine::SocialNetwork& social = services_.socialNetwork;
    switch (operation.type) {
    // Only the login passes a listener, and handle() gets the events of later requests and dialogs
    // through it too. That is one more reason why a login precedes every other operation.
    case Operation::Type::login:
        return social.login(config_.appId, operation.permissions,
                            {*this, [this](const SocialEvent& event) { handle(event); }});
    case Operation::Type::logout:
        return social.logout();
    case Operation::Type::request:
        return social.request(operation.request);
    case Operation::Type::dialog:
        return social.showDialog("stream.publish", {});
    }
}

void ZQFB::handle(const SocialEvent& event) {
    switch (event.type) {
    case SocialEvent::Type::error:
        return handleError(event.response);
    case SocialEvent::Type::request:
        return handleResponse(engine::parseJson(event.response).value_or(nullptr));
    case SocialEvent::Type::dialog:
        return finish();
    case SocialEvent::Type::loggedIn:
    case SocialEvent::Type::loggedOut:
    case SocialEvent::Type::loginFailed:
    case SocialEvent::Type::loginCancelled:
        // A failed or cancelled login and a logout all end the session, and clearing the queue
        // drops its operations without calling them back. Clearing before finish() also keeps
        // startNext() from logging in again for them.
        isLoggedIn_ = event.type == SocialEvent::Type::loggedIn;
        if (!isLoggedIn_)
            waiting_.clear();
        settings_.write(kDidLoginKey, isLoggedIn_);
        return finish();
    }
}

void ZQFB::handleError(const std::string& response) {
    services_.alerts.show({"FB-Error", response, {"OK"}});
    // Both the slot and the queue are emptied before any callback runs. A callback that asks for
    // something new therefore starts it at once, and the new operation is not among those told of
    // this error. isLoggedIn_ is left as it was.
    inFlight_.reset();
    for (const auto& operation : std::exchange(waiting_, {}))
        operation->callback({{"isError", true}, {"response", response}});
}

void ZQFB::handleResponse(const Json& response) {
    if (!inFlight_)
        return;
    if (inFlight_->response == Operation::Response::take)
        inFlight_->result = response;
    if (inFlight_->response == Operation::Response::collectPages) {
        if (const Json* const entries = engine::arrayField(response, "data")) {
            std::copy_if(entries->begin(), entries->end(), std::back_inserter(inFlight_->result),
                         [this](const Json& entry) { return table::compare(entry, inFlight_->filter); });
        }
        // While pages remain, the operation stays in flight and its callback waits. Otherwise the
        // entries collected so far are the result.
        if (turnPage(response))
            return;
    }
    finish();
}

/// Asks for the next page, if the response links to a new one on the graph itself.
bool ZQFB::turnPage(const Json& response) {
    const Json* const paging = engine::objectField(response, "paging");
    const auto link = paging ? engine::jsonField<std::string>(*paging, "next") : std::nullopt;
    // insert() reports false for a link seen before, which ends the collection where pages that
    // link in a circle would go on for ever.
    if (!link || !inFlight_->pagesFollowed.insert(*link).second)
        return false;

    // Requests take a path relative to the graph, so the prefix is checked and then cut off: with
    // a graph address of 20 characters, the path is the link from its 21st character on.
    const std::string graph = services_.socialNetwork.graphAddress();
    if (!link->starts_with(graph)) {
        warn(runtime_, "ZQFB", "getUserFriends",
             "A paging link leads away from the graph and was not followed.");
        return false;
    }
    inFlight_->request.path = link->substr(graph.size());
    send(*inFlight_);
    return true;
}

// An event with nothing in flight is ignored. The slot is emptied before startNext(), which would
// otherwise return at once.
void ZQFB::finish() {
    if (!inFlight_)
        return;
    // The operation stays in flight through its callback, so that what the callback asks for queues last.
    inFlight_->callback(inFlight_->result);
    inFlight_.reset();
    startNext();
}

} // namespace zq
