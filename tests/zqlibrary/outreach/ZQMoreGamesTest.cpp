/*
 * Opens the more-games page in a web view and checks where its links lead, when it closes and
 * which notifications it sends. The tests load pages from a local server, click links by their
 * text with follow(), and read the opened store addresses and alerts from the rig's trace.
 * Starting from page() matters, because it hooks up the listeners that fill events.
 */
#include "zqlibrary/outreach/ZQMoreGames.h"

#include "support/AdsRig.h"
#include "support/Gallery.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

using Lines = std::vector<std::string>;

class MoreGamesTest : public testing::Test, public support::AdsRig {
protected:
    // The listeners are registered on first use, and the exchange keeps later calls from
    // registering them again, which would enter each notification twice.
    ZQMoreGames& page() {
        if (!std::exchange(isListening_, true)) {
            library().notification.register_(kMoreGamesOpenedNotification,
                                             [this] { events.emplace_back("opened"); });
            library().notification.register_(kMoreGamesClosedNotification,
                                             [this] { events.emplace_back("closed"); });
        }
        return library().moreGames;
    }

    // Without a url the configured address is used, and with none configured the shipped page.
    void open(const std::optional<std::string>& url = std::nullopt) {
        page().open(url);
        settle();
        settle();
    }

    bool isOpen() { return find("closeBtn") != nullptr; }

private:
    bool isListening_ = false;
};

TEST_F(MoreGamesTest, WithoutAnAddressTheShippedPageOpensOnceAndClosesInEveryWay) {
    open();
    // Opening an open page makes neither a second web view nor a second "opened"; in the same way
    // close() after "Back" adds no second "closed".
    open();
    support::saveGalleryPage(*this, "more-games-shipped");
    EXPECT_TRUE(sees("More Games"));
    EXPECT_EQ(webViews(), 1);
    follow("Back");
    page().close();
    EXPECT_EQ(events, (Lines{"opened", "closed"}));

    open();
    press("closeBtn");
    EXPECT_FALSE(isOpen());
    open();
    back();
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(webViews(), 0);
}

TEST_F(MoreGamesTest, TheSamplePageIsToldOfAnAmazonBuildAndLeadsToTheStores) {
    config().store = ZQStore::amazon;
    config().moreGames.url = server.url("/more-games.html?from=fizo");
    open();
    support::saveGalleryPage(*this, "more-games-sample");
    // The address already has a query, so the store is joined with "&" instead of "?".
    EXPECT_EQ(server.requests().front().target, "/more-games.html?from=fizo&store=amz");
    follow("Google", 2);
    EXPECT_EQ(traced("open"), Lines{"market://details?id=com.example.coinreef"});
    EXPECT_FALSE(isOpen());
}

TEST_F(MoreGamesTest, StoreLinksAreKnownByTheirHost) {
    const std::string elsewhere = server.url("/page?to=");
    for (const auto& [link, opened] : std::vector<std::pair<std::string, std::string>>{
             {"https://itunes.apple.com/app/id1?u=http://x",
              "itms-apps://itunes.apple.com/app/id1?u=itms-apps://x"},
             {"HTTP://apps.apple.com/app/id1", "itms-apps://apps.apple.com/app/id1"},
             {"itms-apps://itunes.apple.com/app/id1", "itms-apps://itunes.apple.com/app/id1"},
             {"http://play.google.com/store/apps/details?id=a.b&hl=en?x", "market://details?id=a.b&hl=en"},
             {"market://details?id=a.b", "market://details?id=a.b"},
             {elsewhere + "https://itunes.apple.com/app/id1", ""},
             {elsewhere + "https://play.google.com/details?id=a.b", ""},
             {elsewhere + "market://details?id=a.b", ""},
             {"http://itunes.apple.com@" + server.url("/page").substr(7), ""}}) {
        server.answer("/page", {.body = "<a href='" + link + "'>Link</a>"});
        trace.clear();
        open(server.url("/page"));
        follow("Link");
        settle();
        EXPECT_EQ(traced("open"), opened.empty() ? Lines{} : Lines{opened}) << link;
        EXPECT_EQ(isOpen(), opened.empty()) << link;
        // A page left open by the links that lead elsewhere would make the next open() do nothing.
        page().close();
    }
}

TEST_F(MoreGamesTest, ALinkThatCountsItsClicksAndRedirectsStillLeadsToTheStore) {
    server.answer("/page", {.body = "<a href='/count'>Link</a>"});
    // Two redirects in a row, /count to /on to the store, so the store address is first seen as a
    // redirect target and not as the clicked link.
    server.answer("/count", {.status = 302, .headers = {{"Location", "/on"}}});
    for (const std::string target : {"market://details?id=a.b", "itms-apps://itunes.apple.com/app/id1"}) {
        server.answer("/on", {.status = 302, .headers = {{"Location", target}}});
        trace.clear();
        open(server.url("/page"));
        follow("Link");
        settle();
        wait(20ms);
        ASSERT_EQ(traced("alert"), Lines{});
        EXPECT_EQ(traced("open"), Lines{target});
        EXPECT_FALSE(isOpen());
    }
}

TEST_F(MoreGamesTest, AFailedLoadClosesThePageASecondLaterAndNoConnectionSaysSo) {
    open(server.url("/missing"));
    wait(900ms);
    EXPECT_TRUE(isOpen());
    wait(100ms);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(traced("alert"), Lines{});

    // The temporary server is gone at the end of this statement, so nothing listens at its address
    // any more.
    const std::string gone = support::Server().url("/gone");
    open(gone);
    EXPECT_EQ(traced("alert"), Lines{"Error"});
    answer("Ok");
    page().close();
    open();
    // Twice the one-second delay, enough for a timer left from the failed page to fire and wrongly
    // close the new one.
    wait(2s);
    EXPECT_TRUE(isOpen()) << "the earlier page's timer";
}

TEST_F(MoreGamesTest, ACancelledLoadIsNoFailure) {
    server.answer("/page", {.body = "<a href='/slow'>Link</a>"});
    server.stall("/slow");
    open(server.url("/page"));
    follow("Link");
    // The first click's load is still stalled, so the second click cancels it. The wait then
    // outlasts the second after which a failure would close the page.
    follow("Link");
    wait(2s);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(traced("alert"), Lines{});
}

TEST_F(MoreGamesTest, ANetworksWallTakesThePagesPlace) {
    loadNetworks(R"({"name": "chartboost", "type": ["moreGames"], "enabled": true,
                     "networkParams": {"appId": "a", "appSignature": "s"}})");
    open();
    EXPECT_FALSE(isOpen());
    // The notification is sent although the network's wall is shown and the own page, with its
    // close button, is not.
    EXPECT_EQ(events, Lines{"opened"});
}

} // namespace
} // namespace zq
