#pragma once

#include "engine/net/Network.h"
#include "engine/runtime/Callback.h"
#include "engine/runtime/Files.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using SocialParameters = std::map<std::string, std::string>;

struct GraphRequest {
    struct Image {
        Directory directory;
        std::string fileName;
    };

    std::string path; ///< below the graph's address, escaped, with its query if it has one
    HttpMethod httpMethod = HttpMethod::get;
    SocialParameters params;
    std::optional<Image> source; ///< a picture to upload
};

struct SocialEvent {
    enum class Type { loggedIn, loggedOut, loginFailed, loginCancelled, request, dialog, error };

    Type type;
    std::string response; ///< a request's JSON answer, or an error's text
};

/// The social network's own client. Each operation ends with one event, in a later step, to the listener of
/// the latest login.
class SocialNetwork {
public:
    using Listener = Callback<void(const SocialEvent&)>;

    virtual ~SocialNetwork() = default;

    virtual void login(const std::string& appId, const std::vector<std::string>& permissions,
                       Listener listener) = 0;
    virtual void logout() = 0;
    virtual void request(const GraphRequest& request) = 0;
    virtual void showDialog(const std::string& action, const SocialParameters& params) = 0;

    /// What the links in the graph's answers begin with, up to and including the slash before the path.
    virtual std::string graphAddress() const = 0;

    /// Needs no login and has no event.
    virtual void reportInstall(const std::string& appId) = 0;
};

} // namespace engine
