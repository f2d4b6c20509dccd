/*
 * Exercises requests and downloads against real test servers, from sending and redirects to
 * limits, connection reuse and owners that go away. Requests are queued with an owner and a
 * listener, and answers arrive while the rig steps, so a test has to step or settle before it
 * looks at what was recorded. The servers keep their own account of what reached them, which lets
 * a test tell a request that failed unsent from one that was answered badly.
 */
#include "support/Rig.h"
#include "support/Server.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Property;

const auto kSuccess = Property(&WebResponse::isSuccess, true);

// The server is declared before the rig and so outlives it, which keeps it there for connections
// the engine still holds during teardown.
struct NetworkTest : testing::Test {
    support::Server server;
    support::Rig rig;
    Network& network = rig.engine().network;
    std::vector<WebResponse> answers;
    Network::Listener record = [this](const WebResponse& response) { answers.push_back(response); };

    // Returns the latest answer, so nothing else should be under way. If no answer came, the index
    // wraps round and at() throws, where back() would be undefined.
    WebResponse fetch(WebRequest request) {
        network.request(rig, std::move(request), record);
        rig.settle();
        return answers.at(answers.size() - 1);
    }

    WebResponse download(std::string_view path, std::string name) {
        network.download(rig, {.url = server.url(path)}, std::move(name), Directory::documents, record);
        rig.settle();
        return answers.at(answers.size() - 1);
    }

    void redirect(const std::string& path, const std::string& target) {
        server.answer(path, {.status = 302, .headers = {{"Location", target}}});
    }
};

TEST_F(NetworkTest, SendsEachMethodWithItsHeadersAndBody) {
    server.handle("/echo", [](const support::Received& request) {
        return support::Answer{.status = 201,
                               .body = request.method + request.headers.at("X-A") + request.body};
    });
    // The explicit length keeps the zero byte, which a plain literal would end at. It shows that
    // bodies are carried by length.
    const std::string body("a\0b", 3);
    // The same body is given to all three methods, but the echo expected for GET is "GET1": a GET
    // goes out without it.
    for (const auto& [method, echo] : {std::pair{HttpMethod::get, std::string("GET1")},
                                       {HttpMethod::post, "POST1" + body},
                                       {HttpMethod::put, "PUT1" + body}}) {
        const auto answer =
            fetch({.url = server.url("/echo"), .method = method, .headers = {{"X-A", "1"}}, .body = body});
        EXPECT_TRUE(answer.isSuccess());
        EXPECT_EQ(answer.status, 201);
        EXPECT_EQ(answer.body, echo);
    }
}

// isError tells that no proper answer came, isSuccess also looks at the status. A 404 therefore
// fails both checks. The server receives the real token, while the trace has it masked.
TEST_F(NetworkTest, AnErrorStatusIsAnAnswerButNoSuccess) {
    const auto answer = fetch({.url = server.url("/missing?token=hush")});
    EXPECT_FALSE(answer.isError);
    EXPECT_FALSE(answer.isSuccess());
    EXPECT_EQ(answer.status, 404);
    EXPECT_EQ(server.requests().at(0).parameters.at("token"), "hush");
    EXPECT_THAT(rig.traced("request"), ElementsAre(server.url("/missing?token=***")));
}

