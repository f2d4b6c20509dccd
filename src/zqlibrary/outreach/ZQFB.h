#pragma once

#include "engine/net/Url.h"
#include "engine/services/SocialNetwork.h"
#include "zqlibrary/core/Types.h"
#include "zqlibrary/outreach/ZQFBConfig.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Services;
}

namespace zq {

class ZQSettingsFile;

/// Runs the program's requests to the social network one at a time, first in, first out, and logs the player
/// in first when one needs it. A login that fails or is cancelled silently drops what waited for it.
///
/// Callbacks are given with their owner: `fb.getUserFriends({*this, [this](const Json& friends) { ... }})`.
class ZQFB : public Owner {
public:
    /// Hears an operation's result, null where there is none. After an error of the network the operations
    /// that were waiting get an object with `isError` and `response`, and the one in flight gets nothing.
    using Callback = engine::Callback<void(const Json& result)>;

    ZQFB(const Runtime& runtime, engine::Network& network, const engine::Services& services,
         ZQSettingsFile& settings, ZQFBConfig config);
    ~ZQFB() override;

    static std::vector<std::string> defaultPermissions();

    void login(Callback callback = {}, std::vector<std::string> permissions = defaultPermissions());
    void logout(Callback callback = {});
    /// As last stored. It outlasts the run, though each run has to log in again.
    bool didLogin() const;

    /// Without a callback, an alert tells the player of the success.
    void postToWall(engine::SocialParameters params, Callback callback = {}, std::string_view target = "me");
    void postPhotoToWall(engine::SocialParameters params, Callback callback = {},
                         std::string_view target = "me");
    void postPhotoToUserAlbum(Directory directory, std::string fileName, Callback callback = {});
    void showDialog();
    void likeObject(std::string_view objectId, Callback callback = {});

    void getPlatformInfo();
    /// Also keeps the answer's `id` as that of the user whose scores and achievements are posted.
    void getUserInfo(Callback callback = {}, std::string_view target = "me");
    /// The result is one array of the entries of all pages.
    void getUserFriends(Callback callback, std::string_view target = "me");
    void getUserFriendsWithApp(Callback callback, std::string_view target = "me");

    /// These two need `appToken`. Only finding out who the user is waits in the queue.
    void setScore(double score, engine::Callback<void()> callback = {});
    void completeAchievement(std::string address, engine::Callback<void(bool didComplete)> callback = {});

private:
    struct Operation;

    void enqueue(Operation operation);
    void startNext();
    void send(const Operation& operation);
    void handle(const engine::SocialEvent& event);
    void handleError(const std::string& response);
    void handleResponse(const Json& response);
    bool turnPage(const Json& response);
    void finish();
    void postAsUser(std::string_view edge, engine::QueryParameters query, engine::Network::Listener onAnswer);

    const Runtime& runtime_;
    engine::Network& network_;
    const engine::Services& services_;
    ZQSettingsFile& settings_;
    ZQFBConfig config_;
    bool isLoggedIn_ = false;
    std::string userId_;
    std::unique_ptr<Operation> inFlight_;
    std::deque<std::unique_ptr<Operation>> waiting_;
};

} // namespace zq
