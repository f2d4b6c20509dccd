/*
 * Drives a ZQFB through a simulated social network and checks what it posts, which dialogs it
 * raises and what its callbacks receive. Operations wait in a queue until the login dialog is
 * answered, so the tests usually queue them first and then call reply("Log in"). The rig's trace
 * records posts, alerts and requests, while results gathers the answers of operations that were
 * given keep(). The last test points the network at a local server to see the real request
 * addresses.
 */
#include "desktop/DesktopServices.h"
#include "desktop/Host.h"
#include "support/Gallery.h"
#include "support/LibraryRig.h"
#include "support/Server.h"
#include "zqlibrary/outreach/ZQFB.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace zq;
using namespace testing;

class Social : public Test, public support::LibraryRig {
protected:
    ZQFB& start(ZQFBConfig config = {}) {
        return make<ZQFB>(runtime(), engine().network, services(), library().settings, std::move(config));
    }
    // Appends answers in the order they arrive, so the size of results also tells how many of the
    // kept callbacks have run.
    ZQFB::Callback keep() {
        return {*this, [this](const Json& result) { results.push_back(result); }};
    }
    void reply(std::string_view button) {
        answer(button);
        step(10);
    }

    std::vector<Json> results;
};

TEST_F(Social, SharingLogsInFirstInEachRunAndACancelledLoginDropsThePost) {
    ZQFB& fb = start();
    fb.postToWall({{"name", "Game"}});
    EXPECT_THAT(traced("post"), IsEmpty());
    reply("Log in");
    EXPECT_TRUE(sees("Message posted!"));
    EXPECT_THAT(readDocument("services.log"), HasSubstr(R"(post "me/feed" {"name":"Game"})"));

    // The trace outlives the restart, which is why one post is still counted at the end.
    // didLogin() is true from the first run, yet posting asks for a login again, and cancelling
    // that one clears the state.
    restart(Ending::crash);
    ZQFB& next = start();
    EXPECT_TRUE(next.didLogin());
    next.postToWall({});
    reply("Cancel");
    EXPECT_FALSE(next.didLogin());
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_EQ(traced("post").size(), 1u);
}

TEST_F(Social, OperationsRunOneAtATimeInOrderAndALogoutDropsTheRest) {
    ZQFB& fb = start();
    // "late" is queued while the first like is being answered, so it stands behind the logout and
    // is dropped with the rest of the queue.
    fb.likeObject("a/b?", {*this, [&](const Json&) { fb.likeObject("late"); }});
    fb.showDialog();
    fb.postToWall({}, keep(), "friend");
    fb.logout(keep());
    reply("Log in");
    // The publish dialog is still open here and holds back the wall post and the logout queued
    // behind it.
    EXPECT_THAT(traced("post"), ElementsAre("a%2Fb%3F/likes"));
    support::saveGalleryPage(*this, "social-publish");
    reply("Publish");

    EXPECT_THAT(traced("post"), ElementsAre("a%2Fb%3F/likes", "stream.publish", "friend/feed"));
    EXPECT_EQ(Json(results), R"([{"id": "2"}, null])"_json);
    EXPECT_FALSE(fb.didLogin());
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(Social, FriendsAreGatheredFromEveryPage) {
    ZQFB& fb = start();
    fb.getUserFriends(keep());
    fb.getUserFriendsWithApp(keep());
    reply("Log in");
    ASSERT_THAT(results, ElementsAre(SizeIs(5), SizeIs(3)));
    EXPECT_EQ(results[1][2]["name"], "Sandy");
}

TEST_F(Social, AnErrorTellsThoseWhoWaitAndFreesTheQueue) {
    ZQFB& fb = start();
    fb.postPhotoToUserAlbum(Directory::documents, "missing.png", keep());
    fb.postToWall({});
    fb.getUserInfo(keep());
    reply("Log in");
    // Two operations keep their answers, but a single result has come, the error.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["isError"], true);
    reply("OK");

    writeDocument("photo.png", "pixels");
    fb.postPhotoToUserAlbum(Directory::documents, "photo.png");
    step(2);
    // The wall post queued behind the missing picture is absent: the error emptied the queue, and
    // the new photo goes out without a second login.
    EXPECT_THAT(traced("post"), ElementsAre("me/photos"));
    EXPECT_THAT(traced("alert"), ElementsAre("Log in", "FB-Error"));
}

TEST_F(Social, HostileAnswersNeitherLeadAwayNorLoopNorPassForSuccess) {
    const char* const leadsAway = R"({"data": [{}], "paging": {"next": "https://graph.invalid.evil/more"}})";
    const char* const loops = R"({"data": [{}], "paging": {"next": "https://graph.invalid/more"}})";
    // Answers are used up in order. The first list takes one, as its next page is on another host;
    // the second takes two, as its next page names itself again; the wall posts get the last two.
    host().desktopServices().socialNetwork.cannedResponses = {leadsAway, loops, loops, "not JSON",
                                                              R"({"error": {}})"};
    ZQFB& fb = start();
    fb.getUserFriends(keep());
    fb.getUserFriends(keep());
    fb.postToWall({});
    fb.postToWall({});
    reply("Log in");

    EXPECT_THAT(results, ElementsAre(SizeIs(1), SizeIs(2)));
    EXPECT_THAT(traced("alert"), ElementsAre("Log in"));
}

TEST_F(Social, ScoresAndAchievementsGoToTheGraphEscapedAndTheTokenIsNeverShown) {
    support::Server graph;
    // Without an app token the score is refused with a warning, before a login is asked for.
    start().setScore(1);
    EXPECT_TRUE(printed("WARNING : ZQFB"));
    EXPECT_THAT(traced("alert"), IsEmpty());

    host().desktopServices().socialNetwork.graph = graph.url("/");
    ZQFB& fb = start({.appToken = "app|s3cret&x"});
    bool wasAnswered = false;
    fb.setScore(1500, {*this, [&] { wasAnswered = true; }});
    reply("Log in");
    settle();
    EXPECT_TRUE(wasAnswered);
    EXPECT_EQ(graph.requests().at(0).method + graph.requests().at(0).target,
              "POST/1/scores?score=1500&access_token=app%7Cs3cret%26x");

    // A 400 with code 3501 still counts as completed, while a 200 that carries an error object
    // does not.
    const std::pair<support::Answer, bool> cases[] = {{{200, "true"}, true},
                                                      {{400, R"({"error": {"code": 3501}})"}, true},
                                                      {{400, R"({"error": {"code": 100}})"}, false},
                                                      {{200, R"({"error": {}})"}, false},
                                                      {{502, "Bad Gateway"}, false}};
    for (const auto& [response, expected] : cases) {
        // Empty until the callback runs, so a callback that is not called fails the cases that
        // expect false too.
        std::optional<bool> didComplete;
        graph.answer("/1/achievements", response);
        fb.completeAchievement("http://a.test/?a=1&b", {*this, [&](bool result) { didComplete = result; }});
        settle();
        EXPECT_EQ(didComplete, expected) << response.body;
    }
    // Unescaped, the "&b" would have begun a parameter of its own and cut the address short.
    EXPECT_EQ(graph.requests().back().parameters.at("achievement"), "http://a.test/?a=1&b");
    EXPECT_THAT(traced("request"), Each(Not(HasSubstr("s3cret"))));
    EXPECT_FALSE(printed("s3cret"));
}

} // namespace