TEST_F(NetworkTest, AnUnfitRequestFailsAtTheNextStepWithNothingSent) {
    for (const char* url : {"", "/a.json", "http:///a.json", "file:///etc/passwd", "ftp://127.0.0.1/a"})
        network.request(rig, {.url = url}, record);
    // A line break inside a value would let it start a second header, here "C: d", so the whole
    // request is refused.
    network.request(rig, {.url = server.url("/"), .headers = {{"A", "b\r\nC: d"}}}, record);
    // Even a request that is refused at once must not call its listener from inside request(), as
    // callers may not be ready for it yet.
    EXPECT_THAT(answers, IsEmpty());

    rig.step();
    // Five addresses and one header make six failures, all delivered by a single step.
    EXPECT_THAT(answers, testing::AllOf(testing::SizeIs(6),
                                        testing::Each(testing::Field(&WebResponse::isError, true))));
    EXPECT_THAT(rig.traced("request"), IsEmpty());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(NetworkTest, FollowsRedirectsOnlyOnTheWebAndNotForEver) {
    server.answer("/new", {.body = "here"});
    redirect("/old", "/new");
    redirect("/circle", "/circle");
    // The file really exists, so the error below comes from refusing the scheme and not from a
    // missing file.
    rig.writeDocument("private", "hush");
    redirect("/file", "file://" + (rig.dataDirectory() / "private").string());

    const auto moved = fetch({.url = server.url("/old")});
    EXPECT_EQ(moved.body, "here");
    // The answer bears the address it finally came from, with the relative target resolved.
    EXPECT_EQ(moved.url, server.url("/new"));
    EXPECT_TRUE(fetch({.url = server.url("/circle")}).isError);
    EXPECT_TRUE(fetch({.url = server.url("/file")}).isError);
}

// The size limit is inclusive: 100,000 bytes pass with maxBytes at 100,000 and fail at 99,999.
TEST_F(NetworkTest, GivesUpOnAnAnswerThatIsTooLongOrTooLate) {
    server.answer("/long", {.body = std::string(100'000, 'x')});
    server.stall("/late");
    EXPECT_TRUE(fetch({.url = server.url("/long"), .maxBytes = 100'000}).isSuccess());
    EXPECT_TRUE(fetch({.url = server.url("/long"), .maxBytes = 99'999}).isError);
    EXPECT_TRUE(fetch({.url = server.url("/late"), .timeout = 50ms}).isError);
}

// The limit holds for each server separately, so both reach six at once. One round of askBoth
// makes 40 requests, hence 40 + 1 + 40 = 81 answers. That accepted is still 6 at the end proves
// that the later requests opened no new connections.
TEST_F(NetworkTest, AtMostSixRequestsGoToAHostAtOnceOverConnectionsKeptForTheNext) {
    support::Server other;
    for (support::Server* each : {&server, &other})
        each->answer("/a", {.body = "a"});
    const auto askBoth = [&] {
        for (int count = 0; count < 20; ++count) {
            for (support::Server* each : {&server, &other})
                network.request(rig, {.url = each->url("/a")}, record);
        }
        rig.settle();
    };
    askBoth();
    fetch({.url = server.url("/a")}); // the connections are kept while few requests go out
    askBoth();
    EXPECT_EQ(answers.size(), 81u);
    EXPECT_THAT(answers, Each(kSuccess));
    for (const support::Server* each : {&server, &other}) {
        EXPECT_EQ(each->connections().mostAtOnce, 6);
        EXPECT_EQ(each->connections().accepted, 6);
    }
}

// Six slow requests take all connections for 300 ms, so the quick one waits longer than its own
// 200 ms. It succeeds because its time starts to run when it gets a connection.
TEST_F(NetworkTest, TheWaitForAConnectionDoesNotCountAgainstTheTimeOut) {
    server.handle("/slow", [](const support::Received&) {
        std::this_thread::sleep_for(300ms);
        return support::Answer{.body = "slow"};
    });
    server.answer("/quick", {.body = "quick"});
    for (int count = 0; count < 6; ++count)
        network.request(rig, {.url = server.url("/slow")}, record);
    network.request(rig, {.url = server.url("/quick"), .timeout = 200ms}, record);
    rig.settle();
    EXPECT_EQ(answers.size(), 7u);
    EXPECT_THAT(answers, Each(kSuccess));
}

// Of the eight stalled GETs six are sent and two wait, along with both quick requests. When the
// owner goes, the six end early and free their connections, the waiting two are dropped, and the
// POST still goes out though nobody hears its answer. One recorded "quick" is left, the one the
// rig asked for.
TEST_F(NetworkTest, AGetWhoseOwnerIsGoneEndsAndLeavesItsConnectionToOthers) {
    server.stall("/late");
    server.answer("/quick", {.body = "quick"});
    std::optional<Owner> page(std::in_place);
    for (int count = 0; count < 8; ++count)
        network.request(*page, {.url = server.url("/late"), .timeout = 5s}, record);
    // What a server may act on is still sent.
    network.request(*page, {.url = server.url("/quick"), .method = HttpMethod::post}, record);
    network.request(rig, {.url = server.url("/quick")}, record);
    // The six must have arrived before the owner goes, or fewer than six GETs would show up below.
    ASSERT_TRUE(rig.stepUntil([&] { return server.requests().size() >= 6; }));

    page.reset();
    rig.settle();
    EXPECT_THAT(answers, ElementsAre(testing::Field(&WebResponse::body, "quick")));
    // Requests on different connections arrive in no fixed order, so they are compared as a
    // multiset.
    std::multiset<std::string> asked;
    for (const support::Received& request : server.requests())
        asked.insert(request.method + ' ' + request.path);
    EXPECT_EQ(asked, (std::multiset<std::string>{"GET /late", "GET /late", "GET /late", "GET /late",
                                                 "GET /late", "GET /late", "GET /quick", "POST /quick"}));
}

// The time-out of an hour rules out that the request ends by itself. A step that waited for the
// network would hang here.
TEST_F(NetworkTest, StepsGoOnWhileAServerSaysNothing) {
    server.stall("/late");
    network.request(rig, {.url = server.url("/late"), .timeout = 1h}, record);
    rig.step(100);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(network.isBusy());
}

// An empty request has no address and fails at the next step. The first listener ends the owner of
// the second request before that failure is delivered, so it is never heard. The request made from
// inside the listener fails one step later, not within the same one.
TEST_F(NetworkTest, AListenerMayAskAgainAndEndAnothersOwner) {
    std::optional<Owner> other(std::in_place);
    network.request(rig, {}, [&](const WebResponse&) {
        other.reset();
        network.request(rig, {}, record);
    });
    network.request(*other, {}, record);
    rig.step();
    EXPECT_THAT(answers, IsEmpty());
    rig.step();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NetworkTest, OnlyASuccessfulDownloadReplacesTheFile) {
    server.answer("/picture", {.body = "new"});
    rig.writeDocument("picture", "old");

    // For a download a 404 counts as an error, unlike for a plain request, since there is no file
    // to show for it.
    EXPECT_TRUE(download("/missing", "picture").isError);
    EXPECT_EQ(rig.readDocument("picture"), "old");
    EXPECT_TRUE(download("/picture", "../outside").isError);
    EXPECT_TRUE(download("/picture", "picture").isSuccess());
    EXPECT_EQ(rig.readDocument("picture"), "new");
}

} // namespace
} // namespace engine
