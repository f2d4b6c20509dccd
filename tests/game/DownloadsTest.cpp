#include "game/Constants.h"
#include "support/GameRig.h"
#include "support/Server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;

/// The documents that the game downloads at its start, by their paths on the file host.
constexpr const char* kDocuments[] = {"/ads/fizo-ads-and.json", "/remote-iaps/remote-iap-fizo.json",
                                      "/promotions/promo-iap-fizo.json", "/fizoand-register"};

struct Hostile {
    const char* what;
    std::function<void(support::Server&, const std::string& path)> serve;
};

std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

/// However its hosts answer, or fail to, the game plays: two whole games while every download is in that
/// state. A download that never ends shows that no step waits for one, as every step runs on this thread.
TEST(DownloadsTest, NoAnswerOfTheHostsKeepsTheGameFromPlaying) {
    const Hostile cases[] = {
        {"malformed",
         [](auto& server, auto& path) { server.answer(path, {.body = R"({"networks": [{"name")"}); }},
        {"enormous",
         [](auto& server, auto& path) {
             server.answer(path, {.body = "[" + std::string(20u << 20, ' ') + "]"});
         }},
        {"nested 100,000 deep",
         [](auto& server, auto& path) { server.answer(path, {.body = nested(100'000)}); }},
        {"of the wrong types",
         [](auto& server, auto& path) {
             server.answer(path, {.body = R"({"networks": {"name": 1}, "configs": [], "types": "x", "id": [],
                                              "1": {"purchaseCredits": "many"}, "active": "yes"})"});
         }},
        {"an error page",
         [](auto& server, auto& path) {
             server.answer(path, {.status = 500, .body = "<h1>Busy</h1>", .contentType = "text/html"});
         }},
        {"never answered", [](auto& server, auto& path) { server.stall(path); }},
    };
    for (const Hostile& each : cases) {
        SCOPED_TRACE(each.what);
        support::Server server;
        for (const char* path : kDocuments)
            each.serve(server, path);
        support::GameRig rig;
        rig.build.fileHost = rig.build.linkHost = server.url();
        rig.skipTutorial();
        rig.enterPlay();
        // The second game begins by itself after the first, and ends as the first did.
        rig.waitUntil([&] { return std::ranges::count(rig.traced("analytics"), "GameOver") == 2; });
        EXPECT_THAT(rig.traced("request"), Contains(server.url(kDocuments[0])));
    }
}

} // namespace
} // namespace game
