#pragma once

#include "engine/runtime/Json.h"
#include "engine/services/SocialNetwork.h"

#include <deque>

namespace engine {
class Alerts;
class Runtime;
} // namespace engine

namespace desktop {

/// A social network that never leaves this computer: one player with five made-up friends. What would be
/// published is traced as "post", named by its path; the install report is traced as "install".
class LocalSocialNetwork : public engine::SocialNetwork, private engine::Owner {
public:
    LocalSocialNetwork(engine::Runtime& runtime, engine::Alerts& alerts)
        : runtime_(runtime), alerts_(alerts) {}

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               Listener listener) override;
    void logout() override;
    void request(const engine::GraphRequest& request) override;
    void showDialog(const std::string& action, const engine::SocialParameters& params) override;
    std::string graphAddress() const override { return graph; }
    void reportInstall(const std::string& appId) override;

    /// While there are any, these answer the next requests: for trying out what a real network might send.
    std::deque<std::string> cannedResponses;
    /// Where its pages link to, and where plain web requests to the graph go. It leads nowhere unless it is
    /// pointed at a server, with a slash at its end.
    std::string graph = "https://graph.invalid/";

private:
    void answer(engine::SocialEvent event);
    engine::SocialEvent read(const std::string& path) const;
    engine::SocialEvent publish(const engine::GraphRequest& request);
    engine::Json friendsPage(const std::string& path) const;

    engine::Runtime& runtime_;
    engine::Alerts& alerts_;
    Listener listener_;
    bool isLoggedIn_ = false;
    int postCount_ = 0;
};

} // namespace desktop
